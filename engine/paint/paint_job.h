#pragma once

#include "engine/model/colors.h"

#include <QRect>
#include <QRgb>

#include <string_view>
#include <unordered_map>

namespace platform {
class Canvas;
}

namespace engine {

class TSectionList;
struct LineRec;
struct TFontObj;

enum class Bevel { Raised, Lowered };

/// How selected text is marked on screen. The desktop's pair for a selection reads on any page.
struct SelectionColors {
    QRgb ground;
    QRgb text;
};

/// For painting without a desktop.
constexpr SelectionColors plainSelection{colors::navy, colors::white};

/// The lines that earlier pages of a print run have printed whole, each with the Y just below it.
using PrintedLines = std::unordered_map<const LineRec*, int>;

/// One painting of the strip of a document from `top` to just above `bottom`: what a viewer shows,
/// or a printed page. On a page, what does not fit is put off by moving `PageBottom` up to it.
class PaintJob {
public:
    /// `printed` is given for a printed page only.
    PaintJob(platform::Canvas& target, const TSectionList& painted, int top, int bottom,
             PrintedLines* printed = nullptr);

    platform::Canvas& canvas;
    const TSectionList& document;
    /// Screen painting gives the desktop's; a print copy has no selection to mark.
    SelectionColors selectionColors = plainSelection;

    /// Where the next page starts; always below the top of this one.
    int PageBottom() const { return m_pageBottom; }
    bool endsBefore(int y) const { return y >= m_pageBottom; }
    /// Whether what ends just above `bottom` lies above the strip.
    bool endsAbove(int bottom) const { return bottom < m_top; }
    bool meets(int top, int height) const { return !endsAbove(top + height) && !endsBefore(top); }

    /// Whether a line, or a table, that meets the strip is to be painted now.
    bool takesLine(const LineRec& line, int top);
    bool takesTable(int top, int height);

    /// `color`, or black on paper.
    QRgb textColor(QRgb color) const;
    /// Draws in the run's font, underlined if that is.
    void drawText(QPoint baseline, std::string_view text, const TFontObj& run, QRgb color) const;
    void DrawBevel(const QRect& frame, Bevel bevel) const;

private:
    int m_top;
    int m_bottom;
    int m_pageBottom;
    PrintedLines* m_printed;
};

} // namespace engine
