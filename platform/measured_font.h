#pragma once

#include <QRawFont>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

struct FontRequest {
    QString face{};
    int points = 0;
    bool bold = false;
    bool italic = false;
};

/// A font with everything that laying out and drawing Windows-1252 text needs, in whole pixels.
/// Characters never kern, so the width of a text is the sum of their advances.
struct MeasuredFont {
    int TextHeight = 0;
    /// The text height and the leading between lines.
    int FontHeight = 0;
    int Descent = 0;
    int underlineOffset = 1;
    int underlineThickness = 1;
    std::array<std::uint16_t, 256> advances{};
    std::array<quint32, 256> glyphs{};
    QRawFont rawFont{};

    int advance(char character) const { return advances[static_cast<unsigned char>(character)]; }

    int TextExtentWidth(std::string_view text) const
    {
        int width = 0;
        for (const char character : text)
            width += advance(character);
        return width;
    }
};

/// Gives fonts that outlive every document. Tests have one with known widths.
using FontSource = const MeasuredFont& (*)(const FontRequest& request);

/// The screen's fonts, each measured once. A face that is not installed gives a stand-in.
const MeasuredFont& screenFont(const FontRequest& request);

/// The pixels per inch at which `screenFont` turns points into pixels.
int screenPixelsPerInch();

} // namespace platform
