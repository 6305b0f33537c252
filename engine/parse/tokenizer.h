#pragma once

#include "engine/parse/attributes.h"
#include "platform/errors.h"

#include <array>
#include <string_view>

namespace engine {

/// The page ends inside a comment.
class EParseError : public platform::Error {
public:
    EParseError() : Error(QStringLiteral("Open Comment at End of HTML File")) {}
};

/// Cuts the bytes of a page into tokens, one a call. Comments vanish wherever they stand, every
/// kind of line end reads as one carriage return, and a tab as a blank.
///
/// An open comment ends the input like any other end, so that the text before it is delivered;
/// the call that would then give `Eof` throws `EParseError` instead.
class Tokenizer {
public:
    /// What `Ch` gives at the end. This byte ends a page wherever it stands.
    static constexpr char endOfInput = 26;

    /// Stands on the first character, before the first token. `page` must outlive the tokenizer.
    explicit Tokenizer(std::string_view page);

    void NextToken();
    /// For the content of a TEXTAREA, where markup is text and blanks and line ends count.
    void NextTextAreaToken();

    HtmlSymbol CurrentSymbol() const { return m_symbol; }
    /// Valid until the next token; empty after a tag.
    std::string_view TokenText() const { return {m_text.data(), m_textLength}; }
    /// 1 to 6 after a heading's start or end tag that has such a digit, else 0.
    int TokenHeadingLevel() const { return m_headingLevel; }
    /// Those of the last tag that can carry any; other tags leave the list as it is.
    const TAttributeList& attributes() const { return m_attributes; }

    /// The first character that no token has taken yet.
    char Ch() const { return m_ch; }
    /// Whether `Ch` starts a tag. A "<" before anything but a letter or "/" is text, as in
    /// "a < b".
    bool atTag() const
    {
        return m_ch == '<' && m_next != m_end && (*m_next == '/' || isAsciiLetter(*m_next));
    }

    void ReadCharSkipComments()
    {
        ReadChar();
        if (m_ch == '<')
            skipComments();
    }

    void SkipWhite()
    {
        while (m_ch == ' ' || m_ch == '\r')
            ReadCharSkipComments();
    }

    /// Moves behind the next ">", or to the end.
    void skipRestOfTag();

private:
    static constexpr std::size_t maxTokenLength = 150;

    static constexpr bool isAsciiLetter(char character)
    {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    }

    void ReadChar()
    {
        m_ch = m_next == m_end ? endOfInput : *m_next++;
        if (static_cast<unsigned char>(m_ch) <= '\r')
            normalizeControl();
    }

    void normalizeControl();
    void skipComments();
    void skipDashComment();

    bool reachedEnd();
    /// Moves the current character into the token's text.
    void take();

    void scanTag();
    std::string_view scanName();
    bool scanAttribute(TAttribute& attribute);
    void scanQuotedValue(TAttribute& attribute);
    void scanNumberValue(TAttribute& attribute);
    void scanWordValue(TAttribute& attribute);
    void scanReference();
    void scanText();

    const char* m_next;
    const char* m_end;
    char m_ch = endOfInput;
    bool m_inOpenComment = false;

    HtmlSymbol m_symbol = HtmlSymbol::Eof;
    int m_headingLevel = 0;
    std::size_t m_textLength = 0;
    std::array<char, maxTokenLength> m_text{};
    TAttributeList m_attributes;
};

} // namespace engine
