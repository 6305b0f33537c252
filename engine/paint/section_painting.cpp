/*
 * Paints the lines of a text section that meet the job's strip, each in up to three spans: before,
 * inside and after the selection. `PaintBlock` picks the lines and asks the job whether each is to
 * be painted now. A `LinePainter` made for that one line then walks its pieces and carries the X
 * from span to span, so the spans must be painted from left to right.
 */
#include "engine/model/document.h"
#include "engine/model/section.h"
#include "engine/paint/paint_job.h"
#include "platform/canvas.h"

#include <span>

namespace engine {
namespace {

// Positive is down: a font height of 16 raises a superscript by 5, and a descent of 4 lowers a
// subscript by 3.
int scriptShift(const TFontObj& run)
{
    if (run.ScriptMode == Script::Superscript)
        return -(run.measured->FontHeight / 3);
    return run.ScriptMode == Script::Subscript ? run.measured->Descent / 2 + 1 : 0;
}

/// Paints one line of a block from left to right.
class LinePainter {
public:
    LinePainter(PaintJob& job, const TSection& section, const LineRec& line, const CellFrame& frame)
        : m_job(job), m_section(section), m_line(line),
          m_corner(frame.origin + QPoint(0, section.Top)), m_clipWidth(frame.ClipWidth),
          m_x(line.LineLeft)
    {
    }

    void PaintLine()
    {
        const Selection& selection = m_job.document.selection;
        const auto inLine = [this](int index) {
            // Selection indexes count from the document's start, a line's from its section's. In a
            // section that starts at 100, a selection from 110 to 130 meets a line from 20 to 50
            // as 20 to 30. A selection wholly outside the line gives two equal ends, and so an
            // empty middle span.
            return std::clamp(index - m_section.StartIndex, m_line.Start, m_line.end());
        };
        const int from = selection.isEmpty() ? m_line.end() : inLine(selection.SelStart);
        const int to = selection.isEmpty() ? m_line.end() : inLine(selection.SelEnd);
        paintSpan(m_line.Start, from, false);
        paintSpan(from, to, true);
        paintSpan(to, m_line.end(), false);
    }

private:
    void paintSpan(int start, int end, bool selected)
    {
        if (start == end)
            return;
        m_section.forEachPiece(start, end, [&](const Piece& piece) {
            const int width = piece.width();
            if (piece.image)
                piece.image->DrawImage(m_job, m_corner, piece.run);
            else if (piece.isText() && m_section.isPreformatted() && m_x + width > m_clipWidth)
                paintCutText(piece, width, selected);
            else if (piece.isText())
                paintText(piece, width, selected);
            m_x = limited(m_x + width);
            return true;
        });
    }

    // Only the piece that crosses the edge needs a clip. With the edge at 1300, text from 1280 to
    // 1340 shows its first 20 pixels, and a later piece none.
    void paintCutText(const Piece& piece, int width, bool selected) const
    {
        if (m_x >= m_clipWidth)
            return;
        m_job.canvas.beginClip({m_corner + QPoint(0, m_line.top),
                                QSize(m_clipWidth, m_line.textBottom() - m_line.top)});
        paintText(piece, width, selected);
        m_job.canvas.endClip();
    }

    void paintText(const Piece& piece, int width, bool selected) const
    {
        const platform::MeasuredFont& font = *piece.run.measured;
        const int shift = m_section.isPreformatted() ? 0 : scriptShift(piece.run);
        const QPoint baseline = m_corner + QPoint(m_x, m_line.baseline() + shift);
        QRgb color = m_job.textColor(piece.run.RunFont.color);
        if (selected) {
            // A baseline at 100, a descent of 4 and a text height of 20 mark 84 to 104.
            const int top = baseline.y() + font.Descent - font.TextHeight;
            m_job.canvas.fillRect({baseline.x(), top, width, font.TextHeight},
                                  m_job.selectionColors.ground);
            color = m_job.selectionColors.text;
        }
        m_job.drawText(baseline, piece.text, piece.run, color);
    }

    PaintJob& m_job;
    const TSection& m_section;
    const LineRec& m_line;
    QPoint m_corner;
    int m_clipWidth;
    int m_x;
};

} // namespace

void TSection::PaintBlock(PaintJob& job, const CellFrame& frame) const
{
    // The binary search needs a `reach` that never falls from one line to the next.
    const QPoint corner = frame.origin + QPoint(0, Top);
    // From the first line that reaches into the strip.
    const auto first = std::ranges::partition_point(
        Lines, [&](const LineRec& each) { return job.endsAbove(corner.y() + each.reach); });
    for (const LineRec& line : std::span(first, Lines.end())) {
        const int top = corner.y() + line.top;
        // A line that was put off has moved the page's bottom up to its own top, so the lines
        // below it stop here too.
        if (job.endsBefore(top))
            return;
        // `meets` must come first, because `takesLine` may record the line as printed or move the
        // page's bottom.
        if (!job.meets(top, line.ExtentHeight) || !job.takesLine(line, top))
            continue;
        if (line.Start == 0)
            PaintLineMarker(job, corner + QPoint(FirstLineLeft, line.baseline()));
        LinePainter(job, *this, line, frame).PaintLine();
    }
}

} // namespace engine
