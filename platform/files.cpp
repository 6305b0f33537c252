#include "platform/files.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cerrno>

namespace platform {
namespace {

constexpr int copyBlockSize = 8192;

WriteFault writeFault;

bool faultInjected(const QString& path)
{
    return writeFault && writeFault(path);
}

[[noreturn]] void failReading(const QString& path, const QString& reason)
{
    throw FileError(QString("Cannot open file %1: %2").arg(path, reason));
}

void copy(const QString& source, const QString& target, bool executable)
{
    const auto input = openForReading(source);
    if (sameFile(source, target))
        throw FileError("Cannot copy a file onto itself: " + input->fileName());

    FileWriter writer(target);
    std::array<char, copyBlockSize> block{};
    while (const qint64 count = input->read(block.data(), block.size())) {
        if (count < 0)
            failReading(input->fileName(), input->errorString());
        writer.write({block.data(), count});
    }
    if (executable)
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

QStringList listFolder(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (path.isEmpty())
        return {};
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDir::Name | QDir::IgnoreCase);
}

void makeFolder(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (path.isEmpty() || faultInjected(path) || !QDir().mkpath(path))
        throw FileError("Unable to create directory: " + shownPath(folder));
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

FileWriter::FileWriter(const QString& name) : m_file(resolvePath(name))
{
    if (m_file.fileName().isEmpty())
        throw FileError(QString("Cannot create file %1: Invalid name").arg(name));
    const QFileInfo existing(m_file.fileName());
    if (existing.exists() && !existing.isFile())
        fail("Not a regular file");
    // Renaming over a file needs no right to write it, and root has every right.
    constexpr auto anyWriter = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.exists() && !(existing.permissions() & anyWriter))
        fail("The file is read-only");
    checkInjectedFault();
    if (!m_file.open(QIODevice::WriteOnly))
        fail(m_file.errorString());
}

void FileWriter::write(QByteArrayView bytes)
{
    checkInjectedFault();
    if (bytes.isEmpty())
        return;
    errno = 0;
    if (m_file.write(bytes.data(), bytes.size()) == bytes.size())
        return;
    // A write that the system cuts short, as on a full disk, sets no error of the file's own.
    const int reason = errno;
    fail(m_file.error() == QFileDevice::NoError && reason != 0 ? qt_error_string(reason)
                                                               : m_file.errorString());
}

void FileWriter::makeExecutable()
{
    // A file system without permissions refuses this, and treats all its files alike anyway.
    m_file.setPermissions(m_file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                          QFile::ExeOther);
}

void FileWriter::commit()
{
    checkInjectedFault();
    // QSaveFile would rename the file into place although its last buffer failed to be written.
    if (!m_file.flush() || !m_file.commit())
        fail(m_file.errorString());
}

void FileWriter::fail(const QString& reason) const
{
    throw FileError(QString("Cannot create file %1: %2").arg(m_file.fileName(), reason));
}

void FileWriter::checkInjectedFault() const
{
    if (faultInjected(m_file.fileName()))
        fail("No space left on device");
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
    copy(source, target, QFileInfo(resolvePath(source)).permission(QFile::ExeOwner));
}

void copyProgram(const QString& source, const QString& target)
{
    copy(source, target, true);
}

void setWriteFault(WriteFault fault)
{
    writeFault = std::move(fault);
}

} // namespace platform
