#include "engine/layout/bands.h"
#include "engine/layout/table_grid.h"
#include "engine/model/document.h"
#include "engine/model/table.h"

#include <numeric>

namespace engine {
namespace {

int sumOf(std::span<const int> widths)
{
    return limited(std::accumulate(widths.begin(), widths.end(), std::int64_t{0}));
}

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
    if (!m_columnCount)
        m_columnCount = ExpandSpans(RowList);
    m_columns.assign(*m_columnCount, {});

    const auto measure = [&](TCellObj& cell) {
        const WidthRange content = cell.Cell.MeasureWidths(document);
        const int overhead = m_format.cellOverhead();
        addCellDemand(std::span(m_columns).subspan(cell.column, cell.ColSpan),
                      {content.min + overhead, content.max + overhead, cell.WidthPercent});
    };
    std::vector<TCellObj*> wideCells;
    for (TCellList& row : RowList) {
        for (TCellObj& cell : row.cells) {
            if (cell.ColSpan == 1)
                measure(cell);
            else
                wideCells.push_back(&cell);
        }
    }
    std::ranges::stable_sort(wideCells, {}, &TCellObj::ColSpan);
    for (TCellObj* cell : wideCells)
        measure(*cell);

    m_captionMinWidth = CaptionCell.Cell.MeasureWidths(document).min;
    m_measuredVersion = document.metricsVersion();
}

WidthRange ThtmlTable::MeasureWidths(const TSectionList& document)
{
    ColumnMinMax(document);
    const WidthRange total = totalDemand(m_columns);
    const int edge = m_format.Spacing + m_format.CellPad;
    return {std::max(limited(total.min + edge), m_captionMinWidth),
            std::max(limited(total.max + edge), m_captionMinWidth)};
}

int ThtmlTable::LayoutBlock(const TSectionList& document, IndentManager& bands)
{
    constexpr int wholePercent = 100;
    const int edge = bands.LeftEdgeAt(Top);
    const int available = bands.RightEdgeAt(Top) - edge;
    const bool fill = m_format.WidthPercent > 0;
    const int wanted = fill ? MulDiv(available, m_format.WidthPercent, wholePercent) : available;

    ColumnMinMax(document);
    const std::vector<int> widths = columnWidths(m_columns, wanted - m_format.Spacing, fill);
    const int rowsWidth = limited(m_format.Spacing + sumOf(widths));
    const int tableWidth = std::max(rowsWidth, m_captionMinWidth);
    const int boxLeft = edge + indentFor(m_format.justify, available - tableWidth);
    m_rowsArea = QRect(limited(boxLeft + (tableWidth - rowsWidth) / 2), 0, rowsWidth, 0);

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
    for (TCellList& row : RowList) {
        for (TCellObj& cell : row.cells) {
            const int left = limited(m_rowsArea.left() + sumOf(widths.first(cell.column)));
            const int spanWidth = sumOf(widths.subspan(cell.column, cell.ColSpan));
            cell.span = QRect(left, 0, spanWidth, 0);
            layOutCell(document, cell, spanWidth - m_format.cellOverhead());
        }
    }
    measureRows(RowList, m_format.cellOverhead());

    m_rowsArea.moveTop(BlockHeight);
    for (std::size_t number = 0; number < RowList.size(); ++number) {
        PlaceRow(std::span(RowList).subspan(number), BlockHeight);
        BlockHeight = limited(BlockHeight + RowList[number].RowHeight);
    }
    m_rowsArea.setBottom(BlockHeight + m_format.Spacing);
    BlockHeight = limited(BlockHeight + 2 * m_format.Spacing);
}

void ThtmlTable::PlaceRow(std::span<TCellList> rows, int top) const
{
    const int inset = m_format.Spacing + m_format.CellPad;
    for (TCellObj& cell : rows.front().cells) {
        int spanHeight = 0;
        for (const TCellList& row : rows.first(cell.RowSpan))
            spanHeight = limited(spanHeight + row.RowHeight);
        cell.span.moveTop(top);
        cell.span.setHeight(spanHeight);
        const int freeHeight = spanHeight - cell.ContentHeight - m_format.cellOverhead();
        cell.contentOrigin = QPoint(cell.span.left() + inset,
                                    limited(top + inset + ContentOffset(cell.VAlign, freeHeight)));
    }
}

} // namespace engine
