/*
 * Checks the conversions of attribute values with tables of inputs, including those that must be
 * refused.
 */
#include "engine/parse/values.h"

#include "tests/support/sandbox.h"

namespace engine {
namespace {

TEST(Values, ParsesColors)
{
    // Short values fill from the right, and of eight digits the last six count. QColor ignores the
    // missing alpha byte.
    const std::pair<const char*, QRgb> colors[] = {
        {"Teal", 0x008080}, {"#FF8000", 0xFF8000},   {"ff8000", 0xFF8000},
        {"#F", 0x00000F},   {"#12345678", 0x345678},
    };
    for (const auto& [text, rgb] : colors)
        EXPECT_EQ(ParseColor(text), QColor(rgb)) << text;
    for (const char* text : {"", "#", "orange", "##123456", "#12345G", "123456789A"})
        EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Values, TurnsLinksIntoFileNames)
{
    // Only the first ".html" is shortened, and only links with a file prefix become lower case.
    const std::pair<QString, QString> cases[] = {
        {"Page.HTML", "Page.HTM"},
        {"a.html.html", "a.htm.html"},
        {"file:///C|/Docs/Page.html", "c:\\docs\\page.htm"},
        {"FILE://Dir/Sub/Page.htm", "dir\\sub\\page.htm"},
    };
    for (const auto& [link, name] : cases)
        EXPECT_EQ(LinkToDosPath(link), name);
}

TEST(Values, TrimsBlanksAndControlCharactersOnly)
{
    EXPECT_EQ(TrimControlChars("\1 \xE9 a\xA0\r\n"), "\xE9 a\xA0");
    EXPECT_EQ(TrimControlChars(" \t\r\n"), "");
}

} // namespace
} // namespace engine
