/*
 * Holds a table's caption and cells, reads their attributes and passes queries on to the cells.
 * Queries by point pick one cell through `cellAt`, while the others walk the cells with
 * `findCell`; both respect whether the caption is above or below the rows. Each cell's content has
 * its own coordinates, so points lose `contentOrigin` on the way in and regain it on the way out.
 * Text indexes pass through unchanged, because they count through the document.
 */
#include "engine/model/table.h"

#include "engine/model/spacing.h"
#include "engine/parse/attributes.h"
#include "engine/parse/values.h"

#include <QColor>

namespace engine {
namespace {

constexpr int maxSpacing = 40;
constexpr int maxCellPad = 50;
constexpr int fullWidth = 100;
/// A caption starts with the space of a heading of this level.
constexpr int captionSpaceLevel = 6;

} // namespace

TCellObj::TCellObj(VerticalAlign align, const TAttributeList& attributes) : VAlign(align)
{
    for (const TAttribute& attribute : attributes) {
        const int number = attribute.Number;
        // Spans below 2 and widths outside 1 to 99 percent are ignored and leave what was set
        // before.
        if (attribute.Kind == HtmlSymbol::ColSpan && number > 1) {
            ColSpan = number;
        } else if (attribute.Kind == HtmlSymbol::RowSpan && number > 1) {
            RowSpan = number;
        } else if (attribute.Kind == HtmlSymbol::Width && number > 0 && number < fullWidth) {
            WidthPercent = number;
        } else if (attribute.Kind == HtmlSymbol::BgColor) {
            const std::optional<QColor> color = ParseColor(attribute.Text);
            // A colour that cannot be parsed clears one that an earlier attribute set.
            BgColor = color ? std::optional(color->rgb()) : std::nullopt;
        }
    }
}

TCellObj TCellObj::Clone() const
{
    TCellObj copy;
    copy.Cell = Cell.Clone();
    copy.ColSpan = ColSpan;
    copy.RowSpan = RowSpan;
    copy.WidthPercent = WidthPercent;
    copy.VAlign = VAlign;
    return copy;
}

void TableRows::AddCell(TCellObj&& cell)
{
    // A cell that comes before any row opens the first one. The cells of all rows lie in one
    // sequence, so a cell can join only the last row, and that row's count must grow with the
    // sequence.
    if (m_rows.empty())
        AddRow();
    m_cells.push_back(std::move(cell));
    ++m_rows.back().count;
}

ThtmlTable::ThtmlTable(const TSectionList& document, const TAttributeList& attributes,
                       Justify justify)
    : m_format{.justify = justify}
{
    CaptionCell.Cell.CellAddItem(document, std::make_unique<THeadingSpace>(captionSpaceLevel));
    for (const TAttribute& attribute : attributes) {
        // Spacing ends up between 1 and 40 and padding between 1 and 50: a spacing of 0 gives 1,
        // while 39 and 100 both give 40. An alignment other than centre or right keeps the one
        // passed in. Unlike a cell, a table accepts a width of 100 percent.
        const int number = attribute.Number;
        if (attribute.Kind == HtmlSymbol::Border)
            m_format.HasBorder = number > 0;
        else if (attribute.Kind == HtmlSymbol::Align && attribute.is("center"))
            m_format.justify = Justify::Centre;
        else if (attribute.Kind == HtmlSymbol::Align && attribute.is("right"))
            m_format.justify = Justify::Right;
        else if (attribute.Kind == HtmlSymbol::CellSpacing && number >= 0)
            m_format.Spacing = std::min(number, maxSpacing - 1) + 1;
        else if (attribute.Kind == HtmlSymbol::CellPadding && number >= 0)
            m_format.CellPad = std::min(number, maxCellPad - 1) + 1;
        else if (attribute.Kind == HtmlSymbol::Width && number > 0 && number <= fullWidth)
            m_format.WidthPercent = number;
    }
}

std::unique_ptr<TSectionBase> ThtmlTable::Clone() const
{
    auto copy = std::make_unique<ThtmlTable>(ThtmlTable(m_format));
    // Replaces the whole cell, so the caption's heading space comes over with the original's
    // content and is not added twice.
    copy->CaptionCell = CaptionCell.Clone();
    copy->CaptionOnTop = CaptionOnTop;
    for (const TCellList& row : RowList.rows()) {
        // Added even for a row without cells, so that the copy keeps the same rows. Their
        // positions are not copied, so the copy needs a layout of its own before it is asked about
        // points.
        copy->RowList.AddRow();
        for (const TCellObj& cell : RowList.cells(row))
            copy->RowList.AddCell(cell.Clone());
    }
    return copy;
}

template <typename Table, typename Visit>
void ThtmlTable::findCell(Table& table, Visit visit)
{
    // Visits the cells in reading order until `visit` gives true. `any_of` takes its own copy of
    // `visit`, so a visitor has to capture its result by reference.
    if (table.CaptionOnTop && visit(table.CaptionCell))
        return;
    if (std::ranges::any_of(table.RowList.cells(), visit))
        return;
    if (!table.CaptionOnTop)
        visit(table.CaptionCell);
}

void ThtmlTable::RefreshFonts(const TSectionList& document)
{
    findCell(*this, [&](TCellObj& cell) {
        cell.Cell.RefreshFonts(document);
        return false;
    });
}

const TCellObj* ThtmlTable::cellAt(QPoint point) const
{
    const auto holds = [point](const TCellObj& cell) { return cell.span.contains(point); };
    if (CaptionOnTop && holds(CaptionCell))
        return &CaptionCell;
    // Only the rows that start at or above the point, after the last one that ends above it.
    const std::span<const TCellList> rows = RowList.rows();
    // The binary search needs `reach` never to fall from one row to the next.
    auto row = std::ranges::partition_point(
        rows, [&point](const TCellList& each) { return each.reach <= point.y(); });
    // More than one row may need a look, since a cell can extend below the start of later rows.
    // With tops 0, 20 and 40 and a reach of 60 for each, a `y` of 30 tries the first two rows and
    // stops at the third.
    for (; row != rows.end() && row->top <= point.y(); ++row) {
        const std::span<const TCellObj> cells = RowList.cells(*row);
        if (const auto cell = std::ranges::find_if(cells, holds); cell != cells.end())
            return &*cell;
    }
    if (!CaptionOnTop && holds(CaptionCell))
        return &CaptionCell;
    return nullptr;
}

QString ThtmlTable::LinkAtPoint(QPoint point) const
{
    const TCellObj* cell = cellAt(point);
    return cell ? cell->Cell.LinkAtPoint(point - cell->contentOrigin) : QString();
}

std::optional<Caret> ThtmlTable::IndexAtPoint(QPoint point) const
{
    const TCellObj* cell = cellAt(point);
    if (!cell)
        return {};
    std::optional<Caret> caret = cell->Cell.IndexAtPoint(point - cell->contentOrigin);
    // Only the point is moved back; the caret's index already counts through the document.
    if (caret)
        caret->point += cell->contentOrigin;
    return caret;
}

std::optional<QPoint> ThtmlTable::PointOfIndex(int index) const
{
    // Spares the walk through the cells for an index beyond the table.
    if (index >= StartIndex + TextLength)
        return {};
    std::optional<QPoint> point;
    findCell(*this, [&](const TCellObj& cell) {
        point = cell.Cell.PointOfIndex(index);
        if (point)
            *point += cell.contentOrigin;
        // The first cell that knows the index ends the walk, so `point` is not overwritten by a
        // later one.
        return point.has_value();
    });
    return point;
}

std::optional<int> ThtmlTable::SearchText(int from, std::string_view text, bool matchCase) const
{
    std::optional<int> index;
    findCell(*this, [&](const TCellObj& cell) {
        // Each cell gets the same `from`, and the walk stops at the first hit, so the earliest
        // match in reading order wins.
        index = cell.Cell.SearchText(from, text, matchCase);
        return index.has_value();
    });
    return index;
}

void ThtmlTable::AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const
{
    findCell(*this, [&](const TCellObj& cell) {
        cell.Cell.AppendSelectionText(selection, clipText);
        // Giving false keeps the walk going, since a selection can extend over several cells.
        return false;
    });
}

void ThtmlTable::visitSections(QPoint corner, const SectionVisitor& visit)
{
    findCell(*this, [&](TCellObj& cell) {
        // The corner moves to the cell's content, so that visitors get places relative to the
        // caller's origin and not to the cell.
        cell.Cell.visitSections(corner + cell.contentOrigin, visit);
        return false;
    });
}

} // namespace engine
