#pragma once

#include "platform/created_entries.h"
#include "platform/desktop.h"
#include "shared/formats/publication_file.h"

#include <functional>

namespace editor {

/// Turns a publication into a folder that a reader can install from. It only reads the author's
/// files, and writes nowhere but into that folder.
class DistributionRun {
public:
    struct Listener {
        /// Messages and questions.
        std::function<platform::Answer(const platform::Message&)> ask;
        std::function<void(const QString& step)> progress;
    };

    /// `pubFile` is the publication's own file, beside its pages; `folder` does not exist yet.
    DistributionRun(shared::Publication publication, const QString& pubFile, const QString& folder,
                    Listener listener);

    /// Ends with a message unless it is cancelled. A file that cannot be read or written stops the
    /// run and takes away the files that it wrote and then the folders that it made, as far as
    /// they are empty. Throws `platform::Error` when the folder or a file other than a page or a
    /// linked file cannot be written.
    void run();

private:
    struct OutputFile {
        /// As the article list or a page names it.
        QString entry;
        bool scrambled = false;

        QString targetName() const;
    };

    /// Whether the distribution is complete.
    bool build(const QStringList& pubLines);
    void collectFiles();
    void addLinkedFiles(const QString& page);
    /// A page, which an article is, is scrambled, as is every file named ".htm".
    void addEntry(const QString& entry, bool isPage = false);
    bool copySalidaFiles();
    bool copyOutputFile(const OutputFile& file);
    void writeSetupIni();
    /// Whether anything has that name, a link whose target is missing too.
    static bool isTaken(const QString& path);
    /// Has `write` create the file `name` in the distribution folder, where nothing may be yet.
    void writeNewFile(const QString& name, const std::function<void(const QString&)>& write);

    QString sourcePath(const QString& entry) const;
    bool copyProgramFile(const QString& name, const QString& targetName);
    void tell(platform::MessageKind kind, const QString& text) const;

    shared::Publication m_publication;
    QString m_pubName;
    QString m_sourceFolder;
    QString m_targetFolder;
    Listener m_listener;

    /// The output list: each source file once, by its path and whether its entry leaves the folder.
    QMap<std::pair<QString, bool>, OutputFile> salida;
    bool DistAborted = false;
    /// What the run put on the disk.
    platform::CreatedEntries m_created;
    /// A file could not be read or written.
    bool m_stoppedByError = false;
};

} // namespace editor
