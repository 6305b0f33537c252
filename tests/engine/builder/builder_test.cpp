#include "engine/parse/tokenizer.h"
#include "tests/engine/document_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Builder = DocumentTest;

TEST_F(Builder, MakesBlocksOfTheMarkup)
{
    const PageCase cases[] = {
        {" a \n<b> b</b>", "a@0,12|b@20,12"},
        {"a<p> </p><p> b", "a@0,12|b@0,42"},
        {"a<br><br>b", "a@0,12|b@0,44"},
        {"a<hr size=10>b", "a@0,12|b@0,48"},
        {"<h1>a</h1>b<h7>c</h7>d", "a@0,40|b@0,72|c@0,96|d@0,120"},
        {"<p align=center>a<br>b<p>c", "a@95,26|b@95,42|c@0,72"},
        {"<center>a<p>b</center>c", "a@95,12|b@95,42|c@0,58"},
        {"<h4 align=RIGHT>a</h4>", "a@190,20"},
        {"lost<body>a</body>never", "a@0,12"},
        {"<ul><li>a</body>never", "a@35,12"},
        {"<ol start=9><li>a<li>b</ul>c", "9.@10,12|a@35,12|10.@0,28|b@35,28|c@0,44"},
        {"<ul><li>a<menu><li>b</menu>c<p>d</ul>", "a@35,12|b@70,28|c@35,44|d@35,74"},
        {"<dl><dt>a<dd>b</dl><blockquote>c</blockquote>", "a@0,12|b@35,28|c@35,44"},
        {"<li>a<td>b<option>c<blink>d>e", "abcde@0,12"},
        {"<pre>a  b\n\n\tc<br>\nd&lt;<h1>e</pre>f", "a  b@0,10|c@8,38|d<e@0,52|f@0,68"},
        {"<table><tr>stray<td>a</table>", "stray@0,12|a@5,37"},
        // Characters outside the code page, as the editor writes them: code 1, or the reference.
        {"[&#300;][&#8364;][&#128512;]", "[\1][&#8364;][&#128512;]@0,12", 400},
    };
    for (const auto& [html, expected, width] : cases)
        EXPECT_EQ(drawn(html, width), expected) << html.data();
}

TEST_F(Builder, KeepsTheFontsOfOpenElements)
{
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

TEST_F(Builder, FontsAndSpacesFollowTheDefaults)
{
    load("<font color=red face=Arial>a</font><p><tt><a href=x>b</a></tt><ol><li>c</ol>");
    document.SetDocumentDefaults({"Serif", "Mono", 24, colors::navy, colors::maroon});
    document.layOut(200);
    EXPECT_THAT(paint().looks, ElementsAre("Serif 24 #000080", "Mono 20 #800000",
                                           "Serif 24 #000080", "Serif 24 #000080"));
    EXPECT_EQ(paint().texts[1], "b@0,76");
}

TEST_F(Builder, CollectsTitleBaseAndAnchors)
{
    load("<title>A &amp; B</title><base href='c:/docs/'><a name=top><body bgcolor=yellow>"
         "a<br><a name=Twice>b<br><a name=TWICE>c<body bgcolor=red>"
         "<table><td><a name=cell>d</table><table><td colspan=31><a name=gone>e</table>");
    EXPECT_EQ(info.DocTitle, "A & B");
    EXPECT_EQ(info.DocBase, "c:/docs/");
    EXPECT_EQ(document.Defaults.Background, qRgb(255, 255, 0));

    const auto topOf = [&](const char* name) {
        return document.topOfSection(info.AnchorList.value(name, -1));
    };
    EXPECT_EQ(topOf("TOP"), 0);
    EXPECT_EQ(topOf("TWICE"), 16);
    EXPECT_EQ(topOf("CELL"), 57);
    EXPECT_EQ(topOf("GONE"), std::nullopt);
}

TEST_F(Builder, FeedsFormControlsTheirContent)
{
    load("<input type=hidden name=h value=1><select name=s multiple>x<option selected> a "
         "<option selected></option>y<option value=v selected>b</select>"
         "<textarea name=t>\n<b>  c\n</TEXTAREA>after");
    QStringList lines;
    for (const PlacedControl& placed : document.placedControls()) {
        for (int index = 0; const auto line = placed.control->SubmissionLine(index); ++index)
            lines << *line;
    }
    EXPECT_THAT(lines, ElementsAre("s=a", "s=v", "t=", "t=<b>  c"));
    EXPECT_EQ(document.TextLength, 7);
}

TEST_F(Builder, AnOpenCommentKeepsWhatCameBefore)
{
    EXPECT_THROW(load("<table><td><ul><li>kept<!-- lost"), EParseError);
    document.layOut(200);
    EXPECT_THAT(paint().texts, ElementsAre(testing::Truly(
                                   [](const QString& text) { return text.startsWith("kept@"); })));
}

TEST_F(Builder, FlattensWhatIsNestedTooDeep)
{
    const QByteArray tables = QByteArray("<table><tr><td>").repeated(5000) + "a<td>b" +
                              QByteArray("</table>").repeated(5000);
    EXPECT_EQ(words(tables + "c", 5000), "a b|c");
    EXPECT_TRUE(paint().texts.last().startsWith("c@0,"));

    const QByteArray lists =
        QByteArray("<ul>").repeated(5000) + "<li>a" + QByteArray("</ul>").repeated(4999);
    EXPECT_EQ(drawn(lists + "b</ul>c", 5000), "a@4200,12|b@35,28|c@0,44");
}

TEST_F(Builder, BytesOfThePageAreNeverMarkers)
{
    load(QByteArray("<pre>a\0\2\4b", 10));
    EXPECT_TRUE(paint().images.isEmpty());
    EXPECT_EQ(document.SearchText(0, "b", true), 4);
    EXPECT_EQ(document.PointOfIndex(4), QPoint(32, 0));
}

TEST_F(Builder, DropsTextBeyondTheSizeOfABlock)
{
    load(QByteArray(30'000, 'a') + "<img><br>b");
    EXPECT_EQ(document.TextLength, 20'101);
}

} // namespace
} // namespace engine
