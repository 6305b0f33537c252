#pragma once

#include <QRgb>

// The colours that a page uses by itself. They never follow the desktop's theme.
namespace engine::colors {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb silver = qRgb(192, 192, 192);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb maroon = qRgb(128, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb navy = qRgb(0, 0, 128);

constexpr QRgb buttonFace = silver;
constexpr QRgb buttonShadow = qRgb(128, 128, 128);
constexpr QRgb buttonHighlight = white;

} // namespace engine::colors
