/*
 * Checks the search of byte strings in two ways: SearchTextBuffer, one call for one match, and
 * ForwardSearch, built once for a word and then asked for match after match within a range. The
 * early tests hold results against offsets worked out by hand. The third builds its own
 * expectation with a plain loop over the places of a random buffer and compares both vector
 * settings with it. That setting outlives a test, so the test that changes it puts it back.
 */
#include "shared/text_search.h"

#include "shared/wide_vectors.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gmock/gmock.h>

namespace shared {
namespace {

// No offset is negative, so -1 lets a missing match share one column with real offsets.
constexpr qsizetype none = -1;

TEST(TextSearch, FindsTheNearestMatchOutsideTheSelection)
{
    constexpr SearchOptions down;
    constexpr SearchOptions up{.down = false};
    constexpr SearchOptions exact{.matchCase = true};
    constexpr SearchOptions word{.wholeWord = true};
    constexpr SearchOptions wordUp{.down = false, .wholeWord = true};
    // The start and length give the selection: downward the search begins behind it (0 and 3 lead
    // to 4), upward a match must end by its start, so from 2 the cat at 0 to 3 is not found. For
    // whole words the byte just outside the searched stretch still counts: in "concat" from 3 the
    // n before the start rules the match out.
    const struct {
        const char* buffer;
        qsizetype start, length;
        const char* text;
        SearchOptions options;
        qsizetype expected;
    } cases[] = {
        {"cat cat", 0, 0, "cat", down, 0},     {"cat cat", 0, 3, "cat", down, 4},
        {"cat cat", 7, 0, "cat", down, none},  {"cat cat", 7, 0, "cat", up, 4},
        {"cat cat", 4, 3, "cat", up, 0},       {"cat cat", 2, 0, "cat", up, none},
        {"cat", 0, 0, "", down, none},         {"", 0, 0, "cat", down, none},
        {"ni\xF1o", 0, 0, "NI\xD1O", down, 0}, {"cat CAT", 0, 0, "CAT", exact, 4},
        {"cat dog", 0, 0, "cat", word, 0},     {"concat cats cat", 0, 0, "cat", word, 12},
        {"concat", 3, 0, "cat", word, none},   {"cat\xE9", 0, 0, "cat", word, 0},
        {"a <b> c", 0, 0, "<b>", word, 2},     {"cat cats concat", 15, 0, "cat", wordUp, 0},
        {"cats", 3, 0, "cat", wordUp, none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SearchTextBuffer(c.buffer, c.start, c.length, c.text, c.options).value_or(none),
                  c.expected)
            << c.text << " in " << c.buffer << " from " << c.start;
    }
}

TEST(TextSearch, FindsAWordAtEveryPlaceOfALongBuffer)
{
    // The two cases of these first and last letters differ in other bits than those of A to Z.
    const QByteArray word = "\x9Aum\xFF";
    // Moves the four bytes through every offset of a 104-byte buffer, the very end included, so
    // that no alignment goes untried.
    for (qsizetype place = 0; place <= 100; ++place) {
        const QByteArray buffer = QByteArray(100, '.').insert(place, word);
        EXPECT_EQ(SearchTextBuffer(buffer, 0, 0, "\x8AUM\x9F", {}), place);
        EXPECT_EQ(SearchTextBuffer(buffer, 0, 0, word, {.matchCase = true, .wholeWord = true}),
                  place);
    }
}

TEST(TextSearch, FindsEveryMatchInPartsWithVectorsOfEitherWidth)
{
    // The fixed seed gives the same buffer on each run, so a failure can be repeated.
    QRandomGenerator random(3);
    const QByteArray word = "abBa";
    QByteArray buffer(600, Qt::Uninitialized);
    for (char& byte : buffer)
        byte = "aAbB. "[random.bounded(6)];
    // Random letters seldom form a whole word, so separated copies are planted. Later copies may
    // overwrite earlier ones, which is why fewer than twelve are asked for below.
    const QByteArray alone = ' ' + word + '.';
    for (int copy = 0; copy < 12; ++copy)
        buffer.replace(random.bounded(buffer.size() - alone.size()), alone.size(), alone);
    const auto isLetter = [](char byte) { return byte != '.' && byte != ' '; };
    for (const SearchOptions options :
         {SearchOptions{}, SearchOptions{.matchCase = true}, SearchOptions{.wholeWord = true}}) {
        std::vector<qsizetype> expected;
        // Advancing by one counts overlapping matches too, as findAll does by going on at the
        // match plus one.
        for (qsizetype place = 0; place + word.size() <= buffer.size(); ++place) {
            const QByteArray there = buffer.mid(place, word.size());
            const bool same = options.matchCase ? there == word : there.toLower() == "abba";
            // Either end of the buffer bounds a word as a separator does.
            const bool alone =
                (place == 0 || !isLetter(buffer[place - 1])) &&
                (place + word.size() == buffer.size() || !isLetter(buffer[place + word.size()]));
            if (same && (alone || !options.wholeWord))
                expected.push_back(place);
        }
        ASSERT_GE(expected.size(), 8U);
        for (const bool wide : {true, false}) {
            // Set before the search is built, so that building and finding run under the same
            // setting.
            allowWideVectors(wide);
            const ForwardSearch search(word, options);
            std::vector<qsizetype> whole;
            std::vector<qsizetype> inParts;
            const auto findAll = [&](QByteArrayView part, qsizetype from, qsizetype to,
                                     std::vector<qsizetype>& found) {
                while (const auto match = search.find(part, from, to)) {
                    found.push_back(*match);
                    from = *match + 1;
                }
            };
            findAll(buffer, 0, buffer.size(), whole);
            // Each part holds the byte after its last possible match.
            for (qsizetype from = 0; from < buffer.size(); from += 7) {
                // From 0 a match may start at 0 to 6. One at 6 fills 6 to 9, and byte 10 decides
                // whether it is a whole word, so the part has 11 bytes. At the end the part is cut
                // to the buffer, while the limit passed to findAll may lie beyond it.
                const qsizetype partEnd = std::min(from + 7 + word.size(), buffer.size());
                findAll(QByteArrayView(buffer).first(partEnd), from, from + 7, inParts);
            }
            EXPECT_EQ(whole, expected) << "wide " << wide;
            EXPECT_EQ(inParts, expected) << "wide " << wide;
        }
    }
    allowWideVectors(true);
}

TEST(TextSearch, TakesOtherSeparators)
{
    // With F1 no longer a separator, the first "ni" is part of a longer word and the one at 5 is
    // found.
    constexpr WordSeparators spanish = wordSeparatorsExcept("\xF1");
    EXPECT_EQ(SearchTextBuffer("ni\xF1o ni", 0, 0, "ni", {.wholeWord = true}, spanish), 5);
}

} // namespace
} // namespace shared
