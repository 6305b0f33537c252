#pragma once

#include <QString>

namespace editor {

/// What `OPENDia` gives in place of a path when nothing was chosen.
inline constexpr QLatin1String cancelled("cancel");

/// Asks for a file to open. Gives its full path, in lower case where that leads to the same file.
QString OPENDia(const QString& filter);

} // namespace editor
