#pragma once

#include <QImage>

#include <cstdint>

// The calling contract of the image library, which programs load at run time. Its entry points are
// known by number only: each is exported as "ordinal" followed by that number.
namespace platform::decoders {

constexpr char libraryName[] = "Ilib31ht.dll";

enum class Ordinal { Jpeg = 2, Gif = 3, Bmp = 4, Png = 5 };

using Palette = QList<QRgb>;

/// Called while a picture is decoded; answers 1 to go on and 0 to stop.
using Progress = std::int16_t (*)();

/// Decodes the file with the native path `fileName` (UTF-8) into `bitmap`; a result of 1 or more is
/// success. With 8 `colorBits` and a `palette` that is not empty the picture gets the nearest
/// colours of that palette, otherwise it keeps its own. Only a PNG can have see-through pixels.
using Entry = std::int16_t(const char* fileName, std::int16_t colorBits, std::int16_t flag,
                           QImage* bitmap, Palette* palette, Progress progress,
                           std::int16_t reserved);

using GifEntry = std::int16_t(const char* fileName, std::int16_t colorBits, std::int16_t flag,
                              QImage* bitmap, Palette* palette, Progress progress,
                              std::int16_t reserved, const char* options);

} // namespace platform::decoders
