#pragma once

#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace shared {

/// For each byte value, whether it separates words.
using WordSeparators = std::array<bool, 256>;

/// Every byte but the ASCII digits and letters and those of `furtherLetters`.
constexpr WordSeparators wordSeparatorsExcept(std::string_view furtherLetters)
{
    WordSeparators separators{};
    for (int byte = 0; byte < 256; ++byte) {
        separators[byte] = !(byte >= '0' && byte <= '9') && !(byte >= 'A' && byte <= 'Z') &&
                           !(byte >= 'a' && byte <= 'z');
    }
    for (const char letter : furtherLetters)
        separators[static_cast<unsigned char>(letter)] = false;
    return separators;
}

inline constexpr WordSeparators SearchWordSeparators = wordSeparatorsExcept({});

struct SearchOptions {
    bool down = true;
    bool matchCase = false;
    /// A match needs a separator or the buffer's end on both sides.
    bool wholeWord = false;
};

/// Moves `position` in `direction` (1 or -1) to the next place where a word can begin: the start
/// of the buffer or behind a separator. False when it runs off the buffer.
bool NextWordBoundary(QByteArrayView buffer, qsizetype& position, int direction,
                      const WordSeparators& separators = SearchWordSeparators);

/// A forward search for one text, which can go over a buffer a part at a time as the buffer fills.
class ForwardSearch {
public:
    ForwardSearch(QByteArrayView text, SearchOptions options,
                  const WordSeparators& separators = SearchWordSeparators);

    /// The first match that starts from `from` up to, but without, `to`. A match that must stand
    /// alone may end where the buffer ends, so a buffer that is still filling must hold the byte
    /// after such a match too.
    std::optional<qsizetype> find(QByteArrayView buffer, qsizetype from, qsizetype to) const;

    /// The byte at `offset` in a match is `pattern` once the `ignored` bits are set.
    struct ByteFilter {
        qsizetype offset = 0;
        unsigned char ignored = 0;
        unsigned char pattern = 0;
    };

private:
    bool matchesAt(QByteArrayView buffer, qsizetype position) const;

    QByteArrayView m_text;
    bool m_wholeWord;
    const WordSeparators& m_separators;
    std::array<unsigned char, 256> m_map;
    /// For the first, the second and the last byte, which rule out most places at a glance.
    std::array<ByteFilter, 3> m_filters{};
};

/// The position of the nearest `text` that lies wholly after the selection, or wholly before it
/// when searching up. Both are Windows-1252. An empty text is never found.
std::optional<qsizetype> SearchTextBuffer(QByteArrayView buffer, qsizetype selectionStart,
                                          qsizetype selectionLength, QByteArrayView text,
                                          SearchOptions options,
                                          const WordSeparators& separators = SearchWordSeparators);

} // namespace shared
