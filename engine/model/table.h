#pragma once

#include "engine/layout/column_widths.h"
#include "engine/layout/table_grid.h"
#include "engine/model/cell.h"

#include <QRect>
#include <QRgb>

namespace engine {

class TAttributeList;

enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// One cell of a table.
struct TCellObj {
    TCellObj() = default;
    TCellObj(VerticalAlign align, const TAttributeList& attributes);

    /// A copy for a printed document, which has no cell backgrounds.
    TCellObj Clone() const;

    TCell Cell;
    int ColSpan = 1;
    int RowSpan = 1;
    /// 1 to 99; 0 for none.
    int WidthPercent = 0;
    VerticalAlign VAlign = VerticalAlign::Top;
    std::optional<QRgb> BgColor;

    /// The first column that it covers, once the spans are expanded.
    int column = 0;
    /// The columns and rows that it covers, with the spacing at their left and top.
    QRect span;
    int ContentHeight = 0;
    QPoint contentOrigin;
};

/// One row of a table: a stretch of the table's cells.
struct TCellList {
    std::size_t first = 0;
    std::size_t count = 0;
    /// From the table's top, as the last layout placed it.
    int top = 0;
    int RowHeight = 0;
    /// The lowest Y, exclusive, that a cell of this row or of a row above it covers.
    int reach = 0;
};

/// The rows of a table. All cells lie in one array, row after row, so that a walk over them reads
/// memory in order.
class TableRows {
public:
    void AddRow() { m_rows.push_back({.first = m_cells.size()}); }
    /// Joins the last row, or starts the first.
    void AddCell(TCellObj&& cell);

    std::span<TCellList> rows() { return m_rows; }
    std::span<const TCellList> rows() const { return m_rows; }
    /// In reading order.
    std::span<TCellObj> cells() { return m_cells; }
    std::span<const TCellObj> cells() const { return m_cells; }
    std::span<TCellObj> cells(const TCellList& row)
    {
        return std::span(m_cells).subspan(row.first, row.count);
    }
    std::span<const TCellObj> cells(const TCellList& row) const
    {
        return std::span(m_cells).subspan(row.first, row.count);
    }

private:
    std::vector<TCellObj> m_cells;
    std::vector<TCellList> m_rows;
};

class ThtmlTable : public TSectionBase {
public:
    ThtmlTable(const TSectionList& document, const TAttributeList& attributes, Justify justify);

    TableRows RowList;
    TCellObj CaptionCell;
    bool CaptionOnTop = true;

    std::unique_ptr<TSectionBase> Clone() const override;
    /// This and `MeasureWidths` throw `EProcessError` for more than 30 columns.
    int LayoutBlock(const TSectionList& document, IndentManager& bands) override;
    WidthRange MeasureWidths(const TSectionList& document) override;
    void RefreshFonts(const TSectionList& document) override;
    void PaintBlock(PaintJob& job, const CellFrame& frame) const override;
    QString LinkAtPoint(QPoint point) const override;
    std::optional<Caret> IndexAtPoint(QPoint point) const override;
    std::optional<QPoint> PointOfIndex(int index) const override;
    std::optional<int> SearchText(int from, std::string_view text, bool matchCase) const override;
    void AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const override;
    void visitSections(QPoint corner, const SectionVisitor& visit) override;

private:
    struct Format {
        bool HasBorder = false;
        Justify justify = Justify::Left;
        /// Of the available width, 1 to 100; 0 for none.
        int WidthPercent = 0;
        int CellPad = 2;
        int Spacing = 3;

        /// What a cell takes beyond its content, across and down.
        int cellOverhead() const { return 2 * CellPad + Spacing; }
    };

    explicit ThtmlTable(const Format& format) : m_format(format) {}

    /// Calls `visit` for the caption and the cells in reading order until it gives true.
    template <typename Table, typename Visit>
    static void findCell(Table& table, Visit visit);
    const TCellObj* cellAt(QPoint point) const;

    void ColumnMinMax(const TSectionList& document);
    void layOutCell(const TSectionList& document, TCellObj& cell, int width);
    void layOutCaption(const TSectionList& document, int left, int width);
    void layOutRows(const TSectionList& document, std::span<const int> widths);
    /// Places the cells of the first of `rows`, which may span the others, at `BlockHeight` and
    /// moves that below the row. Returns the row's reach.
    int PlaceRow(std::span<TCellList> rows, int reachAbove);
    void paintCell(PaintJob& job, QPoint corner, const TCellObj& cell) const;

    Format m_format;
    /// Known once the spans are expanded.
    std::optional<TableGrid> m_grid;

    /// The columns' demands hold while the document's `metricsVersion` is `m_measuredVersion`, so
    /// that a table is measured once however deep it is nested.
    std::vector<ColumnDemand> m_columns;
    int m_captionMinWidth = 0;
    std::optional<unsigned> m_measuredVersion;

    /// From the rows' top left corner down to the lower line of their frame.
    QRect m_rowsArea;
};

} // namespace engine
