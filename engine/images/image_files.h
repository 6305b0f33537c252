#pragma once

#include "engine/images/picture.h"

#include <QColor>

namespace engine {

struct ScreenColors;

/// The picture in a ".gif", ".jpg", ".png" or ".bmp" file; null when it cannot be had. A GIF's own
/// transparent colour holds over `mode`. Events are handled meanwhile (see `ImageLoadYield`).
Picture LoadImageFile(const QString& fileName, Transparency mode, const ScreenColors& screen);

/// The transparent colour of a GIF89a file whose first block names one of the global colour table;
/// otherwise invalid.
QColor ReadGifTransparency(const QString& fileName);

} // namespace engine
