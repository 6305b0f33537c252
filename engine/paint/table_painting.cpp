/*
 * Paints a table's caption, the cells that meet the strip, and the frame, unless the job puts the
 * whole table off to the next page. The caption and the cells share one job.
 */
#include "engine/model/table.h"
#include "engine/paint/paint_job.h"
#include "platform/canvas.h"

namespace engine {

void ThtmlTable::PaintBlock(PaintJob& job, const CellFrame& frame) const
{
    const QPoint corner = frame.origin + QPoint(0, Top);
    if (!job.takesTable(corner.y(), BlockHeight))
        return;
    const auto paintCaption = [&] {
        CaptionCell.Cell.PaintCell(
            job, {corner + CaptionCell.contentOrigin, CaptionCell.span.width() - 1});
    };

    if (CaptionOnTop)
        paintCaption();
    // The rows from the first that reaches into the strip to the last that starts in it.
    const std::span<const TCellList> rows = RowList.rows();
    // A row's `reach` takes in the rows above it, so it never falls and the binary search holds. A
    // row that ends above the strip is still visited if a cell of it spans down into the strip.
    auto row = std::ranges::partition_point(
        rows, [&](const TCellList& each) { return job.endsAbove(corner.y() + each.reach); });
    for (; row != rows.end() && !job.endsBefore(corner.y() + row->top); ++row) {
        for (const TCellObj& cell : RowList.cells(*row)) {
            if (job.meets(corner.y() + cell.span.top(), cell.span.height()) && !cell.Cell.isEmpty())
                paintCell(job, corner, cell);
        }
    }
    if (m_format.HasBorder)
        job.DrawBevel(m_rowsArea.translated(corner).adjusted(0, 0, 1, 0), Bevel::Raised);
    if (!CaptionOnTop)
        paintCaption();
}

void ThtmlTable::paintCell(PaintJob& job, QPoint corner, const TCellObj& cell) const
{
    // The span includes the spacing at its left and top. With spacing 3 and padding 2, a span 60
    // wide leaves a box of 57 and 53 for the content.
    const QRect box =
        cell.span.translated(corner).adjusted(m_format.Spacing, m_format.Spacing, 0, 0);
    if (cell.BgColor)
        job.canvas.fillRect(box, *cell.BgColor);
    cell.Cell.PaintCell(job,
                        {corner + cell.contentOrigin, cell.span.width() - m_format.cellOverhead()});
    if (m_format.HasBorder)
        job.DrawBevel(box.adjusted(0, 0, 1, 1), Bevel::Lowered);
}

} // namespace engine
