/*
 * Reads, writes and copies regular files by name, makes and lists folders, and turns failures of
 * these into a thrown `FileError`. Replacing goes through `FileWriter`: its constructor follows
 * links to the target and opens a new file beside it, `write` and `copyFrom` fill that file, and
 * `commit` syncs, closes and renames it over the target. A writer destroyed before that deletes
 * its new file. Making folders and the writer's steps first ask the shared `writeFault`, and a
 * failed step tells its cause through `errno`, so nothing may disturb that value before it is
 * read.
 */
#include "platform/files.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int copyBlockSize = 8192;
/// As many as the system follows.
constexpr int maxLinkDepth = 40;
// Bounds the search for a free name in `createNew`. When each try meets a taken name, the `EEXIST`
// of the last one becomes the reported cause.
constexpr int newNameAttempts = 100;

// Shared by the whole program and in force until `setWriteFault` is called again. While it is
// empty, no step is made to fail.
WriteFault writeFault;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// Six letters or digits for a name of a new file.
QString randomLetters()
{
    static constexpr QLatin1StringView letters(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString text;
    // Six places with 62 characters to choose from give about 57 billion names, so a clash is
    // rare; `createNew` still copes with one.
    for (int count = 0; count < 6; ++count)
        text += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return text;
}

/// A write that the system cuts short, as at a file size limit, is tried again with the rest, so
/// that the failure gives the system's cause.
bool writeAll(int handle, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(handle, bytes.data(), std::size_t(bytes.size()));
        // A signal came before a single byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes written count as a failure too, or the loop might never end.
        if (written <= 0)
            return false;
        // When 5000 of 8192 bytes were taken, the next round starts with the remaining 3192.
        bytes = bytes.sliced(written);
    }
    return true;
}

// The causes that `faultInjected` puts into `errno`. Making a folder or a file, writing and
// replacing fall to the default, a full disk; `EPERM` is what Linux gives for a link on a file
// system without hard links.
int injectedError(WriteStep step)
{
    switch (step) {
    case WriteStep::Sync:
    case WriteStep::Rename:
    case WriteStep::Remove:
        return EIO;
    case WriteStep::Link:
        return EPERM;
    default:
        return ENOSPC;
    }
}

[[noreturn]] void failFolder(const QString& path, int reason, const QString& detail = {})
{
    QString message = cannotCreateFolder(path, qt_error_string(reason)).what();
    if (!detail.isEmpty())
        message += u'\n' + detail;
    throw FileError(message);
}

/// Makes one folder, unless a test makes that fail; then `errno` tells why. A folder that was
/// there already, as `EEXIST` says, was not made here.
bool makeOneFolder(const QString& path)
{
    errno = 0;
    if (faultInjected(path, WriteStep::CreateFolder))
        return false;
    if (::mkdir(native(path).constData(), 0777) != 0)
        return false;
    noteCreatedFolder(path);
    return true;
}

[[noreturn]] void failReading(const QString& path, const QString& reason)
{
    throw FileError(QString("Cannot open file %1: %2").arg(path, reason));
}

void copy(const QString& source, const QString& target, bool program)
{
    const auto input = openForReading(source);
    // Checked before the writer exists, so that a refusal creates nothing beside the target.
    if (sameFile(source, target))
        throw FileError("Cannot copy a file onto itself: " + input->fileName());

    FileWriter writer(target);
    writer.copyFrom(*input);
    // `copyFrom` has already done this for a source that its owner may run; here it is for the
    // other sources.
    if (program)
        writer.makeExecutable();
    writer.commit();
}

} // namespace

bool fileExists(const QString& name)
{
    return QFileInfo(resolvePath(name)).isFile();
}

bool folderExists(const QString& name)
{
    return QFileInfo(resolvePath(name)).isDir();
}

bool isDanglingLink(const QString& name)
{
    const QFileInfo entry(resolvePath(name));
    // `isSymLink` looks at the entry itself and `exists` at what it leads to, so the two together
    // single out a link that leads nowhere.
    return entry.isSymLink() && !entry.exists();
}

QStringList listFolder(const QString& folder)
{
    const QString path = resolvePath(folder);
    // `QDir` takes an empty path for the current folder, whose names would be given instead of
    // none.
    if (path.isEmpty())
        return {};
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDir::Name | QDir::IgnoreCase);
}

// Walks down from the root, one component at a time. With only /a there, "/a/b/c" makes /a/b and
// then /a/b/c and gives both in that order; `makeFolder` relies on the outermost coming first.
QStringList makeFolders(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (path.isEmpty())
        failFolder(shownPath(folder), ENOENT);
    QStringList created;
    // What this call made goes again, so that a failure leaves the disk as it was.
    const auto fail = [&](int cause, const QString& detail = {}) {
        // `rmdir` removes only empty folders, so the innermost must go first. A folder that
        // someone has filled meanwhile stays. `cause` is a copy, which these calls cannot change
        // through `errno`.
        std::ranges::reverse(created);
        for (const QString& made : std::as_const(created))
            ::rmdir(QFile::encodeName(made).constData());
        failFolder(shownPath(folder), cause, detail);
    };
    QString partial;
    for (const QString& component : path.split(u'/', Qt::SkipEmptyParts)) {
        partial += u'/' + component;
        struct stat status {};
        errno = 0;
        // `stat` follows links, so a link to a folder is walked through like a folder.
        const bool exists = ::stat(QFile::encodeName(partial).constData(), &status) == 0;
        if (exists && S_ISDIR(status.st_mode))
            continue;
        // Only `ENOENT` lets the walk go on to create something. A regular file in the way becomes
        // `ENOTDIR`, and a folder that may not be searched keeps its own cause.
        const int cause = exists ? ENOTDIR : errno;
        if (cause != ENOENT)
            fail(cause);
        // `stat` reports `ENOENT` for a dangling link as for a missing name, but `mkdir` would
        // then say `EEXIST`. Telling them apart here lets the message name the link's target.
        if (isDanglingLink(partial)) {
            fail(ENOENT, QString("%1 is a link to %2, which is not there.")
                             .arg(partial, QFileInfo(partial).symLinkTarget()));
        }
        // On failure `errno` is saved before `folderExists` runs, since its own system calls may
        // change it.
        if (makeOneFolder(partial)) {
            created << partial;
        } else if (const int reason = errno; reason != EEXIST || !folderExists(partial)) {
            // Another program may have made it meanwhile; then it is not ours.
            fail(reason);
        }
    }
    return created;
}

QString makeFolder(const QString& folder)
{
    // For an empty list `value` gives an empty string, which tells the caller that nothing was
    // created.
    return makeFolders(folder).value(0);
}

std::unique_ptr<QFile> openForReading(const QString& name)
{
    const QString path = resolvePath(name);
    const QFileInfo info(path);
    if (!info.isFile())
        failReading(shownPath(name),
                    info.exists() ? "Not a regular file" : "No such file or directory");
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        failReading(path, file->errorString());
    return file;
}

QByteArray readFile(const QString& name)
{
    const auto file = openForReading(name);
    // `readAll` returns what it got even when reading breaks off, so the error state must be asked
    // before the bytes count as the whole file.
    QByteArray bytes = file->readAll();
    if (file->error() != QFileDevice::NoError)
        failReading(file->fileName(), file->errorString());
    return bytes;
}

QStringList readLines(const QString& name)
{
    return splitLines(decodeText(readFile(name)));
}

FileError cannotCreate(const QString& path, const QString& reason)
{
    return FileError(QString("Cannot create file %1: %2").arg(path, reason));
}

FileError cannotCreateFolder(const QString& path, const QString& reason)
{
    return FileError(QString("Unable to create directory: %1: %2").arg(path, reason));
}

QString refusalToReplace(const QString& path)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return "Not a regular file";
    // Renaming over a file needs no right to write it, and root has every right.
    constexpr auto anyWriter = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // One write bit is enough: 0644 passes, 0444 is refused. Whether this user may write is left
    // to `access` in `createNew`.
    if (existing.exists() && !(existing.permissions() & anyWriter))
        return "The file is read-only";
    return {};
}

FileWriter::FileWriter(const QString& name, const QString& shownName)
    : m_name(resolvePath(name)), m_shownName(shownName.isEmpty() ? m_name : shownName)
{
    if (m_name.isEmpty())
        throw cannotCreate(name, "Invalid name");
    QFileInfo existing(m_name);
    // Follows the chain link by link, so a link to a missing file makes that missing name the
    // target. A chain still on a link after 40 steps, such as a loop, leaves the given name as the
    // target.
    for (int depth = 0; depth < maxLinkDepth && existing.isSymLink(); ++depth)
        existing.setFile(existing.symLinkTarget());
    m_target = existing.isSymLink() ? m_name : existing.filePath();
    if (const QString refusal = refusalToReplace(existing.filePath()); !refusal.isEmpty())
        fail(refusal);
    // A constructor that throws runs no destructor, so `createNew` must hold no open file when it
    // returns false.
    attempt(WriteStep::CreateFile, [this] { return createNew(); });
}

FileWriter::~FileWriter()
{
    if (m_handle >= 0)
        ::close(m_handle);
    // After a successful `commit` the name is empty and nothing is removed; otherwise the
    // unfinished file goes and the target stays untouched.
    if (!m_new.isEmpty())
        ::unlink(native(m_new).constData());
}

bool FileWriter::createNew()
{
    struct stat existing {};
    const bool replacing = ::stat(native(m_target).constData(), &existing) == 0;
    // Only who may write to the file may replace it, as when it is written in place.
    if (replacing && ::access(native(m_target).constData(), W_OK) != 0)
        return false;
    // Until it has the rights of the file that it replaces, the new file is the owner's alone.
    const mode_t rights = replacing ? S_IRUSR | S_IWUSR : 0666;
    for (int tried = 0; tried < newNameAttempts; ++tried) {
        // The new file lies in the target's folder, as in "notes.txt.aB3xY9", because `rename`
        // cannot move a file to another file system.
        const QString name = m_target + u'.' + randomLetters();
        // `O_EXCL` refuses a name that is already there, even a link, so no other file is
        // overwritten. Only that refusal is worth another name; a different cause would come back
        // each time.
        m_handle =
            ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights);
        if (m_handle >= 0) {
            m_new = name;
            // Unlike the mode given to `open`, this one is not cut by the umask, so a file with
            // 0664 is replaced by one with 0664.
            if (replacing)
                ::fchmod(m_handle, existing.st_mode & 0777);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void FileWriter::write(QByteArrayView bytes)
{
    attempt(WriteStep::Write, [&] { return writeAll(m_handle, bytes); });
}

qint64 FileWriter::copyFrom(QFile& input)
{
    qint64 copied = 0;
    std::array<char, copyBlockSize> block{};
    // The count is 0 at the end of the input, which stops the loop, and negative on an error,
    // which enters it and throws.
    while (const qint64 count = input.read(block.data(), block.size())) {
        if (count < 0)
            failReading(input.fileName(), input.errorString());
        write({block.data(), count});
        copied += count;
    }
    if (input.permissions() & QFile::ExeOwner)
        makeExecutable();
    return copied;
}

// Adds the right to run to the rights already there: 0644 becomes 0755, and 0600 becomes 0711.
void FileWriter::makeExecutable()
{
    struct stat status {};
    // A file system without permissions refuses this, and treats all its files alike anyway.
    if (::fstat(m_handle, &status) == 0)
        ::fchmod(m_handle, (status.st_mode & 0777) | S_IXUSR | S_IXGRP | S_IXOTH);
}

void FileWriter::commit()
{
    // Must come before the rename: after a crash the target's name could otherwise lead to a file
    // whose bytes never reached the disk.
    attempt(WriteStep::Sync, [this] { return syncToDisk(m_handle); });
    attempt(WriteStep::Replace, [this] {
        return closeNew() && ::rename(native(m_new).constData(), native(m_target).constData()) == 0;
    });
    // The new file now bears the target's name. Clearing this keeps the destructor from unlinking
    // the old name.
    m_new.clear();
    noteCreatedFile(m_target);
}

bool FileWriter::closeNew()
{
    // Some file systems report a failed write only when the file is closed.
    return ::close(std::exchange(m_handle, -1)) == 0;
}

void FileWriter::fail(const QString& reason) const
{
    throw cannotCreate(m_shownName, reason);
}

template <typename Step>
void FileWriter::attempt(WriteStep step, Step call)
{
    // Cleared so that a step that fails without setting `errno` is told as "Unknown error" and not
    // with the cause of some earlier call.
    errno = 0;
    if (!faultInjected(m_shownName, step) && call())
        return;
    const int reason = errno;
    fail(reason != 0 ? qt_error_string(reason) : QString("Unknown error"));
}

void writeFile(const QString& name, QByteArrayView bytes)
{
    FileWriter writer(name);
    writer.write(bytes);
    writer.commit();
}

void writeLines(const QString& name, const QStringList& lines)
{
    writeFile(name, encodeText(joinLines(lines)));
}

void copyFile(const QString& source, const QString& target)
{
    copy(source, target, false);
}

void copyProgram(const QString& source, const QString& target)
{
    copy(source, target, true);
}

void setWriteFault(WriteFault fault)
{
    writeFault = std::move(fault);
}

QString injectedCause(WriteStep step)
{
    return qt_error_string(injectedError(step));
}

bool syncToDisk(int handle)
{
    return ::fdatasync(handle) == 0 || errno == EINVAL;
}

bool faultInjected(const QString& path, WriteStep step)
{
    if (!writeFault || !writeFault(path, step))
        return false;
    // Set after the test's function has run, as that function may change `errno` itself.
    errno = injectedError(step);
    return true;
}

} // namespace platform
