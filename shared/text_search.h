#pragma once

#include <QByteArrayView>

#include <array>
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

/// The position of the nearest `text` that lies wholly after the selection, or wholly before it
/// when searching up. Both are Windows-1252. An empty text is never found.
std::optional<qsizetype> SearchTextBuffer(QByteArrayView buffer, qsizetype selectionStart,
                                          qsizetype selectionLength, QByteArrayView text,
                                          SearchOptions options,
                                          const WordSeparators& separators = SearchWordSeparators);

} // namespace shared
