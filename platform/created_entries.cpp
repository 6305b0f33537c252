/*
 * Notes what a run creates on the disk, so that it can be taken away again. Each entry keeps its
 * path together with the identity found when it was noted, and `removeAll` compares these with the
 * disk before it deletes. Both `removeAll` and `forget` leave the lists empty for the next run.
 */
#include "platform/created_entries.h"

#include "platform/file_names.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace platform {
namespace {

bool hasKind(const FileIdentity& identity, bool folder)
{
    return folder ? identity.isFolder() : identity.isFile();
}

} // namespace

bool CreatedEntries::makeFolder(const QString& folder)
{
    const QStringList made = makeFolders(folder);
    for (const QString& path : made)
        add(m_folders, path, true);
    // Relies on the list running from the outermost folder to the innermost, as does the reverse
    // walk in `removeAll`.
    return !made.isEmpty() && made.back() == resolvePath(folder);
}

void CreatedEntries::addFile(const QString& name)
{
    add(m_files, resolvePath(name), false);
}

void CreatedEntries::add(std::vector<Entry>& entries, const QString& path, bool folder)
{
    // An entry without an identity or of the wrong kind is silently left out, and so is never
    // removed.
    if (const auto identity = identityOf(path); identity && hasKind(*identity, folder))
        entries.push_back({path, QFileInfo(path).canonicalFilePath(), *identity});
}

bool CreatedEntries::isUnchanged(const Entry& entry, bool folder)
{
    const auto identity = identityOf(entry.path);
    return identity && hasKind(*identity, folder) &&
           (folder ? identity->sameEntry(entry.identity) : *identity == entry.identity) &&
           QFileInfo(entry.path).canonicalFilePath() == entry.canonicalPath;
}

void CreatedEntries::removeAll()
{
    // Files go first, since `rmdir` takes only empty folders.
    for (const Entry& file : m_files) {
        if (isUnchanged(file, false))
            ::unlink(QFile::encodeName(file.path).constData());
    }
    // A folder that still holds something, such as a file saved into it meanwhile, stays.
    for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder) {
        if (isUnchanged(*folder, true))
            ::rmdir(QFile::encodeName(folder->path).constData());
    }
    // Entries that could not be removed are dropped as well, so a second call does not try them
    // again.
    forget();
}

void CreatedEntries::forget()
{
    m_files.clear();
    m_folders.clear();
}

} // namespace platform
