#pragma once

#include <QString>

#include <optional>

namespace viewer {

struct Publication;

/// What the status panel says while the mouse is over `link`; nothing for a link that does nothing.
std::optional<QString> linkStatus(const QString& link, const Publication& publication);

} // namespace viewer
