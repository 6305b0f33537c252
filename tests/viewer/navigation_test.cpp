/*
 * Moves through publications by buttons, keys, the page number field, the help and the back stack,
 * and checks page, title and place after each step. Other tests duplicate and close page windows,
 * or read on over pages that cannot be shown. The last part closes a window while the pictures of
 * a page are decoded: a table says how each load starts, and one test runs it from an event loop.
 * Loads, closings and title changes may finish only after a call returns, so many checks first
 * wait or let posted events run.
 */
#include "engine/view/page_view.h"
#include "shared/formats/hte_cipher.h"
#include "tests/support/pictures.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/links/page_links.h"
#include "viewer/page/status_panel.h"
#include "viewer/search/search_window.h"
#include "viewer/style/page_style.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace viewer {
namespace {

class Navigation : public ViewerTest {
protected:
    QString title() const { return window().viewer->PageTitle(); }

    /// Scrolls the page down and gives the place that is then shown.
    qint64 scrollDown(int steps) const
    {
        engine::TPageView& view = *window().viewer;
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(&view, Qt::Key_PageDown);
        // A place of 0 would look just like a page opened at its top, and a test of returning
        // there would prove nothing.
        EXPECT_GT(view.DocumentPosition(), 0);
        return view.DocumentPosition();
    }

    /// Reads on over a missing, an empty and a random page.
    void readPastBrokenPages(Pages pages);

    void typePageNumber(const QString& keys) const
    {
        // The text is typed key by key, so whatever the field does with single keys takes part,
        // which setText() would skip.
        QLineEdit* field = bar().gotoPage;
        field->clear();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
        // The field loads its page only after the Return key has been handled, so the queued call
        // must run before anyone looks at the page.
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(Navigation, TwoPagesEnableOnlyTheButtonsThatLeadSomewhere)
{
    startWithPages(2);
    EXPECT_EQ(title(), "Title 1");
    EXPECT_EQ(main.windowTitle(), "Book - [Title 1]");
    for (QToolButton* button : {bar().FirstPage, bar().ButPrevPag, bar().navBtn})
        EXPECT_FALSE(button->isEnabled()) << qPrintable(button->objectName());
    for (QToolButton* button : {bar().ButNextPag, bar().LastPage})
        EXPECT_TRUE(button->isEnabled()) << qPrintable(button->objectName());

    bar().ButNextPag->click();
    EXPECT_EQ(title(), "Title 2");
    EXPECT_EQ(bar().gotoPage->text(), "2");
    // The main window's title follows the page a little later, unlike the view's own title above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.windowTitle() == "Book - [Title 2]"; }));
    EXPECT_FALSE(bar().ButNextPag->isEnabled());
    EXPECT_FALSE(bar().LastPage->isEnabled());
    EXPECT_TRUE(bar().FirstPage->isEnabled());
}

TEST_F(Navigation, TheTitleNamesThePageShownAlsoWhileAnotherProgramIsActive)
{
    startWithPages(2);
    QToolButton* next = bar().ButNextPag;
    // Lets what the start still has queued run first, so it cannot set the title after the
    // deactivation below.
    QCoreApplication::sendPostedEvents();
    // Under X the page window hears first that the program is no longer active.
    QEvent deactivation(QEvent::WindowDeactivate);
    QApplication::sendEvent(window().parentWidget(), &deactivation);
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(main.windowTitle(), "Book - [Title 1]");

    next->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.windowTitle() == "Book - [Title 2]"; }));
}

TEST_F(Navigation, ThePageNumberFieldTakesOnlyPagesThatExist)
{
    startWithPages(3, "[GOTO]|on");
    typePageNumber("3");
    EXPECT_EQ(title(), "Title 3");
    // Page 0, one past the last, a number too large for 32 bits and no number at all. Each is
    // refused with one beep, which makes the 4 counted below, and the field shows the current page
    // again.
    for (const char* keys : {"0", "4", "99999999999", ""}) {
        typePageNumber(keys);
        EXPECT_EQ(bar().gotoPage->text(), "3") << keys;
    }
    EXPECT_EQ(desktop.beeps, 4);
    // The letter and the dash do not count, which leaves page 2.
    typePageNumber("x2-");
    EXPECT_EQ(title(), "Title 2");
}

TEST_F(Navigation, BackReturnsToEachEarlierPageAndPlace)
{
    startWithPages(4);
    // The place left on page n is kept at index n - 1. Three rounds start on page 1 and end on
    // page 4, so the way back visits 3, 2 and 1.
    qint64 places[3];
    for (qint64& place : places) {
        place = scrollDown(2);
        press(Qt::Key_Right, Qt::ControlModifier);
    }
    EXPECT_EQ(title(), "Title 4");
    for (int page = 3; page >= 1; --page) {
        EXPECT_TRUE(bar().navBtn->isEnabled());
        // Escape and Backspace both go back, so one of the three steps uses Escape.
        press(page == 2 ? Qt::Key_Escape : Qt::Key_Backspace);
        EXPECT_EQ(title(), QString("Title %1").arg(page));
        EXPECT_EQ(window().viewer->DocumentPosition(), places[page - 1]);
        EXPECT_EQ(bar().gotoPage->text(), QString::number(page));
    }
    EXPECT_FALSE(bar().navBtn->isEnabled());
    // With nothing left to return to, the key is ignored.
    press(Qt::Key_Backspace);
    EXPECT_EQ(title(), "Title 1");
}

TEST_F(Navigation, HelpReturnsToThePageAndPlaceShownBeforeIt)
{
    startWithPages(3);
    bar().ButNextPag->click();
    const qint64 place = scrollDown(3);
    bar().HelpBtn->click();
    EXPECT_EQ(title(), "About / Help");
    EXPECT_TRUE(window().inHelpMode());
    for (const QWidget* hidden :
         std::initializer_list<QWidget*>{bar().ButNextPag, bar().navBtn, bar().HelpBtn})
        EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
    // The button for the first page closes the help meanwhile, and its hint changes with its task.
    EXPECT_EQ(bar().FirstPage->statusTip(), "Close About / Help");
    EXPECT_TRUE(window().copyBer->isVisible());

    // While the help is shown, page keys do nothing.
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(title(), "About / Help");

    bar().FirstPage->click();
    EXPECT_EQ(title(), "Title 2");
    EXPECT_EQ(window().viewer->DocumentPosition(), place);
    EXPECT_FALSE(window().copyBer->isVisible());
    EXPECT_EQ(bar().FirstPage->statusTip(), "Go to first page");
    // Closing the help took only its own entry off the stack; page 1 is still there from the first
    // step.
    EXPECT_TRUE(bar().navBtn->isEnabled());

    bar().navBtn->click();
    bar().HelpBtn->click();
    press(Qt::Key_Escape);
    EXPECT_EQ(title(), "Title 1");
    // Escape closes the help as the button does. Page 1 was shown with an empty stack, and the
    // stack must be empty again.
    EXPECT_FALSE(bar().navBtn->isEnabled());
    EXPECT_FALSE(bar().ButNextPag->isHidden());
}

TEST_F(Navigation, HelpGivesTheReadersBackgroundBackWhenItCloses)
{
    startWithPages(2);
    engine::TPageView& view = *window().viewer;
    view.SetDefBackground(Qt::yellow);
    bar().HelpBtn->click();
    // The help puts its own background in place of the reader's, which therefore has to be kept
    // until it closes.
    EXPECT_EQ(view.DefBackground(), buttonFaceColor);
    bar().FirstPage->click();
    EXPECT_EQ(view.DefBackground(), QColor(Qt::yellow));

    // One chosen while the help shows is kept.
    bar().HelpBtn->click();
    view.SetDefBackground(Qt::cyan);
    press(Qt::Key_Escape);
    EXPECT_EQ(title(), "Title 1");
    EXPECT_EQ(view.DefBackground(), QColor(Qt::cyan));
}

TEST_F(Navigation, HelpLeftWithoutAPageToReturnToShowsTheCurrentPage)
{
    startWithPages(3, "[GOTO]|on");
    bar().ButNextPag->click();
    // Emptied so that the "2" found at the end must have been written by leaving the help.
    bar().gotoPage->clear();
    // Makes the help open without an entry for the page before it. Closing it must then fall back
    // to the current page and leave the older entry, page 1, for the back button.
    main.SkipNextPush = true;
    bar().HelpBtn->click();
    bar().FirstPage->click();
    EXPECT_EQ(title(), "Title 2");
    EXPECT_FALSE(window().inHelpMode());
    EXPECT_EQ(bar().gotoPage->text(), "2");
    EXPECT_TRUE(bar().navBtn->isEnabled());
}

TEST_F(Navigation, APublicationMayBringItsOwnHelpPage)
{
    // A page of this name beside the publication takes the place of the built-in help. It is
    // scrambled like the pages around it.
    write("help.hte", shared::HteCipher::scramble("<title>Our help</title>Ask us"));
    startWithPages(2, {}, Pages::Scrambled);
    bar().HelpBtn->click();
    EXPECT_EQ(title(), "Our help");
    bar().FirstPage->click();
    EXPECT_EQ(title(), "Title 1");
}

TEST_F(Navigation, ShortcutsWorkWithoutThePageNumberField)
{
    startWithPages(3);
    ASSERT_TRUE(bar().gotoPage->isHidden());
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(title(), "Title 2");
    // A held key moves one page only.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier, {}, true);
    // The last argument of the event above marks it as a repeat that the keyboard makes while a
    // key is held.
    QApplication::sendEvent(QApplication::focusWidget(), &repeated);
    EXPECT_EQ(title(), "Title 2");
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(title(), "Title 2");
    // This key turns to the next page too: the two presses before it went from 2 to 3 and back to
    // 2.
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(title(), "Title 3");
    // With Shift it is not a shortcut.
    press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(title(), "Title 3");

    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(main.hallazgos->isVisible());
}

TEST_F(Navigation, WithoutTheSearchButtonCtrlFFindsNothing)
{
    startWithPages(2, "[FIND]|off");
    // The shortcut depends on the button, which this publication leaves out.
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(main.hallazgos->isVisible());
}

TEST_F(Navigation, RepaintingLeavesThePagesOwnBackground)
{
    writePublication({"<body bgcolor=#00FF00>Green", "Plain"});
    start();
    // Asks for the active window at each call, and samples a point away from the short text at the
    // top.
    const auto shownColor = [&] {
        return window().viewer->PaintPanel()->grab().toImage().pixelColor(200, 200);
    };
    ASSERT_EQ(shownColor(), QColor(Qt::green));

    // The dialog is modal, so its closing has to be queued before the click that opens it. It
    // closes without OK, so no style may be applied.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    bar().ColorBtn->click();
    EXPECT_EQ(shownColor(), QColor(Qt::green));

    bar().PrintBtn->click();
    EXPECT_EQ(shownColor(), QColor(Qt::green));

    ASSERT_TRUE(chooseFromMenu("MDuplicate"));
    TForm1& first = *main.pageWindows().first();
    // The copy is in front now. The first window is activated again, as it is the one whose
    // repainting is checked.
    auto* frame = static_cast<QMdiSubWindow*>(first.parentWidget());
    frame->mdiArea()->setActiveSubWindow(frame);
    ASSERT_EQ(&window(), &first);
    EXPECT_EQ(first.viewer->PaintPanel()->grab().toImage().pixelColor(200, 200), QColor(Qt::green));
}

TEST_F(Navigation, ADuplicateStartsWithTheFontsColoursAndPageOfItsWindow)
{
    startWithPages(3);
    bar().ButNextPag->click();
    TForm1& original = window();
    // Five values set by hand, so a copy that merely took the defaults could not compare equal.
    original.viewer->SetDefFontName("Courier New");
    original.viewer->SetDefFontSize(20);
    original.viewer->SetDefFontColor(Qt::red);
    original.viewer->SetDefHotSpotColor(Qt::blue);
    original.viewer->SetDefBackground(Qt::yellow);

    ASSERT_TRUE(chooseFromMenu("MDuplicate"));
    ASSERT_EQ(main.pageWindows().size(), 2);
    TForm1& copy = *main.pageWindows().last();
    EXPECT_EQ(&window(), &copy);
    EXPECT_EQ(PageStyle::of(*copy.viewer), PageStyle::of(*original.viewer));
    EXPECT_EQ(copy.viewer->PageTitle(), "Title 2");
    // Its back stack starts with that same page.
    EXPECT_TRUE(copy.barra->navBtn->isEnabled());
    // Going back therefore changes nothing but the stack: the title stays and the button is
    // disabled.
    copy.navBtnClick();
    EXPECT_EQ(copy.viewer->PageTitle(), "Title 2");
    EXPECT_FALSE(copy.barra->navBtn->isEnabled());

    EXPECT_TRUE(copy.parentWidget()->close());
    // A closed window is deleted later from the event loop, so the list shrinks only after a
    // while. As another window remained, the reader was not asked about leaving.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.pageWindows().size() == 1; }));
    EXPECT_TRUE(desktop.takeMessages().isEmpty());

    // A page that can no longer be read cannot be duplicated.
    QFile::remove(path("p2.htm"));
    ASSERT_TRUE(chooseFromMenu("MDuplicate"));
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Error Nº 1 (caption Form1)"});
    // Closes whatever window the failed copy left behind, since the check below needs the original
    // to be the last one.
    for (TForm1* window : main.pageWindows()) {
        if (window != &original)
            window->parentWidget()->close();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.pageWindows().size() == 1; }));

    // The last window stays when the reader does not want to leave.
    EXPECT_FALSE(original.parentWidget()->close());
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Do you want to exit?"});
    EXPECT_TRUE(main.isVisible());
}

TEST_F(Navigation, AMenuItemClickedOnAPageWithPicturesDuplicatesIt)
{
    // The library has to be in the program folder before the first picture is decoded.
    support::installImageLibrary();
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(path("blue.png"));
    writePublication({"<img src=blue.png>", "Two"});
    start();
    QContextMenuEvent request(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(&window(), &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QAction* item = menu->findChild<QAction*>("MDuplicate");
    ASSERT_TRUE(item);
    // Clicked from the event loop, as the reader does.
    QEventLoop loop;
    // The click runs once the loop does, and the quit is queued only after it, which gives the
    // command that the click queued a turn in this loop.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.pageWindows().size() == 2; }));
    EXPECT_EQ(window().viewer->PageTitle(), "Title 1");
}

TEST_F(Navigation, TheMenuArrangesWindowsOnlyWhenThereAreSeveral)
{
    startWithPages(2);
    // chooseFromMenu() is false when the item cannot be chosen: arranging needs a second window,
    // and a help page cannot be duplicated.
    EXPECT_FALSE(chooseFromMenu("MCascade"));
    ASSERT_TRUE(chooseFromMenu("MDuplicate"));
    EXPECT_TRUE(chooseFromMenu("MTile"));
    ASSERT_TRUE(chooseFromMenu("MClose"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.pageWindows().size() == 1; }));
    bar().HelpBtn->click();
    EXPECT_FALSE(chooseFromMenu("MDuplicate"));
}

void Navigation::readPastBrokenPages(Pages pages)
{
    startWithPages(5, {}, pages);
    const QString extension = pages == Pages::Scrambled ? ".hte" : ".htm";
    // The pages are spoiled after the start, when the publication already counts five of them.
    QFile::remove(path("p2" + extension));
    write("p3" + extension, "");
    // The length is given because the first byte is 0, at which a constructor without it would
    // stop and make an empty page.
    write("p4" + extension, QByteArray("\x00\xFF\x1A<tit", 7));
    bar().ButNextPag->click();
    // The missing page gives the one message, and the position still moves on to 2. Otherwise the
    // button would try the same page for ever.
    EXPECT_EQ(desktop.takeMessages().size(), 1);
    EXPECT_EQ(bar().gotoPage->text(), "2");
    for (int page = 3; page <= 4; ++page) {
        bar().ButNextPag->click();
        EXPECT_EQ(bar().gotoPage->text(), QString::number(page));
    }
    // An empty or random page is shown as it is, without a message.
    EXPECT_TRUE(desktop.takeMessages().isEmpty());
    bar().ButNextPag->click();
    EXPECT_EQ(title(), "Title 5");
    bar().FirstPage->click();
    EXPECT_EQ(title(), "Title 1");
}

TEST_F(Navigation, APlainPageThatCannotBeReadLeavesTheOthersReadable)
{
    readPastBrokenPages(Pages::Plain);
}

TEST_F(Navigation, AScrambledPageThatCannotBeReadLeavesTheOthersReadable)
{
    readPastBrokenPages(Pages::Scrambled);
}

TEST_F(Navigation, TheStatusPanelKeepsOnlyHintsAndNotes)
{
    startWithPages(2);
    StatusPanel& status = *bar().Panel1;
    const std::pair<const char*, bool> cases[] = {{"Go to next page (^->)", true},
                                                  {"Click to close", true},
                                                  {"Founds: ", true},
                                                  {"Go to page 2", false},
                                                  {"Play owl.wav", false}};
    for (const auto& [text, kept] : cases) {
        status.setText(text);
        // Called directly in place of waiting for the timer. It empties the panel unless the text
        // is one of those to keep.
        status.Timer1Timer();
        EXPECT_EQ(status.text().isEmpty(), !kept) << text;
    }
    status.setText("Go to page 2");
    // This text was cleared in the loop above; while the hold is set, the same call leaves it.
    status.StatusHold = true;
    status.Timer1Timer();
    EXPECT_EQ(status.text(), "Go to page 2");
}

/// A page window that is closed while the pictures of a page are decoded.
struct ClosingCase {
    using Close = std::function<void()>;

    // Becomes part of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* name;
    /// Brings the window to where the case starts, without closing it.
    std::function<void(TForm1&)> prepare;
    /// Starts the load, and queues the window's `close` as the reader's keys come meanwhile.
    std::function<void(support::FakeDesktop&, TForm1&, const Close&)> load;
};

/// For the test's report, which would otherwise show the case's bytes.
void PrintTo(const ClosingCase& closing, std::ostream* out)
{
    *out << closing.name;
}

void typeInto(QLineEdit& field, const QString& text)
{
    field.setText(text);
    QTest::keyClick(&field, Qt::Key_Return);
}

/// A load that the window is closed under as soon as it starts.
auto closedDuring(const std::function<void(TForm1&)>& load)
{
    // `close` only queues the closing, so it has to come first: the load then runs events while it
    // decodes and meets it there. Called afterwards, it would find the load finished. `load` is
    // captured as a copy, because the returned function outlives this call.
    return [load](support::FakeDesktop&, TForm1& window, const ClosingCase::Close& close) {
        close();
        load(window);
    };
}

// A case without `prepare` starts on page 1 as the windows were opened; the test skips the empty
// function.
const ClosingCase closingCases[] = {
    {"Next", {}, closedDuring([](TForm1& window) { window.barra->ButNextPag->click(); })},
    // The number's load waits for the key to be handled, so the close comes one turn later.
    {"GoToPage",
     {},
     [](support::FakeDesktop&, TForm1& window, const ClosingCase::Close& close) {
         // The closing queues itself once more when called, so it takes one turn for this timer
         // and another for its own.
         QTimer::singleShot(0, close);
         typeInto(*window.barra->gotoPage, "2");
     }},
    {"Link", {}, closedDuring([](TForm1& window) { window.links->HotSpotClick("p2.htm#end"); })},
    {"Help", {}, closedDuring([](TForm1& window) { window.barra->HelpBtn->click(); })},
    // The pictures of a page shown long ago are decoded anew.
    {"Back",
     [](TForm1& window) {
         // Seven steps lead from page 1 to page 8 and five back to page 3, so the step that is
         // tested returns to page 2, the one with the pictures.
         for (int step = 0; step < 7; ++step)
             window.barra->ButNextPag->click();
         for (int step = 0; step < 5; ++step)
             window.navBtnClick();
     },
     closedDuring([](TForm1& window) { window.navBtnClick(); })},
    {"SearchHit", {}, closedDuring([](TForm1& window) {
         window.Main.hallazgos->open();
         // The word stands on page 2 alone, so the hit has to load the pictures there.
         typeInto(*window.Main.hallazgos->findChild<QLineEdit*>("Efind"), "Rigel");
     })},
    // A page printed from a viewer of its own.
    {"Print",
     {},
     [](support::FakeDesktop& desktop, TForm1& window, const ClosingCase::Close& close) {
         desktop.printerSetup = [](QPrinter& printer) {
             printer.setOutputFileName("pages.pdf");
             printer.setPrintRange(QPrinter::PageRange);
             // Page 2 only, as the others have no pictures to decode.
             printer.setFromTo(2, 2);
         };
         close();
         window.barra->PrintBtn->click();
     }},
    // A further range, printed after the window has gone.
    {"PrintRanges",
     {},
     [](support::FakeDesktop& desktop, TForm1& window, const ClosingCase::Close& close) {
         desktop.printerSetup = [](QPrinter& printer) {
             printer.setOutputFileName("pages.pdf");
             printer.setPrintRange(QPrinter::PageRange);
             QPageRanges pages;
             // Pages 2 and 4 do not touch, so they form two ranges. The closing falls into the
             // decoding for page 2, and page 4 is still to come.
             pages.addPage(2);
             pages.addPage(4);
             printer.setPageRanges(pages);
         };
         close();
         window.barra->PrintBtn->click();
     }},
    // The original goes while its copy loads.
    {"Duplicate", [](TForm1& window) { window.barra->ButNextPag->click(); },
     [](support::FakeDesktop&, TForm1& window, const ClosingCase::Close& close) {
         QContextMenuEvent request(QContextMenuEvent::Mouse, {}, {});
         QApplication::sendEvent(&window, &request);
         QWidget* menu = QApplication::activePopupWidget();
         ASSERT_TRUE(menu);
         auto* item = menu->findChild<QAction*>("MDuplicate");
         ASSERT_TRUE(item);
         // Triggering the item directly does not close its menu, as a click would, so that is done
         // by hand.
         menu->close();
         // Once the command, which runs queued, has started.
         QTimer::singleShot(0, close);
         item->trigger();
     }},
};

class ClosingWhileDecoding : public ViewerTest, public testing::WithParamInterface<ClosingCase> {
protected:
    /// Two windows on page 1, of which the copy is active.
    void startTwoWindows()
    {
        support::installImageLibrary();
        const QByteArray pictures = support::writeSlowPictures(path());
        // The same pictures serve as the publication's help page, which makes opening the help
        // slow as well.
        write("help.htm", pictures);
        // Page 2 carries all that the cases look for: the pictures, the word to search and the
        // anchor of the link.
        QByteArrayList bodies{"One", pictures + "Rigel<a name=end>end</a>"};
        // Fills the publication up to the eight pages that the "Back" case walks through.
        for (int number = 3; number <= 8; ++number)
            bodies << "Plain";
        writePublication(bodies, "[GOTO]|on");
        start();
        ASSERT_TRUE(chooseFromMenu("MDuplicate"));
        ASSERT_EQ(main.pageWindows().size(), 2);
    }
};

TEST_P(ClosingWhileDecoding, TheWindowGoesQuietly)
{
    startTwoWindows();
    // Becomes null when the window is destroyed, which is how its end is noticed below. The window
    // left over keeps the program from asking whether to exit.
    const QPointer<TForm1> closed(&window());
    if (GetParam().prepare)
        GetParam().prepare(*closed);
    // From the event loop, as the reader's clicks come; what the load queues runs there too.
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        // Closes the frame around the page, not the page itself. The frame is also the timer's
        // context, so the call is dropped if the frame is gone by then.
        const auto close = [frame = closed->parentWidget()] {
            QTimer::singleShot(0, frame, &QWidget::close);
        };
        GetParam().load(desktop, *closed, close);
        // Queued only when the load has returned, so the loop cannot end in the midst of it.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    // Neither an error of the interrupted load nor a question may have reached the reader.
    EXPECT_TRUE(desktop.takeMessages().isEmpty());
}

// Names each run after its case, as in "TheWindowGoesQuietly/Back", in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Loads, ClosingWhileDecoding, testing::ValuesIn(closingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace viewer
