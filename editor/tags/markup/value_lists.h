#pragma once

#include <QStringList>

namespace editor {

/// The values of a link's REL and REV attributes.
QStringList llenarRel();

/// The names of the dingbats that a list may use as its bullet.
QStringList llenarDingbat();

} // namespace editor
