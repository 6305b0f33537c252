#include "engine/parse/tokenizer.h"

#include "engine/parse/values.h"
#include "engine/parse/vocabulary.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t maxTextLength = 100;
constexpr std::size_t maxValueLength = 255;

constexpr bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

constexpr bool isLetter(char character)
{
    return upperCase(character) >= 'A' && upperCase(character) <= 'Z';
}

constexpr bool isHexDigit(char character)
{
    return isDigit(character) || (isLetter(character) && upperCase(character) <= 'F');
}

constexpr bool isWhite(char character)
{
    return character == ' ' || character == '\r';
}

constexpr bool endsTag(char character)
{
    return character == '>' || character == Tokenizer::endOfInput;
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
    return plainCharacters[static_cast<unsigned char>(character)];
}

void appendToValue(std::string& value, char character)
{
    if (value.size() < maxValueLength)
        value += character;
}

} // namespace

Tokenizer::Tokenizer(std::string_view page)
    : m_next(page.data()), m_end(page.data() + std::min(page.find(endOfInput), page.size()))
{
    ReadCharSkipComments();
}

void Tokenizer::normalizeControl()
{
    if (m_ch == '\t') {
        m_ch = ' ';
    } else if (m_ch == '\r' || m_ch == '\n') {
        const char partner = m_ch == '\r' ? '\n' : '\r';
        if (m_next != m_end && *m_next == partner)
            ++m_next;
        m_ch = '\r';
    }
}

void Tokenizer::skipComments()
{
    while (m_ch == '<' && m_next != m_end && *m_next == '!') {
        ++m_next;
        ReadChar();
        if (m_ch == '-') {
            ReadChar();
            if (m_ch == '-')
                skipDashComment();
        }
        while (!endsTag(m_ch))
            ReadChar();
        m_inOpenComment = m_ch == endOfInput;
        ReadChar();
    }
}

/// Two dashes and a ">", with blanks between them or not, end the comment, however many dashes
/// come before: a rule of dashes such as "<!------->" is closed.
void Tokenizer::skipDashComment()
{
    int dashes = 0;
    for (ReadChar(); m_ch != endOfInput; ReadChar()) {
        if (m_ch == '>' && dashes >= 2)
            return;
        if (m_ch == '-')
            ++dashes;
        else if (!isWhite(m_ch) || dashes < 2)
            dashes = 0;
    }
}

void Tokenizer::skipRestOfTag()
{
    while (!endsTag(m_ch))
        ReadCharSkipComments();
    ReadCharSkipComments();
}

bool Tokenizer::reachedEnd()
{
    if (m_ch != endOfInput)
        return false;
    m_symbol = HtmlSymbol::Eof;
    if (m_inOpenComment)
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
        while (m_textLength < maxTokenLength && !isWhite(m_ch) && !endsTag(m_ch))
            take();
        m_symbol = equalsIgnoringCase(TokenText(), "</textarea") ? HtmlSymbol::TextAreaEnd
                                                                 : HtmlSymbol::UnknownTag;
    } else {
        m_symbol = HtmlSymbol::TextToken;
        while (m_textLength < maxTextLength && m_ch != '\r' && m_ch != '<' && m_ch != endOfInput)
            take();
    }
}

void Tokenizer::scanTag()
{
    ReadCharSkipComments();
    const bool isEndTag = m_ch == '/';
    if (isEndTag)
        ReadCharSkipComments();
    const TagSymbols tag = findTag(scanName());
    m_symbol = isEndTag ? tag.end : tag.start;

    SkipWhite();
    m_headingLevel = 0;
    if (tag.start == HtmlSymbol::H && m_ch >= '1' && m_ch <= '6') {
        m_headingLevel = m_ch - '0';
        ReadCharSkipComments();
    }

    // The first ">" ends a tag even inside quotes, so unwanted attributes need no scan.
    if (tag.carriesAttributes && !isEndTag) {
        m_attributes.ClearAndFree();
        for (TAttribute attribute; scanAttribute(attribute); attribute = {})
            m_attributes.add(std::move(attribute));
    }
    skipRestOfTag();
}

/// The name is held in the token's buffer, which a tag has no other use for.
std::string_view Tokenizer::scanName()
{
    std::size_t length = 0;
    for (; isLetter(m_ch); ReadCharSkipComments()) {
        if (length < m_text.size())
            m_text[length++] = upperCase(m_ch);
    }
    return {m_text.data(), length};
}

bool Tokenizer::scanAttribute(TAttribute& attribute)
{
    SkipWhite();
    if (!isLetter(m_ch))
        return false;
    attribute.Kind = findAttributeKind(scanName());
    attribute.Number = attribute.Kind == HtmlSymbol::Border ? 1 : 0;

    SkipWhite();
    if (m_ch != '=')
        return true;
    ReadCharSkipComments();
    SkipWhite();
    if (m_ch == '"' || m_ch == '\'')
        scanQuotedValue(attribute);
    else if (m_ch == '+' || m_ch == '-' || isDigit(m_ch))
        scanNumberValue(attribute);
    else
        scanWordValue(attribute);
    return true;
}

void Tokenizer::scanQuotedValue(TAttribute& attribute)
{
    const char quote = m_ch;
    ReadCharSkipComments();
    while (m_ch != quote && !endsTag(m_ch) && attribute.Text.size() < maxValueLength) {
        if (m_ch == '&') {
            // A reference stands for its character here as in the text, so that a value can hold
            // the quote and the brackets. The token's buffer has no other use within a tag.
            scanReference();
            for (const char character : TokenText())
                appendToValue(attribute.Text, character);
            m_textLength = 0;
            continue;
        }
        if (m_ch != '\r')
            attribute.Text += m_ch;
        ReadCharSkipComments();
    }
    if (m_ch == quote)
        ReadCharSkipComments();

    std::string_view digits = attribute.Text;
    if (digits.ends_with('%'))
        digits.remove_suffix(1);
    attribute.Number = wholeNumber(digits);
}

/// Takes hexadecimal digits too, because an unquoted colour may start with a decimal one.
void Tokenizer::scanNumberValue(TAttribute& attribute)
{
    do {
        appendToValue(attribute.Text, upperCase(m_ch));
        ReadCharSkipComments();
    } while (isHexDigit(m_ch));
    SkipWhite();
    if (m_ch == '%')
        ReadCharSkipComments();
    attribute.Number = wholeNumber(attribute.Text);
}

void Tokenizer::scanWordValue(TAttribute& attribute)
{
    for (; !isWhite(m_ch) && !endsTag(m_ch); ReadCharSkipComments())
        appendToValue(attribute.Text, m_ch);
}

/// Collects the reference as text, which its character replaces once it proves to be one.
void Tokenizer::scanReference()
{
    take();
    const bool isNumeric = m_ch == '#';
    if (isNumeric)
        take();

    const std::size_t start = m_textLength;
    const std::size_t limit = start + (isNumeric ? maxReferenceDigits : maxEntityLetters);
    while (m_textLength <= limit && (isNumeric ? isDigit(m_ch) : isLetter(m_ch)))
        take();
    if (m_textLength > limit || m_ch != ';')
        return;

    const std::string_view name = TokenText().substr(start);
    take();
    if (const std::optional<char> character = findReference(name, isNumeric)) {
        m_text[0] = *character;
        m_textLength = 1;
    }
}

void Tokenizer::scanText()
{
    // Local copies stay in registers; stores of `char` would make the members be read again.
    char* out = m_text.data();
    const char* const outEnd = out + maxTextLength;
    const char* const end = m_end;
    while (out != outEnd) {
        if (isWhite(m_ch)) {
            *out++ = ' ';
            SkipWhite();
            continue;
        }
        if (!isPlain(m_ch) && (m_ch != '<' || atTag()))
            break;
        *out++ = m_ch;
        const char* next = m_next;
        // A blank between two plain characters needs no attention, and most blanks are such.
        while (out != outEnd && end - next > 1 &&
               (isPlain(next[0]) || (next[0] == ' ' && isPlain(next[1]))))
            *out++ = *next++;
        m_next = next;
        ReadCharSkipComments();
    }
    m_textLength = out - m_text.data();
}

} // namespace engine
