#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Reading the bytes of a page as the engine reads them, for the engine itself and for those who
// must find in a page what the engine will find there.
namespace shared {

/// How a value was written, which decides how it reads as a number.
enum class ValueForm { none, quoted, number, word };

struct ScannedAttribute {
    /// In upper case; letters only.
    std::string name{};
    ValueForm form = ValueForm::none;
    /// In Windows-1252. A reference in a quoted value stands for its character.
    std::string text{};
};

/// What "&" and the characters after it read as: the reference's character, or the characters
/// that were read when they make none.
struct ReferenceText {
    std::array<char, 8> characters{};
    std::size_t length = 0;

    std::string_view text() const { return {characters.data(), length}; }
};

/// Lists and tables nested deeper than this are flattened: their tags are passed over, and what
/// they hold stands in the text around them.
inline constexpr int maxNesting = 120;

/// The start of a tag: whether it is an end tag, and how many letters of its name were kept.
struct TagStart {
    bool isEnd = false;
    std::size_t nameLength = 0;
};

/// Reads a page a character at a time. Comments vanish wherever they stand, every kind of line end
/// reads as one carriage return, a tab as a blank, and the byte 26 ends the page.
class MarkupReader {
public:
    /// What `Ch` gives at the end.
    static constexpr char endOfInput = 26;
    /// A value reads no further; the rest of a longer one reads as more attributes.
    static constexpr std::size_t maxValueLength = 255;

    /// Stands on the first character. `page` must outlive the reader.
    explicit MarkupReader(std::string_view page);

    /// The first character that has not been taken yet.
    char Ch() const { return m_ch; }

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

    /// Whether `Ch` starts a tag. A "<" before anything but a letter or "/" is text, as in
    /// "a < b".
    bool atTag() const
    {
        return m_ch == '<' && m_next != m_end && (*m_next == '/' || isLetter(*m_next));
    }

    /// Moves to the next tag, where `Ch` is its "<", or to the end, passing over what the
    /// tokenizer reads as text. Gives whether any of that reads as text, not only as stray ">"
    /// and control characters.
    bool skipToTag();

    /// Reads the "<" that `atTag` found, the "/" of an end tag and the name, in upper case into
    /// `name` as far as it fits.
    TagStart scanTagStart(std::span<char> name)
    {
        ReadCharSkipComments();
        const bool isEnd = m_ch == '/';
        if (isEnd)
            ReadCharSkipComments();
        return {isEnd, scanName(name)};
    }

    /// In the content of a TEXTAREA, where only its end tag is markup: reads from the current "<"
    /// up to a blank, a line end or ">", into `text` as far as it fits; gives the length.
    std::size_t scanTextAreaTag(std::span<char> text);
    static bool isTextAreaEnd(std::string_view tag);
    /// Moves behind the end tag of the TEXTAREA whose content starts here, or to the end.
    void skipTextArea();

    /// Whether the page has ended inside a comment.
    bool endedInComment() const { return m_inOpenComment; }

    /// Reads the letters A to Z into `name` in upper case, dropping those that do not fit; gives
    /// the number kept.
    std::size_t scanName(std::span<char> name)
    {
        std::size_t length = 0;
        for (; isLetter(m_ch); ReadCharSkipComments()) {
            if (length < name.size())
                name[length++] = upperCase(m_ch);
        }
        return length;
    }

    /// Reads what starts with the current "&".
    ReferenceText scanReference();

    /// Moves over blanks to the name of a tag's next attribute; false when none starts there.
    bool atAttribute()
    {
        SkipWhite();
        return isLetter(m_ch);
    }
    /// Reads the attribute whose name starts at the current character.
    void scanAttribute(ScannedAttribute& attribute);

    /// Reads the value that starts at the current character, the "=" and the blanks before it
    /// taken: quoted, a number, or a word.
    void scanValue(ScannedAttribute& attribute);

protected:
    /// The letters a to z and A to Z only.
    static constexpr bool isLetter(char character)
    {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    }
    static constexpr char upperCase(char character)
    {
        return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                    : character;
    }

    void ReadChar()
    {
        m_ch = m_next == m_end ? endOfInput : *m_next++;
        if (static_cast<unsigned char>(m_ch) <= '\r')
            normalizeControl();
    }

    const char* m_next;
    const char* m_end;
    char m_ch = endOfInput;

private:
    void normalizeControl();
    void skipComments();
    void skipDashComment();

    void scanQuotedValue(std::string& text);
    void scanNumberValue(std::string& text);
    void scanWordValue(std::string& text);

    bool m_inOpenComment = false;
};

} // namespace shared
