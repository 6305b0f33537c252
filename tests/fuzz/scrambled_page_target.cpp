#include "tests/fuzz/targets.h"

#include "shared/formats/hte_cipher.h"
#include "shared/wide_vectors.h"

#include <algorithm>
#include <vector>

namespace fuzz {
namespace {

constexpr char endOfText = 26;

bool isLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

/// Up to the first end of text.
QByteArray textOf(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf(endOfText);
    return end < 0 ? bytes : bytes.first(end);
}

/// The format's draws, computed afresh for every page.
std::vector<unsigned char> draws(qsizetype count)
{
    std::vector<unsigned char> drawn;
    std::uint32_t state = 0x51584854;
    while (qsizetype(drawn.size()) < count) {
        state = state * 134775813 + 1;
        drawn.push_back((std::uint64_t{state} * 9) >> 32);
    }
    return drawn;
}

/// A byte at a time, as the format is written down.
QByteArray plainRestore(const QByteArray& stored)
{
    QByteArray restored = textOf(stored);
    const std::vector<unsigned char> drawn = draws(restored.size());
    qsizetype next = 0;
    for (char& byte : restored) {
        if (isLineEnd(byte))
            continue;
        const int value = static_cast<unsigned char>(byte);
        byte = char(value + (value < 10 ? 255 : 0) - drawn[next++]);
    }
    return restored;
}

/// Restored by `PageRestorer` in parts of the lengths that `steps` gives in turn.
QByteArray restoreInParts(QByteArray stored, QByteArrayView steps)
{
    shared::PageRestorer restorer(stored.data(), stored.size());
    for (qsizetype turn = 0; !restorer.done(); ++turn) {
        const qsizetype before = restorer.restored();
        constexpr int longestPart = 80;
        const int step =
            steps.isEmpty() ? 0 : static_cast<unsigned char>(steps[turn % steps.size()]);
        restorer.restoreMore(1 + step % longestPart);
        require(restorer.restored() > before || restorer.done(), "restoring goes on to the end");
    }
    stored.truncate(restorer.restored());
    return stored;
}

} // namespace

/// Every way of restoring a page gives what the plain loop gives, and a scrambled page comes back.
void restoreScrambledPage(const QByteArray& input)
{
    const QByteArray expected = plainRestore(input);
    // The first bytes also choose the lengths of the parts.
    const QByteArrayView steps = QByteArrayView(input).first(std::min<qsizetype>(input.size(), 8));
    for (const bool wide : {true, false}) {
        shared::allowWideVectors(wide);
        require(shared::HteCipher::restore(input) == expected,
                "a page restores as the plain loop does");
        require(restoreInParts(input, steps) == expected, "a page restores alike in parts");
    }
    shared::allowWideVectors(true);
    require(restoreInParts(input, {}) == expected, "a page restores alike a byte at a time");

    QByteArray page = textOf(input);
    for (char& byte : page) {
        if (!isLineEnd(byte) && static_cast<unsigned char>(byte) < ' ')
            byte = ' ';
    }
    const QByteArray stored = shared::HteCipher::scramble(input);
    require(stored.size() == page.size() && !stored.contains(endOfText),
            "a scrambled page keeps its length and holds no end of text");
    for (qsizetype index = 0; index < stored.size(); ++index) {
        require(isLineEnd(stored[index]) == isLineEnd(page[index]),
                "scrambling leaves line ends alone and makes no others");
    }
    for (const bool wide : {true, false}) {
        shared::allowWideVectors(wide);
        require(shared::HteCipher::restore(stored) == page, "a scrambled page comes back");
    }
    shared::allowWideVectors(true);
}

} // namespace fuzz
