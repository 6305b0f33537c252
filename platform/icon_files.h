#pragma once

#include <QImage>

namespace platform {

/// The largest picture of the icon file at the native `path`: of an ICO file the largest of its
/// pictures that the bounds and the budget of `readPicture` allow, of a BMP or PNG file what
/// `readPicture` gives. Null for a file of any other format, whatever its name.
QImage readIcon(const QString& path);

} // namespace platform
