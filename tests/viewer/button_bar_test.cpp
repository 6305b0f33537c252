/*
 * Checks where the button bar puts its controls, which hints they show and when the page buttons
 * are disabled. Each test builds a Publication, makes a bar from it and reads the public controls
 * directly. The layout test turns the bar into one line of names and left edges, so a single
 * comparison covers order, gaps and missing controls.
 */
#include "viewer/page/button_bar.h"

#include "tests/support/sandbox.h"
#include "viewer/language.h"
#include "viewer/page/status_panel.h"
#include "viewer/publication.h"

#include <QLineEdit>
#include <QToolButton>

namespace viewer {
namespace {

/// The names and left edges of the controls that can be seen on the bar, from left to right.
QString visiblePlaces(const ButtonBar& bar)
{
    // isHidden() tells only whether a control was hidden itself, so this also works for a bar that
    // is never shown. Controls parked below the bar's lower edge are not hidden, which is why
    // their geometry is tested too. The quit and open buttons are left out, as they follow the
    // right edge and have a test of their own.
    QList<const QWidget*> shown;
    for (const QWidget* control : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool onTheBar = control->geometry().bottom() < bar.height();
        if (!control->isHidden() && onTheBar && control != bar.salir && control != bar.openBtn)
            shown << control;
    }
    std::ranges::sort(shown, {}, &QWidget::x);
    QStringList places;
    for (const QWidget* control : shown)
        places << control->objectName() + " " + QString::number(control->x());
    return places.join(", ");
}

class Bar : public support::Sandbox {
protected:
    Bar() { useBuildLanguage(); }
};

TEST_F(Bar, ClosesTheGapOfEveryControlThatThePublicationLeavesOut)
{
    // The page number field takes 40 pixels: with it, ButNextPag moves from 67 to 107 and all
    // after it by as much. Each of the buttons for finding, fonts and printing gives back 25, so
    // without all three Panel1 goes from 299 to 224.
    const std::pair<const char*, const char*> cases[] = {
        {"", "FirstPage 1, ButPrevPag 34, ButNextPag 67, LastPage 99, navBtn 133, HelpBtn 158, "
             "ButBuscar 183, ColorBtn 208, PrintBtn 233, Panel1 259"},
        {"[GOTO]|on",
         "FirstPage 1, ButPrevPag 34, gotoPage 69, ButNextPag 107, LastPage 139, navBtn 173, "
         "HelpBtn 198, ButBuscar 223, ColorBtn 248, PrintBtn 273, Panel1 299"},
        {"[FIND]|off|[PRINT]|off",
         "FirstPage 1, ButPrevPag 34, ButNextPag 67, LastPage 99, navBtn 133, HelpBtn 158, "
         "ColorBtn 183, Panel1 209"},
        {"[GOTO]|on|[FIND]|off|[FONT]|off|[PRINT]|off",
         "FirstPage 1, ButPrevPag 34, gotoPage 69, ButNextPag 107, LastPage 139, navBtn 173, "
         "HelpBtn 198, Panel1 224"},
    };
    for (const auto& [options, places] : cases) {
        Publication publication;
        // The options come before the page list in one sequence: "[GOTO]|on" gives the five
        // entries [GOTO], on, [PAGES], a and b. Without options the first entry is empty.
        publication.ajustarSet(QString(options + QString("|[PAGES]|a|b")).split(u'|'));
        ButtonBar bar(publication, nullptr);
        EXPECT_EQ(visiblePlaces(bar), places) << options;
        EXPECT_GE(bar.ButCopy->y(), bar.height());
        EXPECT_GE(bar.ButBloc->y(), bar.height());
        // Made visible again, a removed control stays below the bar, disabled.
        bar.cambiaBotones(false);
        bar.cambiaBotones(true);
        EXPECT_EQ(visiblePlaces(bar), places) << options;
    }
}

TEST_F(Bar, TheStatusPanelFillsTheRoomBeforeTheQuitAndOpenButtons)
{
    for (const bool open : {false, true}) {
        Publication publication;
        publication.ShowOpenButton = open;
        ButtonBar bar(publication, nullptr);
        // The bar is shown first because a hidden widget gets its resize event only once it is
        // shown.
        bar.show();
        bar.resize(800, bar.height());
        EXPECT_EQ(bar.salir->x(), 800 - 33 - 1);
        EXPECT_EQ(bar.openBtn->x(), 800 - 2 * 34);
        EXPECT_EQ(bar.openBtn->isHidden(), !open);
        // QRect::right() is the last column inside, hence the 1 added. The panel ends 5 pixels
        // before the next button: at 727 with the open button at 732, and at 761 when only the
        // quit button at 766 is there.
        EXPECT_EQ(bar.Panel1->geometry().right() + 1, (open ? 800 - 68 : 800 - 34) - 5);

        // Narrower than the panel's left edge, nothing moves.
        bar.resize(200, bar.height());
        EXPECT_EQ(bar.salir->x(), 800 - 34);
    }
}

TEST_F(Bar, EachControlShowsItsHintAndThePageButtonsStopAtTheEnds)
{
    ButtonBar bar(Publication{}, nullptr);
    const std::pair<QWidget*, const char*> hints[] = {{bar.FirstPage, "Go to first page"},
                                                      {bar.ButPrevPag, "Go to previous page (^<-)"},
                                                      {bar.gotoPage, "Go to page #"},
                                                      {bar.ButNextPag, "Go to next page (^->)"},
                                                      {bar.LastPage, "Go to last page"},
                                                      {bar.PrintBtn, "Print (^P)"},
                                                      {bar.ButBuscar, "Find words (^F)"},
                                                      {bar.ColorBtn, "Set colors and fonts"},
                                                      {bar.salir, "Quit"},
                                                      {bar.HelpBtn, "About / Help"},
                                                      {bar.navBtn, "Back"},
                                                      {bar.openBtn, "Open publication"},
                                                      {bar.ButBloc, "Start Notepad"},
                                                      {bar.ButCopy, "Copy selected text"}};
    for (const auto& [control, hint] : hints) {
        EXPECT_EQ(control->statusTip(), hint);
        // The cast is null for a control that is no tool button, so only real buttons need an
        // icon.
        if (auto* button = qobject_cast<QToolButton*>(control)) {
            EXPECT_FALSE(button->icon().isNull()) << hint;
        }
    }
    // Positions count from 0: index 2 with the last index 2 reads as page "3" and leaves nowhere
    // further to go.
    bar.showPosition(2, 2);
    EXPECT_EQ(bar.gotoPage->text(), "3");
    EXPECT_TRUE(bar.FirstPage->isEnabled() && bar.ButPrevPag->isEnabled());
    EXPECT_FALSE(bar.ButNextPag->isEnabled() || bar.LastPage->isEnabled());
}

} // namespace
} // namespace viewer
