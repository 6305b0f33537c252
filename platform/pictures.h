#pragma once

#include <QImage>

#include <functional>

namespace platform {

/// The most memory that decoding a picture may take, whatever its file claims.
inline constexpr qint64 decodingBudget = 256 * 1024 * 1024;
/// More scans than a real JPEG has. The decoder passes over every block of the picture in each.
inline constexpr int maxJpegScans = 100;

/// Decodes the file at the native `path` as `format` ("bmp", "gif", "jpeg" or "png"). The result is
/// null for a file that is not whole or is of another format, and for a JPEG or PNG whose decoding
/// would take more than `decodingBudget` or a JPEG of more than `maxJpegScans` scans. A picture
/// with a side longer than a page or with more than 32,000,000 pixels, whether its header says so
/// or its decoder makes it so, is reduced in its own proportions until it has neither, except for
/// a GIF, and a compressed BMP, that large, which are null. `proceed` is asked before the first
/// read and now and then afterwards, and gives up by answering false.
QImage readPicture(const QString& path, const QByteArray& format,
                   const std::function<bool()>& proceed = {});

} // namespace platform
