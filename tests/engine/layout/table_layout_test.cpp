/*
 * Checks how columns get their widths and where a table's cells, captions, backgrounds and edges
 * land. The ColumnWidths tests call the width functions directly with minimum, maximum and
 * percentage figures. The others build a page from HTML through the document fixture and compare
 * what it draws, with texts written as "text@x,baseline".
 */
#include "engine/layout/column_widths.h"
#include "tests/engine/document_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TableLayout = DocumentTest;

TEST(ColumnWidths, ShareTheAvailableWidth)
{
    // Minimums that do not fit are kept, so 60 and 60 overflow 100. With 10-110 and 30-80 in 100,
    // the 60 left over the minimums is split by the ranges 100 and 50, giving 10+40 and 30+20.
    // Percentages set the total: 60 at 30% asks for 200, of which 20% is 40 and the rest 100.
    const struct {
        std::vector<ColumnDemand> columns;
        int available;
        bool fill;
        std::vector<int> expected;
    } cases[] = {
        {{{60, 100}, {60, 100}}, 100, false, {60, 60}},
        {{{10, 30}, {10, 50}}, 100, false, {30, 50}},
        {{{10, 110}, {30, 80}}, 100, false, {50, 50}},
        {{{10, 30}, {10, 10}}, 200, true, {150, 50}},
        {{{10, 60, 30}, {10, 10, 20}, {10, 50}}, 500, false, {60, 40, 100}},
        {{{10, 20, 60}, {10, 20, 60}}, 500, false, {20, 20}},
        {{{10, 20, 50}}, 200, true, {100}},
        // Too wide for its percentage: the column keeps it, loses it, or has it lowered.
        {{{10, 300, 50}, {10, 300}}, 200, false, {100, 100}},
        {{{50, 150, 10}, {50, 150}}, 200, false, {100, 100}},
        {{{10, 300, 90}, {100, 100}}, 200, false, {100, 100}},
    };
    for (const auto& [columns, available, fill, expected] : cases)
        EXPECT_EQ(columnWidths(columns, available, fill), expected);
}

TEST(ColumnWidths, ASpanningCellSpreadsItsDemand)
{
    const auto spread = [](std::vector<ColumnDemand> columns, ColumnDemand cell) {
        addCellDemand(columns, cell);
        QStringList texts;
        for (const auto& [min, max, percent] : columns)
            texts << QString("%1-%2 %3").arg(min).arg(max).arg(percent);
        return texts.join(u'|');
    };
    EXPECT_EQ(spread({{}, {}}, {21, 41}), "10-20 0|10-20 0");
    // The minimum 40 is split evenly, like the old minimums; the maximum 80 follows the old
    // maximums, 10 to 30, and becomes 20 and 60.
    EXPECT_EQ(spread({{10, 10}, {10, 30}}, {40, 80}), "20-20 0|20-60 0");
    // The first column keeps its 10% and the other takes the 30% that is left of 40; both widths
    // are then split 1 to 3.
    EXPECT_EQ(spread({{0, 0, 10}, {}}, {40, 80, 40}), "10-20 10|30-60 30");
    EXPECT_EQ(spread({{0, 0, 10}, {0, 0, 30}}, {40, 80, 80}), "10-20 20|30-60 60");
}

// Huge attributes are cut down: the rowspan of 99999999 ends with the table's second row.
TEST_F(TableLayout, PlacesCellsAndCaption)
{
    // An empty caption takes 4 pixels, and each row and column 7 beyond its content.
    const PageCase cases[] = {
        {"<table><td>aa<td>b<tr><td>c</table>d", "aa@5,21|b@32,21|c@5,44|d@0,68"},
        {"<table cellspacing=0 cellpadding=0><td>a<td>b", "a@2,18|b@15,18"},
        {"<table cellspacing=99 cellpadding=2147483647><td>a", "a@90,106"},
        {"<table align=right><td>a", "a@185,21"},
        {"<center><table align=left><td>a", "a@95,21"},
        {"<table width=100><td>a<td>b", "a@5,21|b@104,21"},
        {"<table width=400><td width=100>a<td>b", "a@5,21|b@22,21"},
        {"<table><tr align=right><td>a<th align=left>b<tr><td>ccc<td>ddd",
         "a@25,21|b@42,21|ccc@5,44|ddd@42,44"},
        {"<table><tr valign=top><td>a<td valign=middle>b<td valign=bottom>c<td>d<br>e",
         "a@5,21|b@22,29|c@39,37|d@56,21|e@56,37"},
        {"<table><td colspan=2>aaaaa<tr><td>b<td>c", "aaaaa@5,21|b@5,44|c@34,44"},
        {"<table><td>a<td rowspan=99999999>b<br>c<br>d<br>e<tr><td>f<td>g",
         "a@5,27|b@22,21|c@22,37|d@22,53|e@22,69|f@5,63|g@39,63"},
        {"<table><caption>cccccc</caption><td>a", "cccccc@0,16|a@25,37"},
        {"<table><caption align=bottom>c</caption><td>a</table>d", "a@5,17|c@5,45|d@0,61"},
        {"<ol><li><table><td>a</table>", "1.@10,12|a@40,37"},
        {"<table><td><table><td>a</table><td>b", "a@10,30|b@34,29"},
    };
    for (const auto& [html, expected, width] : cases)
        EXPECT_EQ(drawn(html, width), expected) << html.data();
}

TEST_F(TableLayout, DropsATableWithTooManyColumnsOnce)
{
    EXPECT_EQ(words("<table><td colspan=30>a</table>"), "a");
    EXPECT_TRUE(errors.isEmpty());

    // 31 columns are one too many, whether they come from single cells, one span or a span
    // reaching in from the row above (20+11). An inner table over the limit takes the outer one
    // with it.
    const QByteArray tables[] = {
        "<table>" + QByteArray("<td>x").repeated(31) + "</table>",
        "<table><td colspan=2147483647>x</table>",
        "<table><td rowspan=2 colspan=20>x<tr><td colspan=11>x</table>",
        "<table><td>x<table><td colspan=31>x</table></table>",
    };
    for (const QByteArray& table : tables) {
        EXPECT_EQ(drawn("a" + table + "b"), "a@0,12|b@0,28") << table.data();
        document.layOut(100, &errors);
        // The page has been laid out twice by now, yet one error is expected. Taking the list
        // empties it for the next table.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Table has too many Columns"));
    }
}

TEST_F(TableLayout, AHundredLevelsLayOut)
{
    // A level moves the text 5 right and 9 down: 100*5 = 500 and 100*9 + 12 = 912.
    EXPECT_EQ(drawn(QByteArray("<table><td>").repeated(100) + "a"), "a@500,912");
}

TEST_F(TableLayout, PaintsBackgroundsAndBevelsOfCellsWithContent)
{
    load("<table border><td bgcolor=red>a<td bgcolor=blue></table>");
    // The empty blue cell gets neither fill nor edges. The red cell's edges are dark at the top
    // left and light at the bottom right, the table's the other way round.
    EXPECT_THAT(paint().fills,
                ElementsAre("3,7,14,20 #ff0000", "3,7,1,21 #808080", "3,7,14,1 #808080",
                            "17,7,1,21 #c0c0c0", "4,27,14,1 #c0c0c0", "0,4,1,27 #c0c0c0",
                            "0,4,27,1 #c0c0c0", "27,4,1,27 #808080", "1,30,27,1 #808080"));
}

} // namespace
} // namespace engine
