#include "engine/builder/document_builder.h"
#include "engine/model/spacing.h"
#include "platform/text.h"

namespace engine {
namespace {

using enum HtmlSymbol;

struct StyleTag {
    HtmlSymbol start;
    HtmlSymbol end;
    bool FontStyle::*style;
};

constexpr StyleTag styleTags[] = {
    {B, BEnd, &FontStyle::bold},         {Strong, StrongEnd, &FontStyle::bold},
    {I, IEnd, &FontStyle::italic},       {Em, EmEnd, &FontStyle::italic},
    {Cite, CiteEnd, &FontStyle::italic}, {Var, VarEnd, &FontStyle::italic},
    {U, UEnd, &FontStyle::underline}};

} // namespace

/// A run of paragraph tags makes one space.
void DocumentBuilder::buildParagraph(int level)
{
    addBlock(std::make_unique<TParagraphSpace>());
    createSection(level, m_symbol == P ? alignAttribute().value_or(Justification) : Justification);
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
        endHeading();
        break;
    case Center:
    case CenterEnd:
        Justification = m_symbol == Center ? Justify::Centre : Justify::Left;
        createSection(level, Justification);
        break;
    case Address:
        m_fonts.pushItalic();
        createSection(level, Justification);
        break;
    case AddressEnd:
        closeSection();
        m_fonts.pop();
        break;
    default:
        return false;
    }
    return true;
}

void DocumentBuilder::applyLineBreak(int level)
{
    createSection(level, CurrentSection ? CurrentSection->CloseBlock() : Justification);
    CurrentSection->SetClearMode(attributes());
}

void DocumentBuilder::startHeading(int level)
{
    if (m_fonts.isFull())
        return;
    m_fonts.pushHeadingFont(m_tokens.TokenHeadingLevel());
    addBlock(std::make_unique<THeadingSpace>(m_tokens.TokenHeadingLevel()));
    createSection(level, alignAttribute().value_or(Justification));
}

void DocumentBuilder::endHeading()
{
    if (m_fonts.isAtBase())
        return;
    addBlock(std::make_unique<THeadingSpace>(m_tokens.TokenHeadingLevel()));
    m_fonts.pop();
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
    case SubEnd:
    case SupEnd:
        ScriptMode = Script::Normal;
        break;
    case Tt:
    case Code:
    case Kbd:
    case Samp:
        m_fonts.pushFixedPitch();
        break;
    case Big:
    case Small:
        if (!m_fonts.ApplyBigSmall(m_symbol == Big))
            return true;
        break;
    case TtEnd:
    case CodeEnd:
    case KbdEnd:
    case SampEnd:
    case BigEnd:
    case SmallEnd:
        m_fonts.pop();
        break;
    default:
        return false;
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
    case FontEnd:
        m_fonts.pop();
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
    StyleOverlay.*tag->style = m_symbol == tag->start;
    changeFont();
    return true;
}

void DocumentBuilder::startAnchor(int level)
{
    for (const TAttribute& attribute : attributes()) {
        if (attribute.Kind == Name) {
            const int number = section(level).Number;
            const QString name = platform::ansiUpper(attribute.decodedText());
            if (!m_info.AnchorList.contains(name))
                m_info.AnchorList.insert(name, number);
        } else if (attribute.Kind == Href) {
            LinkText = attribute.decodedText();
            m_fonts.pushLink(m_document.Defaults.HotSpotColor);
            if (CurrentSection)
                CurrentSection->ChangeLink(format(), ScriptMode);
        }
    }
}

void DocumentBuilder::endAnchor()
{
    if (!LinkText.isEmpty()) {
        LinkText.clear();
        m_fonts.pop();
    }
    if (CurrentSection)
        CurrentSection->ChangeLink(format(), ScriptMode);
}

void DocumentBuilder::BuildPreformatted()
{
    constexpr std::size_t flushLength = 200;
    std::string text;
    const auto flush = [&] {
        CurrentSection->AppendText(text);
        text.clear();
    };

    m_fonts.pushFixedPitch();
    open(std::make_unique<TPreFormated>(format()));
    InPreformatted = true;
    while (m_tokens.Ch() != Tokenizer::endOfInput && m_symbol != PreEnd) {
        const char character = m_tokens.Ch();
        if (character == '<' || character == '\r' || text.size() > flushLength)
            flush();
        if (character == '<') {
            next();
            applyPreformattedTag();
        } else if (character == '&') {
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
    m_fonts.pop();
    next();
}

void DocumentBuilder::applyPreformattedTag()
{
    if (m_symbol != P && m_symbol != Br) {
        applyInlineTag(0);
        return;
    }
    open(std::make_unique<TPreFormated>(format()));
    if (m_tokens.Ch() == '\r')
        m_tokens.ReadCharSkipComments();
}

} // namespace engine
