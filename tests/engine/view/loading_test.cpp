/*
 * Follows a document from opening through layout, history and printing. Tests write pages into a
 * scratch folder or pass them from memory, then compare the viewer's title, scroll position,
 * messages and printed text with what is expected. Failed loads and handlers that load or destroy
 * in the middle of a load must leave a consistent state. Printing goes through a PDF file whose
 * text is read back page by page.
 */
#include "engine/parse/tokenizer.h"
#include "platform/printer.h"
#include "tests/engine/view/view_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ViewLoading = ViewTest;

TEST_F(ViewLoading, AFileOpensAtItsAnchorOrKeepsItsPlace)
{
    const QString first = write("C#/first.htm", "<title>First</title>" + numberedLines(99));
    // The "#" in the folder's name must not be taken for the start of the anchor. File name and
    // anchor are found whatever their case, and LoadedFileName gives the name as it is on disk.
    view->OpenHtmlFile("c#\\FIRST.HTM#LINE50");
    EXPECT_EQ(view->LoadedFileName(), first);
    EXPECT_EQ(view->PageTitle(), "First");
    const int place = scrollY();
    EXPECT_GT(place, 0);

    // An unknown anchor leaves the same file where it was, but a different file, opened below,
    // starts at the top.
    for (const QString& again : {first, first + "#nowhere"}) {
        view->OpenHtmlFile(again);
        EXPECT_EQ(scrollY(), place);
    }
    view->OpenHtmlFile(write("second.htm", numberedLines(99)) + "#nowhere");
    EXPECT_EQ(scrollY(), 0);

    EXPECT_TRUE(view->ScrollToName("#line50"));
    view->ShowHtmlBuffer(numberedLines(99));
    EXPECT_EQ(scrollY(), 0);
    EXPECT_EQ(view->LoadedFileName(), "");

    view->ClearDocument();
    EXPECT_FALSE(view->ScrollToName("line50"));
}

TEST_F(ViewLoading, AFailedLoadLeavesTheViewerUsable)
{
    view->OpenHtmlFile(write("open.htm", "kept<!-- lost"));
    // The missing file is reported without its anchor, and the page loaded before stays. That page
    // ends inside a comment, which OpenHtmlFile accepts, while ShowHtmlStrings below throws but
    // keeps the text it had read.
    EXPECT_THAT([&] { view->OpenHtmlFile("gone.htm#x"); },
                testing::ThrowsMessage<platform::FileError>("Can't locate file: gone.htm"));
    EXPECT_FALSE(view->LoadingDocument());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(view->FindInDocument("kept", true));

    EXPECT_THROW(view->ShowHtmlStrings({QString(300, u'a') + "shown", "<!--"}), EParseError);
    EXPECT_FALSE(view->LoadingDocument());
    EXPECT_TRUE(view->FindInDocument("shown", true));
}

TEST_F(ViewLoading, ReadsLongLinesAndLargeBuffersWhole)
{
    const QByteArray line = QByteArray("word ").repeated(200) + "tail<a name=end>";
    view->OpenHtmlFile(write("long.htm", line + "\r\n" + line));
    EXPECT_TRUE(view->FindInDocument("tail", true));
    EXPECT_TRUE(view->ScrollToName("end"));

    view->ShowHtmlStrings({QString::fromLatin1(line), "last"});
    EXPECT_TRUE(view->FindInDocument("last", true));

    const QByteArray large = numberedLines(5000);
    // Guards the test data: the buffer must be larger than 65,536 bytes for the check to mean
    // anything.
    ASSERT_GT(large.size(), 65'536);
    view->ShowHtmlBuffer(large);
    EXPECT_TRUE(view->ScrollToName("line5000"));
    // The text is all there, though its end lies below the height that is shown.
    EXPECT_FALSE(view->FindInDocument("line5000", true));
    // The flag tells text that was cut off from text that is not there at all. Each search sets it
    // anew, so finding "line1" clears it.
    EXPECT_TRUE(view->FindPassedCutPart());
    EXPECT_TRUE(view->FindInDocument("line1", true));
    EXPECT_FALSE(view->FindPassedCutPart());
}

TEST_F(ViewLoading, WarnsOnceForEachDocument)
{
    QList<bool> processing;
    view->OnProcessing = [&](TPageView&, bool on) { processing << on; };
    view->ShowHtmlBuffer("<table><td colspan=31></table>" + numberedLines(2500));
    EXPECT_THAT(
        desktop.takeMessages(),
        ElementsAre("Table has too many Columns", "HTML file too large, display may be truncated"));
    EXPECT_THAT(processing, ElementsAre(true, false));
    // The height stops at 32,500, which these lines exceed. Another layout of the same document
    // must not repeat the warnings.
    EXPECT_EQ(view->LayoutDocument(), 32'500);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(ViewLoading, ANewLayoutKeepsThePlace)
{
    // The long first paragraph wraps into more lines when the window narrows or the font grows, so
    // everything below it moves down.
    view->ShowHtmlBuffer(QByteArray("word ").repeated(500) + "<br>" + numberedLines(99));
    view->ScrollToName("line10");
    const qint64 position = view->DocumentPosition();
    EXPECT_EQ(position, 10 * 65'536);

    const std::function<void()> changes[] = {[&] { view->resize(250, 300); },
                                             [&] { view->SetDefFontSize(20); },
                                             [&] { view->SetDefFontName("Courier New"); }};
    for (const auto& change : changes) {
        const int before = scrollY();
        change();
        EXPECT_GT(scrollY(), before);
        EXPECT_EQ(view->DocumentPosition(), position);
    }
}

TEST_F(ViewLoading, HistoryKeepsTheNewestPlaces)
{
    int changes = 0;
    view->OnHistoryChange = [&](TPageView&) { ++changes; };
    view->SetHistoryMaxCount(3);
    const auto visit = [&](const QByteArray& name) {
        view->OpenHtmlFile(write(name, "<title>" + name + "</title>" + numberedLines(99)));
    };
    visit("a");
    visit("b");
    view->ScrollToName("line20");
    const int place = scrollY();
    visit("c");
    visit("d");
    // The limit of 3 includes the current page, so the oldest, "a", has dropped out.
    EXPECT_THAT(view->HistoryTitles(), ElementsAre("d", "c", "b"));

    // Valid entries are 0 to 2, so 3 is ignored. Entry 2 is "b", which returns to the place it was
    // left at.
    view->GoToHistoryEntry(3);
    view->GoToHistoryEntry(2);
    EXPECT_EQ(view->CurrentHistoryEntry(), 2);
    EXPECT_EQ(view->PageTitle(), "b");
    EXPECT_EQ(scrollY(), place);

    // A visit after going back discards the entries newer than the current one, here "d" and "c".
    visit("e");
    EXPECT_THAT(view->HistoryFiles(), ElementsAre(path("e"), path("b")));
    // Five visits and one jump make six; the ignored jump and the scrolling do not count.
    EXPECT_EQ(changes, 6);
}

TEST_F(ViewLoading, ExpandsLinksAgainstTheBaseOrTheFolder)
{
    // Without a base the link is taken from the page's folder, and a full file link stands alone.
    // The DOSPATH base leaves the link as it is.
    const std::tuple<QByteArray, QString, QString> cases[] = {
        {"", "Sub/Next.html", path("sub\\next.htm")},
        {"", "file:///C|/a.htm", "c:\\a.htm"},
        {"<base href='file:///c|/docs/'>", "A.gif", "c:\\docs\\A.gif"},
        {"<base href=DOSPATH>", "A.gif", "A.gif"}};
    for (const auto& [html, link, expected] : cases) {
        view->OpenHtmlFile(write("page.htm", html));
        EXPECT_EQ(view->ExpandLinkName(link), expected);
    }
}

TEST_F(ViewLoading, PropertiesStayInRange)
{
    view->SetDefFontSize(4);
    view->SetImageCacheCount(50);
    view->SetDefFontName(QString(40, u'f'));
    EXPECT_EQ(view->DefFontSize(), 6);
    EXPECT_EQ(view->ImageCacheCount(), 20);
    EXPECT_EQ(view->DefFontName().size(), 31);
}

TEST_F(ViewLoading, TheBackgroundIsThePagesOrTheDefault)
{
    const auto corner = [&] { return view->PaintPanel()->grab().toImage().pixelColor(1, 1); };
    view->OnBitmapRequest = [](TPageView&, const QString&, QImage& bitmap, QColor&) {
        bitmap = QImage(7, 7, QImage::Format_RGB32);
        bitmap.fill(Qt::blue);
    };
    view->ShowHtmlBuffer("<body bgcolor=red background=tile>");
    EXPECT_EQ(corner(), Qt::red);
    // Turning pictures on must repaint the page already loaded, where the tile then covers the
    // red. The empty page after it shows that neither is carried over.
    view->SetViewImages(true);
    EXPECT_EQ(corner(), Qt::blue);
    view->ShowHtmlBuffer("");
    EXPECT_EQ(corner(), QColor(192, 192, 192));
}

TEST_F(ViewLoading, AHandlerMayLoadOrDestroyInTheMiddleOfALoad)
{
    const QString page = write("page.htm", "<title>Page</title><input><img src=a><img src=b>");
    view->SetViewImages(true);
    // The nested calls run while the outer load waits for its first picture, and a second picture
    // follows. The outer load must win, hence the title "Page".
    view->OnBitmapRequest = [](TPageView& sender, const QString&, QImage&, QColor&) {
        sender.ShowHtmlBuffer("<title>Other</title>");
        sender.ClearDocument();
        sender.LayoutDocument();
        sender.grab();
    };
    view->OpenHtmlFile(page);
    EXPECT_EQ(view->PageTitle(), "Page");

    view->OnBitmapRequest = [&](TPageView&, const QString&, QImage&, QColor&) { view.reset(); };
    view->OpenHtmlFile(page);
    EXPECT_EQ(view, nullptr);

    // Destroys the viewer once at the start and once at the end of processing, so each round needs
    // a new one.
    for (const bool when : {true, false}) {
        view = std::make_unique<TPageView>();
        view->OnProcessing = [&](TPageView&, bool on) { on == when ? view.reset() : void(); };
        view->OpenHtmlFile(page);
        EXPECT_EQ(view, nullptr);
    }
}

TEST_F(ViewLoading, PrintsARangeLikeThoseOfTheWholeAtAnyResolution)
{
    view->ShowHtmlBuffer(QByteArray("Some words, and more. ").repeated(99) + "<br>" +
                         numberedLines(200));
    const auto print = [&](int from, int to, int resolution) {
        platform::Printer printer;
        printer.device().setOutputFileName(path("out.pdf"));
        printer.device().setResolution(resolution);
        view->PrintDocument(printer, from, to);
        printer.finish();
        return support::pdfPages(path("out.pdf"));
    };
    const QStringList all = print(1, 9999, 1200);
    ASSERT_GE(all.size(), 4);
    // Each line must be printed exactly once, with none lost or doubled where a page breaks.
    EXPECT_EQ(all.join(u' ').count("line"), 200);
    EXPECT_TRUE(all.first().startsWith("Some words,"));
    EXPECT_TRUE(all.last().contains("line200"));
    // Pages count from 1 but the list from 0, so pages 2 and 3 are entries 1 and 2.
    EXPECT_EQ(print(2, 3, 1200), all.mid(1, 2));
    EXPECT_EQ(print(1, 9999, 150), all);
}

TEST_F(ViewLoading, ARangeThatStartsPastTheLastPagePrintsNoBlankSheet)
{
    view->ShowHtmlBuffer("One page");
    // A range past the end is explained to the user, while an empty one is passed over silently.
    // Neither may leave a file behind.
    const std::tuple<int, int, QStringList> cases[] = {
        {2, 9999, {"Nothing is printed: the document ends before page 2."}},
        {1, 0, {}}, // an empty range asks for nothing
    };
    for (const auto& [from, to, messages] : cases) {
        platform::Printer printer;
        printer.device().setOutputFileName(path("out.pdf"));
        view->PrintDocument(printer, from, to);
        printer.finish();
        EXPECT_FALSE(QFile::exists(path("out.pdf"))) << from;
        EXPECT_EQ(desktop.takeMessages(), messages) << from;
    }
}

} // namespace
} // namespace engine
