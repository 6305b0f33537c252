/*
 * Builds a table by recursion: BuildTable hands each tag to buildTablePart, and the contents of
 * cells and captions go through BuildDocument again with CurrentCell pointing at their cell.
 * OpenTable carries the state of one table through these calls and keeps what must be put back
 * when it ends. The finished block joins the enclosing cell last, after its open cell has been
 * closed.
 */
#include "engine/builder/document_builder.h"
#include "engine/model/table.h"

namespace engine {
namespace {

VerticalAlign verticalAlign(const TAttributeList& attributes, VerticalAlign otherwise)
{
    static constexpr std::pair<std::string_view, VerticalAlign> names[] = {
        {"top", VerticalAlign::Top},
        {"middle", VerticalAlign::Middle},
        {"bottom", VerticalAlign::Bottom}};
    if (const TAttribute* attribute = attributes.FindAttribute(HtmlSymbol::VAlign)) {
        for (const auto& [name, align] : names) {
            if (attribute->is(name))
                return align;
        }
    }
    return otherwise;
}

} // namespace

// Lives on the stack of BuildTable, so nested tables each have their own. `block` stays valid when
// the unique_ptr is moved, since the table itself does not move.
struct DocumentBuilder::OpenTable {
    ThtmlTable& block;
    TCell& enclosingCell;
    /// The styles around the table.
    StyleCount styles;
    bool inHeaderCell;
    // BuildTable adds a row in advance for cells without a row tag. While this is true that row is
    // untouched, and the first row tag takes it over instead of adding another.
    bool firstRow = true;
    std::optional<Justify> rowAlign{};
    VerticalAlign rowVAlign = VerticalAlign::Middle;
    std::optional<TCellObj> cell{};
};

void DocumentBuilder::BuildTable()
{
    closeSection();
    const Justify outerJustification = Justification;
    auto block = std::make_unique<ThtmlTable>(m_document, attributes(), Justification);
    block->RowList.AddRow();
    // CurrentCell must not be null here. It stays null between cells, so that nothing lands in the
    // enclosing cell by accident.
    OpenTable table{*block, *std::exchange(CurrentCell, nullptr), m_styles, m_inHeaderCell};

    ++m_tables;
    next();
    while (!atEnd() && m_symbol != HtmlSymbol::TableEnd)
        buildTablePart(table);
    --m_tables;

    // The last cell may lack its end tag. This has to come before CurrentCell is restored, because
    // closeCell sets it to null.
    closeCell(table);
    CurrentCell = &table.enclosingCell;
    addBlock(std::move(block));
    Justification = outerJustification;
    m_styles = table.styles;
    m_inHeaderCell = table.inHeaderCell;
    if (!atEnd())
        next();
}

void DocumentBuilder::buildTablePart(OpenTable& table)
{
    // The cases that return have already read past their tag. Those that break rely on the next()
    // below; without it the loop in BuildTable would meet the same tag forever.
    switch (m_symbol) {
    case HtmlSymbol::Td:
    case HtmlSymbol::Th:
        buildCell(table);
        return;
    case HtmlSymbol::Caption:
        buildCaption(table);
        return;
    case HtmlSymbol::TextToken:
        // Text outside the cells lands before the table.
        buildInto(table.enclosingCell);
        return;
    case HtmlSymbol::Tr:
        startRow(table);
        break;
    case HtmlSymbol::TdEnd:
    case HtmlSymbol::ThEnd:
        closeCell(table);
        break;
    default:
        break;
    }
    next();
}

void DocumentBuilder::buildCell(OpenTable& table)
{
    table.firstRow = false;
    // An open cell ends where the next begins; emplace would otherwise destroy it before it
    // reached its row.
    closeCell(table);
    const bool isHeader = m_symbol == HtmlSymbol::Th;
    // The cell's own alignment wins, then the row's, then the default: a header cell without one
    // is right-aligned in a right-aligned row and centred in a plain row.
    Justification = alignAttribute().value_or(
        table.rowAlign.value_or(isHeader ? Justify::Centre : Justify::Left));
    CurrentCell =
        &table.cell.emplace(verticalAlign(attributes(), table.rowVAlign), attributes()).Cell;
    next();
    // Bold from around the table does not reach into cells, while italic and underline do.
    StyleCount styles = table.styles;
    styles.bold = 0;
    buildScoped(table, styles, isHeader);
}

void DocumentBuilder::buildCaption(OpenTable& table)
{
    closeCell(table);
    // Every value but "bottom" puts the caption on top; without the attribute the block keeps its
    // setting.
    if (const TAttribute* align = attributes().FindAttribute(HtmlSymbol::Align))
        table.block.CaptionOnTop = !align->is("bottom");
    Justification = Justify::Centre;
    next();
    CurrentCell = &table.block.CaptionCell.Cell;
    buildScoped(table, table.styles, table.inHeaderCell);
    CurrentCell = nullptr;
}

void DocumentBuilder::startRow(OpenTable& table)
{
    if (!std::exchange(table.firstRow, false)) {
        closeCell(table);
        table.block.RowList.AddRow();
    }
    // Both are set anew for each row, so a row without attributes does not inherit from the one
    // before.
    table.rowAlign = alignAttribute();
    table.rowVAlign = verticalAlign(attributes(), VerticalAlign::Middle);
}

/// What a cell or caption opens ends with it.
void DocumentBuilder::buildScoped(const OpenTable& table, StyleCount styles, bool isHeader)
{
    m_styles = styles;
    m_inHeaderCell = isHeader;
    const std::size_t outerFonts = m_fonts.enterScope();
    const QString outerLink = LinkText;

    BuildDocument();
    closeSection();
    // Headings left open in the cell must end before leaveScope, while their fonts can still be
    // found.
    while (endHeading()) {
    }

    m_fonts.leaveScope(outerFonts);
    LinkText = outerLink;
    m_styles = table.styles;
    m_inHeaderCell = table.inHeaderCell;
}

void DocumentBuilder::buildInto(TCell& cell)
{
    TCell* const previous = std::exchange(CurrentCell, &cell);
    const bool outsideCells = std::exchange(m_outsideCells, true);
    BuildDocument();
    closeSection();
    m_outsideCells = outsideCells;
    CurrentCell = previous;
}

void DocumentBuilder::closeCell(OpenTable& table)
{
    // With no cell open this is a no-op, so a stray or repeated end tag does no harm.
    if (!table.cell)
        return;
    closeSection();
    table.block.RowList.AddCell(std::move(*table.cell));
    table.cell.reset();
    CurrentCell = nullptr;
}

} // namespace engine
