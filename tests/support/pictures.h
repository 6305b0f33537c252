#pragma once

#include <QImage>

namespace support {

/// Lets the engine find the image library, by putting it into the sandbox's program folder.
void installImageLibrary();

/// A picture in `left` and `right` halves.
QImage twoColorImage(QSize size, QRgb left, QRgb right);

/// The bytes of a "bmp", "jpg" or "png" file.
QByteArray encodeImage(const QImage& image, const char* format);

/// The bytes of a GIF89a file, for a picture of at most 128 colours. The colour of its top-left
/// pixel is the `transparent` one.
QByteArray encodeGif(const QImage& image, bool transparent = false);

/// Saves two pictures that take some moments to decode into `folder`, and gives the markup of a
/// page that shows both: while they are decoded, events run (see `engine::ImageLoadYield`).
QByteArray writeSlowPictures(const QString& folder);

} // namespace support
