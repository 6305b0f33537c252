/*
 * Pulls tokens one at a time and builds text blocks and lists from them, recursing for nested
 * content. `m_symbol` is the token at hand, and every loop relies on its steps to move past it.
 * Text gathers in `CurrentSection`, which joins `CurrentCell` only when it is closed, so a block
 * must be closed before anything that follows it is added. An unclosed comment turns into the end
 * of the page, which lets the loops unwind in the usual way.
 */
#include "engine/builder/document_builder.h"

#include "engine/model/list_items.h"
#include "engine/parse/values.h"
#include "platform/text.h"

#include <QColor>

namespace engine {
namespace {

using enum HtmlSymbol;

constexpr int maxTitleLength = 255;

// A block quote counts as a list, so it nests, indents and is limited like one.
bool startsList(HtmlSymbol symbol)
{
    return symbol == Ol || symbol == Ul || symbol == Dir || symbol == Menu || symbol == Dl ||
           symbol == BlockQuote;
}

// Does not tell which list is meant: any of these end tags ends the innermost open list, so a UL
// end tag closes an OL too.
bool endsList(HtmlSymbol symbol)
{
    return symbol == OlEnd || symbol == UlEnd || symbol == DirEnd || symbol == MenuEnd ||
           symbol == DlEnd || symbol == BlockQuoteEnd;
}

/// Those that close the text block that is open.
bool startsOwnBlocks(HtmlSymbol symbol)
{
    return startsList(symbol) || symbol == Pre || symbol == Hr || symbol == Table;
}

bool endsCell(HtmlSymbol symbol)
{
    return symbol == TableEnd || symbol == Td || symbol == TdEnd || symbol == Tr || symbol == Th ||
           symbol == ThEnd || symbol == Caption || symbol == CaptionEnd;
}

} // namespace

DocumentBuilder::DocumentBuilder(TSectionList& document, PageInfo& info, std::string_view page)
    : m_document(document), m_info(info), m_tokens(page), CurrentCell(&document),
      m_fonts(document.Defaults.FontColor)
{
}

bool DocumentBuilder::build()
{
    // Opened before the first token, so text at the very start has a block to go to.
    createSection(0, Justify::Left);
    next();
    BuildDocument();
    closeSection();
    next();
    return !m_endedInComment;
}

/// An open comment reads as the end, so that every open element is closed and keeps its content.
void DocumentBuilder::next(ReadToken read)
{
    try {
        (m_tokens.*read)();
        m_symbol = m_tokens.CurrentSymbol();
    } catch (const EParseError&) {
        m_endedInComment = true;
        m_symbol = Eof;
    }
}

std::optional<Justify> DocumentBuilder::alignAttribute() const
{
    static constexpr std::pair<std::string_view, Justify> names[] = {
        {"left", Justify::Left}, {"center", Justify::Centre}, {"right", Justify::Right}};
    // A missing attribute and an unknown value both give nothing.
    if (const TAttribute* align = attributes().FindAttribute(Align)) {
        for (const auto& [name, justify] : names) {
            if (align->is(name))
                return justify;
        }
    }
    return {};
}

FontStyle DocumentBuilder::StyleOverlay() const
{
    // Counts rather than flags: after two opening bold tags and one end tag the text is still
    // bold. In a header cell it is bold whatever the count.
    return {m_styles.bold > 0 || m_inHeaderCell, m_styles.italic > 0, m_styles.underline > 0};
}

void DocumentBuilder::open(std::unique_ptr<TSection> section)
{
    // The old block has to be handed over first, as the assignment below would destroy it. Numbers
    // follow the order of opening, and a raised or lowered script does not carry over into the new
    // block.
    closeSection();
    CurrentSection = std::move(section);
    CurrentSection->Number = m_sectionCount++;
    ScriptMode = Script::Normal;
}

void DocumentBuilder::createSection(int level, Justify justify)
{
    open(m_outsideCells ? m_document.blockStore.make<TSection>(level, format(), justify)
                        : std::make_unique<TSection>(level, format(), justify));
}

/// The open section; a new one at `level` when there is none.
TSection& DocumentBuilder::section(int level)
{
    if (!CurrentSection)
        createSection(level, Justification);
    return *CurrentSection;
}

bool DocumentBuilder::atItemStart() const
{
    // Without an open block both casts give null, and `TextLength` is not reached.
    const TSection* item = CurrentSection.get();
    return (dynamic_cast<const TUListItem*>(item) || dynamic_cast<const TOListItem*>(item)) &&
           item->TextLength == 0;
}

void DocumentBuilder::startBlock(std::unique_ptr<TSectionBase> space, int level, Justify justify)
{
    if (!atItemStart()) {
        if (space)
            addBlock(std::move(space));
        createSection(level, justify);
        return;
    }
    // The item is still open and not yet in the cell, so the space lands above it. `level` plays
    // no part here: the item keeps its own.
    if (space)
        CurrentCell->CellAddItem(m_document, std::move(space));
    CurrentSection->justification = justify;
    ScriptMode = Script::Normal;
    // The item took its font when it was opened, before the fonts changed for this block.
    changeFont();
}

void DocumentBuilder::closeSection()
{
    // Moving the pointer out leaves `CurrentSection` null, so a second close does nothing and
    // `section` knows to open a new block.
    if (CurrentSection)
        CurrentCell->CellAddItem(m_document, std::move(CurrentSection));
}

void DocumentBuilder::addBlock(std::unique_ptr<TSectionBase> block)
{
    closeSection();
    CurrentCell->CellAddItem(m_document, std::move(block));
}

void DocumentBuilder::changeFont()
{
    // With no block open nothing is lost, since the next one takes `format()` when it is created.
    if (CurrentSection)
        CurrentSection->ChangeFont(format(), ScriptMode);
}

/// Builds up to the end of the page or, inside a table, of the cell.
void DocumentBuilder::BuildDocument()
{
    while (!atEnd() && !isTerminator()) {
        if (m_symbol == Title)
            buildTitle();
        else if (m_symbol == Body)
            buildBody();
        else if (m_symbol == Base)
            buildBase();
        else if (startsList(m_symbol))
            buildNestedList(1);
        else
            buildContent(0);
    }
}

bool DocumentBuilder::isTerminator() const
{
    // Cell tags end the building only inside a table that is really built. Inside a flattened one
    // they belong to no cell and are left to `skipToken`.
    return m_tables > 0 && m_flattenedTables == 0 && endsCell(m_symbol);
}

/// What may stand inside and outside a list alike.
void DocumentBuilder::buildContent(int level)
{
    // A ">" outside a tag is text, as browsers show it.
    if (m_symbol == TextToken || (m_symbol == SingleChar && m_tokens.TokenText() == ">")) {
        section(level).AppendText(m_tokens.TokenText());
        next();
    } else if (m_symbol == P || m_symbol == PEnd) {
        buildParagraph(level);
    } else if (m_symbol == Pre) {
        BuildPreformatted();
    } else if (m_symbol == Table && m_lists + m_tables < maxNesting) {
        // The `apply` steps are tried in order and the first that knows the tag ends the search. A
        // table at the nesting limit is not built.
        BuildTable();
    } else if (applyBlockTag(level) || applyInlineTag(level) || applyFontTag()) {
        next();
    } else {
        skipToken(level);
    }
}

/// Drops a token, keeping count of the flattened elements and their texts apart.
void DocumentBuilder::skipToken(int level)
{
    // Counted up before the tests and down after them, so that the opening and the closing tag
    // each give a blank as well. In a flattened table, the cells "a" and "b" come out as separate
    // words.
    if (m_symbol == Table)
        ++m_flattenedTables;
    else if (startsList(m_symbol))
        ++m_flattenedLists;

    const bool ofTable = m_flattenedTables > 0 && (m_symbol == Table || endsCell(m_symbol));
    const bool ofList = m_flattenedLists > 0 && (startsList(m_symbol) || endsList(m_symbol));
    if (ofTable || ofList)
        section(level).AppendText(" ");

    if (ofTable && m_symbol == TableEnd)
        --m_flattenedTables;
    else if (ofList && endsList(m_symbol))
        --m_flattenedLists;
    next();
}

void DocumentBuilder::buildTitle()
{
    // Adds to what is there, so a second TITLE continues the first, and cuts the sum at 255
    // characters. The token that ends the text is left to the caller.
    for (next(); m_symbol == TextToken; next())
        m_info.DocTitle =
            (m_info.DocTitle + platform::decodeText(m_tokens.TokenText())).left(maxTitleLength);
}

void DocumentBuilder::buildBody()
{
    // Once a block has joined the cell, a BODY tag is passed over with its attributes.
    if (!CurrentCell->isEmpty()) {
        next();
        return;
    }
    DocumentDefaults& page = m_document.Defaults;
    for (const TAttribute& attribute : attributes()) {
        const std::optional<QColor> color = ParseColor(attribute.Text);
        if (attribute.Kind == Background)
            m_document.SetBackgroundImage(attribute.decodedText());
        else if (attribute.Kind == Text && color) {
            page.FontColor = color->rgb();
            // The font stack holds its own copy of the text colour, which has to follow the
            // default.
            m_fonts.setBaseColor(page.FontColor);
        } else if (attribute.Kind == BgColor && color)
            page.Background = color->rgb();
        else if (attribute.Kind == Link && color)
            page.HotSpotColor = color->rgb();
    }
    // The new section takes the number of the one that is discarded, and so its anchors.
    if (CurrentSection)
        m_sectionCount = CurrentSection->Number;
    // Dropped before `open`, which would otherwise close it into the document. If it was number 0,
    // the count goes back to 0 and the new block is 0 again.
    CurrentSection.reset();
    open(std::make_unique<TSection>(0, TextFormat{m_document, m_fonts.base(), StyleOverlay(), {}},
                                    Justification));
    next();
}

void DocumentBuilder::buildBase()
{
    if (const TAttribute* href = attributes().FindAttribute(Href))
        m_info.DocBase = href->decodedText();
    next();
}

void DocumentBuilder::buildNestedList(int depth)
{
    // Lists and tables share one limit. `depth - 1` is the level of the content around this list.
    if (m_lists + m_tables >= maxNesting) {
        skipToken(depth - 1);
        return;
    }
    // The quote's text would otherwise run on in the block before it; other lists get their break
    // from the first item.
    if (m_symbol == BlockQuote)
        closeSection();
    ++m_lists;
    BuildList(depth);
    --m_lists;
    // The end of a cell ends the list too, and is left to the table.
    if (endsList(m_symbol))
        next();
}

void DocumentBuilder::BuildList(int depth)
{
    const bool ordered = m_symbol == Ol;
    const TAttribute* start = ordered ? attributes().FindAttribute(Start) : nullptr;
    // Read before `next` moves on from the tag that holds the attributes. START=5 numbers the
    // items 5, 6 and so on; a negative value counts from 1, while 0 is kept.
    std::int64_t number = start && start->Number >= 0 ? start->Number : 1;
    int itemLevel = depth;

    next();
    // An empty list leaves the open block open, so the text around it stays together.
    if (endsList(m_symbol))
        return;
    // While a flattened list is open, an end tag belongs to that one and goes through
    // `buildContent` to `skipToken`.
    while (!atEnd() && !isTerminator() && !(endsList(m_symbol) && m_flattenedLists == 0)) {
        // An item that starts with a block of its own keeps its marker on a line of its own.
        if ((m_symbol == Table && CurrentSection) || (startsOwnBlocks(m_symbol) && atItemStart()))
            CurrentSection->CloseBlock();
        if (m_symbol == Li || m_symbol == Dt || m_symbol == Dd) {
            // In a list at depth 2 a term stands at level 1 and its definition at 2. What follows
            // the item takes the same level until the next item.
            itemLevel = m_symbol == Dt ? depth - 1 : depth;
            if (m_symbol != Li)
                open(std::make_unique<TDListItem>(itemLevel, format()));
            else if (ordered)
                open(std::make_unique<TOListItem>(itemLevel, number++, format()));
            else
                open(std::make_unique<TUListItem>(itemLevel, format()));
            next();
        } else if (startsList(m_symbol)) {
            buildNestedList(depth + 1);
        } else {
            buildContent(itemLevel);
        }
    }
    // Text after the list then starts a block at its own level instead of running on in the last
    // item.
    closeSection();
}

} // namespace engine
