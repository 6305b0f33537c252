#include "platform/files.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int copyBlockSize = 8192;

WriteFault writeFault;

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
    const FileError error = cannotCreateFolder(path, qt_error_string(reason));
    if (detail.isEmpty())
        throw error;
    throw FileError(error.what() + (u'\n' + detail));
}

/// Makes one folder, unless a test makes that fail; then `errno` tells why. A folder that was
/// there already, as `EEXIST` says, was not made here.
bool makeOneFolder(const QString& path)
{
    errno = 0;
    if (faultInjected(path, WriteStep::CreateFolder))
        return false;
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
}

[[noreturn]] void failReading(const QString& path, const QString& reason)
{
    throw FileError(QString("Cannot open file %1: %2").arg(path, reason));
}

void copy(const QString& source, const QString& target, bool program)
{
    const auto input = openForReading(source);
    if (sameFile(source, target))
        throw FileError("Cannot copy a file onto itself: " + input->fileName());

    FileWriter writer(target);
    writer.copyFrom(*input);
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
    return entry.isSymLink() && !entry.exists();
}

QStringList listFolder(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (path.isEmpty())
        return {};
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDir::Name | QDir::IgnoreCase);
}

QStringList makeFolders(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (path.isEmpty())
        failFolder(shownPath(folder), ENOENT);
    QStringList created;
    // What this call made goes again, so that a failure leaves the disk as it was.
    const auto fail = [&](int cause, const QString& detail = {}) {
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
        const bool exists = ::stat(QFile::encodeName(partial).constData(), &status) == 0;
        if (exists && S_ISDIR(status.st_mode))
            continue;
        const int cause = exists ? ENOTDIR : errno;
        if (cause != ENOENT)
            fail(cause);
        if (isDanglingLink(partial)) {
            fail(ENOENT, QString("%1 is a link to %2, which is not there.")
                             .arg(partial, QFileInfo(partial).symLinkTarget()));
        }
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

void checkReplaceable(const QString& path)
{
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        throw cannotCreate(path, "Not a regular file");
    // Renaming over a file needs no right to write it, and root has every right.
    constexpr auto anyWriter = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.exists() && !(existing.permissions() & anyWriter))
        throw cannotCreate(path, "The file is read-only");
}

FileWriter::FileWriter(const QString& name, const QString& shownName)
    : m_file(resolvePath(name)), m_shownName(shownName.isEmpty() ? m_file.fileName() : shownName)
{
    if (m_file.fileName().isEmpty())
        throw cannotCreate(name, "Invalid name");
    checkReplaceable(m_file.fileName());
    attempt(WriteStep::CreateFile, [this] { return m_file.open(QIODevice::WriteOnly); });
}

void FileWriter::write(QByteArrayView bytes)
{
    attempt(WriteStep::Write, [&] {
        return bytes.isEmpty() || m_file.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

qint64 FileWriter::copyFrom(QFile& input)
{
    qint64 copied = 0;
    std::array<char, copyBlockSize> block{};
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

void FileWriter::makeExecutable()
{
    // A file system without permissions refuses this, and treats all its files alike anyway.
    m_file.setPermissions(m_file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                          QFile::ExeOther);
}

void FileWriter::commit()
{
    // QSaveFile would rename the file into place although its last buffer could not be written,
    // and it does not look at the result of its sync.
    attempt(WriteStep::Write, [this] { return m_file.flush(); });
    attempt(WriteStep::Sync, [this] { return syncToDisk(m_file.handle()); });
    attempt(WriteStep::Replace, [this] { return m_file.commit(); });
}

void FileWriter::fail(const QString& reason) const
{
    throw cannotCreate(m_shownName, reason);
}

template <typename Step>
void FileWriter::attempt(WriteStep step, Step call)
{
    errno = 0;
    if (!faultInjected(m_shownName, step) && call())
        return;
    // A write that the system cuts short, as on a full disk, leaves the file without an error of
    // its own ("Unknown error"); the system's cause is the true one.
    const int reason = errno;
    fail(reason != 0 ? qt_error_string(reason) : m_file.errorString());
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
    errno = injectedError(step);
    return true;
}

} // namespace platform
