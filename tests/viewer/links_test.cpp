/*
 * Follows links of each kind in a running viewer: to pages and anchors, notes, programs, video and
 * sound. The fixture starts a publication of three pages, and showLink() then writes an extra
 * page, links.htm, whose first words are the link under test. Mouse events go straight to the
 * paint panel at a point known to lie on the link. What happened is read from the status panel,
 * the window's child widgets, the scroll position and the fake desktop's messages.
 */
#include "engine/view/page_view.h"
#include "media/playback.h"
#include "tests/support/link_clicks.h"
#include "tests/support/media_files.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/page/status_panel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace viewer {
namespace {

using support::eventually;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first character of a page, in the viewer's paint panel.
constexpr QPoint firstLetter{13, 8};

class Links : public ViewerTest {
protected:
    void SetUp() override
    {
        // Sixty lines above the anchor put it below the first screenful, and sixty below leave
        // room to scroll it up, so a jump to it must change the scroll position.
        writePublication(
            {"Body 1", "Body 2" + lines(60) + "<a name=part>Part</a>" + lines(60), "Body 3"});
        start();
    }

    static QByteArray lines(int count) { return QByteArray("<br>line").repeated(count); }

    /// Shows a page whose first character belongs to `link`, or whose whole top does.
    void showLink(const QString& link, bool wholeTop = false) const
    {
        // The 1500 words let a press land on the link almost anywhere, which the tests of a note's
        // place need.
        const QByteArray text = wholeTop ? QByteArray("word ").repeated(1500) : "link";
        write("links.htm", "<title>Links</title>" + support::anchorTo(link, text) + lines(80) +
                               "<a name=end>End</a>");
        window().cargarFileHTML("links.htm", false);
    }

    void mouse(QEvent::Type type, QPoint point) const
    {
        // Qt names no button as the cause of a move, while a press or release must name the left
        // one.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, point, button, button, {});
        QApplication::sendEvent(window().viewer->PaintPanel(), &event);
    }

    void click(QPoint point) const { support::clickAt(window().viewer->PaintPanel(), point); }

    void follow(const QString& link) const
    {
        showLink(link);
        click(firstLetter);
    }

    QWidget* part(const char* name) const { return window().findChild<QWidget*>(name); }
    QString status() const { return bar().Panel1->text(); }
    int scrollY() const { return window().viewer->ScrollPosition().y(); }
};

TEST_F(Links, TheStatusTellsWhatALinkWillDo)
{
    // The text names the file alone, without its folder. The last two links get no description, so
    // the panel must keep the "before" that was put there.
    const std::pair<const char*, const char*> cases[] = {
        {"#intro", "Go to #intro"},
        {"p3.htm", "Go to page 3"},
        {"more/other.htm", "Go to page other.htm"},
        {"calc.exe /x", "Start calc.exe /x"},
        {"tools\\calc.exe /x", "Start calc.exe /x"},
        {"Guide.hlp", "Start Guide.hlp"},
        {"10,20,320,240, clip.avi", "Play clip.avi"},
        {"SRC=bell.wav", "Play SRC=bell.wav"},
        {"A bright star.pop", "Pop-up window"},
        {"rm -rf x a.exe", "before"},
        {"http://example.org/", "before"},
    };
    for (const auto& [link, text] : cases) {
        showLink(link);
        bar().Panel1->setText("before");
        mouse(QEvent::MouseMove, firstLetter);
        EXPECT_EQ(status(), text) << link;
        EXPECT_TRUE(bar().Panel1->StatusHold);
        // This point lies off the link: leaving it does not clear the text at once.
        mouse(QEvent::MouseMove, {300, 400});
        EXPECT_EQ(status(), text) << "after leaving " << link;
    }
}

TEST_F(Links, PageAndAnchorLinksMoveThroughThePublication)
{
    follow("P2.HTM");
    // The window keeps the file name in capitals, however the link spells it.
    EXPECT_EQ(window().CurrentFileName, "P2.HTM");
    EXPECT_EQ(scrollY(), 0);

    follow("p2.htm#part");
    EXPECT_EQ(window().CurrentFileName, "P2.HTM");
    EXPECT_GT(scrollY(), 0);

    follow("gone.htm");
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Can't locate file: gone.htm"));

    // An anchor without a file is looked up in the page that holds the link, here links.htm.
    follow("#end");
    EXPECT_EQ(window().CurrentFileName, "LINKS.HTM");
    EXPECT_GT(scrollY(), 0);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Links, ANoteOpensAboveThePressPointWithinTheWindow)
{
    const QString text40 = QString(36, u'n');
    const int width = window().width();
    // The lengths of the links, 40, 60 and 120 characters with the extension, lead to labels 100,
    // 150 and 200 wide, and the note adds 8. The third would cross the right edge, so it ends 30
    // before it: 238 - 208. A y of 0 means that the place follows from the note's height; the
    // second press is too near the top for that and gets 15. The height of `note` is not compared.
    const struct {
        QString link;
        QPoint press;
        QRect note;
    } cases[] = {
        {text40 + ".POP", {100, 200}, {100, 0, 108, 0}},
        {QString(56, u'n') + ".pop", {100, 20}, {100, 15, 158, 0}},
        {QString(116, u'n') + ".POP", {width - 100, 300}, {width - 238, 0, 208, 0}},
    };
    auto* note = part("popUpPanel");
    for (const auto& [link, press, place] : cases) {
        SCOPED_TRACE(link.size());
        showLink(link, true);
        click(press);
        EXPECT_EQ(QPoint(main.LastPressX, main.LastPressY), press);
        ASSERT_TRUE(note->isVisible());
        EXPECT_EQ(note->width(), place.width());
        EXPECT_EQ(note->x(), place.x());
        EXPECT_EQ(note->y(), place.y() > 0 ? place.y() : press.y() - note->height() - 15);
        EXPECT_EQ(part("popUpLabel")->width(), place.width() - 8);
        EXPECT_EQ(note->height(), part("popUpLabel")->height() + 8);
        EXPECT_EQ(status(), "Click to close");
    }

    // A press anywhere in the page closes the note, and so does a click on the note.
    mouse(QEvent::MouseButtonPress, {5, 300});
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(status(), "");
    // The page is still the one of the last case, so this opens the note anew for the second way
    // of closing it.
    click({100, 200});
    QTest::mouseClick(part("popUpLabel"), Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
}

TEST_F(Links, OnlyALocalExeStartsAndItsParametersAreArguments)
{
    support::expectOnlyLocalProgramsStart(path(), desktop,
                                          [this](const QString& link) { follow(link); });
    EXPECT_TRUE(part("popUpPanel")->isVisible()) << "the note";
}

TEST_F(Links, VideoAndSoundStopAtTheNextLinkOrPage)
{
    write("clip.avi", support::aviFile(QList<QColor>(30, Qt::red), 1000));
    auto* video = part("avis");
    follow("10, 20,160,120,clip.avi");
    EXPECT_TRUE(video->isVisible());
    // The link gives the place and the picture's size, 160 by 120; the frame adds 6 to the width
    // and 47 to the height.
    EXPECT_EQ(video->geometry(), QRect(10, 20, 166, 167));
    // Playing goes on with time, so the position is waited for rather than read once.
    EXPECT_TRUE(eventually([&] { return main.playback->player().position() > 0; }));

    // follow() loads links.htm again before it clicks, so by now the video has met both a new page
    // and another link.
    follow("A note.POP");
    EXPECT_FALSE(video->isVisible() || main.playback->player().isOpen());

    follow("10,20,x,120,clip.avi");
    EXPECT_FALSE(video->isVisible());
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("'x' is not a valid integer value"));

    write("tone.wav", support::waveFile(80'000));
    follow("SRC=tone.wav LOOP=INFINITE.wav");
    EXPECT_TRUE(main.playback->MediaPlaying());
    // No link is followed here: turning the page has to stop the sound by itself.
    window().movePage(PageMove::Next);
    EXPECT_FALSE(main.playback->MediaPlaying());

    // The quote without a partner is not taken as part of the file name.
    follow("SRC='gone.wav");
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Error GONE.WAV\n" + path("gone.wav") + " is not there."));
}

class ScrambledLinks : public Links {
protected:
    void SetUp() override
    {
        // Replaces the publication of Links instead of adding to it, so the base SetUp() is not
        // called. The link stands on the first page itself and names p2.htm, though the scrambled
        // page is stored as p2.hte.
        writePublication(
            {support::anchorTo("p2.htm#part", "link"), "Body 2" + lines(60) + "<a name=part>"}, {},
            Pages::Scrambled);
        start();
    }
};

TEST_F(ScrambledLinks, LeadToTheScrambledPage)
{
    mouse(QEvent::MouseMove, firstLetter);
    EXPECT_EQ(status(), "Go to page 2");
    click(firstLetter);
    EXPECT_EQ(window().CurrentFileName, "P2.HTE");
    EXPECT_GT(scrollY(), 0);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

} // namespace
} // namespace viewer
