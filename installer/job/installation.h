#pragma once

#include "installer/variant.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "shared/formats/setup_list.h"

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
/// order, and each throws `Failure`. A file is replaced whole or left as it was.
class Installation {
public:
    Installation(Variant variant, shared::SetupList list, const QString& typedPath);

    /// Tests the target folder and the free space, asks about a folder that exists, and creates it.
    void prepare() const;
    /// Expands or copies the files.
    void CopiaArchivos(const CopyProgress& progress) const;
    /// Puts the group and its items into the application menu.
    void createGroup() const;

private:
    void checkTarget() const;
    void checkWindowsFolders() const;
    void checkFreeSpace() const;
    /// Every source is there before anything is written.
    void checkSources() const;
    void createPath(const QString& folder) const;

    void installFile(const QString& source, const shared::SetupFile& file) const;
    /// The file that `source` is installed from: in the kit its compressed form.
    QString sourceFile(const QString& source) const;
    void ExpandFile(const QString& source, const QString& target, bool program) const;
    void CopyFile(const QString& source, const QString& target, bool program) const;

    QString folderOf(shared::SetupLocation location) const;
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
};

} // namespace installer
