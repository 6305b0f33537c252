/*
 * Runs findLinkedFiles over the raw bytes of small pages and compares the names it finds, in page
 * order, with one joined string. The cases cover which tags and attributes count, how a link is
 * reduced to a file, and how broken markup is read.
 */
#include "shared/link_scan.h"

#include "tests/support/sandbox.h"

namespace shared {
namespace {

using LinkScan = support::Sandbox;

/// The names joined by "|"; one that may be missing without a question ends in "?".
QString scan(const QByteArray& page)
{
    QStringList names;
    for (const LinkedFile& file : findLinkedFiles(page))
        names << file.name + (file.expected ? "" : "?");
    return names.join(u'|');
}

TEST_F(LinkScan, TakesTheAttributeThatNamesTheFile)
{
    // Text inside quotes is no attribute, and LOWSRC is not SRC. Line breaks within a name are
    // dropped, so "ro\r\nse.gif" gives rose.gif. The same "map" may be missing as a picture but is
    // expected as the target of a link.
    const std::pair<QByteArray, QString> cases[] = {
        {R"(<body bgcolor="#fff" Background='sky.gif'>)", "sky.gif"},
        {R"(<IMG ALT="a, SRC=no.gif" LOWSRC=low.gif ISMAP SRC = rose.gif>)", "rose.gif"},
        // As on the shown page, a ">" ends the tag, also inside quotes.
        {R"(<IMG ALT="a > b" SRC="no.gif">)", ""},
        {"<IMG\r\nSRC=\"ro\r\nse.gif\"><a\thref=b.htm>", "rose.gif|b.htm"},
        {R"(<IMG SRC="it's.gif"><IMG SRC='"q".gif'>)", "it's.gif|\"q\".gif"},
        {R"(<IMG><A NAME="top"><P SRC="no.gif"><ADDRESS HREF="no.htm">"no.gif")", ""},
        {R"(<IMG ALT=x <P SRC="no.gif">)", ""},
        {R"(<IMG SRC="open.gif><A HREF="b.htm">)", "open.gif|b.htm"},
        {R"(<BODY BACKGROUND="#1.2"><IMG SRC="map"><A HREF="map">)", "#1.2?|map?|map"},
        {"<IMG SRC=\"a\xF1o.gif\"><IMG SRC=", "año.gif"},
        // A picture that names no file, and then a BODY that throws away the pictures before it.
        {R"(<IMG><IMG ALT=">" SRC="no.gif"><BODY BACKGROUND="bg.gif">)", "bg.gif"},
    };
    for (const auto& [page, files] : cases)
        EXPECT_EQ(scan(page), files) << page.toStdString();
}

TEST_F(LinkScan, ReducesLinksToTheirFiles)
{
    // An anchor and a note ending in .pop name no file and leave no entry. From the others the
    // numbers, arguments, LOOP and the part after # are cut away.
    EXPECT_EQ(scan(R"(<A HREF="#top"><A HREF="Yes, a &lt;B&gt; note.pop"><A HREF=" ch.htm#part2 ">
                      <A HREF="1,2,30,40, clip.avi"><A HREF="calc.exe /x">
                      <A HREF="SRC=song.mid LOOP=INFINITE.mid"><A HREF="http://example.org/">
                      <BGSOUND SRC="hum.wav LOOP=INFINITE">)"),
              "ch.htm|clip.avi|calc.exe|song.mid|http://example.org/|hum.wav");
}

TEST_F(LinkScan, TakesABackgroundSoundWhereverItStandsAsATag)
{
    // Of two SRC attributes the later one counts. Tags inside SELECT are still read, while the
    // contents of TEXTAREA and of comments are only text.
    EXPECT_EQ(scan(R"(<BGSOUND SRC="a.wav" SRC="b.mid LOOP=INFINITE"><TABLE><TR><BGSOUND SRC=c.wav>
                      <SELECT><BGSOUND SRC=d.wav></SELECT><TEXTAREA><BGSOUND SRC=no.wav></TEXTAREA>
                      <!-- <BGSOUND SRC=no.wav> -->)"),
              "b.mid|c.wav|d.wav");
}

TEST_F(LinkScan, ReadsLargePagesToTheirEnd)
{
    // About 280,000 bytes of tags and quotes that are opened and not closed. A scan that searched
    // ahead afresh from each of them would take time growing with the square of the length.
    EXPECT_EQ(scan(QByteArray("<A x='<IMG y=\"").repeated(20000) + "> <IMG SRC=last.gif>"),
              "last.gif");
}

} // namespace
} // namespace shared
