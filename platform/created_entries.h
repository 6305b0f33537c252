#pragma once

#include "platform/file_identity.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

/// The files and folders that one run created, so that a run that fails can take exactly those
/// away again and nothing else: not a file that somebody saved meanwhile, not a folder that was
/// there before, and nothing that a link leads to.
class CreatedEntries {
public:
    /// Makes `folder` with its missing parents (see `makeFolder`) and notes those that it made.
    /// Gives whether it made `folder` itself; false when that was there already.
    bool makeFolder(const QString& folder);

    /// Notes a file that the run has just written where nothing was before.
    void addFile(const QString& name);

    /// Removes the noted files that are still those written, then the noted folders that are
    /// empty, innermost first. Forgets them all.
    void removeAll();
    /// Forgets them all: the run went well, and what it made stays.
    void forget();

private:
    struct Entry {
        QString path;
        /// Without links; another one means that a folder on the way became a link.
        QString canonicalPath;
        FileIdentity identity;
    };

    /// Notes the entry as it is now on the disk; a link is never noted.
    void add(std::vector<Entry>& entries, const QString& path, bool folder);
    /// Whether the entry is still the one noted, and not a link or another file under its name. A
    /// file must not have been written to since; a folder changes with what it holds.
    static bool isUnchanged(const Entry& entry, bool folder);

    std::vector<Entry> m_folders;
    std::vector<Entry> m_files;
};

} // namespace platform
