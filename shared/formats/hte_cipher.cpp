#include "shared/formats/hte_cipher.h"

#include "shared/wide_vectors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SCRIBANT_WIDE_VECTORS 1
#endif

namespace shared {
namespace {

using Byte = unsigned char;

constexpr std::uint32_t seed = 0x51584854;
constexpr std::uint32_t multiplier = 134775813;
constexpr std::uint64_t drawRange = 9;
constexpr char endOfText = 26;
/// A sum above this is stored less this, so a wrapped byte lies below `firstUnwrapped`.
constexpr int wrap = 255;
constexpr int firstUnwrapped = 10;

/// The draws of the first `count` bytes that are not line ends, and some more, which restoring a
/// block may read. Every page starts from the same seed, so they are computed only once.
const Byte* keyStream(std::size_t count)
{
    static std::vector<Byte> draws;
    static std::uint32_t state = seed;
    constexpr std::size_t spare = 32;
    while (draws.size() < count + spare) {
        state = state * multiplier + 1;
        draws.push_back((state * drawRange) >> 32);
    }
    return draws.data();
}

qsizetype textLength(QByteArrayView bytes)
{
    const std::string_view text(bytes.data(), bytes.size());
    return std::min(text.find(endOfText), text.size());
}

bool isLineEnd(Byte byte)
{
    return byte == '\r' || byte == '\n';
}

Byte restoreByte(Byte stored, Byte draw)
{
    return stored + (stored < firstUnwrapped ? wrap : 0) - draw;
}

/// Restores bytes from `bytes` up to `end` or to a byte 26, and gives where it stopped.
char* restoreBytewise(char* bytes, const char* end, const Byte*& draw)
{
    for (; bytes != end && *bytes != endOfText; ++bytes) {
        const bool draws = !isLineEnd(*bytes);
        *bytes = restoreByte(*bytes, *draw * draws);
        draw += draws;
    }
    return bytes;
}

/// As `restoreWideBlocks` with blocks of 16 bytes, for processors without wide vectors. A block
/// without a line end takes loops of fixed length over a copy, which compile to vector
/// instructions.
char* restoreNarrowBlocks(char* bytes, const char* end, const Byte*& draw)
{
    constexpr int size = 16;
    std::array<Byte, size> block{};
    for (; end - bytes >= size; bytes += size) {
        std::memcpy(block.data(), bytes, size);
        Byte stops = 0;
        for (const Byte byte : block)
            stops |= isLineEnd(byte) | (byte == endOfText);
        if (stops != 0) {
            char* const stopped = restoreBytewise(bytes, bytes + size, draw);
            if (stopped != bytes + size)
                return stopped;
            continue;
        }
        for (int i = 0; i < size; ++i)
            block[i] = restoreByte(block[i], draw[i]);
        std::memcpy(bytes, block.data(), size);
        draw += size;
    }
    return bytes;
}

#ifdef SCRIBANT_WIDE_VECTORS
/// Restores whole blocks of 32 bytes from `bytes` towards `end`, and gives where it stopped:
/// before the last part block or before the block that holds a byte 26. Within each half the
/// draws are shuffled into the places of the bytes that are not line ends, so no byte takes a
/// branch of its own.
__attribute__((target("avx2"))) char* restoreWideBlocks(char* bytes, const char* end,
                                                        const Byte*& draw)
{
    constexpr int halfSize = 16;
    const __m256i returns = _mm256_set1_epi8('\r');
    const __m256i feeds = _mm256_set1_epi8('\n');
    const __m256i ends = _mm256_set1_epi8(endOfText);
    const __m256i lastWrapped = _mm256_set1_epi8(firstUnwrapped - 1);
    const __m256i ones = _mm256_set1_epi8(1);
    const __m256i places = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0,
                                            1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (; end - bytes >= 2 * halfSize; bytes += 2 * halfSize) {
        const __m256i stored = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(stored, ends)) != 0)
            break;
        const __m256i lineEnds =
            _mm256_or_si256(_mm256_cmpeq_epi8(stored, returns), _mm256_cmpeq_epi8(stored, feeds));
        // The line ends up to each place of a half, summed across the half in four steps.
        const __m256i counted = _mm256_and_si256(lineEnds, ones);
        __m256i sums = _mm256_add_epi8(counted, _mm256_slli_si256(counted, 1));
        sums = _mm256_add_epi8(sums, _mm256_slli_si256(sums, 2));
        sums = _mm256_add_epi8(sums, _mm256_slli_si256(sums, 4));
        sums = _mm256_add_epi8(sums, _mm256_slli_si256(sums, 8));
        const int firstHalfLineEnds = _mm256_extract_epi8(sums, halfSize - 1);
        const int lineEndCount = firstHalfLineEnds + _mm256_extract_epi8(sums, 2 * halfSize - 1);
        // A byte takes the draw of its place among those that are not line ends. A line end's
        // index has its high bit set, which shuffles in a draw of 0.
        const __m256i index =
            _mm256_or_si256(_mm256_add_epi8(_mm256_sub_epi8(places, sums), counted), lineEnds);
        const __m128i firstDraws = _mm_loadu_si128(reinterpret_cast<const __m128i*>(draw));
        const __m128i secondDraws =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(draw + halfSize - firstHalfLineEnds));
        const __m256i draws = _mm256_shuffle_epi8(
            _mm256_inserti128_si256(_mm256_castsi128_si256(firstDraws), secondDraws, 1), index);
        // A wrapped byte gets 255 back, which in 8 bits is one less.
        const __m256i wrapped = _mm256_cmpeq_epi8(_mm256_min_epu8(stored, lastWrapped), stored);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes),
                            _mm256_sub_epi8(_mm256_add_epi8(stored, wrapped), draws));
        draw += 2 * halfSize - lineEndCount;
    }
    return bytes;
}
#endif

} // namespace

QByteArray HteCipher::scramble(QByteArrayView page)
{
    QByteArray stored = page.first(textLength(page)).toByteArray();
    const Byte* draw = keyStream(stored.size());
    for (char& byte : stored) {
        if (isLineEnd(byte))
            continue;
        const int sum = std::max<Byte>(byte, ' ') + *draw++;
        byte = sum > wrap ? sum - wrap : sum;
    }
    return stored;
}

QByteArray HteCipher::restore(QByteArray stored)
{
    stored.truncate(DecipherPageBuffer(stored.data(), stored.size()));
    return stored;
}

PageRestorer::PageRestorer(char* page, qsizetype length) : m_page(page), m_length(length) {}

void PageRestorer::restoreMore(qsizetype count)
{
    const Byte* const firstDraw = keyStream(m_length);
    const Byte* draw = firstDraw + m_draws;
    char* bytes = m_page + m_restored;
    const char* const end = m_page + std::min(m_length, m_restored + count);
#ifdef SCRIBANT_WIDE_VECTORS
    if (useWideVectors())
        bytes = restoreWideBlocks(bytes, end, draw);
#endif
    bytes = restoreNarrowBlocks(bytes, end, draw);
    bytes = restoreBytewise(bytes, end, draw);
    m_restored = bytes - m_page;
    m_draws = draw - firstDraw;
    if (bytes != end)
        m_length = m_restored;
}

qsizetype DecipherPageBuffer(char* buffer, qsizetype length)
{
    PageRestorer restorer(buffer, length);
    restorer.restoreMore(length);
    return restorer.restored();
}

} // namespace shared
