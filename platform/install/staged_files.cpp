#include "platform/install/staged_files.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"

#include <QFileInfo>

#include <array>
#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int copyBlockSize = 8192;
constexpr auto stagingPrefix = "/.scribant-install-";
constexpr auto earlierPrefix = "/.scribant-earlier-";

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QString("/") : path.first(slash);
}

QString nameOf(const QString& path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

[[noreturn]] void failFile(const QString& path, const QString& reason)
{
    throw FileError(QString("Cannot create file %1: %2").arg(path, reason));
}

[[noreturn]] void failFile(const QString& path, int cause)
{
    failFile(path, qt_error_string(cause));
}

/// The longest file name that the disk of `folder` takes; the folder need not exist yet.
qsizetype nameLimit(QString folder)
{
    while (!QFileInfo(folder).isDir() && folder != "/")
        folder = parentOf(folder);
    const long limit = ::pathconf(native(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

/// A new, empty hidden folder in `folder`.
QString makeHiddenFolder(const QString& folder, const char* prefix)
{
    QByteArray pattern = native(folder + prefix + "XXXXXX");
    if (!::mkdtemp(pattern.data()))
        throw FileError(QString("Unable to create directory: %1: %2")
                            .arg(QFile::decodeName(pattern), qt_error_string(errno)));
    const QString made = QFile::decodeName(pattern);
    noteCreatedFolder(made);
    return made;
}

/// Runs the writing of `staged`; its failure is told with the name of the target.
template <typename Writing>
void writeAs(const QString& target, const QString& staged, Writing writing)
{
    try {
        FileWriter writer(staged);
        writing(writer);
        writer.commit();
    } catch (const FileError& error) {
        throw FileError(QString::fromStdString(error.what()).replace(staged, target));
    }
}

} // namespace

StagedFiles::~StagedFiles()
{
    undo();
}

void StagedFiles::checkTarget(const QString& target)
{
    const QString path = resolvePath(target);
    if (path.isEmpty() || path.endsWith(u'/'))
        failFile(shownPath(target), "Invalid name");
    if (native(nameOf(path)).size() > nameLimit(parentOf(path)))
        failFile(path, ENAMETOOLONG);
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        failFile(path, "Not a regular file");
    // As when the file is written in place: the user has protected it.
    constexpr auto anyWriter = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.exists() && !(existing.permissions() & anyWriter))
        failFile(path, "The file is read-only");
}

void StagedFiles::makeFolder(const QString& folder)
{
    m_madeFolders.makeFolder(folder);
}

std::pair<QString, QString> StagedFiles::prepare(const QString& target)
{
    checkTarget(target);
    const QString path = resolvePath(target);
    const Area& area = areaOf(parentOf(path));
    return {path, resolvePath(area.staging + u'/' + nameOf(path))};
}

qint64 StagedFiles::write(const QString& target, QByteArrayView bytes, bool executable)
{
    const auto [path, staged] = prepare(target);
    writeAs(path, staged, [&](FileWriter& writer) {
        writer.write(bytes);
        if (executable)
            writer.makeExecutable();
    });
    add(path, staged);
    return bytes.size();
}

qint64 StagedFiles::copy(const QString& source, const QString& target, bool executable)
{
    const auto input = openForReading(source);
    const auto [path, staged] = prepare(target);
    qint64 copied = 0;
    writeAs(path, staged, [&](FileWriter& writer) {
        std::array<char, copyBlockSize> block{};
        while (const qint64 count = input->read(block.data(), block.size())) {
            if (count < 0)
                throw FileError(QString("Cannot open file %1: %2")
                                    .arg(input->fileName(), input->errorString()));
            writer.write({block.data(), count});
            copied += count;
        }
        if (executable)
            writer.makeExecutable();
    });
    add(path, staged);
    return copied;
}

void StagedFiles::add(const QString& target, const QString& staged)
{
    // A name listed twice is written twice, and the last bytes count.
    for (const Entry& entry : m_entries) {
        if (entry.staged == staged)
            return;
    }
    m_entries.push_back({.target = target, .staged = staged, .earlier = {}});
}

StagedFiles::Area& StagedFiles::areaOf(const QString& folder)
{
    makeFolder(folder);
    auto area = m_areas.find(folder);
    if (area == m_areas.end())
        area = m_areas.emplace(folder, Area{makeHiddenFolder(folder, stagingPrefix), {}}).first;
    return area->second;
}

QString StagedFiles::keepAside(const QString& target, qsizetype index)
{
    Area& area = m_areas.at(parentOf(target));
    if (area.earlier.isEmpty())
        area.earlier = makeHiddenFolder(parentOf(target), earlierPrefix);
    const QString earlier = area.earlier + u'/' + QString::number(index);
    // A second name keeps the target in its place; a disk without them must move it.
    if (::link(native(target).constData(), native(earlier).constData()) != 0 &&
        ::rename(native(target).constData(), native(earlier).constData()) != 0)
        failFile(target, errno);
    return earlier;
}

void StagedFiles::install()
{
    for (qsizetype index = 0; index < qsizetype(m_entries.size()); ++index) {
        Entry& entry = m_entries[index];
        if (entry.placed)
            continue;
        try {
            struct stat status {};
            if (::lstat(native(entry.target).constData(), &status) == 0)
                entry.earlier = keepAside(entry.target, index);
            if (::rename(native(entry.staged).constData(), native(entry.target).constData()) != 0)
                failFile(entry.target, errno);
            noteCreatedFile(entry.target);
            entry.placed = true;
        } catch (const FileError&) {
            undo();
            throw;
        }
    }
}

void StagedFiles::undo()
{
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (!entry->earlier.isEmpty())
            ::rename(native(entry->earlier).constData(), native(entry->target).constData());
        else if (entry->placed)
            ::unlink(native(entry->target).constData());
        if (!entry->placed)
            ::unlink(native(entry->staged).constData());
    }
    m_entries.clear();
    removeFolders();
    m_madeFolders.removeAll();
}

void StagedFiles::keep()
{
    for (const Entry& entry : m_entries) {
        if (!entry.earlier.isEmpty())
            ::unlink(native(entry.earlier).constData());
    }
    m_entries.clear();
    removeFolders();
    m_madeFolders.forget();
}

void StagedFiles::removeFolders()
{
    for (const auto& [folder, area] : m_areas) {
        if (!area.earlier.isEmpty())
            ::rmdir(native(area.earlier).constData());
        ::rmdir(native(area.staging).constData());
    }
    m_areas.clear();
}

} // namespace platform
