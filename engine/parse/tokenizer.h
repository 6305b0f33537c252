#pragma once

#include "engine/parse/attributes.h"
#include "platform/errors.h"
#include "shared/markup/markup_reader.h"

#include <array>
#include <string_view>

namespace engine {

/// The page ends inside a comment.
class EParseError : public platform::Error {
public:
    EParseError() : Error(QStringLiteral("Open Comment at End of HTML File")) {}
};

/// Cuts the bytes of a page into tokens, one a call, read as `shared::MarkupReader` reads them.
///
/// An open comment ends the input like any other end, so that the text before it is delivered;
/// the call that would then give `Eof` throws `EParseError` instead.
class Tokenizer : private shared::MarkupReader {
public:
    using MarkupReader::endOfInput;

    /// Stands on the first character, before the first token. `page` must outlive the tokenizer.
    explicit Tokenizer(std::string_view page) : MarkupReader(page) {}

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

    using MarkupReader::atTag;
    using MarkupReader::Ch;
    using MarkupReader::ReadCharSkipComments;
    using MarkupReader::skipRestOfTag;
    using MarkupReader::SkipWhite;

private:
    static constexpr std::size_t maxTokenLength = 150;

    bool reachedEnd();
    /// Moves the current character into the token's text.
    void take();

    void scanTag();
    /// The attribute whose name starts here.
    TAttribute scanAttribute();
    void scanReference();
    void scanText();

    HtmlSymbol m_symbol = HtmlSymbol::Eof;
    int m_headingLevel = 0;
    std::size_t m_textLength = 0;
    std::array<char, maxTokenLength> m_text{};
    TAttributeList m_attributes;
};

} // namespace engine
