/*
 * Applies the tags that shape running text: paragraphs, headings, line breaks, fonts, styles,
 * anchors and preformatted text. The apply functions return whether they knew the current symbol,
 * so that a caller can try one group after another. They work on shared state, namely the font
 * stack, the style counts, Justification, ScriptMode, LinkText and CurrentSection. Font and style
 * changes end in changeFont, whereas anchors hand the new format to the open section themselves.
 */
#include "engine/builder/document_builder.h"
#include "engine/model/spacing.h"
#include "platform/text.h"

namespace engine {
namespace {

using enum HtmlSymbol;

struct StyleTag {
    HtmlSymbol start;
    HtmlSymbol end;
    int StyleCount::*count;
};

// Tags of the same look share a counter, so their nesting need not match: in "<b><strong>x</b>y"
// the count goes from 2 to 1 and y is still bold.
constexpr StyleTag styleTags[] = {
    {B, BEnd, &StyleCount::bold},         {Strong, StrongEnd, &StyleCount::bold},
    {I, IEnd, &StyleCount::italic},       {Em, EmEnd, &StyleCount::italic},
    {Cite, CiteEnd, &StyleCount::italic}, {Var, VarEnd, &StyleCount::italic},
    {U, UEnd, &StyleCount::underline}};

/// The element that an end tag of the fonts ends.
constexpr std::pair<HtmlSymbol, HtmlSymbol> fontEnds[] = {
    {TtEnd, Tt},   {CodeEnd, Code},   {KbdEnd, Kbd},  {SampEnd, Samp},
    {BigEnd, Big}, {SmallEnd, Small}, {FontEnd, Font}};

} // namespace

/// A run of paragraph tags makes one space.
void DocumentBuilder::buildParagraph(int level)
{
    startBlock(std::make_unique<TParagraphSpace>(), level,
               m_symbol == P ? alignAttribute().value_or(Justification) : Justification);
    // The first round passes the tag that led here. Skipping white space before each token keeps
    // blanks between the tags from ending the run, so "<p> </p> <p>" makes one space, aligned as
    // the first tag says.
    do {
        m_tokens.SkipWhite();
        next();
    } while (m_symbol == P || m_symbol == PEnd);
}

bool DocumentBuilder::applyBlockTag(int level)
{
    switch (m_symbol) {
    case Br:
        applyLineBreak(level);
        break;
    case Hr:
        addBlock(std::make_unique<THorzLine>());
        break;
    case H:
        startHeading(level);
        break;
    case HEnd:
        endHeading(m_tokens.TokenHeadingLevel());
        break;
    case Center:
    case CenterEnd:
        // The end tag sets left alignment; it does not bring back what was in force before the
        // start tag.
        Justification = m_symbol == Center ? Justify::Centre : Justify::Left;
        startBlock(nullptr, level, Justification);
        break;
    case Address:
        m_fonts.pushItalic(Address);
        startBlock(nullptr, level, Justification);
        break;
    case AddressEnd:
        closeSection();
        m_fonts.close(Address);
        break;
    default:
        return false;
    }
    return true;
}

void DocumentBuilder::applyLineBreak(int level)
{
    // The new section takes over the alignment that CloseBlock returns for the one being ended;
    // Justification serves when none is open.
    createSection(level, CurrentSection ? CurrentSection->CloseBlock() : Justification);
    CurrentSection->SetClearMode(attributes());
}

/// Headings do not nest: one ends the heading that is open.
void DocumentBuilder::startHeading(int level)
{
    endHeading();
    // With a full font stack the heading tag has no effect beyond ending the previous heading:
    // neither font nor space is added.
    if (m_fonts.isFull())
        return;
    m_fonts.pushHeadingFont(m_tokens.TokenHeadingLevel());
    startBlock(std::make_unique<THeadingSpace>(m_tokens.TokenHeadingLevel()), level,
               alignAttribute().value_or(Justification));
}

// Returns false and adds no space when no heading is open, which makes stray end tags harmless and
// lets callers loop until all are closed. The space follows the level in the end tag if there is
// one: a level 2 heading closed by a level 3 tag gets the space of level 3.
bool DocumentBuilder::endHeading(std::optional<int> writtenLevel)
{
    const std::optional<int> open = m_fonts.openHeading();
    if (!open)
        return false;
    addBlock(std::make_unique<THeadingSpace>(writtenLevel.value_or(*open)));
    m_fonts.close(H);
    return true;
}

bool DocumentBuilder::applyFontTag()
{
    switch (m_symbol) {
    case Sub:
        ScriptMode = Script::Subscript;
        break;
    case Sup:
        ScriptMode = Script::Superscript;
        break;
    // There is one mode and no nesting, so either end tag returns to normal text.
    case SubEnd:
    case SupEnd:
        ScriptMode = Script::Normal;
        break;
    case Tt:
    case Code:
    case Kbd:
    case Samp:
        m_fonts.pushFixedPitch(m_symbol);
        break;
    case Big:
    case Small:
        // When the font stack reports no change the tag still counts as handled, but the font is
        // left alone.
        if (!m_fonts.ApplyBigSmall(m_symbol == Big))
            return true;
        break;
    default:
        const auto* end =
            std::ranges::find(fontEnds, m_symbol, &std::pair<HtmlSymbol, HtmlSymbol>::first);
        if (end == std::end(fontEnds))
            return false;
        m_fonts.close(end->second);
    }
    changeFont();
    return true;
}

bool DocumentBuilder::applyInlineTag(int level)
{
    switch (m_symbol) {
    case A:
        startAnchor(level);
        break;
    case AEnd:
        endAnchor();
        break;
    case Font:
    case BaseFont:
        if (m_fonts.ApplyFontTag(attributes(), m_symbol == BaseFont, InPreformatted))
            changeFont();
        break;
    case Img:
        section(level).AddImage(attributes());
        break;
    default:
        return applyStyleTag() || applyFormTag(level);
    }
    return true;
}

bool DocumentBuilder::applyStyleTag()
{
    const auto* tag = std::ranges::find_if(styleTags, [this](const StyleTag& each) {
        return m_symbol == each.start || m_symbol == each.end;
    });
    if (tag == std::end(styleTags))
        return false;
    int& count = m_styles.*tag->count;
    // Stops at zero, so that a surplus end tag does not cancel a later start tag.
    count = m_symbol == tag->start ? count + 1 : std::max(0, count - 1);
    changeFont();
    return true;
}

void DocumentBuilder::startAnchor(int level)
{
    // One tag can carry both a name and a link, so each attribute is handled on its own.
    for (const TAttribute& attribute : attributes()) {
        if (attribute.Kind == Name) {
            const int number = section(level).Number;
            const QString name = platform::ansiUpper(attribute.decodedText());
            // The first anchor of a name wins. Names are stored in upper case, so "Top" and "TOP"
            // are the same anchor.
            if (!m_info.AnchorList.contains(name))
                m_info.AnchorList.insert(name, number);
        } else if (attribute.Kind == Href) {
            // A link ends the one that is open.
            m_fonts.close(A);
            LinkText = attribute.decodedText();
            m_fonts.pushLink(m_document.Defaults.HotSpotColor);
            // format() is taken after the push, so it already describes the link.
            if (CurrentSection)
                CurrentSection->ChangeLink(format(), ScriptMode);
        }
    }
}

void DocumentBuilder::endAnchor()
{
    m_fonts.close(A);
    LinkText.clear();
    if (CurrentSection)
        CurrentSection->ChangeLink(format(), ScriptMode);
}

// Reads character by character instead of by token, because white space and line ends count here.
// Each '\r' opens a new TPreFormated block, and text is gathered in between to be appended in
// larger pieces.
void DocumentBuilder::BuildPreformatted()
{
    constexpr std::size_t flushLength = 200;
    std::string text;
    const auto flush = [&] {
        CurrentSection->AppendText(text);
        text.clear();
    };

    // Pushed before the block is opened, as the block is made from the current format().
    m_fonts.pushFixedPitch(Pre);
    open(std::make_unique<TPreFormated>(format()));
    InPreformatted = true;
    // The end of a cell ends the preformatted text in it.
    while (m_tokens.Ch() != Tokenizer::endOfInput && m_symbol != PreEnd && !isTerminator()) {
        const char character = m_tokens.Ch();
        const bool tag = m_tokens.atTag();
        // Gathered text must go out before a tag or a line end takes effect, or it would land in
        // the wrong format or block. The length is tested before each character, so a piece is
        // flushed once it holds at least 201.
        if (tag || character == '\r' || text.size() > flushLength)
            flush();
        if (tag) {
            next();
            applyPreformattedTag();
        } else if (character == '&') {
            // The tokenizer reads the entity, and its text is appended in place of the '&'.
            next();
            text += m_tokens.TokenText();
        } else {
            if (character == '\r')
                open(std::make_unique<TPreFormated>(format()));
            else
                text += character;
            m_tokens.ReadCharSkipComments();
        }
    }
    flush();
    closeSection();
    InPreformatted = false;
    m_fonts.close(Pre);
    // Steps past the end tag. A terminator stays the current symbol, for the loop outside to see.
    if (!isTerminator())
        next();
}

void DocumentBuilder::applyPreformattedTag()
{
    // Paragraph and break tags start a new line here; the others go to applyInlineTag, and those
    // it does not know are ignored.
    if (m_symbol != P && m_symbol != Br) {
        applyInlineTag(0);
        return;
    }
    open(std::make_unique<TPreFormated>(format()));
    // Swallows a line end right after the tag, so that "<br>" followed by '\r' gives one new line
    // and not two.
    if (m_tokens.Ch() == '\r')
        m_tokens.ReadCharSkipComments();
}

} // namespace engine
