#pragma once

#include "platform/errors.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

// Reading and writing by name (see `resolvePath`). Every failure throws `FileError` with the
// reason. Only regular files are read or replaced, so a device or a pipe cannot hang a program.
namespace platform {

/// Whether `name` is a regular file.
bool fileExists(const QString& name);
bool folderExists(const QString& name);
/// Whether `name` is a link whose target is missing. A folder made there would end up wherever the
/// link points, such as on a disk that is mounted later.
bool isDanglingLink(const QString& name);

/// The names in a folder, sorted without regard to case; none for a folder that cannot be read.
QStringList listFolder(const QString& folder);

/// Creates the folder with its missing parents. Gives the outermost folder that it created, empty
/// when the folder was there. A folder that was there already, or that another program made
/// meanwhile, was not created by this call; a link whose target is missing is refused.
QString makeFolder(const QString& folder);
/// Like `makeFolder`, but gives every folder that it created, outermost first.
QStringList makeFolders(const QString& folder);

std::unique_ptr<QFile> openForReading(const QString& name);
QByteArray readFile(const QString& name);
QStringList readLines(const QString& name);

/// The steps that change the disk. An installation puts its files in place by the last three.
enum class WriteStep { CreateFolder, CreateFile, Write, Sync, Replace, Link, Rename, Remove };

/// "Cannot create file" with the file and the cause.
FileError cannotCreate(const QString& path, const QString& reason);
/// "Unable to create directory" with the folder and the cause.
FileError cannotCreateFolder(const QString& path, const QString& reason);

/// Why `path` may not be replaced: it is no regular file, or its user has protected it; empty
/// where it may.
QString refusalToReplace(const QString& path);

/// Replaces a file whole or not at all: without a successful `commit` the old file stays. The bytes
/// go to a new file beside it, which takes its place, and a link keeps leading to the file that it
/// leads to. Each failure names the file and the system's cause.
class FileWriter {
public:
    /// A file written first under another name is known to messages and tests by `shownName`.
    explicit FileWriter(const QString& name, const QString& shownName = {});
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(QByteArrayView bytes);
    /// Writes what is left to read in `input` and gives its bytes. A program stays executable.
    qint64 copyFrom(QFile& input);
    void makeExecutable();
    /// Waits until the disk holds the bytes; only then does the file replace the old one.
    void commit();

private:
    [[noreturn]] void fail(const QString& reason) const;
    /// Runs one step; when it fails, or a test makes it fail, throws with the system's cause.
    template <typename Step>
    void attempt(WriteStep step, Step call);
    /// Sets `errno` when it fails.
    bool createNew();
    bool closeNew();

    /// As given, resolved.
    QString m_name;
    QString m_shownName;
    /// The file that is replaced: where a link leads rather than the link.
    QString m_target;
    /// The new file until it takes the target's place.
    QString m_new;
    int m_handle = -1;
};

void writeFile(const QString& name, QByteArrayView bytes);
void writeLines(const QString& name, const QStringList& lines);

/// A program stays executable. A file copied onto itself is refused.
void copyFile(const QString& source, const QString& target);
/// Like `copyFile`, but the copy is executable whatever the source is.
void copyProgram(const QString& source, const QString& target);

/// Asked with the path before each step that changes the disk. Tests answer true to fail that step
/// as the system would: a sync with an input/output error, every other step like a full disk.
using WriteFault = std::function<bool(const QString& path, WriteStep step)>;
void setWriteFault(WriteFault fault);

/// The system's words for what failed a step of that kind when a test made it fail.
QString injectedCause(WriteStep step);

/// Whether the system holds the file's bytes on its disk. A file system that keeps nothing to sync
/// says so with `EINVAL`.
bool syncToDisk(int handle);

/// For a step taken elsewhere: whether a test makes it fail, and then `errno` says why.
bool faultInjected(const QString& path, WriteStep step);

} // namespace platform
