/*
 * Loads small pages through the document fixture and checks what is built from them: the text
 * drawn and its place, fonts and colours, title and anchors, form controls, and markup that is
 * broken or nested very deep. Many tests run a table of pages against strings that describe the
 * painted result. Others write a faulty page and its well-formed twin and demand the same picture,
 * or change, search or copy the document after loading it.
 */
#include "engine/parse/tokenizer.h"
#include "tests/engine/document_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Builder = DocumentTest;

// Expected runs read text@x,y and are joined by "|". The numbers fit characters 10 wide on a page
// 200 wide: a centred "a" stands at (200 - 10) / 2 = 95, a right-aligned one at 200 - 10 = 190. A
// line takes 16, so two line breaks bring "b" from 12 to 44.
TEST_F(Builder, MakesBlocksOfTheMarkup)
{
    // Numbers of ordered lists are drawn as text that ends at 30, short of the item at 35: "9." is
    // 20 wide and starts at 10, "10." is 30 wide and starts at 0. Bullets do not appear in these
    // strings.
    const PageCase cases[] = {
        {" a \n<b> b</b>", "a@0,12|b@20,12"},
        {"a<p> </p><p> b", "a@0,12|b@0,42"},
        {"a<br><br>b", "a@0,12|b@0,44"},
        {"a<hr size=10>b", "a@0,12|b@0,48"},
        {"<h1>a</h1>b<h7>c</h7>d", "a@0,40|b@0,72|c@0,96|d@0,120"},
        {"<p align=center>a<br>b<p>c", "a@95,26|b@95,42|c@0,72"},
        {"<center>a<p>b</center>c", "a@95,12|b@95,42|c@0,58"},
        {"<h4 align=RIGHT>a</h4>", "a@190,20"},
        // Browsers show what follows the end of the body.
        {"lost<body>a</body> kept", "a kept@0,12"},
        {"<ul><li>a</body> b</ul>c", "a b@35,12|c@0,28"},
        {"<ol start=9><li>a<li>b</ul>c", "9.@10,12|a@35,12|10.@0,28|b@35,28|c@0,44"},
        {"<ul><li>a<menu><li>b</menu>c<p>d</ul>", "a@35,12|b@70,28|c@35,44|d@35,74"},
        {"<dl><dt>a<dd>b</dl><blockquote>c</blockquote>", "a@0,12|b@35,28|c@35,44"},
        {"<li>a<td>b<option>c<blink>d>e", "abcd>e@0,12"},
        {"<pre>a  b\n\n\tc<br>\nd&lt;<h1>e</pre>f", "a  b@0,10|c@8,38|d<e@0,52|f@0,68"},
        {"<table><tr>stray<td>a</table>", "stray@0,12|a@5,37"},
        // Characters outside the code page, as the editor writes them: code 1, or the reference.
        {"[&#300;][&#8364;][&#128512;]", "[\1][&#8364;][&#128512;]@0,12", 400},
    };
    for (const auto& [html, expected, width] : cases)
        EXPECT_EQ(drawn(html, width), expected) << html.data();
}

// A look reads family, size, "b" and "i" for the style, then colour. Neighbouring letters that
// share a look are drawn as one run, so a page of two letters may expect a single look.
TEST_F(Builder, KeepsTheFontsOfOpenElements)
{
    // Sizes out of range leave the font alone: size 9 brings no second look, and 2147483647 raised
    // by as much again still draws at 12. In the last case one red and 24 blue tags make 25; the
    // 24 levels that fit, less 23 end tags, leave the red one.
    const PageCase cases[] = {
        {"<b><i>a</b>b</i>c", "Times 12bi #000000|Times 12i #000000|Times 12 #000000"},
        {"<font size=+2 color=red face=Arial>a</font>b", "Arial 18 #ff0000|Times 12 #000000"},
        {"<basefont size=5><font size=+1>a<font size=9>b", "Times 24 #000000"},
        {"<font size=2147483647><font size=+2147483647>a", "Times 12 #000000"},
        {"<big>a<big>b</big></big><small>c", "Times 14 #000000|Times 18 #000000|Times 10 #000000"},
        {"<address><h3>a<big>b", "Times 15b #000000"},
        {"<font face=Arial><tt>a<sup>b", "Courier 10 #000000|Courier 8 #000000"},
        {"<pre><font size=7>a", "Courier 30 #000000"},
        {"<body text=navy link=#008000>a<a href=x>b</a>c",
         "Times 12 #000080|Times 12 #008000|Times 12 #000080"},
        {"<table><th>a<td>b</table>c", "Times 12b #000000|Times 12 #000000|Times 12 #000000"},
        // The 25th push fails, but its end tag still pops a level.
        {"<font color=red>" + QByteArray("<font color=blue>").repeated(24) +
             QByteArray("</font>").repeated(23) + "a",
         "Times 12 #ff0000"},
    };
    for (const PageCase& page : cases) {
        load(page.html);
        EXPECT_EQ(paint().looks.join(u'|'), page.expected) << page.html.data();
    }
}

// The looks belong to "a", "b", the marker "1." and "c", in that order. The page asks for red
// Arial, yet "a" comes out in the default face and navy, because the defaults are set after
// loading. "b" is a link in fixed type and takes the maroon and the second face, at 20 beside 24.
TEST_F(Builder, FontsAndSpacesFollowTheDefaults)
{
    load("<font color=red face=Arial>a</font><p><tt><a href=x>b</a></tt><ol><li>c</ol>");
    document.SetDocumentDefaults({"Serif", "Mono", 24, colors::navy, colors::maroon});
    // The places have to be worked out again for the new fonts before painting.
    document.layOut(200);
    EXPECT_THAT(paint().looks, ElementsAre("Serif 24 #000080", "Mono 20 #800000",
                                           "Serif 24 #000080", "Serif 24 #000080"));
    // In the usual fonts, a paragraph after one line stands at 42, as in MakesBlocksOfTheMarkup;
    // the larger type moves it down.
    EXPECT_EQ(paint().texts[1], "b@0,76");
}

// The first of two equal things wins: the background stays yellow despite the second body tag, and
// the anchor written as both Twice and TWICE leads to the line of "b" at 16, not to that of "c".
// Anchors are looked up by their names in capitals, whatever the page wrote.
TEST_F(Builder, CollectsTitleBaseAndAnchors)
{
    load("<title>A &amp; B</title><base href='c:/docs/'><a name=top><body bgcolor=yellow>"
         "a<br><a name=Twice>b<br><a name=TWICE>c<body bgcolor=red>"
         "<table><td><a name=cell>d</table><table><td colspan=31><a name=gone>e</table>");
    EXPECT_EQ(info.DocTitle, "A & B");
    EXPECT_EQ(info.DocBase, "c:/docs/");
    EXPECT_EQ(document.Defaults.Background, qRgb(255, 255, 0));

    const auto topOf = [&](const char* name) {
        // The -1 keeps a name that is not in the list apart from an entry of 0.
        return document.topOfSection(info.AnchorList.value(name, -1));
    };
    EXPECT_EQ(topOf("TOP"), 0);
    EXPECT_EQ(topOf("TWICE"), 16);
    EXPECT_EQ(topOf("CELL"), 57);
    EXPECT_EQ(topOf("GONE"), std::nullopt);
}

// The hidden input has no line here because the loop visits placed controls. The selected option
// without text gives no line either, and the one with a value submits "v" instead of its text.
// Tags in the text area stay as typed, and its opening line break yields the empty first line
// "t=".
TEST_F(Builder, FeedsFormControlsTheirContent)
{
    load("<input type=hidden name=h value=1><select name=s multiple>x<option selected> a "
         "<option selected></option>y<option value=v selected>b</select>"
         "<textarea name=t>\n<b>  c\n</TEXTAREA>after");
    QStringList lines;
    for (const PlacedControl& placed : document.placedControls()) {
        // Lines are asked for by rising index until none comes back, as one control can submit
        // several.
        for (int index = 0; const auto line = placed.control->SubmissionLine(index); ++index)
            lines << *line;
    }
    EXPECT_THAT(lines, ElementsAre("s=a", "s=v", "t=", "t=<b>  c"));
    // The five letters of "after" and two more: the words inside the select and the text area are
    // not counted as text of the page.
    EXPECT_EQ(document.TextLength, 7);
}

// Loading throws, but the document must stay usable: it is laid out and painted with the table,
// list and item still open. The position after "@" is left unchecked.
TEST_F(Builder, AnOpenCommentKeepsWhatCameBefore)
{
    EXPECT_THROW(load("<table><td><ul><li>kept<!-- lost"), EParseError);
    document.layOut(200);
    EXPECT_THAT(paint().texts, ElementsAre(testing::Truly(
                                   [](const QString& text) { return text.startsWith("kept@"); })));
}

// Levels beyond what is built must still be counted, or the end tags would no longer match. After
// 5000 tables are closed, "c" is back at the left edge.
TEST_F(Builder, FlattensWhatIsNestedTooDeep)
{
    const QByteArray tables = QByteArray("<table><tr><td>").repeated(5000) + "a<td>b" +
                              QByteArray("</table>").repeated(5000);
    EXPECT_EQ(words(tables + "c", 5000), "a b|c");
    EXPECT_TRUE(paint().texts.last().startsWith("c@0,"));

    const QByteArray lists =
        QByteArray("<ul>").repeated(5000) + "<li>a" + QByteArray("</ul>").repeated(4999);
    // "a" stops at 4200, which is 120 steps of 35. The 4999 end tags leave one list of 5000 open,
    // so "b" stands one step in, at 35, and the last end tag brings "c" to 0.
    EXPECT_EQ(drawn(lists + "b</ul>c", 5000), "a@4200,12|b@35,28|c@0,44");
}

// Control bytes in the page must stay plain characters and not turn into pictures or other
// objects. Each keeps its one place, so "b" is at index 4, and at 4 * 8 = 32 in fixed type.
TEST_F(Builder, BytesOfThePageAreNeverMarkers)
{
    // The length is given because the text holds a zero byte, where a plain C string would end. It
    // counts five bytes of tag and five of content.
    load(QByteArray("<pre>a\0\2\4b", 10));
    EXPECT_TRUE(paint().images.isEmpty());
    EXPECT_EQ(document.SearchText(0, "b", true), 4);
    EXPECT_EQ(document.PointOfIndex(4), QPoint(32, 0));
}

TEST_F(Builder, DropsTextBeyondTheSizeOfABlock)
{
    // A single word without a blank, so there is no natural place to divide it. The expected
    // length covers the whole page, including what follows the letters.
    load(QByteArray(30'000, 'a') + "<img><br>b");
    EXPECT_EQ(document.TextLength, 20'101);
}

/// A page with a slip that browsers forgive, and the same page written well.
struct Slip {
    QByteArray html;
    QByteArray wellFormed;
};

/// Each character with its place and look, the markers, and the fills with those that continue
/// one another joined, so that how the text is cut into runs does not show.
QString picture(const RecordingCanvas& canvas)
{
    // The parts come in a fixed order: characters, then fills, then circles. Each character takes
    // its look from the run it was drawn in, so two pages that cut the same text differently give
    // the same string.
    QStringList parts;
    for (const RecordingCanvas::Character& each : canvas.characters)
        parts << QString("%1@%2,%3 %4")
                     .arg(QChar(each.byte))
                     .arg(each.x)
                     .arg(each.baseline)
                     .arg(canvas.looks[each.text]);
    // Runs side by side with colors, one entry each for a fill. A fill reads "x,y,width,height
    // colour"; the part before the blank becomes four numbers and the rest is the colour.
    QList<QList<int>> fills;
    QStringList colors;
    for (const QString& fill : canvas.fills) {
        QList<int> rect;
        for (const QString& number : fill.section(u' ', 0, 0).split(u','))
            rect << number.toInt();
        const QString color = fill.section(u' ', 1);
        // Joined when colour, top and height agree and the new fill starts where the last one
        // ends: 0,14,10,1 and then 10,14,10,1 become 0,14,20,1. The test for an empty list must
        // come first, since last() needs an element.
        if (!fills.isEmpty() && colors.last() == color && fills.last()[1] == rect[1] &&
            fills.last()[3] == rect[3] && fills.last()[0] + fills.last()[2] == rect[0]) {
            fills.last()[2] += rect[2];
            continue;
        }
        fills << rect;
        colors << color;
    }
    for (qsizetype index = 0; index < fills.size(); ++index)
        parts << QString("%1,%2,%3,%4 %5")
                     .arg(fills[index][0])
                     .arg(fills[index][1])
                     .arg(fills[index][2])
                     .arg(fills[index][3])
                     .arg(colors[index]);
    return (parts + canvas.circles).join(u'|');
}

// No coordinates are written down; the well-formed page supplies the expected picture. A change
// that moves both pages alike passes here and has to be caught by the tests with fixed numbers.
TEST_F(Builder, ForgivesTheSlipsOfRealPages)
{
    // The second page of a pair states the rule: a style opened in a cell ends with the cell, but
    // one opened in preformatted text outlives it; a new link ends the one before; an inner end
    // tag of a doubled style does not end the outer one; and size tags inside a heading change
    // nothing.
    const Slip slips[] = {
        // Cells apart.
        {"<table border><tr><td><ul><li>alpha<td>beta</table>gamma",
         "<table border><tr><td><ul><li>alpha</ul><td>beta</table>gamma"},
        {"<table><td><ol><li>a<dl><dd>b<tr><td>c</table>d",
         "<table><td><ol><li>a<dl><dd>b</dl></ol><tr><td>c</table>d"},
        {"<table><td><pre>a<td>b</table>c", "<table><td><pre>a</pre><td>b</table>c"},
        {"<table><td><h3>a<td>b</table>c", "<table><td><h3>a</h3><td>b</table>c"},
        {"<table><td><address>a<caption>b</table>c",
         "<table><td><address>a</address><caption>b</table>c"},
        // Styles ended.
        {"one <a href=\"\">two</a> three", "one <a href=\"#\">two</a> three"},
        {"<a href=x>a<a href=y>b</a>c", "<a href=x>a</a><a href=y>b</a>c"},
        {"<table><td><font color=red><i>a<td>b</table>c",
         "<table><td><font color=red><i>a</i></font><td>b</table>c"},
        {"<table><td><a href=x><tt>a<td>b</table>c",
         "<table><td><a href=x><tt>a</tt></a><td>b</table>c"},
        {"<b>a<strong>b</strong>c</b>d", "<b>abc</b>d"},
        {"<u>a<u>b</u>c</u>d<i>e</i></i>f", "<u>abc</u>d<i>e</i>f"},
        {"<font color=red><big>a</font>b</big>c",
         "<font color=red><big>a</big></font><big>b</big>c"},
        {"<tt>a<code>b</tt>c</code>d", "<tt>a</tt><code>bc</code>d"},
        {"<pre><font color=red>a</pre>b", "<pre><font color=red>a</font></pre><font color=red>b"},
        // Text kept.
        {"a < b, c<10 and d>e", "a &lt; b, c&lt;10 and d&gt;e"},
        {"<pre>a <= b</pre>", "<pre>a &lt;= b</pre>"},
        {"a<!------- rule ------->b", "a<!-- rule -->b"},
        {"<p>a</body></html><p>b", "<p>a<p>b"},
        // Headings closed.
        {"<h3>head <big>big</big> tail</h3>after", "<h3>head big tail</h3>after"},
        {"<h3>a <small>b</small></font></tt></code></kbd></samp> c</h3>d", "<h3>a b c</h3>d"},
        {"<h3>a</b></i></u></em></strong></cite></var></a>b</h3>c", "<h3>ab</h3>c"},
        {"<h2>a<h3>b</h3>c", "<h2>a</h2><h3>b</h3>c"},
    };
    for (const auto& [html, wellFormed] : slips) {
        load(wellFormed);
        // Kept as a string before the other page is loaded into the same fixture.
        const QString expected = picture(paint());
        load(html);
        EXPECT_EQ(picture(paint()), expected) << html.data();
    }
}

// The marker shares the line of the item's first text even where a block pushes it down: both "1."
// and "a" stand at 26, not 12. The centred "a" is placed in the room right of the indent, 35 +
// (165 - 10) / 2, rounded down to 112. Preformatted text is the exception, for its marker stays on
// a line of its own.
TEST_F(Builder, ABlockAtTheStartOfAnItemKeepsItsMarker)
{
    const PageCase cases[] = {
        {"<ul><li><p>a</ul>", "a@35,26"},
        {"<ol><li><p align=center>a<li><h4>b</h4>c</ol>",
         "1.@10,26|a@112,26|2.@10,50|b@35,50|c@35,74"},
        {"<ol><li><center>a</center><li><address>b</address></ol>",
         "1.@10,12|a@112,12|2.@10,28|b@35,28"},
        {"<ol><li><pre>a</pre><li><hr><li><ul><li>b</ul></ol>",
         "1.@10,12|a@0,26|2.@10,42|3.@10,78|b@70,94"},
    };
    for (const auto& [html, expected, width] : cases) {
        EXPECT_EQ(drawn(html, width), expected) << html.data();
        // Bullets are circles and do not show in the text, so the page that starts with an
        // unordered list must also have painted one. For the other pages the condition is false at
        // once.
        EXPECT_FALSE(html.startsWith("<ul>") && paint().circles.isEmpty()) << html.data();
    }
}

// "c" stands between two rows in the markup but is expected at 28, above both "b" at 53 and "d" at
// 76. The line breaks between the rows add nothing.
TEST_F(Builder, TextBetweenTheRowsOfATableLandsBeforeItInEveryCopy)
{
    const QByteArray html = "<ul><li>a<table><tr><td>b</td></tr> c\r\n<tr><td>d</td></tr>\r\n"
                            "</table>e</ul>f";
    const QString expected = "a@35,12|c@0,28|b@5,53|d@5,76|e@35,100|f@0,116";
    EXPECT_EQ(drawn(html), expected);
    const int height = document.layOut(200).height;
    // Cloned before the page is loaded again, so the copy has to hold up by itself once the
    // original's content has been replaced.
    const std::unique_ptr<TSectionList> copy = document.CloneDocument();
    // The page again, in place of the one that was copied.
    EXPECT_EQ(drawn(html), expected);
    // Laying out the copy now, at the same width, must give the height measured before the reload.
    EXPECT_EQ(copy->layOut(200).height, height);
}

} // namespace
} // namespace engine
