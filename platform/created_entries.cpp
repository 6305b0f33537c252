#include "platform/created_entries.h"

#include "platform/file_names.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool statusOf(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool hasKind(const struct stat& status, bool folder)
{
    return folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
}

} // namespace

bool CreatedEntries::makeFolder(const QString& folder)
{
    const QStringList made = makeFolders(folder);
    for (const QString& path : made)
        add(m_folders, path, true);
    return !made.isEmpty() && made.back() == resolvePath(folder);
}

void CreatedEntries::addFile(const QString& name)
{
    add(m_files, resolvePath(name), false);
}

void CreatedEntries::add(std::vector<Entry>& entries, const QString& path, bool folder)
{
    struct stat status {};
    if (statusOf(path, status) && hasKind(status, folder))
        entries.push_back(
            {path, QFileInfo(path).canonicalFilePath(), status.st_dev, status.st_ino});
}

bool CreatedEntries::isUnchanged(const Entry& entry, bool folder)
{
    struct stat status {};
    return statusOf(entry.path, status) && hasKind(status, folder) &&
           status.st_dev == entry.device && status.st_ino == entry.inode &&
           QFileInfo(entry.path).canonicalFilePath() == entry.canonicalPath;
}

void CreatedEntries::removeAll()
{
    for (const Entry& file : m_files) {
        if (isUnchanged(file, false))
            ::unlink(QFile::encodeName(file.path).constData());
    }
    // A folder that still holds something, such as a file saved into it meanwhile, stays.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder) {
        if (isUnchanged(*folder, true))
            ::rmdir(QFile::encodeName(folder->path).constData());
    }
    forget();
}

void CreatedEntries::forget()
{
    m_files.clear();
    m_folders.clear();
}

} // namespace platform
