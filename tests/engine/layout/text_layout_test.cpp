/*
 * Checks how text flows: where floats and list levels move the line edges, how high spaces are,
 * where lines break, and how pictures and controls share a line with text. The Bands test drives
 * the edge bookkeeping alone; the others go through the document fixture, mostly by loading a page
 * and comparing recorded positions. Ordinary text there is 10 wide a letter and 16 high a line,
 * with the baseline 12 below the top.
 */
#include "engine/layout/bands.h"
#include "engine/model/spacing.h"
#include "tests/engine/document_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextLayout = DocumentTest;

TEST(Bands, FloatsAndListLevelsMoveTheEdges)
{
    IndentManager bands(600);
    EXPECT_EQ(bands.ClearPosition(Side::Left), 0);
    EXPECT_EQ(bands.LevelBandsBottom(), 1);

    EXPECT_EQ(bands.PlaceFloat(50, Side::Left, {100, 40}), 0);
    EXPECT_EQ(bands.PlaceFloat(50, Side::Right, {100, 10}), 500);
    // Floats on one side stack inwards with a gap of 5: 600-100-5-20 = 475, which leaves the text
    // edge at 470. The left float covers 50 to 90 inclusive, so the edge is free again at 91.
    EXPECT_EQ(bands.PlaceFloat(50, Side::Right, {20, 10}), 475);
    EXPECT_EQ(bands.LeftEdgeAt(49), 0);
    EXPECT_EQ(bands.LeftEdgeAt(90), 105);
    EXPECT_EQ(bands.LeftEdgeAt(91), 0);
    EXPECT_EQ(bands.RightEdgeAt(50), 470);
    EXPECT_EQ(bands.ClearPosition(Side::Right), 61);
    EXPECT_EQ(bands.FloatsBottom(), 90);

    bands.SetListLevel(100, 2);
    EXPECT_EQ(bands.LeftEdgeAt(100), 70);
    bands.SetListLevel(300, 1);
    EXPECT_EQ(bands.LeftEdgeAt(300), 35);
    // Starting level 1 at 300 ends the level 2 band at 299, which now lies below the floats that
    // ended at 90.
    EXPECT_EQ(bands.FloatsBottom(), 299);
}

TEST_F(TextLayout, SpacesScaleWithTheDefaultSize)
{
    const auto heightsAt = [&](int points) {
        document.Defaults.FontSize = points;
        std::vector<std::unique_ptr<TSectionBase>> blocks;
        blocks.push_back(std::make_unique<TParagraphSpace>());
        blocks.push_back(std::make_unique<THorzLine>());
        for (const int level : {-1, 0, 1, 2, 3, 4, 5, 6, 7})
            blocks.push_back(std::make_unique<THeadingSpace>(level));
        std::vector<int> heights;
        for (const auto& block : blocks) {
            block->RescaleSpacing(document);
            heights.push_back(block->BlockHeight);
        }
        return heights;
    };
    EXPECT_THAT(heightsAt(12), ElementsAre(14, 20, 8, 8, 16, 12, 10, 8, 6, 4, 8));
    // Heights scale by 13/12 and round to the nearest pixel: 20 becomes 21.67, so 22, and 6
    // becomes 6.5, so 7. Heading levels outside 1 to 6 get the same height as level 4.
    EXPECT_THAT(heightsAt(13), ElementsAre(15, 22, 9, 9, 17, 13, 11, 9, 7, 4, 9));
}

TEST_F(TextLayout, FindsTheBlockAtAHeight)
{
    EXPECT_EQ(load("a<p>b"), 46);
    // The blocks are a line (0-15), a paragraph space (16-29) and a line (30-45). A height above
    // the page counts as the first block, one below it as none.
    const std::pair<int, std::optional<int>> cases[] = {
        {-1, 0}, {0, 0}, {15, 0}, {16, 1}, {29, 1}, {30, 2}, {45, 2}, {46, std::nullopt}};
    for (const auto& [y, block] : cases)
        EXPECT_EQ(document.BlockAtY(y), block) << y;
    EXPECT_EQ(document.HeightBefore(0), 0);
    EXPECT_EQ(document.HeightBefore(1), 16);
    EXPECT_EQ(document.HeightBefore(2), 30);
    EXPECT_EQ(document.HeightBefore(9), 30);
}

TEST_F(TextLayout, BreaksLines)
{
    // At width 60, "aa bb" and its blank take exactly 60 and stay. A word made of several font
    // runs moves down whole, and even a negative width gets one word to a line.
    const PageCase cases[] = {
        {"aa bb cc dd", "aa bb@0,12|cc dd@0,28", 60},
        // A word that fits exactly goes down when the blank after it does not.
        {"aa bb cc", "aa@0,12|bb cc@0,28", 50},
        {"a longerword b", "a@0,12|longerword@0,28|b@0,44", 50},
        {"aa b<b>bb</b>b", "aa@0,12|b@0,28|bb@10,28|b@30,28", 50},
        {"a b", "a@0,12|b@0,28", -5},
        {"<center>aa bbbb", "aa@15,12|bbbb@5,28", 50},
        {"<pre>aaaa bbbb cccc", "aaaa bbbb cccc@0,10", 50},
        {"a<font size=7>b</font> cc", "a@0,36|b@10,36|cc@0,52", 60},
        {"a<sup>b</sup><sub>c", "a@0,12|b@10,8|c@17,15"},
    };
    for (const auto& [html, expected, width] : cases)
        EXPECT_EQ(drawn(html, width), expected) << html.data();
}

TEST_F(TextLayout, MakesRoomForImages)
{
    // The box of a picture 38 high is 40 high.
    const struct {
        QByteArray html;
        QString texts;
        QString images;
    } cases[] = {
        {"<img src=p20x38>a<br>b", "a@20,40|b@0,56", "0,2,20,38"},
        {"<img src=p20x38 align=top>a<br>b", "a@20,12|b@0,52", "0,1,20,38"},
        {"<img src=p20x38 align=middle>a<br>b", "a@20,25|b@0,54", "0,2,20,38"},
        {"aaaa<img src=p70x10>", "aaaa@0,12", "0,18,70,10"},
        {"<img src=p45x18 align=left> aa bb cc dd", "aa@50,12|bb@50,28|cc dd@0,44", "0,1,45,18"},
        {"<img src=p45x18 align=right>aa bb cc dd", "aa@0,12|bb@0,28|cc dd@0,44", "55,1,45,18"},
        {"a<img src=p45x8 align=left>b<br>c", "a@0,12|b@10,12|c@50,28", "0,17,45,8"},
        {"<img src=p20x38 align=left>a<br clear=left>b", "a@25,12|b@0,53", "0,1,20,38"},
        {"<img src=p20x38 align=left>a<br clear=right>b", "a@25,12|b@25,28", "0,1,20,38"},
        {"<ul><li><img src=p5x38 align=left>a<li>b", "a@45,12|b@35,53", "35,1,5,38"},
        {"<img src=p60x8 align=left><img src=p60x8 align=left>", "", "0,1,60,8|0,17,60,8"},
        {"<img src=none alt=ab>c", "ab@29,20|c@51,32", "0,2,27,30"},
    };
    // A left picture 45 wide puts the text at 50. Its box is 20 high, so the second line, starting
    // at 16, is still moved in and the third, at 32, is not.
    for (const auto& [html, texts, images] : cases) {
        EXPECT_EQ(drawn(html, 100), texts) << html.data();
        EXPECT_EQ(paint().images.join(u'|'), images) << html.data();
    }
    // The page is one line of text, but its height must reach the bottom of the picture's box,
    // 98+2.
    EXPECT_EQ(load("<img src=p20x98 align=right>a"), 100);
}

TEST_F(TextLayout, SwitchingPicturesOffMeasuresTablesAnew)
{
    EXPECT_EQ(drawn("<table><td><img src=p100x14 alt=a><td>b</table>"), "b@112,23");
    document.SetShowImages(false);
    // Without a new layout the cell would keep the picture's width and "b" would stay at 112.
    document.layOut(200);
    EXPECT_THAT(paint().images, ElementsAre("5,11,32,32"));
    EXPECT_EQ(paint().texts.last(), "b@58,32");
}

TEST_F(TextLayout, PlacesControlsOnTheBaselineOrTheBottomOfTheText)
{
    load("a<input type=checkbox><textarea></textarea>b", 2000);
    const std::vector<PlacedControl> placed = document.placedControls();
    ASSERT_EQ(placed.size(), 2);
    const QRect area = placed[1].bounds;
    EXPECT_EQ(area.topLeft(), QPoint(23, 0));
    // The text area fills the height of the line, whose baseline lies 4 above its bottom; the
    // checkbox, 13 high, stands on that baseline.
    EXPECT_EQ(placed[0].bounds, QRect(10, area.height() - 4 - 13, 13, 13));
    EXPECT_EQ(paint().texts.last(),
              QString("b@%1,%2").arg(23 + area.width()).arg(area.height() - 4));
}

TEST_F(TextLayout, MeasuresTheNarrowestAndWidestWidth)
{
    // The narrowest width is the widest unbreakable piece and the widest is the unbroken line. In
    // the list that is 35 of indent plus 10+25+10 = 80, and 20 more for " a". The 800 wide
    // preformatted line asks for no more than 500 as its minimum.
    const std::tuple<QByteArray, int, int> cases[] = {
        {"aa bb<b>bb</b> c", 40, 90},
        {"<ul><li>a<img src=p25x5>a a", 80, 100},
        {"<img src=p70x5 align=left>aa", 70, 90},
        {"<pre>" + QByteArray(100, 'a'), 500, 800},
        {"<ul><li></ul><hr>", 0, 0},
    };
    for (const auto& [html, min, max] : cases) {
        load(html);
        const WidthRange widths = document.MeasureWidths(document);
        EXPECT_EQ(widths.min, min) << html.data();
        EXPECT_EQ(widths.max, max) << html.data();
    }
}

} // namespace
} // namespace engine
