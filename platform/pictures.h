#pragma once

#include <QImage>

#include <functional>

namespace platform {

/// Decodes the file at the native `path` as `format` ("bmp", "gif", "jpeg" or "png"). The result is
/// null for a file that is not whole, is of another format or claims an absurd size. `proceed` is
/// asked before the first read and now and then afterwards, and gives up by answering false.
QImage readPicture(const QString& path, const QByteArray& format,
                   const std::function<bool()>& proceed = {});

} // namespace platform
