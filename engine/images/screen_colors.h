#pragma once

#include <QList>
#include <QRgb>

namespace engine {

/// What pictures are decoded for.
struct ScreenColors {
    /// 4, 8 or 24.
    int ScreenColorBits = 24;
    /// The colours that all pictures share on an 8-bit screen; empty on any other.
    QList<QRgb> EnginePalette{};
};

int ScreenColorDepth(int bitsPerPixel);

/// The system's fixed colours around a 6 × 6 × 6 colour cube and 24 light greys.
QList<QRgb> BuildScreenPalette();

ScreenColors EnginebaseInit(int bitsPerPixel);

/// Those of the primary screen, worked out once.
const ScreenColors& screenColors();

} // namespace engine
