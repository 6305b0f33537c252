#include "shared/text_search.h"

#include <QByteArray>
#include <gmock/gmock.h>

namespace shared {
namespace {

constexpr qsizetype none = -1;

TEST(TextSearch, FindsTheNearestMatchOutsideTheSelection)
{
    constexpr SearchOptions down;
    constexpr SearchOptions up{.down = false};
    constexpr SearchOptions exact{.matchCase = true};
    constexpr SearchOptions word{.wholeWord = true};
    constexpr SearchOptions wordUp{.down = false, .wholeWord = true};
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
    for (qsizetype place = 0; place <= 100; ++place) {
        const QByteArray buffer = QByteArray(100, '.').insert(place, word);
        EXPECT_EQ(SearchTextBuffer(buffer, 0, 0, "\x8AUM\x9F", {}), place);
        EXPECT_EQ(SearchTextBuffer(buffer, 0, 0, word, {.matchCase = true, .wholeWord = true}),
                  place);
    }
}

TEST(TextSearch, TakesOtherSeparators)
{
    constexpr WordSeparators spanish = wordSeparatorsExcept("\xF1");
    EXPECT_EQ(SearchTextBuffer("ni\xF1o ni", 0, 0, "ni", {.wholeWord = true}, spanish), 5);
}

} // namespace
} // namespace shared
