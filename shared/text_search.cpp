#include "shared/text_search.h"

#include "platform/text.h"

#include <algorithm>
#include <numeric>

namespace shared {
namespace {

using Byte = unsigned char;
using CharacterMap = std::array<Byte, 256>;

/// How many positions the forward scan rules out at a time.
constexpr qsizetype blockSize = 32;

CharacterMap characterMap(bool matchCase)
{
    if (!matchCase)
        return platform::upperCaseMap();
    CharacterMap identity{};
    std::iota(identity.begin(), identity.end(), 0);
    return identity;
}

/// Passes every spelling of one character, and few other bytes, without a table look-up.
class CharacterFilter {
public:
    CharacterFilter(Byte character, const CharacterMap& map)
    {
        for (int byte = 0; byte < 256; ++byte) {
            if (map[byte] == map[character])
                m_ignoredBits |= byte ^ character;
        }
        m_pattern = character | m_ignoredBits;
    }

    Byte passes(Byte byte) const { return static_cast<Byte>(byte | m_ignoredBits) == m_pattern; }

private:
    Byte m_ignoredBits = 0;
    Byte m_pattern = 0;
};

bool canBeginWord(QByteArrayView buffer, qsizetype position, const WordSeparators& separators)
{
    return position == 0 || separators[static_cast<Byte>(buffer[position - 1])];
}

class Search {
public:
    Search(QByteArrayView buffer, QByteArrayView text, SearchOptions options,
           const WordSeparators& separators)
        : m_buffer(buffer), m_text(text), m_wholeWord(options.wholeWord), m_separators(separators),
          m_map(characterMap(options.matchCase))
    {
    }

    std::optional<qsizetype> forwards(qsizetype position) const
    {
        const CharacterFilter first(m_text.front(), m_map);
        const CharacterFilter last(m_text.back(), m_map);
        const qsizetype end = m_buffer.size() - m_text.size() + 1;
        for (; position < end; position += blockSize) {
            const qsizetype blockEnd = std::min(position + blockSize, end);
            if (blockEnd < end && !blockMayMatch(position, first, last))
                continue;
            if (const auto match = scan(position, blockEnd, 1))
                return match;
        }
        return std::nullopt;
    }

    /// Tries the positions from `position` up to, but without, `end`.
    std::optional<qsizetype> scan(qsizetype position, qsizetype end, int direction) const
    {
        while ((end - position) * direction > 0) {
            if (matchesAt(position))
                return position;
            if (!m_wholeWord)
                position += direction;
            else if (!NextWordBoundary(m_buffer, position, direction, m_separators))
                break;
        }
        return std::nullopt;
    }

private:
    /// Free of branches and of fixed length, so that it compiles to vector instructions.
    bool blockMayMatch(qsizetype position, CharacterFilter first, CharacterFilter last) const
    {
        const char* starts = m_buffer.data() + position;
        const char* ends = starts + m_text.size() - 1;
        Byte found = 0;
        for (qsizetype i = 0; i < blockSize; ++i)
            found |= first.passes(starts[i]) & last.passes(ends[i]);
        return found != 0;
    }

    bool matchesAt(qsizetype position) const
    {
        const auto same = [this](Byte left, Byte right) { return m_map[left] == m_map[right]; };
        return std::equal(m_text.begin(), m_text.end(), m_buffer.begin() + position, same) &&
               (!m_wholeWord || standsAlone(position));
    }

    bool standsAlone(qsizetype position) const
    {
        const qsizetype end = position + m_text.size();
        return canBeginWord(m_buffer, position, m_separators) &&
               (end == m_buffer.size() || m_separators[static_cast<Byte>(m_buffer[end])]);
    }

    QByteArrayView m_buffer;
    QByteArrayView m_text;
    bool m_wholeWord;
    const WordSeparators& m_separators;
    CharacterMap m_map;
};

} // namespace

bool NextWordBoundary(QByteArrayView buffer, qsizetype& position, int direction,
                      const WordSeparators& separators)
{
    for (position += direction; position >= 0 && position < buffer.size(); position += direction) {
        if (canBeginWord(buffer, position, separators))
            return true;
    }
    return false;
}

std::optional<qsizetype> SearchTextBuffer(QByteArrayView buffer, qsizetype selectionStart,
                                          qsizetype selectionLength, QByteArrayView text,
                                          SearchOptions options, const WordSeparators& separators)
{
    const qsizetype start =
        options.down ? selectionStart + selectionLength : selectionStart - text.size();
    if (text.isEmpty() || start < 0 || start + text.size() > buffer.size())
        return std::nullopt;
    const Search search(buffer, text, options, separators);
    return options.down ? search.forwards(start) : search.scan(start, -1, -1);
}

} // namespace shared
