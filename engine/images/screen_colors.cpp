/*
 * Reduces the primary screen's bits per pixel to one of three depths and, for a depth of 8 alone,
 * builds the shared palette. The result is kept from the first request on, so a later change of
 * screen does not alter it.
 */
#include "engine/images/screen_colors.h"

#include <QGuiApplication>
#include <QScreen>

namespace engine {
namespace {

constexpr QRgb opaque = 0xFF000000;
constexpr QRgb firstSystemColors[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                      0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
constexpr QRgb lastSystemColors[] = {0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr int cubeLevels[] = {55, 115, 165, 205, 235, 255};
constexpr int darkestGrey = 135;
constexpr int lightestGrey = 250;
constexpr int greyStep = 5;

} // namespace

int ScreenColorDepth(int bitsPerPixel)
{
    if (bitsPerPixel <= 4)
        return 4;
    // 5 to 15 bits count as 8, and 16 already gives 24.
    return bitsPerPixel < 16 ? 8 : 24;
}

QList<QRgb> BuildScreenPalette()
{
    QList<QRgb> palette;
    for (const QRgb color : firstSystemColors)
        palette << (opaque | color);
    // Red runs fastest, so the levels numbered r, g and b from 0 land at 10 + 36b + 6g + r. The
    // 216 entries of the cube, 24 greys and 16 system colours make 256.
    for (const int blue : cubeLevels) {
        for (const int green : cubeLevels) {
            for (const int red : cubeLevels)
                palette << qRgb(red, green, blue);
        }
    }
    for (int grey = darkestGrey; grey <= lightestGrey; grey += greyStep)
        palette << qRgb(grey, grey, grey);
    for (const QRgb color : lastSystemColors)
        palette << (opaque | color);
    return palette;
}

ScreenColors EnginebaseInit(int bitsPerPixel)
{
    ScreenColors colors{ScreenColorDepth(bitsPerPixel)};
    if (colors.ScreenColorBits == 8)
        colors.EnginePalette = BuildScreenPalette();
    return colors;
}

const ScreenColors& screenColors()
{
    static const ScreenColors colors = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a screen the defaults hold: 24 bits and no palette.
        return screen ? EnginebaseInit(screen->depth()) : ScreenColors();
    }();
    return colors;
}

} // namespace engine
