#include "shared/formats/hte_cipher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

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

/// The bytes of one vector register.
constexpr int blockSize = 16;
using Block = std::array<Byte, blockSize>;

/// At least `count` draws. Every page starts from the same seed, so they are computed only once.
const Byte* keyStream(std::size_t count)
{
    static std::vector<Byte> draws;
    static std::uint32_t state = seed;
    while (draws.size() < count) {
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

/// Gives the next unused draw.
const Byte* restoreBytewise(char* bytes, qsizetype count, const Byte* draw)
{
    for (char* const end = bytes + count; bytes != end; ++bytes) {
        const bool draws = !isLineEnd(*bytes);
        *bytes = restoreByte(*bytes, *draw * draws);
        draw += draws;
    }
    return draw;
}

/// Gives the next unused draw. Loops of fixed length over a copy compile to vector instructions.
const Byte* restoreBlock(char* bytes, const Byte* draw)
{
    Block block;
    std::memcpy(block.data(), bytes, blockSize);
    Byte lineEnds = 0;
    for (const Byte byte : block)
        lineEnds += (byte == '\r') + (byte == '\n');
    if (lineEnds != 0)
        return restoreBytewise(bytes, blockSize, draw);

    for (int i = 0; i < blockSize; ++i)
        block[i] = restoreByte(block[i], draw[i]);
    std::memcpy(bytes, block.data(), blockSize);
    return draw + blockSize;
}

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

qsizetype DecipherPageBuffer(char* buffer, qsizetype length)
{
    length = textLength({buffer, length});
    const Byte* draw = keyStream(length);
    qsizetype done = 0;
    for (; done + blockSize <= length; done += blockSize)
        draw = restoreBlock(buffer + done, draw);
    restoreBytewise(buffer + done, length - done, draw);
    return length;
}

} // namespace shared
