/*
 * Builds the row of buttons, the page field and the status panel at fixed pixel positions, without
 * a Qt layout. The constructor first creates the controls at their full places; `LayoutButtonBar`
 * then takes out those that the publication does not want and closes the gaps, so it has to run
 * after both create methods. Later, `resizeEvent` keeps the open and quit buttons at the right
 * edge and gives the status panel the room that is left.
 */
#include "viewer/page/button_bar.h"

#include "platform/fonts.h"
#include "viewer/controls.h"
#include "viewer/language.h"
#include "viewer/page/status_panel.h"
#include "viewer/publication.h"

#include <QLineEdit>
#include <QToolButton>

namespace viewer {
namespace {

constexpr int barHeight = 30;
constexpr int buttonTop = 2;
constexpr int buttonHeight = 25;
constexpr int wide = 33;
constexpr int narrow = 25;
constexpr QSize iconSize(18, 18);
constexpr QRect pageFieldPlace(69, 4, 36, 21);
// The whole stretch between the neighbours: `ButPrevPag` ends at 34 + 33 = 67 and `ButNextPag`
// starts at 107. Without the field, the latter moves to 67 and the two touch.
constexpr int pageFieldRoom = 40;
constexpr QRect statusPlace(349, 2, 38, 26);
constexpr int statusGap = 5;
constexpr int fontPixels = 12;
/// Below the bar, where a control cannot be seen even when it is shown.
constexpr int outOfSightTop = 100;

// The pointer to member lets one loop both create a button and store it in its own field.
struct ButtonRow {
    QToolButton* ButtonBar::*button;
    const char* name;
    int left;
    int width;
    const char* icon;
    int hint;
};

// The places of `openBtn` and `salir` hold only until `resizeEvent` moves them to the right edge.
constexpr ButtonRow buttonRows[] = {
    {&ButtonBar::FirstPage, "FirstPage", 1, wide, "first", text::FirstPageHint},
    {&ButtonBar::ButPrevPag, "ButPrevPag", 34, wide, "previous", text::PreviousPageHint},
    {&ButtonBar::ButNextPag, "ButNextPag", 107, wide, "next", text::NextPageHint},
    {&ButtonBar::LastPage, "LastPage", 139, wide, "last", text::LastPageHint},
    {&ButtonBar::navBtn, "navBtn", 173, narrow, "back", text::BackHint},
    {&ButtonBar::HelpBtn, "HelpBtn", 198, narrow, "help", text::HelpHint},
    {&ButtonBar::ButBuscar, "ButBuscar", 223, narrow, "find", text::FindHint},
    {&ButtonBar::ColorBtn, "ColorBtn", 248, narrow, "font", text::FontHint},
    {&ButtonBar::ButCopy, "ButCopy", 273, narrow, "copy", text::CopyHint},
    {&ButtonBar::PrintBtn, "PrintBtn", 298, narrow, "print", text::PrintHint},
    {&ButtonBar::ButBloc, "ButBloc", 323, narrow, "notepad", text::NotepadHint},
    {&ButtonBar::openBtn, "openBtn", 407, wide, "open", text::OpenHint},
    {&ButtonBar::salir, "salir", 442, wide, "quit", text::QuitHint}};

void setFace(QToolButton* button, const char* icon, int hint)
{
    button->setIcon(viewerIcon(icon));
    setHint(button, hint);
}

} // namespace

ButtonBar::ButtonBar(const Publication& publication, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFixedHeight(barHeight);
    setAutoFillBackground(true);
    createButtons();
    createFields();
    // Enabled once the window's history has an entry to go back to.
    navBtn->setEnabled(false);
    LayoutButtonBar(publication);
}

void ButtonBar::createButtons()
{
    for (const ButtonRow& row : buttonRows) {
        auto* button = this->*row.button = named<QToolButton>(row.name, this);
        button->setGeometry(row.left, buttonTop, row.width, buttonHeight);
        button->setIconSize(iconSize);
        button->setAutoRaise(true);
        // A click on a button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        setFace(button, row.icon, row.hint);
    }
}

void ButtonBar::createFields()
{
    QFont font(platform::fontFamily("MS Sans Serif"));
    font.setPixelSize(fontPixels);
    Panel1 = named<StatusPanel>("Panel1", this);
    Panel1->setGeometry(statusPlace);
    Panel1->setFont(font);

    font.setBold(true);
    gotoPage = named<QLineEdit>("gotoPage", this);
    gotoPage->setGeometry(pageFieldPlace);
    gotoPage->setFont(font);
    gotoPage->setAlignment(Qt::AlignCenter);
    gotoPage->setContextMenuPolicy(Qt::NoContextMenu);
    acceptDigitsOnly(gotoPage);
    setHint(gotoPage, text::GotoPageHint);
}

void ButtonBar::LayoutButtonBar(const Publication& publication)
{
    // Listed from left to right, so a control removed earlier is never shifted again. Without page
    // field and search button, `ColorBtn` goes from 248 to 208 and then to 183.
    const std::pair<QWidget*, bool> optional[] = {
        {gotoPage, publication.ShowGotoPage},    {ButBuscar, publication.ShowFindButton},
        {ColorBtn, publication.ShowFontButton},  {ButCopy, publication.ShowCopyButton},
        {PrintBtn, publication.ShowPrintButton}, {ButBloc, publication.ShowNotepadButton}};
    for (const auto& [control, wanted] : optional) {
        if (wanted)
            continue;
        // Hiding alone would not last: `cambiaBotones(true)` shows the page field and the search
        // button whatever the publication wants. Being disabled also makes the `click` of a Ctrl
        // shortcut do nothing.
        control->hide();
        control->setEnabled(false);
        control->move(control->x(), outOfSightTop);
        ShiftButtonsLeft(control, control == gotoPage ? pageFieldRoom : narrow);
    }
    openBtn->setVisible(publication.ShowOpenButton);
}

void ButtonBar::ShiftButtonsLeft(const QWidget* removed, int distance)
{
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The status panel moves along with the buttons. The open and quit buttons belong to the
        // right edge and keep their places.
        if (control->x() > removed->x() && control != openBtn && control != salir)
            control->move(control->x() - distance, control->y());
    }
}

void ButtonBar::showPosition(int pageIndex, int lastPageIndex)
{
    gotoPage->setText(QString::number(pageIndex + 1));
    ButPrevPag->setEnabled(pageIndex > 0);
    ButNextPag->setEnabled(pageIndex < lastPageIndex);
    // A hidden `ButPrevPag` means that the help is showing. `FirstPage` then closes the help and
    // must work even on page 0.
    FirstPage->setEnabled(pageIndex > 0 || ButPrevPag->isHidden());
    LastPage->setEnabled(pageIndex < lastPageIndex);
}

void ButtonBar::cambiaBotones(bool show)
{
    for (QWidget* control : std::initializer_list<QWidget*>{ButPrevPag, ButNextPag, gotoPage,
                                                            LastPage, navBtn, ButBuscar, HelpBtn})
        control->setVisible(show);
    if (show)
        setFace(FirstPage, "first", text::FirstPageHint);
    else
        setFace(FirstPage, "quit", text::CloseHelpHint);
    // On the way back from the help it follows `ButPrevPag`, which is enabled under the same
    // condition, a page index above 0.
    FirstPage->setEnabled(!show || ButPrevPag->isEnabled());
}

void ButtonBar::resizeEvent(QResizeEvent*)
{
    const int quitLeft = width() - salir->width() - 1;
    // Relies on both buttons being equally wide. In a bar of 800, quit goes to 766 and open to
    // 732; the status panel then ends at 727, or at 761 when the open button is hidden.
    const int openLeft = quitLeft - salir->width() - 1;
    if (quitLeft < Panel1->x())
        return;
    salir->move(quitLeft, buttonTop);
    openBtn->move(openLeft, buttonTop);
    const int statusEnd = (openBtn->isHidden() ? quitLeft : openLeft) - statusGap;
    Panel1->resize(std::max(0, statusEnd - Panel1->x()), Panel1->height());
}

} // namespace viewer
