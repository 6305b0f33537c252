#include "engine/builder/parse_html.h"
#include "engine/model/document.h"
#include "engine/model/section.h"
#include "engine/parse/tokenizer.h"
#include "shared/link_scan.h"
#include "tests/support/sandbox.h"

#include <set>

namespace engine {
namespace {

using shared::LinkKind;

QString kindName(LinkKind kind)
{
    static const QMap<LinkKind, QString> names{
        {LinkKind::page, "page"},     {LinkKind::video, "video"},     {LinkKind::sound, "sound"},
        {LinkKind::help, "help"},     {LinkKind::program, "program"}, {LinkKind::note, "note"},
        {LinkKind::anchor, "anchor"}, {LinkKind::none, "none"}};
    return names[kind];
}

/// "kind:file|...", each once and sorted.
QString joined(const std::set<QString>& files)
{
    return QStringList(files.begin(), files.end()).join(u'|');
}

/// A link that a reader can click asks for the file that the viewer's dispatch opens.
void addLinkFile(std::set<QString>& files, const QString& link)
{
    const shared::LinkTarget target = shared::linkTarget(link);
    if (!target.file.isEmpty())
        files.insert(kindName(target.kind) + u':' + target.file);
}

/// The files that the engine fetches for the page, and those that its clickable links open.
QString askedByEngine(const std::string& page)
{
    TSectionList document;
    document.SetShowImages(true);
    PageInfo info;
    try {
        ParseHtmlBuffer(document, info, QByteArrayView(page.data(), qsizetype(page.size())));
    } catch (const EParseError&) {
    }

    std::set<QString> files;
    QStringList fetched;
    // Each picture is told by its width, so that the background shows which one it is.
    document.fetchPictures({.OnGetImage = [&](const QString& source, QImage& bitmap, QColor&) {
        fetched << source;
        bitmap = QImage(int(fetched.size()), 1, QImage::Format_RGB32);
    }});
    if (const QImage background = document.BackgroundImage(); !background.isNull())
        files.insert("background:" + fetched.at(background.width() - 1));

    document.visitSections({}, [&](TSection& section, QPoint) {
        for (const TImageObj& image : section.Images) {
            if (!image.Source.isEmpty())
                files.insert("picture:" + image.Source);
        }
        for (auto run = section.Fonts.begin(); run != section.Fonts.end(); ++run) {
            const int end =
                run + 1 == section.Fonts.end() ? int(section.TextBuffer.size()) : run[1].Position;
            if (!run->LinkTarget.isEmpty() && end > run->Position)
                addLinkFile(files, run->LinkTarget);
        }
    });
    return joined(files);
}

/// The same of the scan; links that the viewer does nothing with and background sounds, which
/// no viewer plays, are left out.
QString takenByScan(const std::string& page)
{
    std::set<QString> files;
    for (const shared::LinkedFile& file : shared::findLinkedFiles(page)) {
        switch (file.use) {
        case shared::FileUse::picture:
            files.insert("picture:" + file.name);
            break;
        case shared::FileUse::background:
            files.insert("background:" + file.name);
            break;
        case shared::FileUse::link:
            if (file.linkKind != LinkKind::none)
                files.insert(kindName(file.linkKind) + u':' + file.name);
            break;
        case shared::FileUse::backgroundSound:
            break;
        }
    }
    return joined(files);
}

using LinkScanAgreement = support::Sandbox;

TEST_F(LinkScanAgreement, TheScanTakesTheFilesThatTheEngineAsksFor)
{
    const std::string x255(255, 'x');
    const std::string x300(300, 'x');
    const std::string deepCells = [] {
        std::string cells;
        for (int depth = 0; depth < 130; ++depth)
            cells += "<TABLE><TR><TD>";
        return cells;
    }();
    const struct {
        std::string page;
        QString files;
    } cases[] = {
        // Values are read alike.
        {R"(<IMG SRC="a&amp;b.gif"><IMG SRC="a&#38;c.gif"><IMG SRC=a&amp;d.gif>)",
         "picture:a&amp;d.gif|picture:a&b.gif|picture:a&c.gif"},
        {R"(<A HREF="R&amp;D.htm">x</A><IMG SRC="&AMP;&eacute;&#1234;.gif">)",
         "page:R&D.htm|picture:&AMP;\u00E9&#1234;.gif"},
        {R"(<IMG SRC="&quot;q&quot;.gif"><IMG SRC='it"s.gif'><IMG SRC="a&amp b.gif">)",
         "picture:\"q\".gif|picture:a&amp b.gif|picture:it\"s.gif"},
        {"<IMG\r\nSRC=\"ro\r\nse.gif\"><IMG SRC=\"a\tb.gif\"><IMG SRC = 2x.gif>",
         "picture:2|picture:a b.gif|picture:rose.gif"},
        {"<IMG SRC=\"" + x300 + ".gif\">", "picture:" + QString::fromStdString(x255)},
        {"<IMG ALT=\"" + x300 + " SRC=b.gif x\">", "picture:b.gif"},
        {R"(<IMG ALT="a > b" SRC="no.gif"><IMG data-x=1 SRC="no.gif">)", ""},
        // A later attribute replaces an earlier one.
        {R"(<IMG SRC="one.gif" SRC="two.gif"><IMG SRC="three.gif" SRC="">)", "picture:two.gif"},
        {R"(<BODY BACKGROUND="bg1.gif" BACKGROUND="bg2.gif">text)", "background:bg2.gif"},
        {R"(<A HREF="p1.htm" HREF="p2.htm">go</A>)", "page:p2.htm"},
        // Targets are told apart as the viewer tells them.
        {R"(<A HREF="10,20,320,240,my,clip.avi">play</A><A HREF="a,b.htm">next</A>)",
         "page:a,b.htm|video:my,clip.avi"},
        {R"(<A HREF="SRC=tune.mid">a</A><A HREF="SRC=song.wav LOOP=INFINITE.wav">b</A>)",
         "sound:song.wav|sound:tune.mid"},
        {R"(<A HREF="calc.exe /x=1,2">a</A><A HREF="guide.hlp">b</A><A HREF="ch.html#p">c</A>)",
         "help:guide.hlp|page:ch.html|program:calc.exe"},
        {R"(<A HREF="Yes, a=b.pop">a</A><A HREF="#top">b</A><A HREF="http://x.org/">c</A>)", ""},
        // Comments, before and inside tags, vanish.
        {R"(<body>text <!-- <img <!-- x --> <img src="real.gif"> more)", "picture:real.gif"},
        {R"(<!-- <IMG SRC="no.gif"> --><IMG <!-- SRC="no.gif" --> SRC=<!-- -->"yes.gif">)",
         "picture:yes.gif"},
        {R"(text <!- <IMG SRC="no.gif"> -> <IMG SRC="yes.gif">)", "picture:yes.gif"},
        // A tag inside another tag's value is none.
        {R"(<P ALIGN="<IMG SRC=no.gif>"><FONT FACE='<A HREF="no.htm">x</A>'>x)", ""},
        {R"(<HR SIZE="<IMG SRC=no.gif>">x<TABLE><TR><TD TITLE="<IMG SRC=no.gif>">x</TABLE>)", ""},
        {R"(<PRE>a</PRE TITLE="<IMG SRC=no.gif>"><TABLE WIDTH="<IMG SRC=no.gif>">)", ""},
        // Form controls hold no markup of their own.
        {R"(<TEXTAREA><IMG SRC="no.gif"></TEXTAREAX><IMG SRC="no2.gif"></textarea ><IMG SRC=y.gif>)",
         "picture:y.gif"},
        {R"(<SELECT><OPTION><IMG SRC="no.gif"><A HREF="no.htm">x</A></SELECT><IMG SRC=y.gif>)",
         "picture:y.gif"},
        {R"(<PRE><IMG SRC="a.gif"><BODY BACKGROUND="no.gif"><TD><IMG SRC=b.gif></PRE>)",
         "picture:a.gif|picture:b.gif"},
        // A BODY throws away what comes before it, and one after the first block is none.
        {R"(<TITLE>t</TITLE><IMG SRC="no.gif"><BODY BACKGROUND="bg.gif">text)",
         "background:bg.gif"},
        {R"(<BODY BACKGROUND="no.gif">a<BODY BACKGROUND="bg.gif"><IMG SRC="y.gif">)",
         "background:bg.gif|picture:y.gif"},
        {R"(<P><IMG SRC="yes.gif"><BODY BACKGROUND="no.gif">)", "picture:yes.gif"},
        {R"(<UL><LI><BODY BACKGROUND="no.gif">x</UL>)", ""},
        // Only cells show what a table holds; text between them goes before the table.
        {R"(<TABLE><TR><IMG SRC="no.gif"><TD>x<IMG SRC="yes.gif"></TD><A HREF="no.htm">x</A>)",
         "picture:yes.gif"},
        {R"(<TABLE><TR> <IMG SRC="shown.gif"><TD>x</TD>><IMG SRC="no.gif"><TR>)",
         "picture:shown.gif"},
        {R"(<TABLE><CAPTION><IMG SRC="c.gif"></CAPTION><IMG SRC="no.gif"><TH><A HREF="h.htm">h)",
         "page:h.htm|picture:c.gif"},
        {R"(<TABLE><TR><TD><IMG SRC="no.gif"><BODY BACKGROUND="cell.gif">x</TABLE>)",
         "background:cell.gif"},
        {R"(<TABLE><TR><TD><TABLE><TR><TD>a</TABLE></TD><IMG SRC="no.gif"><TD><IMG SRC=y.gif>)",
         "picture:y.gif"},
        {R"(<TABLE><TR><TD><UL><LI>a</TD><IMG SRC="no.gif"><TD><BODY BACKGROUND=bg.gif>)",
         "background:bg.gif"},
        // Tables nested too deep stand in the text around them.
        {deepCells + R"(<TR><IMG SRC="deep.gif">)", "picture:deep.gif"},
    };
    for (const auto& [page, files] : cases) {
        SCOPED_TRACE(page);
        EXPECT_EQ(askedByEngine(page), files);
        EXPECT_EQ(takenByScan(page), files);
    }
}

} // namespace
} // namespace engine
