#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>

#include <functional>

// Small real media files, and waiting for the player that works on them in the background.
namespace support {

/// A tone in 8-bit mono, 8 samples a millisecond. An odd count of samples is followed by a pad
/// byte.
QByteArray waveFile(int samples);

/// One piano note.
QByteArray midiFile(int milliseconds);

/// Uncompressed video without sound: one plain frame for each colour.
QByteArray aviFile(const QList<QColor>& frames, int frameMilliseconds);

/// Handles events until `condition` holds; false when it still does not after half a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

} // namespace support
