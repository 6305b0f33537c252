/*
 * Goes through the needs in order and charges each to the file system of its folder, so that
 * folders on the same disk share its free space.
 */
#include "installer/job/free_space.h"

#include "platform/file_names.h"
#include "platform/install/disks.h"

#include <map>

namespace installer {
namespace {

// "c:\app" gives "C", without the colon.
QString diskName(const QString& folder, const platform::Disk& disk)
{
    const bool hasDriveLetter = platform::isAbsoluteName(folder) && folder.front().isLetter();
    return hasDriveLetter ? folder.first(1).toUpper() : disk.mountPoint;
}

} // namespace

std::optional<QString> diskWithoutRoom(const std::vector<SpaceNeed>& needs)
{
    // The free bytes of each file system, less the needs met so far.
    std::map<QString, qint64> espacioLibre;
    for (const auto& [folder, bytes] : needs) {
        if (bytes <= 0)
            continue;
        const platform::Disk disk = platform::diskOf(folder);
        // try_emplace keeps an existing entry, so a later need sees what is left: with 10 bytes
        // free, needs of 6 and 5 on one disk fail at the second, as only 4 remain.
        qint64& left = espacioLibre.try_emplace(disk.mountPoint, disk.freeBytes).first->second;
        if (bytes > left)
            return diskName(folder, disk);
        left -= bytes;
    }
    return std::nullopt;
}

} // namespace installer
