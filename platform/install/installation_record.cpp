/*
 * Keeps a journal of an installation as lines of text in a hidden file within a folder, so that a
 * later run can learn how far an earlier one came. `RecordWriter` starts the file with `create` or
 * continues it with `reopen`, and then appends lines that are synced before the call returns.
 * `InstallationRecord::read` replays them in order and leaves out a last line that was cut short.
 * Writer and reader share the words that open the lines and the encoding of paths, so the two must
 * change together.
 */
#include "platform/install/installation_record.h"

#include "platform/errors.h"
#include "platform/file_identity.h"
#include "platform/files.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto recordName = ".scribant-installing";
constexpr auto header = "Scribant installation record 1";

// Escapes control bytes and the percent sign, so that a path stays on one line and `decoded` gives
// the same bytes back: a line end becomes "%0A", and "50%" becomes "50%25". Blanks stay as they
// are, which is why a path must be the last value on its line.
QByteArray encoded(const QString& path)
{
    QByteArray text;
    for (const char byte : QFile::encodeName(path)) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value == 0x7F || byte == '%')
            text += '%' + QByteArray::number(value, 16).rightJustified(2, '0').toUpper();
        else
            text += byte;
    }
    return text;
}

QString decoded(const QByteArray& text)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(text));
}

/// The text before the first blank, and the text after it.
std::pair<QByteArray, QByteArray> split(const QByteArray& text)
{
    // Only the first blank parts the text. "file 2049:77 /opt/my app" gives "file" and the rest,
    // and splitting that rest gives "2049:77" and the whole path "/opt/my app".
    const qsizetype blank = text.indexOf(' ');
    if (blank < 0)
        return {text, {}};
    return {text.first(blank), text.sliced(blank + 1)};
}

QByteArray line(const char* word, const QByteArray& value = {})
{
    return value.isEmpty() ? QByteArray(word) + '\n' : QByteArray(word) + ' ' + value + '\n';
}

/// "device:inode", or none for "-".
std::optional<std::pair<quint64, quint64>> inodeOf(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(':');
    bool deviceRead = false;
    bool inodeRead = false;
    // Anything but two numbers gives none, so "-" needs no case of its own.
    if (parts.size() == 2) {
        const quint64 device = parts[0].toULongLong(&deviceRead);
        const quint64 inode = parts[1].toULongLong(&inodeRead);
        if (deviceRead && inodeRead)
            return std::pair(device, inode);
    }
    return std::nullopt;
}

} // namespace

QString InstallationRecord::fileIn(const QString& folder)
{
    return folder + (folder.endsWith(u'/') ? "" : "/") + recordName;
}

std::optional<InstallationRecord> InstallationRecord::read(const QString& folder)
{
    // What it names is changed as its run would: only a record of this user's own is followed.
    const auto entry = identityOf(fileIn(folder));
    if (!entry || !entry->isFile() || !entry->isOwn())
        return std::nullopt;
    QFile file(fileIn(folder));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // A run stopped as it began may have written less than the first line.
    if (QByteArray(header).startsWith(text))
        return InstallationRecord{};
    // Text that ends with a line end splits into an empty last piece, so dropping the last piece
    // loses no whole line.
    QList<QByteArray> lines = text.split('\n');
    // What follows the last line end was cut short.
    lines.removeLast();
    // Takes the header off the list, so the loop below sees only entries. Another first line means
    // a file of another format.
    if (lines.isEmpty() || lines.takeFirst() != header)
        return std::nullopt;

    InstallationRecord record;
    // Files wait here until an "installing" line confirms them. If the run stopped before that
    // line, they are dropped and `installing` stays false.
    std::vector<File> listed;
    // A line with an unknown word is passed over without an error.
    for (const QByteArray& text : std::as_const(lines)) {
        const auto [word, value] = split(text);
        if (word == "run") {
            static const QRegularExpression runName("^[0-9a-f]{8}$");
            record.run = QString::fromLatin1(value);
            // One malformed run name rejects the whole record, not just this line.
            if (!runName.match(record.run).hasMatch())
                return std::nullopt;
        } else if (word == "program") {
            const auto [process, program] = split(value);
            record.process = process.toLongLong();
            record.program = decoded(program);
        } else if (word == "made") {
            record.made << decoded(value);
        } else if (word == "folder") {
            record.folders << decoded(value);
        } else if (word == "file") {
            const auto [inode, target] = split(value);
            listed.push_back({decoded(target), inodeOf(inode)});
        } else if (word == "installing") {
            record.files = std::exchange(listed, {});
            record.installing = true;
        } else if (word == "undoing") {
            record.undoing = true;
        }
    }
    return record;
}

// Closes the file but does not delete it: the record outlives a run that ends without calling
// `remove`.
RecordWriter::~RecordWriter()
{
    close();
}

void RecordWriter::close()
{
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
}

void RecordWriter::create(const QString& folder, const InstallationRecord& record)
{
    m_path = InstallationRecord::fileIn(folder);
    errno = 0;
    // `O_EXCL` makes this fail where a record already exists, so the journal of an earlier run is
    // not overwritten.
    if (!faultInjected(m_path, WriteStep::CreateFile))
        m_handle = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
    if (m_handle < 0)
        throw FileError(qt_error_string(errno));
    QByteArray lines =
        line(header) + line("run", record.run.toLatin1()) +
        line("program", QByteArray::number(record.process) + ' ' + encoded(record.program));
    for (const QString& made : record.made)
        lines += line("made", encoded(made));
    try {
        // Writes the opening lines at one go. If that fails, the new file is removed again, so
        // that it does not block the next `create`.
        add(lines);
    } catch (const FileError&) {
        try {
            remove();
        } catch (const FileError&) {
            // The cause of the first failure is the one to tell.
        }
        // The inner handler has ended by now, so this throws the error of `add` again and not one
        // from `remove`.
        throw;
    }
    // The record's name must be on the disk too.
    const int folderHandle =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle >= 0) {
        ::fsync(folderHandle);
        ::close(folderHandle);
    }
}

void RecordWriter::reopen(const QString& folder)
{
    m_path = InstallationRecord::fileIn(folder);
    // There is no `O_CREAT`: a missing record is an error, as a new file would lack the header.
    // `O_APPEND` puts new lines after those already there.
    m_handle = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (m_handle < 0)
        throw FileError(qt_error_string(errno));
}

void RecordWriter::addMade(const QStringList& folders)
{
    QByteArray lines;
    for (const QString& folder : folders)
        lines += line("made", encoded(folder));
    add(lines);
}

void RecordWriter::addFolder(const QString& folder)
{
    add(line("folder", encoded(folder)));
}

void RecordWriter::addInstalling(const std::vector<InstallationRecord::File>& files)
{
    QByteArray lines;
    // A target that replaces nothing known is written as "-", which `inodeOf` reads back as none;
    // otherwise device and inode appear as in "2049:77".
    for (const auto& [target, earlier] : files) {
        const QByteArray inode =
            earlier ? QByteArray::number(earlier->first) + ':' + QByteArray::number(earlier->second)
                    : QByteArray("-");
        lines += line("file", inode + ' ' + encoded(target));
    }
    // The closing word goes out behind the file lines in the same write, since `read` accepts the
    // list only once it meets that word.
    add(lines + line("installing"));
}

void RecordWriter::addUndoing()
{
    add(line("undoing"));
}

void RecordWriter::remove()
{
    close();
    errno = 0;
    // A record that is already gone counts as removed, so a second call does no harm.
    if (faultInjected(m_path, WriteStep::Remove) ||
        (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT))
        throw FileError(qt_error_string(errno));
}

// Returns only once the lines are written whole and synced, so the caller may then act on what
// they announce. A short write is a failure and is not continued.
void RecordWriter::add(const QByteArray& lines)
{
    errno = 0;
    if (!faultInjected(m_path, WriteStep::Write) &&
        ::write(m_handle, lines.constData(), lines.size()) == lines.size() &&
        !faultInjected(m_path, WriteStep::Sync) && syncToDisk(m_handle))
        return;
    // A write that the system cuts short, as on a full disk, sets no cause of its own.
    throw FileError(qt_error_string(errno != 0 ? errno : ENOSPC));
}

} // namespace platform
