#pragma once

#include "platform/file_identity.h"
#include "platform/install/folder_lock.h"
#include "platform/install/installation_record.h"

#include <QByteArrayView>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QFile;

namespace platform {

/// The files of one installation. Each is written into a hidden folder beside its target, and only
/// when all are written do they take their targets' places, so that a run that fails or is
/// cancelled leaves an earlier installation whole. Before it changes anything the run takes the
/// lock of the folder that it installs into and starts its record there (see
/// `InstallationRecord`); a later run that finds the record of a run that was stopped from outside
/// puts back what that run left, or finishes it where every new file is in place already.
///
/// Until `keep`, `undo` gives every target back as it was and removes what was written and the
/// folders that were made; whatever is not kept is undone when the object goes. Failures throw
/// `FileError` and name the target.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    /// Refuses a target whose name its disk cannot hold, one that is no file to be replaced, and a
    /// link to nothing.
    static void checkTarget(const QString& target);

    /// Puts back what a stopped run into `folder` left there, unless a run into it is under way.
    /// Gives what could not be put back.
    static QStringList recover(const QString& folder);

    /// Takes the lock of `folder`, where it exists, and puts back what a stopped run left there.
    /// Throws when another run holds the lock or something could not be put back.
    void claim(const QString& folder);
    /// Creates `folder` with its missing parents, takes its lock and starts the run's record there.
    /// Nothing is written before.
    void begin(const QString& folder);
    /// Creates the folder with its missing parents. Those that it made go again on `undo`.
    void makeFolder(const QString& folder);

    /// Give the bytes written. A file replaces one of the same name; where that name is a link, it
    /// replaces the file that the link leads to, as an editor writes through a link.
    qint64 write(const QString& target, QByteArrayView bytes, bool executable);
    /// The copy of a program stays executable.
    qint64 copy(const QString& source, const QString& target, bool executable);

    /// Where the bytes that `target` is to hold are: in its staged file until it is installed.
    QString bytesOf(const QString& target) const;

    /// Puts what was written in place of the targets; when that fails, they are as they were, or
    /// the failure says which is not.
    void install();
    /// Gives, for each file that could not be put back, why and where its earlier copy is.
    QStringList undo();
    /// Ends the run: what was installed stays, and the files that it replaced go. Gives what could
    /// not be removed, which the next run into the folder tries again.
    QStringList keep();

private:
    struct Entry {
        QString target;
        QString staged;
        /// The target as it was when its new file was written; none where there was none.
        std::optional<FileIdentity> earlier;
    };

    /// Writes the file of `target` with `writing` and notes it.
    template <typename Writing>
    qint64 stage(const QString& target, Writing writing);
    /// The hidden folder in `folder` where this run stages its files, made on first use.
    QString stagingFolder(const QString& folder, const QString& target);
    void keepAside(const Entry& entry, qsizetype index);
    void placeEntry(const Entry& entry, qsizetype index);
    /// Removes the record and lets the folder go.
    QStringList end(QStringList problems);

    FolderLock m_lock;
    QString m_folder;
    InstallationRecord m_record;
    RecordWriter m_writer;
    std::vector<Entry> m_entries;
    std::map<QString, QString> m_staging;
};

} // namespace platform
