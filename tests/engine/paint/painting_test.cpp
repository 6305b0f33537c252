/*
 * Checks what a laid out page paints, what it answers about points, indexes and selections, and
 * how it is cut into printed pages. Painting goes to a recording canvas that keeps texts, fills,
 * circles, images and clips as strings to compare. The long-page tests use one generated page and
 * take a full painting as the reference for strips, queries and printed sheets. For printing, a
 * Paginator is asked for pages until it has no more.
 */
#include "engine/paint/printing.h"
#include "tests/engine/document_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Painting = DocumentTest;
using Queries = DocumentTest;

/// Many blocks and table rows of different heights, with a picture that hangs beside the blocks
/// below it and a cell whose text lies rows below its own row's top.
QByteArray longPage()
{
    // The break leaves the picture's own line without text. A text there would be painted with any
    // strip that the picture reaches, and not just with those that meet its line.
    QByteArray page = "<img src=p5x300 align=left><br>";
    for (int line = 0; line < 60; ++line)
        page += "l" + QByteArray::number(line) + (line % 7 != 0 ? "<br>" : "<p>");
    page += "<table><td rowspan=9 valign=bottom><a href=tall>tall</a>";
    for (int row = 0; row < 200; ++row) {
        const QByteArray name = "r" + QByteArray::number(row);
        // The link is named like its text, so a test can tell from a recorded text which link to
        // expect. The "x" that makes each fifth row higher stands outside the link.
        page +=
            "<td><a href=" + name + ">" + name + "</a>" + (row % 5 != 0 ? "" : "<br>x") + "<tr>";
    }
    return page + "</table>end";
}

/// The place of a recorded text, as "text@x,baseline" gives it.
QPoint placeOf(const QString& text)
{
    // The text itself must not hold an "@", as everything after the first one is read as the
    // place.
    const QStringList place = text.section(u'@', 1).split(u',');
    return {place.at(0).toInt(), place.at(1).toInt()};
}

TEST_F(Painting, BulletsAndRulesSuitTheBackground)
{
    const QByteArray page = "<hr><ul><li>a<ul><li>b<ul><li>c";
    load(page);
    EXPECT_THAT(paint().circles,
                ElementsAre("25,26,5,5 #000080", "60,42,5,5 #800000", "95,58,5,5 #ff0000"));
    EXPECT_THAT(paint().fills, ElementsAre("10,10,1,3 #808080", "10,10,180,1 #808080",
                                           "190,10,1,3 #c0c0c0", "11,12,180,1 #c0c0c0"));

    load("<body bgcolor=yellow text=green>" + page);
    EXPECT_EQ(paint().circles.first(), "25,26,5,5 #008000 hollow");
    EXPECT_EQ(paint().fills.last(), "11,12,180,1 #ffffff");

    // The rule starts beside the picture: 100 wide, a gap of 5 and the rule's own inset of 10.
    load("<img src=p100x50 align=left><hr>");
    EXPECT_EQ(paint().fills.first(), "115,26,1,3 #808080");
}

TEST_F(Painting, SelectedTextIsMarkedInTheSelectionColoursWhateverItsOwn)
{
    load("<body bgcolor=white text=white>ab<font color=red>cd");
    // The end is exclusive, so "b" and "c" are marked. They lie in different font runs, which
    // gives two fills and splits the text into four pieces.
    document.selection = {1, 3};
    EXPECT_THAT(paint().fills, ElementsAre("10,0,10,16 #000080", "20,0,10,16 #000080"));
    EXPECT_THAT(paint().looks, ElementsAre("Times 12 #ffffff", "Times 12 #ffffff",
                                           "Times 12 #ffffff", "Times 12 #ff0000"));
}

TEST_F(Painting, LinksAreUnderlinedOrFramed)
{
    // An underline is one fill and a frame four. A linked picture without a source is framed even
    // with border=0.
    const std::pair<QByteArray, int> cases[] = {{"<a href=x>ab", 1},
                                                {"<img src=p9x9>", 0},
                                                {"<a href=x><img src=p9x9>", 4},
                                                {"<a href=x><img src=p9x9 border=0>", 0},
                                                {"<a href=x><img border=0>", 4}};
    for (const auto& [html, lines] : cases) {
        load(html);
        EXPECT_EQ(paint().fills.size(), lines) << html.data();
    }
}

TEST_F(Painting, TouchesOnlyWhatIsVisible)
{
    load("<img src=p5x98 align=right>a<br>b<br>c<br>d<br>e<br>f<br>g<br>h");
    // "a" ends at 16 but is painted because the picture hanging from its line reaches the strip.
    // The line of "f" starts at 80, where the strip ends, and is left out.
    EXPECT_THAT(paint(50, 80).texts, ElementsAre("a@0,12", "d@0,60", "e@0,76"));
    EXPECT_THAT(paint(101, 112).images, IsEmpty());

    load("<pre>a\n" + QByteArray(200, 'b'));
    EXPECT_THAT(paint().clips, ElementsAre("0,14,1300,14"));
}

TEST_F(Painting, AStripOfALongPageShowsTheLinesThatMeetIt)
{
    const int height = load(longPage());
    const QStringList all = paint().texts;
    // Steps of 37 against lines of 16 make the strips cut lines at changing heights, from above
    // the page to below its end.
    for (int top = -20; top < height + 20; top += 37) {
        const int bottom = top + 50;
        QStringList expected;
        for (const QString& text : all) {
            // Lines are 16 high with their baseline 12 below their top.
            const int baseline = placeOf(text).y();
            // A line that ends exactly where the strip starts counts as meeting it, but one that
            // starts where the strip ends does not: with baseline 12, a strip from 16 shows it and
            // a strip up to 0 does not.
            if (baseline + 4 >= top && baseline - 12 < bottom)
                expected << text;
        }
        EXPECT_EQ(paint(top, bottom).texts, expected) << top;
    }
    EXPECT_THAT(paint(290, 300).images, SizeIs(1));
    EXPECT_THAT(paint(310, 320).images, IsEmpty());
}

TEST_F(Queries, FindTheLinkUnderAPoint)
{
    load("<a href=map><img src=p40x60 align=right ismap></a>a<a href=b>bb</a><br>"
         "<table><td>c<td><a href=d>d</a></table>");
    // Right and bottom edges are exclusive: "bb" covers x 10 to 29. The picture starts at 160,1,
    // so the point 172,31 is sent as 12,30 within it.
    const std::pair<QPoint, QString> cases[] = {
        {{9, 5}, ""},   {{10, 5}, "b"},  {{29, 15}, "b"},          {{30, 5}, ""},
        {{-1, 5}, ""},  {{170, 0}, ""},  {{172, 31}, "map?12,30"}, {{170, 61}, ""},
        {{10, 30}, ""}, {{25, 30}, "d"}, {{25, 500}, ""}};
    for (const auto& [point, link] : cases)
        EXPECT_EQ(document.LinkAtPoint(point), link) << point.x() << ',' << point.y();
}

TEST_F(Queries, FindLinksAndPlacesAllDownALongPage)
{
    load(longPage());
    for (const QString& text : paint().texts) {
        const QString name = text.section(u'@', 0, 0);
        const QPoint corner = placeOf(text) - QPoint(0, 12);
        const QString link = name.startsWith(u'r') || name == "tall" ? name : QString();
        EXPECT_EQ(document.LinkAtPoint(corner + QPoint(1, 7)), link) << qPrintable(text);
        // One pixel into a text is the left half of its first letter, so the caret must fall on
        // the text's corner.
        EXPECT_EQ(document.IndexAtPoint(corner + QPoint(1, 7)).value_or(Caret{}).point, corner)
            << qPrintable(text);
    }
}

TEST_F(Queries, TurnPointsIntoIndexesAndBack)
{
    // A point goes to the nearer side of a letter: 13 to index 1, 17 to index 2. Blocks follow
    // each other without a gap, so 7 is both the end of "bbb" and the first "d". The bottom
    // caption comes after the cell, at 9.
    load("aaa bbb<table><caption align=bottom>c</caption><td>dd</table>", 50);
    const std::pair<QPoint, int> cases[] = {{{13, 5}, 1},  {{17, 5}, 2},  {{49, 20}, 7},
                                            {{-1, 5}, -1}, {{16, 40}, 8}, {{20, 70}, 10},
                                            {{0, 500}, -1}};
    for (const auto& [point, index] : cases)
        EXPECT_EQ(document.IndexAtPoint(point).value_or(Caret{-1}).index, index) << point.x();

    EXPECT_EQ(document.IndexAtPoint({16, 40})->point, QPoint(15, 37));
    EXPECT_EQ(document.PointOfIndex(5), QPoint(10, 16));
    EXPECT_EQ(document.PointOfIndex(8), QPoint(15, 37));
    EXPECT_EQ(document.PointOfIndex(10), std::nullopt);
}

TEST_F(Queries, SearchWithinBlocks)
{
    load("One wo<b>rd</b><br>s<table><td>WORD</table>");
    // The match runs across two font runs.
    EXPECT_EQ(document.SearchText(-1, "word", false), 4);
    EXPECT_EQ(document.SearchText(5, "word", false), 9);
    EXPECT_EQ(document.SearchText(5, "word", true), std::nullopt);
    // "word" and "s" have adjoining indexes but stand in different blocks, so they make no match.
    EXPECT_EQ(document.SearchText(0, "words", false), std::nullopt);
}

TEST_F(Queries, CopyGivesALineForEachLineShown)
{
    const auto copy = [&](int start, int end) {
        document.selection = {start, end};
        document.CopySelection();
        return QGuiApplication::clipboard()->text().replace("\r\n", "|");
    };
    load("aaaaaaaa bbbb<p><img src=p5x5>\xe9<ul><ul><li>cc</ul></ul><table><td>d<td>e</table>",
         120);
    EXPECT_EQ(copy(7, 11), "a |bb|");
    // The paragraph space gives an empty line, the picture nothing, and two list levels six
    // blanks. The end may lie beyond the text.
    EXPECT_EQ(copy(12, 99), "b||é|      cc||d|e|");
    EXPECT_EQ(copy(16, 17), "c|");
    // An empty selection leaves the clipboard as the copy before filled it.
    EXPECT_EQ(copy(3, 3), "c|");

    load((QByteArray(15'000, 'a') + "<br>").repeated(3));
    copy(0, 99'999);
    // The three blocks hold 45,000 letters, so the copy is cut off.
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 32'499);
}

class Pagination : public DocumentTest {
protected:
    std::vector<RecordingCanvas> pagesOf(const QByteArray& html, int height)
    {
        load(html);
        std::vector<RecordingCanvas> pages;
        // Painting a page is what moves the paginator on, so this loop ends only because each
        // round paints.
        for (Paginator paginator(document, {220, height}); paginator.hasNextPage();)
            paginator.paintNextPage(pages.emplace_back());
        return pages;
    }

    /// The first letter of each text, page by page.
    QString letters(const QByteArray& html, int height)
    {
        QStringList pages;
        for (const RecordingCanvas& page : pagesOf(html, height)) {
            // A page without text still gets an entry, which shows as two bars in a row.
            pages << QString();
            for (const QString& text : page.texts)
                pages.last() += text.front();
        }
        return pages.join(u'|');
    }
};

TEST_F(Pagination, PrintsEveryLineWholeAndOnce)
{
    EXPECT_EQ(letters("", 40), "");
    EXPECT_EQ(letters("a<br>b", 32), "ab");
    EXPECT_EQ(letters("a<br>b<br>c<br>d<br>e", 40), "ab|cd|e");
    // The picture's box would end at 16+32 = 48, past 40, so its line moves to the next page
    // together with it.
    EXPECT_EQ(letters("a<br><img src=p5x30 align=left>b<br>c", 40), "a|bc");
    // The second cell's lines stand half a line lower than the first's.
    EXPECT_EQ(letters("<table><td>a<br>b<br>c<br>d<td>x<br>y<br>z</table>", 48), "abx|cdyz");
}

TEST_F(Pagination, ALongPagePrintsEachLineOnceWholeAtItsPlace)
{
    constexpr int sheetHeight = 100;
    load(longPage());
    QStringList shown;
    for (const QString& text : paint().texts) {
        // Sheets keep the page's own heights and shift only sideways, by the left margin.
        const QPoint place = placeOf(text) + QPoint(leftMargin, 0);
        shown << QString("%1@%2,%3").arg(text.section(u'@', 0, 0)).arg(place.x()).arg(place.y());
    }

    QStringList printed;
    for (Paginator paginator(document, {220, sheetHeight}); paginator.hasNextPage();) {
        // The top has to be read first, as painting moves on to the page after.
        const int top = paginator.nextPage().top();
        RecordingCanvas sheet;
        paginator.paintNextPage(sheet);
        for (const QString& text : sheet.texts) {
            const int baseline = placeOf(text).y();
            EXPECT_TRUE(baseline - 12 >= top && baseline + 4 <= top + sheetHeight)
                << qPrintable(text);
        }
        printed << sheet.texts;
    }
    // Cells broken over sheets print in another order than on screen. Sorted lists still differ
    // when a line is missing or printed twice.
    shown.sort();
    printed.sort();
    EXPECT_EQ(printed, shown);
}

TEST_F(Pagination, ALineIsPrintedOnceThoughTheNextPageStillMeetsIt)
{
    // Each page of the list starts where the last line of the page before ends, so that line still
    // meets it; its bullet must not be drawn again.
    const auto list = pagesOf("<ul><li>a<li>b<li>c<li>d<li>e<li>f<li>g</ul>", 40);
    QStringList bullets;
    for (const RecordingCanvas& page : list)
        bullets << page.circles;
    // A sheet of 40 holds two lines of 16, so seven lines need four.
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(bullets.size(), 7);
    bullets.removeDuplicates();
    EXPECT_EQ(bullets.size(), 7);

    // The cells of one row break at different heights over many pages, so each page starts above
    // lines that the page before printed.
    QByteArray left;
    QByteArray right;
    for (char letter = 'a'; letter <= 'l'; ++letter) {
        left += QByteArray(1, letter) + "<br>";
        right += "<h1>" + QByteArray(1, char(letter - 'a' + 'A')) + "</h1>";
    }
    const QString printed = letters("<table><td>" + left + "<td>" + right + "</table>", 70);
    EXPECT_GE(printed.count(u'|'), 5) << qPrintable(printed);
    // The bars are removed from a copy, as the failure message below still shows the pages.
    // Sorting puts capitals before small letters.
    QString each = QString(printed).remove(u'|');
    std::ranges::sort(each);
    EXPECT_EQ(each, "ABCDEFGHIJKLabcdefghijkl") << qPrintable(printed);
}

TEST_F(Pagination, ATableFarDownThePageStartsTheNext)
{
    const QByteArray table = "<table><td>b<br>c<br>d<br>e</table>";
    // The first line is the picture's box, 94+2, and 4 below the baseline, so the table starts at
    // 100 and is split. One pixel lower, at 101, it moves whole to the next page.
    EXPECT_EQ(letters("a<img src=p5x94>" + table, 150), "abc|de");
    EXPECT_EQ(letters("a<img src=p5x95>" + table, 150), "a|bcde");
}

TEST_F(Pagination, CutsAPictureTallerThanThePaper)
{
    const QByteArray page = "a<br><img src=p5x200>b<br>c";
    EXPECT_EQ(letters(page, 100), "a||bc");
    // The picture is drawn at the same place on all sheets, and each sheet shows its own slice.
    // The middle one holds nothing else.
    for (const RecordingCanvas& printed : pagesOf(page, 100))
        EXPECT_THAT(printed.images, ElementsAre("10,18,5,200"));
}

TEST_F(Pagination, ACopyIsBlackWithoutBackgroundsAndControls)
{
    const auto pages = pagesOf("<body text=white><table><td bgcolor=red><input>a</table>", 100);
    // 15 is the margin of 10 and the cell's inset of 5, so the input before "a" takes no room on
    // paper.
    EXPECT_THAT(pages.at(0).texts, ElementsAre("a@15,21"));
    EXPECT_THAT(pages.at(0).looks, ElementsAre("Times 12 #000000"));
    EXPECT_THAT(pages.at(0).fills, IsEmpty());
}

} // namespace
} // namespace engine
