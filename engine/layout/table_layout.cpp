/*
 * Lays out a table in two passes over its cells. The first gathers the width demand of the columns
 * and keeps it until the document's metrics version changes; the second shares out the width, lays
 * each cell out at its own and stacks the rows by advancing BlockHeight. TextLength advances in
 * the same order as the layout, so a caption is numbered before or after the rows, just as it is
 * placed. PlaceRow needs the content and row heights that the steps before it settle.
 */
#include "engine/layout/bands.h"
#include "engine/layout/table_grid.h"
#include "engine/model/document.h"
#include "engine/model/table.h"

#include <numeric>

namespace engine {
namespace {

int sumOf(std::span<const int> widths)
{
    // The 64-bit start value makes the whole sum 64 bits wide, so that it cannot overflow before
    // it is clamped.
    return limited(std::accumulate(widths.begin(), widths.end(), std::int64_t{0}));
}

// A table wider than its space gets no indent, whatever its justification, and so never starts
// left of the edge. With 101 pixels free, Centre gives 50 and Right 101.
int indentFor(Justify justify, int freeWidth)
{
    if (freeWidth <= 0 || justify == Justify::Left)
        return 0;
    return justify == Justify::Centre ? freeWidth / 2 : freeWidth;
}

int ContentOffset(VerticalAlign align, int freeHeight)
{
    if (align == VerticalAlign::Top)
        return 0;
    return align == VerticalAlign::Middle ? freeHeight / 2 : freeHeight;
}

} // namespace

void ThtmlTable::ColumnMinMax(const TSectionList& document)
{
    if (m_measuredVersion == document.metricsVersion())
        return;
    // The expanded grid is kept across metrics versions; only the demands below are gathered anew.
    if (!m_grid)
        m_grid = ExpandSpans(RowList);
    m_columns.assign(m_grid->columns, {});

    const auto measure = [&](TCellObj& cell) {
        const WidthRange content = cell.Cell.MeasureWidths(document);
        const int overhead = m_format.cellOverhead();
        addCellDemand(std::span(m_columns).subspan(cell.column, cell.ColSpan),
                      {content.min + overhead, content.max + overhead, cell.WidthPercent});
    };
    std::vector<TCellObj*> wideCells;
    for (TCellObj& cell : RowList.cells()) {
        if (cell.ColSpan == 1)
            measure(cell);
        else
            wideCells.push_back(&cell);
    }
    // Cells of one column have been measured by now. The others follow from the fewest columns to
    // the most, so that a wide cell meets columns that already carry the narrower demands. Equal
    // spans keep their document order.
    std::ranges::stable_sort(wideCells, {}, &TCellObj::ColSpan);
    for (TCellObj* cell : wideCells)
        measure(*cell);

    m_captionMinWidth = CaptionCell.Cell.MeasureWidths(document).min;
    // Recorded last, so that a measurement cut short by an exception is made again.
    m_measuredVersion = document.metricsVersion();
}

WidthRange ThtmlTable::MeasureWidths(const TSectionList& document)
{
    ColumnMinMax(document);
    const WidthRange total = totalDemand(m_columns);
    const int edge = m_format.Spacing + m_format.CellPad;
    // The caption is a lower bound for both ends: columns that need 80 to 200 with a caption of at
    // least 120 give 120 to 200.
    return {std::max(limited(total.min + edge), m_captionMinWidth),
            std::max(limited(total.max + edge), m_captionMinWidth)};
}

int ThtmlTable::LayoutBlock(const TSectionList& document, IndentManager& bands)
{
    constexpr int wholePercent = 100;
    const int edge = bands.LeftEdgeAt(Top);
    const int available = bands.RightEdgeAt(Top) - edge;
    const bool fill = m_format.WidthPercent > 0;
    // At 50 percent of 600 available pixels the table wants 300.
    const int wanted = fill ? MulDiv(available, m_format.WidthPercent, wholePercent) : available;

    ColumnMinMax(document);
    // One spacing is taken off before the columns share the width, and is added back in rowsWidth.
    const std::vector<int> widths = columnWidths(m_columns, wanted - m_format.Spacing, fill);
    const int rowsWidth = limited(m_format.Spacing + sumOf(widths));
    const int tableWidth = std::max(rowsWidth, m_captionMinWidth);
    const int boxLeft = edge + indentFor(m_format.justify, available - tableWidth);
    // Rows narrower than the caption are centred on it: 200 in a table of 300 start 50 right of
    // boxLeft. The top and height are settled by layOutRows.
    m_rowsArea = QRect(limited(boxLeft + (tableWidth - rowsWidth) / 2), 0, rowsWidth, 0);

    // Both are running totals for the steps below and must start from zero at each layout.
    TextLength = 0;
    BlockHeight = 0;
    if (CaptionOnTop)
        layOutCaption(document, boxLeft, tableWidth);
    layOutRows(document, widths);
    if (!CaptionOnTop)
        layOutCaption(document, boxLeft, tableWidth);
    ExtentHeight = BlockHeight;
    return tableWidth;
}

/// A cell's content is relative to the cell, so one layout serves for measuring and for placing.
void ThtmlTable::layOutCell(const TSectionList& document, TCellObj& cell, int width)
{
    // The cell is numbered from the text laid out so far: with StartIndex 40 and cells of 5 and 3
    // characters, they start at 40 and 45. No error list is passed, so a block that fails in here
    // makes the whole table fail.
    cell.ContentHeight = cell.Cell.LayoutCell(document, width, StartIndex + TextLength).height;
    TextLength += cell.Cell.TextLength;
}

void ThtmlTable::layOutCaption(const TSectionList& document, int left, int width)
{
    layOutCell(document, CaptionCell, width);
    CaptionCell.contentOrigin = QPoint(left, BlockHeight);
    CaptionCell.span = QRect(left, BlockHeight, width + 1, CaptionCell.ContentHeight);
    BlockHeight = limited(BlockHeight + CaptionCell.ContentHeight);
}

void ThtmlTable::layOutRows(const TSectionList& document, std::span<const int> widths)
{
    const int overhead = m_format.cellOverhead();
    const std::span<TCellList> rows = RowList.rows();
    // Without cells that span rows, each row is placed while its cells are at hand.
    const bool placeEachRow = !m_grid->spansRows;
    int reach = BlockHeight;
    m_rowsArea.moveTop(BlockHeight);
    for (std::size_t number = 0; number < rows.size(); ++number) {
        for (TCellObj& cell : RowList.cells(rows[number])) {
            const int left = limited(m_rowsArea.left() + sumOf(widths.first(cell.column)));
            const int spanWidth = sumOf(widths.subspan(cell.column, cell.ColSpan));
            // Only the left edge and width are known here; PlaceRow sets the top and height.
            cell.span = QRect(left, 0, spanWidth, 0);
            layOutCell(document, cell, spanWidth - overhead);
        }
        if (placeEachRow) {
            rows[number].RowHeight = rowHeight(RowList.cells(rows[number]), overhead);
            reach = PlaceRow(rows.subspan(number), reach);
        }
    }
    // A cell that spans rows needs the heights of rows below its own, so here no row is placed
    // before all are measured.
    if (!placeEachRow) {
        measureRows(RowList, overhead);
        for (std::size_t number = 0; number < rows.size(); ++number)
            reach = PlaceRow(rows.subspan(number), reach);
    }
    // The area is closed before BlockHeight takes in the spacing; a caption below the rows is laid
    // out later and starts beneath both.
    m_rowsArea.setBottom(BlockHeight + m_format.Spacing);
    BlockHeight = limited(BlockHeight + 2 * m_format.Spacing);
}

// Places the first of the given rows; the rest are there to sum the heights under spanning cells,
// so no RowSpan may exceed their number. Calls must follow row order, as each one advances
// BlockHeight. At top 20, a cell over rows of 15 and 25 reaches 60, while the next row starts at
// 35. The result goes into the next call, so reach never decreases down the table.
int ThtmlTable::PlaceRow(std::span<TCellList> rows, int reachAbove)
{
    const int inset = m_format.Spacing + m_format.CellPad;
    TCellList& row = rows.front();
    row.top = BlockHeight;
    row.reach = reachAbove;
    for (TCellObj& cell : RowList.cells(row)) {
        int spanHeight = 0;
        for (const TCellList& spanned : rows.first(cell.RowSpan))
            spanHeight = limited(spanHeight + spanned.RowHeight);
        cell.span.moveTop(row.top);
        cell.span.setHeight(spanHeight);
        row.reach = std::max(row.reach, row.top + spanHeight);
        const int freeHeight = spanHeight - cell.ContentHeight - m_format.cellOverhead();
        cell.contentOrigin =
            QPoint(cell.span.left() + inset,
                   limited(row.top + inset + ContentOffset(cell.VAlign, freeHeight)));
    }
    BlockHeight = limited(BlockHeight + row.RowHeight);
    return row.reach;
}

} // namespace engine
