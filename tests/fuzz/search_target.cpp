/*
 * Checks the fast text search against a slow one that tries each position and compares byte by
 * byte. The input's first seven bytes are turned into numbers, the rest into the text and the
 * buffer. Both searches then run for the eight combinations of options, with wide vectors allowed
 * and then not, and must agree on the place found or on finding none.
 */
#include "tests/fuzz/targets.h"

#include "platform/text.h"
#include "shared/text_search.h"
#include "shared/wide_vectors.h"

namespace fuzz {
namespace {

using shared::SearchOptions;

/// Whether `text` stands at `position`, compared as the search is specified, a byte at a time.
bool plainMatch(QByteArrayView buffer, qsizetype position, QByteArrayView text,
                SearchOptions options)
{
    const auto& upper = platform::upperCaseMap();
    const auto fold = [&](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return options.matchCase ? value : upper[value];
    };
    // Callers may pass positions outside the buffer; they count as no match, so the loops below
    // need no bounds of their own.
    if (position < 0 || position + text.size() > buffer.size())
        return false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (fold(buffer[position + index]) != fold(text[index]))
            return false;
    }
    if (!options.wholeWord)
        return true;
    // Both ends of the buffer count as separators, so a word at the very start or end is still
    // whole.
    const auto separates = [&](qsizetype at) {
        return at < 0 || at >= buffer.size() ||
               shared::SearchWordSeparators[static_cast<unsigned char>(buffer[at])];
    };
    return separates(position - 1) && separates(position + text.size());
}

std::optional<qsizetype> plainSearch(QByteArrayView buffer, qsizetype selectionStart,
                                     qsizetype selectionLength, QByteArrayView text,
                                     SearchOptions options)
{
    if (text.isEmpty())
        return std::nullopt;
    if (options.down) {
        // Starts behind the selection, so the selected text is not found again: with a start of 5
        // and a length of 3, the first place tried is 8.
        for (qsizetype at = selectionStart + selectionLength; at + text.size() <= buffer.size();
             ++at) {
            if (plainMatch(buffer, at, text, options))
                return at;
        }
        return std::nullopt;
    }
    // A match must end at or before the selection's start: with a start of 5 and a text of 2
    // bytes, the first place tried is 3. A text longer than what precedes the selection gives a
    // negative start and no match.
    for (qsizetype at = selectionStart - text.size(); at >= 0; --at) {
        if (plainMatch(buffer, at, text, options))
            return at;
    }
    return std::nullopt;
}

} // namespace

/// The search's block scans, wide and narrow, find what a plain loop finds. The input gives the
/// text's length, the selection, a forward search's range and then the text and the buffer.
void searchText(const QByteArray& input)
{
    QByteArrayView rest(input);
    const int textLength = take(rest) % 24;
    const int selection = takeTwo(rest);
    const int selectionLength = take(rest) % 64;
    const int rangeStart = takeTwo(rest);
    const int rangeLength = take(rest) << 4;
    const QByteArrayView text = rest.first(std::min<qsizetype>(textLength, rest.size()));
    const QByteArrayView buffer = rest.sliced(text.size());
    // The input can ask for a selection beyond the buffer, so the start is cut first and the
    // length then to what is left behind it.
    const qsizetype start = std::min<qsizetype>(selection, buffer.size());
    const qsizetype length = std::min<qsizetype>(selectionLength, buffer.size() - start);

    for (const bool wide : {true, false}) {
        shared::allowWideVectors(wide);
        for (int choice = 0; choice < 8; ++choice) {
            const SearchOptions options{.down = (choice & 1) != 0,
                                        .matchCase = (choice & 2) != 0,
                                        .wholeWord = (choice & 4) != 0};
            require(shared::SearchTextBuffer(buffer, start, length, text, options) ==
                        plainSearch(buffer, start, length, text, options),
                    "the search finds what a plain loop finds");
            if (!options.down || text.isEmpty())
                continue;
            std::optional<qsizetype> expected;
            // The range bounds where a match may start, not where it ends: from 10 with a length
            // of 16, the starts are 10 to 25, and a match at 25 may reach past the range. The
            // range may also lie partly or wholly behind the buffer.
            for (qsizetype at = rangeStart; at < rangeStart + rangeLength && !expected; ++at) {
                if (plainMatch(buffer, at, text, options))
                    expected = at;
            }
            require(shared::ForwardSearch(text, options)
                            .find(buffer, rangeStart, rangeStart + rangeLength) == expected,
                    "a search over part of a buffer finds what a plain loop finds");
        }
    }
    // The switch outlasts this call, so it must not stay off for the next input.
    shared::allowWideVectors(true);
}

} // namespace fuzz
