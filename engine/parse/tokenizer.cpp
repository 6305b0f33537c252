/*
 * Cuts a page into tokens, one a call, with the current character `m_ch` deciding which scan runs.
 * Each call empties the token's text first and goes on from where the last one left `m_ch`. Text,
 * references and single characters are collected in the fixed buffer `m_text`, while an ordinary
 * tag borrows it for its name and yields a symbol, a heading level and attributes. The content of
 * a TEXTAREA has its own entry point, which does not merge blanks.
 */
#include "engine/parse/tokenizer.h"

#include "engine/parse/values.h"
#include "engine/parse/vocabulary.h"

#include <algorithm>

namespace engine {
namespace {

// Longer text comes as several tokens: 250 plain letters give 100, 100 and 50.
constexpr std::size_t maxTextLength = 100;

constexpr bool isWhite(char character)
{
    return character == ' ' || character == '\r';
}

constexpr std::array<bool, 256> plainCharacters = [] {
    std::array<bool, 256> plain{};
    for (int code = ' ' + 1; code < 256; ++code)
        plain[code] = code != '&' && code != '<' && code != '>';
    return plain;
}();

/// Whether the character goes into running text just as it is.
bool isPlain(char character)
{
    // Where `char` is signed, a byte from 128 up would index below the table without the cast.
    return plainCharacters[static_cast<unsigned char>(character)];
}

} // namespace

bool Tokenizer::reachedEnd()
{
    if (m_ch != endOfInput)
        return false;
    // Set before the throw, so that the current symbol is `Eof` even then.
    m_symbol = HtmlSymbol::Eof;
    if (endedInComment())
        throw EParseError();
    return true;
}

void Tokenizer::take()
{
    m_text[m_textLength++] = m_ch;
    ReadCharSkipComments();
}

void Tokenizer::NextToken()
{
    m_textLength = 0;
    if (reachedEnd())
        return;
    if (atTag()) {
        scanTag();
    } else if (m_ch == '&') {
        m_symbol = HtmlSymbol::TextToken;
        scanReference();
    } else if (isPlain(m_ch) || isWhite(m_ch) || m_ch == '<') {
        m_symbol = HtmlSymbol::TextToken;
        scanText();
    } else {
        // What remains is ">" and the control characters below the blank, apart from "\r".
        m_symbol = HtmlSymbol::SingleChar;
        take();
    }
}

void Tokenizer::NextTextAreaToken()
{
    m_textLength = 0;
    if (reachedEnd())
        return;
    if (m_ch == '\r') {
        m_symbol = HtmlSymbol::EndOfLine;
        ReadCharSkipComments();
    } else if (m_ch == '<') {
        m_textLength = scanTextAreaTag(m_text);
        m_symbol = isTextAreaEnd(TokenText()) ? HtmlSymbol::TextAreaEnd : HtmlSymbol::UnknownTag;
    } else {
        m_symbol = HtmlSymbol::TextToken;
        while (m_textLength < maxTextLength && m_ch != '\r' && m_ch != '<' && m_ch != endOfInput)
            take();
    }
}

void Tokenizer::scanTag()
{
    // The name is held in the token's buffer, which a tag has no other use for.
    const auto [isEndTag, nameLength] = scanTagStart(m_text);
    const TagSymbols tag = findTag({m_text.data(), nameLength});
    m_symbol = isEndTag ? tag.end : tag.start;

    SkipWhite();
    m_headingLevel = 0;
    // Testing `tag.start` gives an end tag its level too.
    if (tag.start == HtmlSymbol::H && m_ch >= '1' && m_ch <= '6') {
        m_headingLevel = m_ch - '0';
        ReadCharSkipComments();
    }

    // The first ">" ends a tag even inside quotes, so unwanted attributes need no scan.
    if (tag.carriesAttributes && !isEndTag) {
        m_attributes.ClearAndFree();
        while (atAttribute())
            m_attributes.add(scanAttribute());
    }
    skipRestOfTag();
}

TAttribute Tokenizer::scanAttribute()
{
    shared::ScannedAttribute scanned;
    MarkupReader::scanAttribute(scanned);
    TAttribute attribute;
    attribute.Kind = findAttributeKind(scanned.name);
    // A bare BORDER keeps the 1, while `BORDER=0` replaces it with 0 below.
    attribute.Number = attribute.Kind == HtmlSymbol::Border ? 1 : 0;
    std::string_view digits = scanned.text;
    if (scanned.form == shared::ValueForm::quoted && digits.ends_with('%'))
        digits.remove_suffix(1);
    if (scanned.form == shared::ValueForm::quoted || scanned.form == shared::ValueForm::number)
        attribute.Number = wholeNumber(digits);
    // Moved only now, because `digits` is a view of this string.
    attribute.Text = std::move(scanned.text);
    return attribute;
}

void Tokenizer::scanReference()
{
    const shared::ReferenceText read = MarkupReader::scanReference();
    std::ranges::copy(read.text(), m_text.begin());
    m_textLength = read.length;
}

void Tokenizer::scanText()
{
    // Local copies stay in registers; stores of `char` would make the members be read again.
    char* out = m_text.data();
    const char* const outEnd = out + maxTextLength;
    const char* const end = m_end;
    while (out != outEnd) {
        // The whole run that `SkipWhite` passes over becomes one blank.
        if (isWhite(m_ch)) {
            *out++ = ' ';
            SkipWhite();
            continue;
        }
        if (!isPlain(m_ch) && (m_ch != '<' || atTag()))
            break;
        *out++ = m_ch;
        // The inner loop copies ahead of the reader. It stops at markup, at a line end and at a
        // double blank, and leaves the last byte of the input, so that the reader handles these
        // itself.
        const char* next = m_next;
        // A blank between two plain characters needs no attention, and most blanks are such.
        while (out != outEnd && end - next > 1 &&
               (isPlain(next[0]) || (next[0] == ' ' && isPlain(next[1]))))
            *out++ = *next++;
        // The position must be handed back before the read, or the copied characters would be
        // delivered twice.
        m_next = next;
        ReadCharSkipComments();
    }
    m_textLength = out - m_text.data();
}

} // namespace engine
