#include "engine/paint/paint_job.h"

#include "engine/model/document.h"
#include "engine/model/section.h"
#include "platform/canvas.h"

namespace engine {

PaintJob::PaintJob(platform::Canvas& target, const TSectionList& painted, int top, int bottom,
                   PrintedLines* printed)
    : canvas(target), document(painted), m_top(top), m_bottom(bottom), m_pageBottom(bottom),
      m_printed(printed)
{
    // A line that ends above this page meets no later one either. Kept, it would make every
    // look-up slower the longer the document.
    if (m_printed)
        std::erase_if(*m_printed, [this](const auto& line) { return endsAbove(line.second); });
}

bool PaintJob::takesLine(const LineRec& line, int top)
{
    if (!m_printed)
        return true;
    // The cells of a row break at different heights, so a page may start above printed lines.
    if (m_printed->contains(&line))
        return false;
    const int reach = top + line.ExtentHeight;
    const bool fitsNextPage = top > m_top && line.ExtentHeight <= m_bottom - m_top;
    if (reach > m_pageBottom && fitsNextPage) {
        m_pageBottom = top;
        return false;
    }
    if (reach <= m_bottom)
        m_printed->emplace(&line, reach);
    return true;
}

bool PaintJob::takesTable(int top, int height)
{
    // A table that starts this close to the top of a page gains nothing on the next.
    constexpr int pageHead = 100;
    if (!m_printed || top + height <= m_pageBottom || top <= m_top + pageHead)
        return true;
    m_pageBottom = top;
    return false;
}

QRgb PaintJob::textColor(QRgb color) const
{
    return document.Printing ? colors::black : color;
}

void PaintJob::drawText(QPoint baseline, std::string_view text, const TFontObj& run,
                        QRgb color) const
{
    const platform::MeasuredFont& font = *run.measured;
    // The text beside a picture that runs over several pages belongs to one of them only.
    const int bottom = baseline.y() + font.Descent;
    if (m_printed && (bottom <= m_top || bottom - font.TextHeight >= m_bottom))
        return;
    canvas.drawText(baseline, text, font, color);
    if (run.RunFont.style.underline)
        canvas.fillRect({baseline.x(), baseline.y() + font.underlineOffset,
                         font.TextExtentWidth(text), font.underlineThickness},
                        color);
}

void PaintJob::DrawBevel(const QRect& frame, Bevel bevel) const
{
    const bool onWhite =
        document.Defaults.Background == colors::white && document.BackgroundImage().isNull();
    const QRgb light = onWhite ? colors::silver : colors::buttonHighlight;
    if (bevel == Bevel::Raised)
        canvas.drawFrame(frame, light, colors::buttonShadow);
    else
        canvas.drawFrame(frame, colors::buttonShadow, light);
}

} // namespace engine
