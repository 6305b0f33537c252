#pragma once

#include "installer/variant.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/install/staged_files.h"
#include "shared/formats/setup_list.h"

#include <QMap>

#include <functional>
#include <vector>

namespace installer {

/// The end of a run that did not succeed. `what` is the cause, where the boxes do not tell it.
class Failure : public platform::Error {
public:
    explicit Failure(std::vector<platform::Message> boxes, const QString& cause = {});

    /// To be shown in turn.
    std::vector<platform::Message> boxes;
};

/// How the copying reports to its window.
struct CopyProgress {
    std::function<void(const QString& name)> fileStarts;
    /// With the bytes written so far.
    std::function<void(qint64 copied)> fileEnds;
    /// Asked after each file.
    std::function<bool()> cancelled;
};

/// One run of an installer, from the running program's folder. Its three steps are called in this
/// order, and each throws `Failure`. The files take their places only together with the menu
/// entries: a run that fails or is cancelled, at any step, leaves the disk and the menu as it
/// found them, and so does the next run for one that was stopped from outside.
class Installation {
public:
    Installation(Variant variant, shared::SetupList list, const QString& typedPath);

    /// Puts back what a run into that folder that was stopped left there. Gives what could not be
    /// put back.
    static QStringList recover(const QString& typedPath);

    /// Takes the target folder for this run and puts back what a stopped run left there, then
    /// tests the folder, the names, the sources and the free space, asks about a folder that
    /// exists, and creates it.
    void prepare();
    /// Expands or copies the files, still under their hidden names.
    void CopiaArchivos(const CopyProgress& progress);
    /// Puts the files in place and the group and its items into the application menu. Gives what
    /// it could not remove of the files that it replaced.
    QStringList createGroup();
    /// Undoes the run.
    [[noreturn]] void cancel();

private:
    void checkTarget() const;
    void checkWindowsFolders() const;
    void checkFreeSpace() const;
    /// Every source is there before anything is written.
    void checkSources() const;
    /// Every name can be written.
    void checkNames() const;
    void readChecksums();
    void createPath(const QString& folder);

    /// Gives the bytes written.
    qint64 installFile(const QString& source, const shared::SetupFile& file);
    /// The file that `source` is installed from: in the kit its compressed form.
    QString sourceFile(const QString& source) const;
    qint64 ExpandFile(const QString& source, const QString& target, bool program);
    qint64 CopyFile(const QString& source, const QString& target, bool program);
    void checkSum(const QString& packed, const QString& name, const QByteArray& bytes) const;
    /// Every file of the run with its source name: in a publication also the viewer's copies.
    std::vector<std::pair<QString, shared::SetupFile>> files() const;

    QString folderOf(shared::SetupLocation location) const;
    /// The name of the program's file as it is installed, which its file line spells.
    QString installedName(const QString& program) const;
    bool isProgram(const QString& name) const;

    platform::Message warning(int number) const;
    /// `box`, followed by the one that says that the installation failed.
    Failure failedAfter(const platform::Message& box, const QString& cause = {}) const;
    /// The box that says that the installation failed, with the cause on a line of its own.
    Failure failedBecause(const QString& cause) const;
    /// With the cause on a line of its own, where there is one.
    Failure targetRefused(const QString& cause = {}) const;
    /// Not enough room on that disk.
    Failure faltaEspacio(const QString& disk) const;
    /// That source file is missing.
    Failure faltaArchivo(const QString& path) const;

    Variant m_variant;
    shared::SetupList m_list;
    /// As typed, without its blanks.
    QString m_path;
    QString SourceFolder;
    QString TargetFolder;
    QString WinFolder;
    QString WinSysFolder;
    /// The SHA-256 of each file that the kit's build recorded, by its name in upper case.
    std::optional<QMap<QString, QByteArray>> m_checksums;
    /// The run resolves each name of its list several times.
    platform::FolderListings m_listings;
    platform::StagedFiles m_files;
};

} // namespace installer
