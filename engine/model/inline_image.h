#pragma once

#include "engine/images/picture.h"

#include <string>

namespace engine {

class PaintJob;
class TAttributeList;
class TSectionList;
struct TFontObj;

enum class ImageAlign : std::uint8_t { Top, Middle, Bottom, Left, Right };

/// A picture in a text block, always at its own size. Its box has one more row above and below the
/// picture, and room for the ALT text when that is shown.
struct TImageObj {
    TImageObj(int textPos, const TAttributeList& attributes);

    /// Where its marker stands in the block's text.
    int TextPos;
    QString Source;
    std::string AltText;
    ImageAlign Align = ImageAlign::Bottom;
    bool BorderOff = false;
    bool IsMapImage = false;
    /// What the page asks for.
    Transparency TransparencyMode = Transparency::Opaque;
    /// Null until it is fetched, and when it cannot be had.
    QImage picture;

    int BoxWidth = 0;
    int BoxHeight = 0;
    /// The picture's top left corner, from the cell's left edge and the block's top.
    int DrawnX = 0;
    int DrawnY = 0;

    bool floats() const { return Align == ImageAlign::Left || Align == ImageAlign::Right; }
    /// The width that it takes in its line.
    int advance() const { return floats() ? 0 : BoxWidth; }
    /// What the mouse can hit.
    QRect hitArea() const { return {DrawnX, DrawnY, BoxWidth, BoxHeight - 2}; }

    /// Sets the size of the box. `run` is the one that holds the marker.
    void PrepareImage(const TSectionList& document, const TFontObj& run);
    /// Sets `DrawnY` for a line whose text has that top and that baseline.
    void alignInLine(int topY, int baseY, const TFontObj& run);
    void DrawImage(PaintJob& job, QPoint blockCorner, const TFontObj& run) const;

private:
    const QImage& shownPicture(const TSectionList& document) const;
    bool showsPlaceholder(const TSectionList& document) const;
};

} // namespace engine
