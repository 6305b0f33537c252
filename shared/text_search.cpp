/*
 * Finds a text in a buffer of bytes, comparing through a 256-entry map so that the same code keeps
 * or ignores case. SearchTextBuffer turns a selection into a start position, then walks down from
 * it place by place or hands over to ForwardSearch. That class derives three byte filters from the
 * text once, rules out blocks of 32 places with them and checks the places left in full with
 * matchesAt. The limit that find puts on `to` keeps the unchecked reads of the block scans and of
 * sameText inside the buffer.
 */
#include "shared/text_search.h"

#include "platform/text.h"
#include "shared/wide_vectors.h"

#include <algorithm>
#include <bit>
#include <numeric>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SCRIBANT_WIDE_VECTORS 1
#endif

namespace shared {
namespace {

using Byte = unsigned char;
using CharacterMap = std::array<Byte, 256>;

using Filters = std::array<ForwardSearch::ByteFilter, 3>;

/// How many places the forward search rules out at a time.
constexpr qsizetype blockSize = 32;

CharacterMap characterMap(bool matchCase)
{
    if (!matchCase)
        return platform::upperCaseMap();
    CharacterMap identity{};
    std::iota(identity.begin(), identity.end(), 0);
    return identity;
}

/// The bits in which the bytes that map to the same as `character` differ from it.
Byte ignoredBits(Byte character, const CharacterMap& map)
{
    Byte ignored = 0;
    for (int byte = 0; byte < 256; ++byte) {
        // One ignored bit makes an exact filter: if 'A' (0x41) shares its value with 'a' (0x61)
        // alone, the bit is 0x20 and no third byte fits. With more bits other bytes can pass, so a
        // filter may let a wrong place through but does not lose a right one.
        if (map[byte] == map[character])
            ignored |= byte ^ character;
    }
    return ignored;
}

bool canBeginWord(QByteArrayView buffer, qsizetype position, const WordSeparators& separators)
{
    // Position 0 is settled first, as no byte lies before it. The cast keeps bytes from 0x80 up
    // from becoming negative indexes where char is signed.
    return position == 0 || separators[static_cast<Byte>(buffer[position - 1])];
}

bool standsAlone(QByteArrayView buffer, qsizetype position, qsizetype length,
                 const WordSeparators& separators)
{
    const qsizetype end = position + length;
    return canBeginWord(buffer, position, separators) &&
           (end == buffer.size() || separators[static_cast<Byte>(buffer[end])]);
}

// The caller must make sure that the text fits behind `position`, as std::equal gets no end for
// the buffer.
bool sameText(QByteArrayView buffer, qsizetype position, QByteArrayView text,
              const CharacterMap& map)
{
    const auto same = [&map](Byte left, Byte right) { return map[left] == map[right]; };
    return std::equal(text.begin(), text.end(), buffer.begin() + position, same);
}

/// Tries the positions from `position` down to 0, those that can begin a word only when the text
/// must stand alone.
std::optional<qsizetype> backwards(QByteArrayView buffer, qsizetype position, QByteArrayView text,
                                   SearchOptions options, const WordSeparators& separators)
{
    const CharacterMap map = characterMap(options.matchCase);
    while (position >= 0) {
        if (sameText(buffer, position, text, map) &&
            (!options.wholeWord || standsAlone(buffer, position, text.size(), separators)))
            return position;
        // Either step lowers `position` by at least one, so the loop ends. The first position may
        // lie inside a word; standsAlone then turns it down.
        if (!options.wholeWord)
            --position;
        else if (!NextWordBoundary(buffer, position, -1, separators))
            break;
    }
    return std::nullopt;
}

/// From `position` on, a block of places at a time, finds the first block before `to` where places
/// pass the filters, and gives its position with bit i of `candidates` set for each place i that
/// passes. Gives a position less than a block before `to` when there is none.
using BlockScan = qsizetype (*)(const char* buffer, qsizetype position, qsizetype to,
                                const Filters& filters, std::uint32_t& candidates);

Byte passes(const char* place, const ForwardSearch::ByteFilter& filter)
{
    return static_cast<Byte>(place[filter.offset] | filter.ignored) == filter.pattern;
}

/// As `scanWide`, for processors without wide vectors: a loop of fixed length and without branches
/// rules out a block, which compiles to vector instructions.
qsizetype scanNarrow(const char* buffer, qsizetype position, qsizetype to, const Filters& filters,
                     std::uint32_t& candidates)
{
    const auto& [first, second, last] = filters;
    // The reads reach the block's last place plus the last filter's offset. With 100 bytes and a
    // text of 5, `to` is at most 96, a block starts at 64 at the latest, and 64 + 31 + 4 = 99 is
    // the last byte.
    for (; position + blockSize <= to; position += blockSize) {
        const char* const places = buffer + position;
        Byte found = 0;
        for (int i = 0; i < blockSize; ++i)
            found |= passes(places + i, first) & passes(places + i, last);
        if (found == 0)
            continue;
        // Some place passed the first and the last filter. Now the places are told apart and the
        // second filter joins in, which can still leave no candidate.
        candidates = 0;
        for (int i = 0; i < blockSize; ++i) {
            const Byte all =
                passes(places + i, first) & passes(places + i, second) & passes(places + i, last);
            candidates |= std::uint32_t{all} << i;
        }
        if (candidates != 0)
            break;
    }
    return position;
}

#ifdef SCRIBANT_WIDE_VECTORS
// This function alone is compiled for AVX2, so it may run only where useWideVectors says yes;
// blockScan sees to that.
__attribute__((target("avx2"))) qsizetype scanWide(const char* buffer, qsizetype position,
                                                   qsizetype to, const Filters& filters,
                                                   std::uint32_t& candidates)
{
    __m256i ignored[std::tuple_size_v<Filters>];
    __m256i patterns[std::tuple_size_v<Filters>];
    for (std::size_t i = 0; i < filters.size(); ++i) {
        ignored[i] = _mm256_set1_epi8(static_cast<char>(filters[i].ignored));
        patterns[i] = _mm256_set1_epi8(static_cast<char>(filters[i].pattern));
    }
    for (; position + blockSize <= to; position += blockSize) {
        __m256i passing = _mm256_set1_epi8(-1);
#pragma GCC unroll 3
        for (std::size_t i = 0; i < filters.size(); ++i) {
            const __m256i bytes = _mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(buffer + position + filters[i].offset));
            passing = _mm256_and_si256(
                passing, _mm256_cmpeq_epi8(_mm256_or_si256(bytes, ignored[i]), patterns[i]));
        }
        // A byte that passed is 0xFF and another is 0; the top bit of byte i becomes bit i.
        candidates = static_cast<std::uint32_t>(_mm256_movemask_epi8(passing));
        if (candidates != 0)
            break;
    }
    return position;
}
#endif

BlockScan blockScan()
{
#ifdef SCRIBANT_WIDE_VECTORS
    if (useWideVectors())
        return scanWide;
#endif
    return scanNarrow;
}

} // namespace

// Keeps a view of the text and a reference to the separators, so both must outlive the search.
ForwardSearch::ForwardSearch(QByteArrayView text, SearchOptions options,
                             const WordSeparators& separators)
    : m_text(text), m_wholeWord(options.wholeWord), m_separators(separators),
      m_map(characterMap(options.matchCase))
{
    if (text.isEmpty())
        return;
    // Short texts repeat an offset: one byte gives 0, 0, 0 and two bytes give 0, 1, 1, while "cat"
    // gives 0, 1, 2.
    const qsizetype offsets[] = {0, std::min<qsizetype>(1, text.size() - 1), text.size() - 1};
    for (std::size_t i = 0; i < m_filters.size(); ++i) {
        const auto character = static_cast<Byte>(text[offsets[i]]);
        const Byte ignored = ignoredBits(character, m_map);
        m_filters[i] = {offsets[i], ignored, static_cast<Byte>(character | ignored)};
    }
}

std::optional<qsizetype> ForwardSearch::find(QByteArrayView buffer, qsizetype from,
                                             qsizetype to) const
{
    if (m_text.isEmpty())
        return std::nullopt;
    qsizetype position = std::max<qsizetype>(from, 0);
    // A match must fit in the buffer. For a text longer than the buffer `to` is 0 or less, and no
    // place is tested.
    to = std::min(to, buffer.size() - m_text.size() + 1);
    const BlockScan scan = blockScan();
    for (;;) {
        std::uint32_t candidates = 0;
        position = scan(buffer.data(), position, to, m_filters, candidates);
        if (position + blockSize > to)
            break;
        // The lowest set bit is the earliest place, and the AND clears it: at position 64, binary
        // 10100 gives 66 and then 68.
        for (; candidates != 0; candidates &= candidates - 1) {
            const qsizetype candidate = position + std::countr_zero(candidates);
            if (matchesAt(buffer, candidate))
                return candidate;
        }
        // Without this step the scan would stop at the same block again.
        position += blockSize;
    }
    for (; position < to; ++position) {
        if (matchesAt(buffer, position))
            return position;
    }
    return std::nullopt;
}

bool ForwardSearch::matchesAt(QByteArrayView buffer, qsizetype position) const
{
    return sameText(buffer, position, m_text, m_map) &&
           (!m_wholeWord || standsAlone(buffer, position, m_text.size(), m_separators));
}

bool NextWordBoundary(QByteArrayView buffer, qsizetype& position, int direction,
                      const WordSeparators& separators)
{
    // Steps before it tests, so the starting position itself is not reported. In "a b" from 0
    // forwards, 1 lies behind a letter and 2 behind the blank, so 2 is the result.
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
    // Upwards, the match must end where the selection starts or before: with a selection at 8 and
    // a text of 3 bytes the first try is 5, which covers 5 to 7.
    const qsizetype start =
        options.down ? selectionStart + selectionLength : selectionStart - text.size();
    if (text.isEmpty() || start < 0 || start + text.size() > buffer.size())
        return std::nullopt;
    if (!options.down)
        return backwards(buffer, start, text, options, separators);
    return ForwardSearch(text, options, separators).find(buffer, start, buffer.size());
}

} // namespace shared
