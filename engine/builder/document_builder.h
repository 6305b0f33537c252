#pragma once

#include "engine/builder/font_stack.h"
#include "engine/builder/parse_html.h"
#include "engine/model/document.h"
#include "engine/model/section.h"
#include "engine/parse/tokenizer.h"

namespace engine {

/// How many elements of each style are open.
struct StyleCount {
    int bold = 0;
    int italic = 0;
    int underline = 0;
};

/// Turns the tokens of one page into the blocks of a document, in one pass. Markup that does not
/// fit is ignored.
class DocumentBuilder {
public:
    DocumentBuilder(TSectionList& document, PageInfo& info, std::string_view page);

    /// False when the page ends inside a comment; what came before that is built.
    bool build();

private:
    /// Lists and tables nested deeper than this are flattened, which bounds every recursion over
    /// the document.
    static constexpr int maxNesting = 120;

    // Tokens.
    using ReadToken = void (Tokenizer::*)();
    void next(ReadToken read = &Tokenizer::NextToken);
    /// The end of the body ends nothing: browsers show what follows it.
    bool atEnd() const { return m_symbol == HtmlSymbol::Eof; }
    const TAttributeList& attributes() const { return m_tokens.attributes(); }
    std::optional<Justify> alignAttribute() const;

    // The open text block.
    TextFormat format() const { return {m_document, m_fonts.top(), StyleOverlay(), LinkText}; }
    FontStyle StyleOverlay() const;
    void open(std::unique_ptr<TSection> section);
    void createSection(int level, Justify justify);
    /// An item whose marker would be lost if its block were closed now.
    bool atItemStart() const;
    /// Starts a text block after `space`. An item that holds nothing yet goes on instead, with
    /// the block's justification and the top font, and so keeps its marker.
    void startBlock(std::unique_ptr<TSectionBase> space, int level, Justify justify);
    TSection& section(int level);
    void closeSection();
    void addBlock(std::unique_ptr<TSectionBase> block);
    void changeFont();

    // Blocks and lists. A `build` step moves on to the token that follows its element.
    void BuildDocument();
    bool isTerminator() const;
    void buildContent(int level);
    void skipToken(int level);
    void buildTitle();
    void buildBody();
    void buildBase();
    void buildNestedList(int depth);
    /// Stops on the token that ends the list.
    void BuildList(int depth);

    // Text-level markup. An `apply` step stays on its last token, and gives whether the tag is
    // one of its own.
    void buildParagraph(int level);
    bool applyBlockTag(int level);
    void applyLineBreak(int level);
    void startHeading(int level);
    /// Closes the innermost open heading; `writtenLevel` is the level of its end tag.
    bool endHeading(std::optional<int> writtenLevel = {});
    bool applyFontTag();
    /// The tags that count in preformatted text too.
    bool applyInlineTag(int level);
    bool applyStyleTag();
    void startAnchor(int level);
    void endAnchor();
    void BuildPreformatted();
    void applyPreformattedTag();

    // Forms. A control's content is read up to its end tag.
    bool applyFormTag(int level);
    void BuildTextArea(TTextAreaFormControlObj& control);
    void BuildSelect(TListBoxFormControlObj& control);

    // Tables.
    struct OpenTable;
    void BuildTable();
    void buildTablePart(OpenTable& table);
    void buildCell(OpenTable& table);
    void buildCaption(OpenTable& table);
    void startRow(OpenTable& table);
    void buildScoped(const OpenTable& table, StyleCount styles, bool isHeader);
    void buildInto(TCell& cell);
    void closeCell(OpenTable& table);

    TSectionList& m_document;
    PageInfo& m_info;
    Tokenizer m_tokens;
    HtmlSymbol m_symbol = HtmlSymbol::Eof;
    bool m_endedInComment = false;

    /// Null between the cells of a table.
    TCell* CurrentCell;
    /// Joins `CurrentCell` when it is closed.
    std::unique_ptr<TSection> CurrentSection;
    int m_sectionCount = 0;

    FontStack m_fonts;
    StyleCount m_styles;
    /// The cell being filled is a header cell, whose text is bold.
    bool m_inHeaderCell = false;
    Script ScriptMode = Script::Normal;
    QString LinkText;
    Justify Justification = Justify::Left;
    bool InPreformatted = false;
    /// Text between the rows of a table is being built; its blocks go to the document's store.
    bool m_outsideCells = false;

    /// The lists and tables that are open: those being built, and those beyond `maxNesting`.
    int m_lists = 0;
    int m_tables = 0;
    int m_flattenedLists = 0;
    int m_flattenedTables = 0;
};

} // namespace engine
