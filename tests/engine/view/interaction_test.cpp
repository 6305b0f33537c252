/*
 * Drives a viewer with mouse, wheel and key events and checks what it reports, selects and
 * scrolls. Tests load a page from memory or a file, send input to the paint panel, the viewer or a
 * control, and read the state back through the viewer. Expected positions assume a window 300
 * pixels high. Callbacks may load another page or destroy the viewer, so some tests look at `view`
 * itself afterwards.
 */
#include "tests/engine/view/view_fixture.h"

#include <QClipboard>
#include <QLineEdit>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ViewInput = ViewTest;

TEST_F(ViewInput, ReportsEachChangeOfTheCoveredLink)
{
    QStringList covered;
    view->OnHotSpotCovered = [&](TPageView&, const QString& link) { covered << link; };
    view->ShowHtmlBuffer("<a href=a>first</a><br>plain<br><a href=b>second</a>");
    // Moves down one pixel at a time across three lines. The callback must fire on a change only,
    // so fifty moves give three reports, with an empty name for the plain line.
    for (int y = 0; y < 50; ++y)
        mouse(QEvent::MouseMove, {firstLetter.x(), y}, Qt::NoButton);
    EXPECT_THAT(covered, ElementsAre("a", "", "b"));
    EXPECT_NE(view->PaintPanel()->cursor().shape(), Qt::IBeamCursor);
    mouse(QEvent::MouseMove, {300, 200}, Qt::NoButton);
    EXPECT_EQ(view->PaintPanel()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(ViewInput, FollowsLinksToPagesAndAnchors)
{
    write("other.htm", numberedLines(99));
    write("other.txt", "text");
    const struct {
        QByteArray link;
        QString file;
        bool scrolls;
        int steps;
    } cases[] = {{"OTHER.HTML", "other.htm", false, 1}, {"other.htm#line9", "other.htm", true, 1},
                 {"#line9", "page.htm", true, 1},       {"Page.htm#line9", "page.htm", true, 1},
                 {"#nowhere", "page.htm", false, 0},    {"page.htm", "page.htm", false, 0},
                 {"gone.htm", "page.htm", false, 0},    {"other.txt", "page.htm", false, 0}};
    // A high limit keeps old entries from dropping out, which would hide a new one in the size
    // difference below.
    view->SetHistoryMaxCount(99);
    for (const auto& [link, file, scrolls, steps] : cases) {
        // Opening the loaded file again keeps its scroll position, so "#top" is needed to bring
        // the link back under firstLetter for each case.
        view->OpenHtmlFile(
            write("page.htm", "<a name=top href=" + link + ">link</a><br>" + numberedLines(99)) +
            "#top");
        const qsizetype before = view->HistoryFiles().size();
        click(firstLetter);
        EXPECT_EQ(view->LoadedFileName(), path(file)) << link.data();
        EXPECT_EQ(scrollY() > 0, scrolls) << link.data();
        EXPECT_EQ(view->HistoryFiles().size() - before, steps) << link.data();
    }
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(ViewInput, TheHostMayHandleAClickEvenByDestroyingTheViewer)
{
    view->ShowHtmlBuffer("<a href=#line9>link</a><br>" + numberedLines(99));
    view->OnHotSpotClick = [](TPageView&, const QString&, bool& handled) { handled = true; };
    click(firstLetter);
    EXPECT_EQ(scrollY(), 0);

    // The viewer is destroyed while it is still handling the click, so it must not touch its own
    // members once the callback returns.
    view->OnHotSpotClick = [&](TPageView&, const QString&, bool&) { view.reset(); };
    click(firstLetter);
    EXPECT_EQ(view, nullptr);
}

TEST_F(ViewInput, DraggingSelectsUnlessThatIsOff)
{
    int clicks = 0;
    view->OnHotSpotClick = [&](TPageView&, const QString&, bool&) { ++clicks; };
    view->ShowHtmlBuffer("<a href=x>some link</a>");
    // Drags from right to left and lets go over the link, which must count as a selection and not
    // as a click.
    drag({300, 8}, {10, 8});
    view->CopySelectionToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "some link\r\n");
    EXPECT_EQ(clicks, 0);

    // With selecting off, the same drag selects nothing, and letting go over the link now does
    // count as a click.
    view->SetNoSelect(true);
    view->SelectWholeDocument();
    drag({300, 8}, {10, 8});
    EXPECT_EQ(view->SelectionLength(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ViewInput, DraggingPastTheEdgeGoesOnScrolling)
{
    view->ShowHtmlBuffer(numberedLines(99));
    mouse(QEvent::MouseButtonPress, firstLetter, Qt::LeftButton);
    mouse(QEvent::MouseMove, {20, 305}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {20, 330}, Qt::LeftButton);
    // The two moves together scroll by one step of 18. What follows comes without further mouse
    // events, from the event loop that qWaitFor runs, in steps of 72; the remainder is tested
    // because several steps may have passed by then.
    EXPECT_EQ(scrollY(), 18);
    const int selected = view->SelectionLength();
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrollY() > 18; }));
    EXPECT_EQ((scrollY() - 18) % 72, 0);
    EXPECT_GT(view->SelectionLength(), selected);
}

TEST_F(ViewInput, KeysScrollWithoutTheHookButTheMouseCallsIt)
{
    std::vector<std::optional<QPoint>> calls;
    PressOrScrollHook = [&](std::optional<QPoint> press) { calls.push_back(press); };
    view->ShowHtmlBuffer(numberedLines(99));
    const int end = view->LayoutDocument() - 300;
    // The order matters, since each position follows from the one before: a page down from 18
    // gives 18 + 300 = 318, and Up at the top stays at 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Up, 0},    {Qt::Key_Down, 18},          {Qt::Key_PageDown, 318},
        {Qt::Key_End, end}, {Qt::Key_PageUp, end - 300}, {Qt::Key_Home, 0}};
    for (const auto& [key, y] : steps) {
        QTest::keyClick(view.get(), key);
        EXPECT_EQ(scrollY(), y) << key;
    }
    EXPECT_THAT(calls, IsEmpty());

    QWheelEvent wheel({9, 9}, {9, 9}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->PaintPanel(), &wheel);
    EXPECT_GT(scrollY(), 0);
    click({30, 40});
    // The wheel calls the hook without a point, and a press passes its place in the panel.
    EXPECT_THAT(calls, ElementsAre(std::nullopt, QPoint(30, 40)));
}

TEST_F(ViewInput, AWidePageScrollsSidewaysOnlyWhenAllowed)
{
    for (const bool allowed : {true, false}) {
        HorzScrollAllowed = allowed;
        view->ShowHtmlBuffer("<pre>" + QByteArray(100, 'a'));
        QTest::keyClick(view.get(), Qt::Key_Right);
        QApplication::processEvents();
        EXPECT_EQ(view->ScrollPosition().x(), allowed ? 18 : 0);
        // The horizontal scroll bar takes its room from the paint panel, so the panel is lower
        // than the viewer only while sideways scrolling is allowed.
        EXPECT_EQ(view->PaintPanel()->height() < view->height(), allowed);
    }
}

TEST_F(ViewInput, FindGoesOnFromMatchToMatchAndShowsEach)
{
    view->SetNoSelect(true);
    // The line too wide for the window brings a horizontal scroll bar.
    view->ShowHtmlBuffer("Needle<pre>" + QByteArray(100, 'a') + "</pre>" + numberedLines(50) +
                         "<a name=it>needle<br>" + numberedLines(50));
    QApplication::processEvents();
    const QImage plain = view->grab().toImage();
    EXPECT_FALSE(view->FindInDocument("", false));
    EXPECT_TRUE(view->FindInDocument("NEEDLE", false));
    EXPECT_NE(view->grab().toImage(), plain);

    // The search goes on behind the last match and ignores case. There are two needles, so the
    // third call fails, yet the second match stays selected even though selecting by the user is
    // off.
    EXPECT_TRUE(view->FindInDocument("NEEDLE", false));
    EXPECT_FALSE(view->FindInDocument("NEEDLE", false));
    EXPECT_EQ(view->SelectionLength(), 6);
    const int found = scrollY();
    view->ScrollToName("it");
    const int clientHeight = view->PaintPanel()->height();
    EXPECT_LT(clientHeight, 290);
    // ScrollToName puts the line at the top, while a search puts it halfway down. Half of the
    // panel's height counts, not half of the window's 300, because the scroll bar covers part of
    // the window.
    EXPECT_EQ(scrollY() - found, clientHeight / 2);
}

TEST_F(ViewInput, ControlsScrollWithThePageAndSubmitLater)
{
    view->ShowHtmlBuffer(numberedLines(50) + "<form action=go><input name=q></form><p>a<p>b");
    QTest::keyClick(view.get(), Qt::Key_End);
    auto* edit = view->findChild<QLineEdit*>();
    ASSERT_TRUE(edit && edit->isVisible());
    const QPoint place = edit->pos();
    // The key goes to the control, but the page scrolls up by 18 and carries the control down with
    // it.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->pos(), place + QPoint(0, 18));

    QStringList submitted;
    view->OnFormSubmit = [&](TPageView& sender, const QString& action, const QString& method,
                             const QStringList& results) {
        sender.ShowHtmlBuffer("done");
        submitted << method + ' ' + action + ' ' + results.join(u'&');
    };
    // Both submissions wait for the event loop, so the handler cannot replace the page while the
    // control is still handling a key. The values are taken when the key is pressed: "a" for the
    // first and "ab" for the second, which arrives although the first handler has already replaced
    // the page.
    QTest::keyClicks(edit, "a\rb\r");
    EXPECT_THAT(submitted, IsEmpty());
    QApplication::processEvents();
    EXPECT_THAT(submitted, ElementsAre("Get go q=a", "Get go q=ab"));

    view->ShowHtmlBuffer("<input name=q>");
    QTest::keyClick(view->findChild<QLineEdit*>(), Qt::Key_Return);
    // A submission that is still waiting must vanish with its viewer, so the count stays at 2.
    view.reset();
    QApplication::processEvents();
    EXPECT_EQ(submitted.size(), 2);
}

} // namespace
} // namespace engine
