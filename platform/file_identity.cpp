/*
 * Takes a snapshot of a directory entry with one lstat call, from which the kind and owner
 * questions are answered without going to the disk again.
 */
#include "platform/file_identity.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool FileIdentity::isFile() const
{
    return S_ISREG(mode);
}

bool FileIdentity::isFolder() const
{
    return S_ISDIR(mode);
}

bool FileIdentity::isLink() const
{
    return S_ISLNK(mode);
}

bool FileIdentity::isOwn() const
{
    return owner == ::geteuid();
}

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat status {};
    // Unlike stat, lstat does not follow a link, so isLink can be true.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    constexpr qint64 nanoseconds = 1'000'000'000;
    // The change time becomes one number: 2 s and 5 ns give 2'000'000'005.
    return FileIdentity{.device = status.st_dev,
                        .inode = status.st_ino,
                        .size = status.st_size,
                        .changed = status.st_ctim.tv_sec * nanoseconds + status.st_ctim.tv_nsec,
                        .mode = status.st_mode,
                        .owner = status.st_uid};
}

} // namespace platform
