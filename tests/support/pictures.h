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

/// A JPEG of one grey or three colour components whose decoder makes up nearly all blocks: a
/// sequential one has one byte of coded data, a progressive one `scans` scans of the first
/// coefficients without any.
QByteArray jpegFile(QSize size, int components = 1, bool progressive = false, int scans = 1);

/// A PNG whose samples are all 0, of a colour type with its bit depth. It holds only the first
/// `rows` rows, or all when `rows` is -1.
QByteArray pngFile(QSize size, int bitDepth = 1, int colorType = 0, int rows = -1);

/// Saves two pictures that take some moments to decode into `folder`, and gives the markup of a
/// page that shows both: while they are decoded, events run (see `engine::ImageLoadYield`).
QByteArray writeSlowPictures(const QString& folder);

} // namespace support
