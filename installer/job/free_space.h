#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace installer {

struct SpaceNeed {
    QString folder;
    qint64 bytes = 0;
};

/// The first disk that cannot hold all that is bound for it: its drive letter where the folder is
/// written with one, else its mount point.
std::optional<QString> diskWithoutRoom(const std::vector<SpaceNeed>& needs);

} // namespace installer
