#pragma once

#include <QTemporaryFile>

#include <memory>

namespace platform {

/// GStreamer ends a wave file at once, unheard, when its data chunk has an odd length (common in
/// 8-bit mono). For such a file this gives a temporary copy with an even one, for any other null.
/// Throws `FileError`.
std::unique_ptr<QTemporaryFile> repairedWave(const QString& name);

} // namespace platform
