#include "platform/install/staged_files.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto stagingPrefix = ".scribant-install-";
constexpr auto earlierPrefix = ".scribant-earlier-";
constexpr int runNameDigits = 8;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// Runs one step of putting files in place or back, unless a test makes it fail. False with
/// `errno` set when it fails.
template <typename Call>
bool attempt(WriteStep step, const QString& path, Call call)
{
    errno = 0;
    return !faultInjected(path, step) && call() == 0;
}

bool removeEntry(const QString& path)
{
    return attempt(WriteStep::Remove, path, [&] { return ::unlink(native(path).constData()); });
}

bool renameEntry(const QString& from, const QString& to)
{
    return attempt(WriteStep::Rename, to,
                   [&] { return ::rename(native(from).constData(), native(to).constData()); });
}

bool makeHiddenFolder(const QString& path)
{
    if (!attempt(WriteStep::CreateFolder, path,
                 [&] { return ::mkdir(native(path).constData(), 0700); }))
        return false;
    noteCreatedFolder(path);
    return true;
}

/// A folder that still holds something stays.
void removeFolderIfEmpty(const QString& path)
{
    ::rmdir(native(path).constData());
}

QString notPutBack(const QString& target, const QString& cause, const QString& earlier)
{
    return QString("%1 could not be put back: %2. Its earlier copy is %3.")
        .arg(target, cause, earlier);
}

QString notRemoved(const QString& path, const QString& cause)
{
    return QString("%1 could not be removed: %2.").arg(path, cause);
}

QString cause()
{
    return qt_error_string(errno);
}

/// The hidden folders of the run `run` in `folder`, which ends in a separator.
QString stagingIn(const QString& folder, const QString& run)
{
    return folder + stagingPrefix + run;
}

QString earlierIn(const QString& folder, const QString& run)
{
    return folder + earlierPrefix + run;
}

/// Where the run keeps the new file of its file `index`, and the file that it replaces.
QString stagedFile(const InstallationRecord& record, qsizetype index)
{
    const QString& target = record.files[index].target;
    return stagingIn(folderPart(target), record.run) + u'/' + QString::number(index);
}

QString earlierFile(const InstallationRecord& record, qsizetype index)
{
    const QString& target = record.files[index].target;
    return earlierIn(folderPart(target), record.run) + u'/' + QString::number(index);
}

/// The longest file name that the disk of `folder` takes; the folder need not exist yet.
qsizetype nameLimit(QString folder)
{
    while (!QFileInfo(folder).isDir() && folder != "/")
        folder = QFileInfo(folder).path();
    const long limit = ::pathconf(native(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

/// Where a file written as `path` goes: through a link, to the file that it leads to.
QString writtenPath(const QString& path)
{
    const QFileInfo entry(path);
    return entry.isSymLink() ? entry.canonicalFilePath() : path;
}

/// Whether `path` is a hidden folder that a run of this user's made, and not a link.
bool isOwnFolder(const QString& path)
{
    const auto entry = identityOf(path);
    return entry && entry->isFolder() && entry->isOwn();
}

/// Empties a hidden folder of staged files, which only its run writes into, and removes it.
void removeStaging(const QString& folder, QStringList& problems)
{
    if (!isOwnFolder(folder))
        return;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = folder + u'/' + name;
        if (!removeEntry(path))
            problems << notRemoved(path, cause());
    }
    removeFolderIfEmpty(folder);
}

/// Gives the file `index` of the run back as it was before the run.
void putBack(const InstallationRecord& record, qsizetype index, QStringList& problems)
{
    const InstallationRecord::File& file = record.files[index];
    // Its run staged every file there, and removes that folder only once all are put back.
    if (!isOwnFolder(stagingIn(folderPart(file.target), record.run)))
        return;
    const QString earlier = earlierFile(record, index);
    const auto now = identityOf(file.target);
    const auto kept = identityOf(earlier);
    const bool placed = !identityOf(stagedFile(record, index));
    if (kept) {
        if (now && now->sameEntry(*kept)) {
            // The earlier file is still in its place, under a second name too. Renaming one name
            // of a file onto another would do nothing.
            if (!removeEntry(earlier))
                problems << notRemoved(earlier, cause());
        } else if (now && !placed) {
            problems << notPutBack(file.target, "Another file has taken its place", earlier);
        } else if (!renameEntry(earlier, file.target)) {
            problems << notPutBack(file.target, cause(), earlier);
        }
    } else if (placed && !file.earlier && now && now->isFile() && !removeEntry(file.target)) {
        problems << notRemoved(file.target, cause());
    }
}

/// Removes the record, and after a run that was undone the folders that it made, but not while
/// something could not be put back: the next run into the folder tries again.
QStringList closeRecord(const QString& folder, const InstallationRecord& record,
                        RecordWriter& writer, bool undone, QStringList problems)
{
    if (!problems.isEmpty())
        return problems;
    const auto holdsRecord = [&](const QString& made) {
        return folder == made || folder.startsWith(made + u'/');
    };
    const auto removeMade = [&](bool holding) {
        for (auto made = record.made.crbegin(); undone && made != record.made.crend(); ++made) {
            if (holdsRecord(*made) == holding)
                removeFolderIfEmpty(*made);
        }
    };
    removeMade(false);
    try {
        writer.remove();
    } catch (const FileError& error) {
        return {notRemoved(InstallationRecord::fileIn(folder), error.what())};
    }
    removeMade(true);
    return {};
}

QStringList rollBack(const QString& folder, InstallationRecord& record, RecordWriter& writer)
{
    QStringList problems;
    if (record.installing && !record.undoing) {
        try {
            writer.addUndoing();
            record.undoing = true;
        } catch (const FileError&) {
            // Undone all the same: the files are put back before the staged ones go, so that a
            // run stopped meanwhile is not taken for one that put every file in place.
        }
    }
    for (auto index = qsizetype(record.files.size()) - 1; index >= 0; --index)
        putBack(record, index, problems);
    // The hidden folders stay with what could not be put back, for the next run to try again.
    if (!problems.isEmpty())
        return problems;
    for (const QString& hidden : std::as_const(record.folders)) {
        removeStaging(stagingIn(hidden, record.run), problems);
        removeFolderIfEmpty(earlierIn(hidden, record.run));
    }
    return closeRecord(folder, record, writer, true, problems);
}

QStringList finish(const QString& folder, const InstallationRecord& record, RecordWriter& writer)
{
    QStringList problems;
    QString firstCause;
    for (qsizetype index = 0; index < qsizetype(record.files.size()); ++index) {
        const QString earlier = earlierFile(record, index);
        if (isOwnFolder(folderPart(earlier)) && identityOf(earlier) && !removeEntry(earlier) &&
            firstCause.isEmpty())
            firstCause = cause();
    }
    QStringList left;
    for (const QString& hidden : std::as_const(record.folders)) {
        removeStaging(stagingIn(hidden, record.run), problems);
        const QString earlier = earlierIn(hidden, record.run);
        if (identityOf(earlier) && ::rmdir(native(earlier).constData()) != 0) {
            left << earlier;
            if (firstCause.isEmpty())
                firstCause = cause();
        }
    }
    if (!left.isEmpty()) {
        problems << QString("The files that the installation replaced could not all be removed: "
                            "%1. The next installation into %2 removes what is left of them in:")
                        .arg(firstCause, folder)
                 << left;
    }
    return closeRecord(folder, record, writer, false, problems);
}

bool everyFilePlaced(const InstallationRecord& record)
{
    for (qsizetype index = 0; index < qsizetype(record.files.size()); ++index) {
        if (identityOf(stagedFile(record, index)))
            return false;
    }
    return true;
}

/// Ends the run that left its record in `folder`, whose lock is held: finishes it where it put
/// every file in place, else puts back what it changed.
QStringList settleStopped(const QString& folder)
{
    auto record = InstallationRecord::read(folder);
    if (!record)
        return {};
    RecordWriter writer;
    try {
        writer.reopen(folder);
    } catch (const FileError& error) {
        return {notRemoved(InstallationRecord::fileIn(folder), error.what())};
    }
    if (record->installing && !record->undoing && everyFilePlaced(*record))
        return finish(folder, *record, writer);
    return rollBack(folder, *record, writer);
}

QString stoppedRunText(const QString& folder, const QStringList& problems)
{
    return QString("An installation into %1 was stopped, and not all that it changed could be put "
                   "back:\n%2")
        .arg(folder, problems.join(u'\n'));
}

} // namespace

StagedFiles::~StagedFiles()
{
    // Whatever could not be put back is left to the next run, which finds the record.
    undo();
}

void StagedFiles::checkTarget(const QString& target)
{
    const QString path = resolvePath(target);
    if (path.isEmpty() || path.endsWith(u'/'))
        throw cannotCreate(shownPath(target), "Invalid name");
    if (native(fileNamePart(path)).size() > nameLimit(folderPart(path)))
        throw cannotCreate(path, qt_error_string(ENAMETOOLONG));
    if (isDanglingLink(path)) {
        throw cannotCreate(
            path,
            QString("It is a link to %1, which is not there").arg(QFileInfo(path).symLinkTarget()));
    }
    if (const QString refusal = refusalToReplace(path); !refusal.isEmpty())
        throw cannotCreate(path, refusal);
}

QStringList StagedFiles::recover(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (path.isEmpty() || !identityOf(InstallationRecord::fileIn(path)))
        return {};
    FolderLock lock;
    try {
        if (!lock.take(path))
            return {};
    } catch (const FileError& error) {
        return {error.what()};
    }
    const QStringList problems = settleStopped(path);
    return problems.isEmpty() ? problems : QStringList{stoppedRunText(path, problems)};
}

void StagedFiles::claim(const QString& folder)
{
    const QString path = resolvePath(folder);
    if (!QFileInfo(path).isDir())
        return;
    if (!m_lock.take(path))
        throw FileError(FolderLock::heldText(path));
    if (const QStringList problems = settleStopped(path); !problems.isEmpty()) {
        m_lock.release();
        throw FileError(stoppedRunText(path, problems));
    }
}

void StagedFiles::begin(const QString& folder)
{
    const QString path = QDir::cleanPath(resolvePath(folder));
    const QStringList made = makeFolders(path);
    try {
        if (!m_lock.isHeld())
            claim(path);
        if (!m_lock.isHeld())
            throw FileError(FolderLock::heldText(path));
        InstallationRecord record;
        record.run = QString::number(QRandomGenerator::system()->generate(), 16)
                         .rightJustified(runNameDigits, u'0');
        record.process = ::getpid();
        record.program = programFile();
        record.made = made;
        try {
            m_writer.create(path, record);
        } catch (const FileError& error) {
            throw FileError(QString("Cannot write into %1: %2").arg(path, error.what()));
        }
        m_record = record;
        m_folder = path;
    } catch (const FileError&) {
        m_lock.release();
        for (auto folderMade = made.crbegin(); folderMade != made.crend(); ++folderMade)
            removeFolderIfEmpty(*folderMade);
        throw;
    }
}

void StagedFiles::makeFolder(const QString& folder)
{
    // Each folder that is missing is in the record before it is made.
    const QString path = QDir::cleanPath(resolvePath(folder));
    QStringList missing;
    for (QString partial = path; partial.size() > 1 && !identityOf(partial);
         partial = QFileInfo(partial).path())
        missing.prepend(partial);
    if (!missing.isEmpty()) {
        try {
            m_writer.addMade(missing);
        } catch (const FileError& error) {
            throw cannotCreateFolder(path, error.what());
        }
        m_record.made << missing;
    }
    makeFolders(path);
}

QString StagedFiles::stagingFolder(const QString& folder, const QString& target)
{
    if (const auto known = m_staging.find(folder); known != m_staging.end())
        return known->second;
    makeFolder(folder);
    try {
        m_writer.addFolder(folder);
    } catch (const FileError& error) {
        throw cannotCreate(target, error.what());
    }
    m_record.folders << folder;
    const QString staging = stagingIn(folder, m_record.run);
    if (!makeHiddenFolder(staging))
        throw cannotCreate(target, cause());
    m_staging.emplace(folder, staging);
    return staging;
}

template <typename Writing>
qint64 StagedFiles::stage(const QString& target, Writing writing)
{
    checkTarget(target);
    const QString path = writtenPath(resolvePath(target));
    auto entry = std::ranges::find(m_entries, path, &Entry::target);
    const auto index = qsizetype(entry - m_entries.begin());
    const QString staged = stagingFolder(folderPart(path), path) + u'/' + QString::number(index);
    FileWriter writer(staged, path);
    const qint64 bytes = writing(writer);
    writer.commit();
    // A name listed twice is written twice, and the last bytes count.
    if (entry == m_entries.end())
        entry = m_entries.insert(entry,
                                 {.target = path, .staged = staged, .earlier = identityOf(path)});
    if (entry->earlier) {
        // The file keeps the permissions that its user gave it; a program can still be run.
        mode_t mode = entry->earlier->mode & 07777;
        if (QFileInfo(staged).permission(QFile::ExeOwner))
            mode |= (mode & 0444) >> 2;
        ::chmod(native(staged).constData(), mode);
    }
    return bytes;
}

qint64 StagedFiles::write(const QString& target, QByteArrayView bytes, bool executable)
{
    return stage(target, [&](FileWriter& writer) {
        writer.write(bytes);
        if (executable)
            writer.makeExecutable();
        return qint64(bytes.size());
    });
}

qint64 StagedFiles::copy(const QString& source, const QString& target, bool executable)
{
    const auto input = openForReading(source);
    return stage(target, [&](FileWriter& writer) {
        const qint64 copied = writer.copyFrom(*input);
        if (executable)
            writer.makeExecutable();
        return copied;
    });
}

QString StagedFiles::bytesOf(const QString& target) const
{
    const QString path = writtenPath(resolvePath(target));
    const auto entry = std::ranges::find(m_entries, path, &Entry::target);
    return entry == m_entries.end() || !m_record.files.empty() ? path : entry->staged;
}

void StagedFiles::keepAside(const Entry& entry, qsizetype index)
{
    const QString aside = earlierIn(folderPart(entry.target), m_record.run);
    if (!identityOf(aside) && !makeHiddenFolder(aside))
        throw cannotCreate(entry.target, cause());
    const QString earlier = aside + u'/' + QString::number(index);
    // A second name keeps the target in its place; a disk without them must move it.
    const bool linked = attempt(WriteStep::Link, earlier, [&] {
        return ::link(native(entry.target).constData(), native(earlier).constData());
    });
    if (!linked && !renameEntry(entry.target, earlier))
        throw cannotCreate(entry.target, cause());
}

void StagedFiles::placeEntry(const Entry& entry, qsizetype index)
{
    const auto now = identityOf(entry.target);
    if (now != entry.earlier) {
        throw cannotCreate(entry.target,
                           now && !now->isFile()
                               ? "Not a regular file"
                               : "Another program changed it during the installation");
    }
    if (now)
        keepAside(entry, index);
    if (!renameEntry(entry.staged, entry.target))
        throw cannotCreate(entry.target, cause());
    noteCreatedFile(entry.target);
}

void StagedFiles::install()
{
    std::vector<InstallationRecord::File> files;
    for (const Entry& entry : m_entries) {
        files.push_back({entry.target,
                         entry.earlier
                             ? std::optional(std::pair(entry.earlier->device, entry.earlier->inode))
                             : std::nullopt});
    }
    try {
        m_writer.addInstalling(files);
        m_record.files = files;
        m_record.installing = true;
        for (qsizetype index = 0; index < qsizetype(m_entries.size()); ++index)
            placeEntry(m_entries[index], index);
    } catch (const FileError& error) {
        QStringList lines{QString::fromStdString(error.what())};
        if (!m_record.installing)
            lines[0] = QString("Cannot write into %1: %2").arg(m_folder, lines[0]);
        throw FileError((lines + undo()).join(u'\n'));
    }
}

QStringList StagedFiles::undo()
{
    QStringList problems;
    if (m_writer.isOpen())
        problems = rollBack(m_folder, m_record, m_writer);
    return end(problems);
}

QStringList StagedFiles::keep()
{
    QStringList problems;
    if (m_writer.isOpen())
        problems = finish(m_folder, m_record, m_writer);
    return end(problems);
}

QStringList StagedFiles::end(QStringList problems)
{
    m_writer.close();
    m_lock.release();
    m_record = {};
    m_entries.clear();
    m_staging.clear();
    return problems;
}

} // namespace platform
