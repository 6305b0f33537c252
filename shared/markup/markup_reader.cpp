#include "shared/markup/markup_reader.h"

#include "shared/markup/character_references.h"

#include <algorithm>

namespace shared {
namespace {

constexpr bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

constexpr bool isHexDigit(char character)
{
    return isDigit(character) || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

constexpr bool isWhite(char character)
{
    return character == ' ' || character == '\r';
}

constexpr bool endsTag(char character)
{
    return character == '>' || character == MarkupReader::endOfInput;
}

/// What a stray ">" and the control characters other than line ends are not.
constexpr bool readsAsText(char character)
{
    return character != '>' && (static_cast<unsigned char>(character) >= ' ' || character == '\r' ||
                                character == '\n' || character == '\t');
}

void appendToValue(std::string& value, char character)
{
    if (value.size() < MarkupReader::maxValueLength)
        value += character;
}

} // namespace

MarkupReader::MarkupReader(std::string_view page)
    : m_next(page.data()), m_end(page.data() + std::min(page.find(endOfInput), page.size()))
{
    ReadCharSkipComments();
}

void MarkupReader::normalizeControl()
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

void MarkupReader::skipComments()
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
void MarkupReader::skipDashComment()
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

void MarkupReader::skipRestOfTag()
{
    while (!endsTag(m_ch))
        ReadCharSkipComments();
    ReadCharSkipComments();
}

bool MarkupReader::skipToTag()
{
    bool text = false;
    while (m_ch != endOfInput && !atTag()) {
        // Only a "<" can start a comment or a tag, so the characters before the next one need no
        // reading.
        const char* bracket = std::find(m_next, m_end, '<');
        text = text || readsAsText(m_ch) || std::any_of(m_next, bracket, readsAsText);
        m_next = bracket;
        ReadCharSkipComments();
    }
    return text;
}

std::size_t MarkupReader::scanTextAreaTag(std::span<char> text)
{
    std::size_t length = 0;
    for (; length < text.size() && !isWhite(m_ch) && !endsTag(m_ch); ReadCharSkipComments())
        text[length++] = m_ch;
    return length;
}

bool MarkupReader::isTextAreaEnd(std::string_view tag)
{
    constexpr std::string_view end = "</TEXTAREA";
    return std::ranges::equal(tag, end, {}, upperCase);
}

void MarkupReader::skipTextArea()
{
    constexpr std::size_t longestTag = 150;
    while (m_ch != endOfInput) {
        if (m_ch != '<') {
            m_next = std::find(m_next, m_end, '<');
            ReadCharSkipComments();
            continue;
        }
        std::array<char, longestTag> tag{};
        if (isTextAreaEnd({tag.data(), scanTextAreaTag(tag)})) {
            skipRestOfTag();
            return;
        }
    }
}

/// Collects the reference as text, which its character replaces once it proves to be one.
ReferenceText MarkupReader::scanReference()
{
    ReferenceText read;
    const auto take = [this, &read] {
        read.characters[read.length++] = m_ch;
        ReadCharSkipComments();
    };
    take();
    const bool isNumeric = m_ch == '#';
    if (isNumeric)
        take();

    const std::size_t start = read.length;
    const std::size_t limit = start + (isNumeric ? maxReferenceDigits : maxEntityLetters);
    while (read.length <= limit && (isNumeric ? isDigit(m_ch) : isLetter(m_ch)))
        take();
    if (read.length > limit || m_ch != ';')
        return read;

    const std::string_view name = read.text().substr(start);
    take();
    if (const std::optional<char> character = findReference(name, isNumeric)) {
        read.characters[0] = *character;
        read.length = 1;
    }
    return read;
}

void MarkupReader::scanAttribute(ScannedAttribute& attribute)
{
    constexpr std::size_t maxNameLength = 150;
    std::array<char, maxNameLength> name;
    attribute.name.assign(name.data(), scanName(name));

    SkipWhite();
    if (m_ch != '=')
        return;
    ReadCharSkipComments();
    SkipWhite();
    scanValue(attribute);
}

void MarkupReader::scanValue(ScannedAttribute& attribute)
{
    if (m_ch == '"' || m_ch == '\'') {
        attribute.form = ValueForm::quoted;
        scanQuotedValue(attribute.text);
    } else if (m_ch == '+' || m_ch == '-' || isDigit(m_ch)) {
        attribute.form = ValueForm::number;
        scanNumberValue(attribute.text);
    } else {
        attribute.form = ValueForm::word;
        scanWordValue(attribute.text);
    }
}

/// A reference stands for its character here as in the text, so that a value can hold the quote
/// and the brackets. The first ">" ends the value and its tag even so.
void MarkupReader::scanQuotedValue(std::string& text)
{
    const char quote = m_ch;
    ReadCharSkipComments();
    while (m_ch != quote && !endsTag(m_ch) && text.size() < maxValueLength) {
        if (m_ch == '&') {
            const ReferenceText reference = scanReference();
            for (const char character : reference.text())
                appendToValue(text, character);
            continue;
        }
        if (m_ch != '\r')
            text += m_ch;
        ReadCharSkipComments();
    }
    if (m_ch == quote)
        ReadCharSkipComments();
}

/// Takes hexadecimal digits too, because an unquoted colour may start with a decimal one.
void MarkupReader::scanNumberValue(std::string& text)
{
    do {
        appendToValue(text, upperCase(m_ch));
        ReadCharSkipComments();
    } while (isHexDigit(m_ch));
    SkipWhite();
    if (m_ch == '%')
        ReadCharSkipComments();
}

void MarkupReader::scanWordValue(std::string& text)
{
    for (; !isWhite(m_ch) && !endsTag(m_ch); ReadCharSkipComments())
        appendToValue(text, m_ch);
}

} // namespace shared
