/*
 * Shows one page with pictures, a table, a form and long text, and checks it as pixels on the
 * screen and on paper. The fixture writes the pictures, turns them on and opens the page before
 * each test. Printed output is a PDF file, examined either as text or as pictures made by
 * pdftoppm. Further tests replace the page to try short documents, broken pictures, events during
 * decoding and pipes.
 */
#include "platform/errors.h"
#include "platform/printer.h"
#include "tests/engine/view/view_fixture.h"
#include "tests/support/pictures.h"

#include <QProcess>
#include <QTimer>

#include <sys/stat.h>

namespace engine {
namespace {

// Each has one strong channel and two at zero, so it stays recognizable after scaling and
// smoothing, and cannot be mistaken for the white and grey also used.
constexpr QRgb tileRed = 0xFFE00000;
constexpr QRgb keyGreen = 0xFF00E000;
constexpr QRgb starBlue = 0xFF0000E0;

/// A page with pictures floating on both sides, a transparent GIF over a tiled background, a table
/// with spans and a caption, a form with every kind of control, and text for several pages.
QByteArray showcase()
{
    QByteArray page = "<body background=tile.gif><img src=star.gif>"
                      "<p><img src=left.png align=left><img src=right.bmp align=right>" +
                      QByteArray("Words flow between the pictures. ").repeated(30) +
                      "<br clear=all><table border><caption>Caption</caption>"
                      "<tr><th colspan=2>Two columns<th rowspan=2>Two rows"
                      "<tr><td>One<td>Two<tr><td colspan=3>Three</table>"
                      "<form>Controls:<input name=q value=typed><input type=password value=pw>"
                      "<input type=hidden value=hidden><input type=checkbox checked>"
                      "<input type=radio checked><select><option>picked</select>"
                      "<select multiple><option>listed</select><textarea>written</textarea>"
                      "<input type=submit value=Send><input type=reset value=Undo></form>";
    // The numbers let a test ask for "Paragraph 150" to prove that the page was read to its end.
    for (int number = 1; number <= 150; ++number)
        page += QString("<p>Paragraph %1 of the showcase.").arg(number).toLatin1();
    return page;
}

class ShowcasePage : public ViewTest {
protected:
    ShowcasePage()
    {
        support::installImageLibrary();
        write("tile.gif", support::encodeGif(support::twoColorImage({8, 8}, tileRed, 0xFFFFFFFF)));
        // Here keyGreen is the transparent color, so it must never be seen; where it would be, the
        // background shows.
        write("star.gif",
              support::encodeGif(support::twoColorImage({40, 40}, keyGreen, starBlue), true));
        write("left.png",
              support::encodeImage(support::twoColorImage({60, 90}, starBlue, 0xFF808080), "png"));
        write("right.bmp",
              support::encodeImage(support::twoColorImage({70, 50}, 0xFF808080, starBlue), "bmp"));
        // The files must exist and pictures must be on before the page is opened, because loading
        // asks for them.
        view->SetViewImages(true);
        view->OpenHtmlFile(write("showcase.htm", showcase()));
    }

    /// Prints to a new PDF file and gives its name.
    QString print(int from, int to, int resolution = 300)
    {
        // The name depends on the range only, so printing the same range again in one test
        // overwrites the file.
        const QString file = path(QString("pages%1-%2.pdf").arg(from).arg(to));
        platform::Printer printer;
        printer.device().setOutputFileName(file);
        printer.device().setResolution(resolution);
        view->PrintDocument(printer, from, to);
        printer.finish();
        return file;
    }

    /// The PDF file's pages as pictures.
    std::vector<QImage> rendered(const QString& file) const
    {
        const QString prefix = file + "-page";
        QProcess renderer;
        renderer.start("pdftoppm", {"-r", "40", "-png", file, prefix});
        EXPECT_TRUE(renderer.waitForFinished() && renderer.exitCode() == 0);
        std::vector<QImage> pages;
        // pdftoppm pads page numbers to the width of the last one, so page 1 is "1" in a short
        // document and "01" from ten pages on. Both forms are tried, which covers up to 99 pages,
        // and the first number without a file ends the list.
        for (int number = 1;; ++number) {
            QImage page(QString("%1-%2.png").arg(prefix).arg(number));
            if (page.isNull())
                page.load(QString("%1-%2.png").arg(prefix).arg(number, 2, 10, QChar('0')));
            if (page.isNull())
                return pages;
            // One common format, so that comparing two pages does not depend on how each PNG file
            // was stored.
            pages.push_back(page.convertToFormat(QImage::Format_RGB32));
        }
    }
};

/// Whether any pixel is close to `color`, which has one strong primary only.
bool shows(const QImage& image, QRgb color)
{
    // For a channel of 224 this accepts 165 and more, and for a channel of 0 up to 59. The grey of
    // 128 fails both.
    const auto near = [](int channel, int wanted) { return std::abs(channel - wanted) < 60; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (near(qRed(pixel), qRed(color)) && near(qGreen(pixel), qGreen(color)) &&
                near(qBlue(pixel), qBlue(color)))
                return true;
        }
    }
    return false;
}

TEST_F(ShowcasePage, TheScreenShowsTheBackgroundThroughTheTransparentPicture)
{
    const QImage screen = view->grab().toImage();
    EXPECT_TRUE(shows(screen, tileRed));
    EXPECT_TRUE(shows(screen, starBlue));
    EXPECT_FALSE(shows(screen, keyGreen));
}

TEST_F(ShowcasePage, PagesPrintedAloneEqualThoseOfTheWholePrint)
{
    const std::vector<QImage> all = rendered(print(1, 9999));
    // Keeps the indexes below valid and makes sure that pages 2 and 3 are not the end of the
    // document.
    ASSERT_GE(all.size(), 4);
    const std::vector<QImage> middle = rendered(print(2, 3));
    ASSERT_EQ(middle.size(), 2);
    EXPECT_TRUE(middle[0] == all[1]);
    EXPECT_TRUE(middle[1] == all[2]);

    // On paper the transparent parts are white, and there is no background.
    EXPECT_TRUE(shows(all[0], starBlue));
    EXPECT_FALSE(shows(all[0], keyGreen));
    EXPECT_FALSE(shows(all[0], tileRed));

    const QString first = support::pdfPages(print(1, 1)).join(u' ');
    for (const char* text : {"Caption", "Two columns", "Two rows", "Three", "Controls:"})
        EXPECT_TRUE(first.contains(text)) << text;
    // Controls are left out on paper, so none of their contents may appear, although the label
    // before them, being page text, does.
    for (const char* text :
         {"typed", "pw", "hidden", "picked", "listed", "written", "Send", "Undo"})
        EXPECT_FALSE(first.contains(text)) << text;
}

TEST_F(ShowcasePage, AShortPageIsOneSheetAtAnyResolution)
{
    view->ShowHtmlBuffer("One line.");
    for (const int resolution : {72, 600})
        EXPECT_EQ(support::pdfPages(print(1, 9999, resolution)), QStringList{"One line.\n"});
}

TEST_F(ShowcasePage, ACutOrCorruptPictureIsMissingAndThePageAroundItStays)
{
    const QByteArray gif = support::encodeGif(support::twoColorImage({40, 40}, keyGreen, starBlue));
    // Without its last 20 bytes the file still starts as a valid GIF, so the failure shows only
    // during decoding. The other file has a PNG signature and nothing usable after it.
    write("cut.gif", gif.left(gif.size() - 20));
    write("noise.png", QByteArray("\x89PNG\r\n\x1a\n").append(500, '\x5a'));
    const auto shown = [&](const char* source) {
        view->ShowHtmlBuffer(QByteArray("before <img alt=x src=") + source + "> after<p>next");
        return view->grab().toImage();
    };
    // A source that does not exist gives the reference picture; the broken ones must look exactly
    // the same. The last check proves that a good picture would make a difference.
    const QImage missing = shown("none.gif");
    EXPECT_EQ(shown("cut.gif"), missing);
    EXPECT_EQ(shown("noise.png"), missing);
    EXPECT_NE(shown("star.gif"), missing);
}

TEST_F(ShowcasePage, WhileItsPicturesAreDecodedTheViewerMayLoadAnotherPageOrBeDestroyed)
{
    const QString page = path("showcase.htm");
    // Without a cache the pictures have to be decoded again when the page is opened.
    view->SetImageCacheCount(0);
    bool fired = false;
    // A timer fires only when events are processed, and the test does not do so itself. A true
    // `fired` therefore means that loading ran the event loop and the nested load happened in the
    // middle of it.
    QTimer::singleShot(0, [&] {
        fired = true;
        view->ShowHtmlBuffer("<title>Other</title>");
    });
    view->ShowHtmlBuffer("<title>Same</title>");
    view->OpenHtmlFile(page);
    EXPECT_TRUE(fired);
    // The showcase has no title, so an empty one shows that the outer load won over both "Same"
    // and "Other".
    EXPECT_EQ(view->PageTitle(), "");
    EXPECT_TRUE(view->FindInDocument("Paragraph 150", true));

    QTimer::singleShot(0, [&] { view.reset(); });
    view->OpenHtmlFile(page);
    EXPECT_EQ(view, nullptr);
}

TEST_F(ShowcasePage, APipeIsNeitherPageNorPicture)
{
    // Opening a pipe for reading normally blocks until something opens it for writing, which
    // nothing does here. The viewer must refuse it instead, with an error for a page and a missing
    // picture for an image, or the test would hang.
    ASSERT_EQ(mkfifo("pipe.htm", 0600), 0);
    ASSERT_EQ(mkfifo("pipe.gif", 0600), 0);
    EXPECT_THROW(view->OpenHtmlFile("pipe.htm"), platform::FileError);
    view->ShowHtmlBuffer("<img alt=x src=pipe.gif> after");
    EXPECT_TRUE(view->FindInDocument("after", true));
}

} // namespace
} // namespace engine
