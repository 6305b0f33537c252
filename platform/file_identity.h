#pragma once

#include <QString>

#include <optional>

namespace platform {

/// What tells an entry on a disk from another that has taken its name since. An inode number is
/// given again to the next file made once its file is deleted, and a file rewritten in place keeps
/// its inode, so size and change time count too.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    /// In nanoseconds.
    qint64 changed = 0;
    /// The kind and the permissions, as `stat` gives them.
    quint32 mode = 0;
    quint32 owner = 0;

    bool isFile() const;
    bool isFolder() const;
    bool isLink() const;
    /// Owned by the user whom this program runs for.
    bool isOwn() const;
    /// The same entry, whatever has been done to it.
    bool sameEntry(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode;
    }
    /// The same entry, and not written to, renamed or given another name since.
    bool operator==(const FileIdentity& other) const = default;
};

/// Of the entry itself, not of what a link leads to; none where there is no entry.
std::optional<FileIdentity> identityOf(const QString& path);

} // namespace platform
