/*
 * Runs the whole viewer on publications written into the test's folder and checks what opens at
 * the start, or what is reported or asked for instead. Each test writes its files first and then
 * calls FormCreate() or a start helper, which work from what is on disk at that point. The desktop
 * object stands in for the user: it is told beforehand which file will be chosen, and it collects
 * messages and file requests for the tests to take or clear.
 */
#include "engine/view/page_view.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/splash_panel.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace viewer {
namespace {

class Start : public ViewerTest {};

TEST_F(Start, APublicationOfFewerThanTwoPagesIsNotShown)
{
    // One page, no page, page names without the [PAGES] line, and raw bytes. The length 5 is given
    // because the leading zero byte would otherwise end the literal.
    const QByteArray files[] = {"[NAME]|Book|[PAGES]|p1.htm|", "[NAME]|Book|[PAGES]|",
                                "[NAME]|Book|p1.htm|p2.htm|", QByteArray("\x00\x9F\xFF\r\x1A", 5)};
    for (QByteArray file : files) {
        write("book.pub", file.replace('|', "\r\n"));
        EXPECT_FALSE(main.FormCreate());
        EXPECT_EQ(desktop.takeMessages(),
                  QStringList{"Add another article to the publication (minimum: 2 articles). "
                              "This program will be closed."});
        EXPECT_TRUE(main.pageWindows().isEmpty());
    }
}

TEST_F(Start, APublicationFromAnotherToolReadsAsItsOwn)
{
    writePublication({"One", "Two"}, "[GOTO]|on");
    const QByteArray own = read("Book.PUB");
    for (const QByteArray& file : {"\xEF\xBB\xBF" + own, QByteArray(own).replace("\r\n", "\r"),
                                   "\xEF\xBB\xBF" + QByteArray(own).replace("\r\n", "\n")}) {
        write("Book.PUB", file);
        ASSERT_TRUE(main.FormCreate());
        EXPECT_EQ(main.windowTitle(), "Book");
        EXPECT_TRUE(main.publication.ShowGotoPage);
        EXPECT_EQ(main.publication.PageList, QStringList({"p1.htm", "p2.htm"}));
        // Clears what this round read, so that the next one cannot pass on leftover values.
        main.publication = {};
    }
}

TEST_F(Start, WithoutASinglePublicationTheReaderChoosesOne)
{
    writePublication({"One", "Two"}, {}, Pages::Plain, "books/");
    // No publication in the folder, then two: both must lead to the file request, as only a single
    // one opens without asking.
    for (const char* pair : {"", "a.pub b.PUB"}) {
        for (const QString& name : QString(pair).split(u' ', Qt::SkipEmptyParts))
            write(name, "[PAGES]\r\na.htm\r\nb.htm\r\n");
        EXPECT_FALSE(main.FormCreate());
        ASSERT_EQ(desktop.fileRequests.size(), 1);
        EXPECT_EQ(desktop.fileRequests.front().filter, "HTML Pubs. (*.pub)|*.pub");
        desktop.fileRequests.clear();
        EXPECT_TRUE(desktop.takeMessages().isEmpty());
    }

    desktop.willChoose(path("books/Book.PUB"));
    start();
    EXPECT_EQ(window().viewer->PageTitle(), "Title 1");
    EXPECT_EQ(QDir::current(), QDir(path("books")));
    EXPECT_EQ(main.publication.PublicationFolder, path("books") + "/");
}

TEST_F(Start, TheSplashShowsThePublicationsLogoWhenItHasOne)
{
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(path("logo.bmp"), "BMP");
    // The fixture's header already holds [INTERVAL] 0; this entry comes after it and has to win
    // for the splash to appear.
    writePublication({"One", "Two"}, "[INTERVAL]|5");
    ASSERT_TRUE(main.FormCreate());
    EXPECT_TRUE(main.pageWindows().isEmpty());
    EXPECT_TRUE(main.setBack->isVisible());
    EXPECT_EQ(main.setBack->PRESpANEL->pixmap().size(), QSize(40, 30));
    EXPECT_EQ(main.windowTitle(), "Book");

    QFile::remove(path("logo.bmp"));
    main.setBack->loadPicture();
    EXPECT_GT(main.setBack->PRESpANEL->pixmap().width(), 40);
}

TEST_F(Start, VgaModeKeepsTheWindowAtItsFixedSize)
{
    startWithPages(2, "[VGA]|on");
    EXPECT_EQ(main.size(), QSize(646, 461));
    main.resize(900, 700);
    EXPECT_EQ(main.size(), QSize(646, 461));
}

TEST_F(Start, AnotherPublicationReplacesEveryWindowOfThisOne)
{
    startWithPages(3, "[GOTO]|on|[OPEN]|on|[HSCROLL]|on");
    ASSERT_TRUE(chooseFromMenu("MDuplicate"));
    writePublication({"Other one", "Other two"}, "[NAME]|Other", Pages::Scrambled, "other/");
    desktop.willChoose(path("other/Book.PUB"));
    bar().openBtn->click();
    ASSERT_EQ(main.pageWindows().size(), 1);
    EXPECT_TRUE(desktop.takeMessages().isEmpty());
    EXPECT_EQ(window().viewer->PageTitle(), "Title 1");
    EXPECT_TRUE(main.publication.ScrambledPages);
    // The new publication has neither [GOTO] nor [HSCROLL], yet the first setting is expected to
    // stay and the second to be reset.
    EXPECT_TRUE(main.publication.ShowGotoPage);
    EXPECT_FALSE(main.publication.HorzScrollAllowed);
    EXPECT_FALSE(main.setBack->isVisible());
    // The first page of another publication is pushed like any other.
    EXPECT_TRUE(bar().navBtn->isEnabled());

    bar().openBtn->click();
    EXPECT_EQ(main.pageWindows().size(), 1);
    EXPECT_EQ(window().viewer->PageTitle(), "Title 1");
}

} // namespace
} // namespace viewer
