/*
 * Runs the search window: it checks the word and the page range, finds the first page file that
 * holds the word, has the active page window show that page and selects the word there. Both
 * search buttons pass through readyToSearch first. Buscar2 searches the page files and calls abre
 * to show a hit; abre may call Buscar2 again when the word cannot be selected on a page that was
 * cut. FoundPage keeps the last hit, from which "Find again" goes on.
 */
#include "viewer/search/search_window.h"

#include "engine/view/page_view.h"
#include "platform/desktop.h"
#include "shared/utilities.h"
#include "viewer/controls.h"
#include "viewer/language.h"
#include "viewer/main_window.h"
#include "viewer/page/page_window.h"
#include "viewer/search/page_search.h"
#include "viewer/search/title_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace viewer {
namespace {

constexpr int windowWidth = 420;
constexpr int longestWord = 80;
constexpr int shortestWord = 2;

// An empty field gives -1, because toInt gives 0 for it; callers treat that as out of range.
int pageIndexIn(const QLineEdit* field)
{
    return field->text().toInt() - 1;
}

} // namespace

// As a tool window it stays on top of the main window without covering the viewer's dialogs.
Thallazgos::Thallazgos(TMain& main)
    : QFrame(&main, Qt::Tool | Qt::FramelessWindowHint), m_main(main),
      Efind(named<QLineEdit>("Efind")), Gpag(named<QGroupBox>("Gpag", LoadLangStr(text::Pages))),
      p1(named<QLineEdit>("p1")), p2(named<QLineEdit>("p2")),
      pall(named<QCheckBox>("pall", LoadLangStr(text::All))),
      MayMin(named<QCheckBox>("MayMin", LoadLangStr(text::CaseSensitive))),
      PalCom(named<QCheckBox>("PalCom", LoadLangStr(text::WholeWords), this)),
      FindBtn(named<QPushButton>("FindBtn", LoadLangStr(text::Find))),
      FindAgainBtn(named<QPushButton>("FindAgainBtn", LoadLangStr(text::FindAgain))),
      numPag(named<QLabel>("numPag"))
{
    setWindowTitle(LoadLangStr(text::FindTitle));
    setFrameStyle(QFrame::StyledPanel);
    Efind->setMaxLength(longestWord);
    // The box is in no layout and so is given this window as its parent. Buscar2 still reads its
    // state.
    PalCom->hide();
    FindBtn->setDefault(true);
    FindAgainBtn->setEnabled(false);
    numPag->setTextFormat(Qt::PlainText);
    // The label's own width is ignored, so a long word after the page number cannot widen the
    // window.
    numPag->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setPopUpHint(numPag, text::FoundPageHint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    // The window follows the size of its contents, so hiding controls in setLarge is enough to
    // shrink it to the strip.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // The strut holds the width when the controls are hidden; the frame on both sides is taken off
    // to make the whole window 420 wide.
    column->addStrut(windowWidth - 2 * frameWidth());
    column->addWidget(createTitleBar());
    column->addWidget(createBody());
    connectControls();
}

QWidget* Thallazgos::createTitleBar()
{
    auto* v = named<TitleBar>("v", windowTitle(), this);
    onClick(v->addButton("MinBtn", "strip", text::Minimize), [this] { setLarge(false); });
    onClick(v->addButton("MaxBtn", "enlarge", text::Maximize), [this] { setLarge(true); });
    onClick(v->addButton("cLOSE2bTN", "close", text::Close), [this] { close(); });
    return v;
}

QWidget* Thallazgos::createBody()
{
    arrangePageGroup();
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(MayMin);
    lastRow->addWidget(numPag, 1);

    auto* Panel2 = named<QWidget>("Panel2", this);
    auto* grid = new QGridLayout(Panel2);
    grid->addWidget(Efind, 0, 0);
    grid->addWidget(FindBtn, 0, 1);
    grid->addWidget(Gpag, 1, 0, 1, 2);
    grid->addLayout(lastRow, 2, 0);
    // Of one width and at the right, "Find again" keeps the left of "Find" also when nothing else
    // shows in the small strip.
    const int buttonWidth = std::max(FindBtn->sizeHint().width(), FindAgainBtn->sizeHint().width());
    FindBtn->setFixedWidth(buttonWidth);
    FindAgainBtn->setFixedWidth(buttonWidth);
    grid->addWidget(FindAgainBtn, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    return Panel2;
}

void Thallazgos::arrangePageGroup()
{
    auto* row = new QHBoxLayout(Gpag);
    for (const auto& [caption, field] : {std::pair(text::From, p1), std::pair(text::To, p2)}) {
        acceptDigitsOnly(field);
        field->setFixedWidth(fontMetrics().horizontalAdvance("0000000"));
        row->addWidget(new QLabel(LoadLangStr(caption)));
        row->addWidget(field);
    }
    row->addStretch();
    row->addWidget(pall);
}

void Thallazgos::connectControls()
{
    onClick(FindBtn, [this] { BuscarClick(); });
    onClick(FindAgainBtn, [this] { FindAgainBtnClick(); });
    onClick(pall, [this] { pallClick(); });
    // textEdited comes only from the reader's typing. With textChanged, the corrections that
    // pagChange makes through setText would call it again.
    for (const QLineEdit* field : {p1, p2})
        connect(field, &QLineEdit::textEdited, this, &Thallazgos::pagChange);
}

void Thallazgos::open()
{
    FormActivate();
    setLarge(true);
    // Only the first opening centres the window, and it needs the final size for that; later ones
    // keep the place where the reader left it.
    if (!std::exchange(m_placed, true)) {
        adjustSize();
        centreOnScreen(this);
    }
    // A window that is not placed on purpose is put anywhere when it is shown again.
    move(pos());
    show();
    raise();
    activateWindow();
    // Typing now replaces the word of the last search.
    Efind->selectAll();
}

// Runs on opening and whenever the window becomes active again, so a range typed before that gives
// way to the whole publication.
void Thallazgos::FormActivate()
{
    numPag->hide();
    pall->setChecked(true);
    // Ticking the box from code is not a click, so the range has to be filled in by a call.
    pallClick();
}

void Thallazgos::setLarge(bool large)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Efind, FindBtn, Gpag, MayMin})
        control->setVisible(large);
    // In the strip the label has the row to itself and starts at the left edge.
    numPag->setAlignment(Qt::AlignVCenter | (large ? Qt::AlignRight : Qt::AlignLeft));
    if (large)
        Efind->setFocus();
}

void Thallazgos::pallClick()
{
    // Clearing the tick leaves the numbers as they are, for the reader to edit.
    if (!pall->isChecked())
        return;
    p1->setText("1");
    p2->setText(QString::number(m_main.publication.PageList.size()));
}

void Thallazgos::pagChange()
{
    // A field emptied for retyping is left alone; readyToSearch catches one that stays empty.
    if (p1->text().isEmpty() || p2->text().isEmpty())
        return;
    const int last = m_main.publication.LastPageIndex();
    // One field is put right at a time, the last page first.
    for (const auto& [field, end] : {std::pair(p2, last), std::pair(p1, 0)}) {
        // With 8 pages, 9 in the last field is index 8, past 7, and is put back to 8; a 0 in the
        // first field is index -1 and becomes 1.
        if (pageIndexIn(field) < 0 || pageIndexIn(field) > last) {
            field->setText(QString::number(end + 1));
            field->setFocus();
            break;
        }
    }
    // The tick follows the numbers: typing the full range by hand sets it, and any other range
    // clears it.
    pall->setChecked(pageIndexIn(p1) == 0 && pageIndexIn(p2) == last);
}

QString Thallazgos::typedWord() const
{
    return shared::TrimBlanks(Efind->text());
}

bool Thallazgos::readyToSearch()
{
    for (QLineEdit* field : {p1, p2}) {
        if (field->text().isEmpty()) {
            field->setFocus();
            return false;
        }
    }
    // The length is counted in the spelling used by pages, so a lone "<" passes as the four bytes
    // of "&lt;" while a lone "a" is refused.
    if (convierteCarExtendidos(typedWord()).size() < shortestWord) {
        platform::showWarning(LoadLangStr(text::WordTooShort));
        return false;
    }
    // A viewer that is still loading must not be replaced.
    const TForm1* window = m_main.activePageWindow();
    // selectNextOnPage uses the page window without a check of its own and relies on this one.
    return window && !window->viewer->LoadingDocument();
}

void Thallazgos::BuscarClick()
{
    if (readyToSearch())
        Buscar2(pageIndexIn(p1), pageIndexIn(p2));
}

void Thallazgos::FindAgainBtnClick()
{
    // The rest of the shown page comes first. Only when it has no further match are the files
    // searched: after a hit at index 3 with 8 as the last page, indices 4 to 7.
    if (readyToSearch() && !selectNextOnPage())
        Buscar2(FoundPage + 1, pageIndexIn(p2));
}

void Thallazgos::Buscar2(int first, int last)
{
    const platform::BusyCursor busy;
    // Page files hold HTML source, so the word is looked for as pages spell it, while
    // selectNextOnPage gives the viewer the word as typed. An empty range, as after a hit on the
    // last page, finds nothing and ends in the beep.
    const auto page =
        findPage(m_main.publication, first, last, convierteCarExtendidos(typedWord()),
                 {.matchCase = MayMin->isChecked(), .wholeWord = PalCom->isChecked()});
    FindAgainBtn->setEnabled(page.has_value());
    numPag->setVisible(page.has_value());
    if (!page) {
        platform::beep();
        return;
    }
    // Stored before abre, which reads it both to show the page and to go on from it.
    FoundPage = *page;
    numPag->setText(LoadLangStr(text::PageNumber) + QString::number(FoundPage + 1) + ": " +
                    typedWord());
    abre();
}

// Each further round starts one page later, so the calls end at the last page of the range at the
// latest. A word that stands only in the source, such as inside a tag, leaves its page shown with
// nothing selected, unless the page was cut.
void Thallazgos::abre()
{
    m_main.activePageWindow()->showFoundPage(FoundPage);
    // A page too tall to show whole may hold the word only where the reader cannot see it: the
    // search goes on, rather than answer with a page that does not show the word.
    if (!selectNextOnPage() && m_main.activePageWindow()->viewer->FindPassedCutPart())
        Buscar2(FoundPage + 1, pageIndexIn(p2));
}

bool Thallazgos::selectNextOnPage()
{
    return m_main.activePageWindow()->viewer->FindInDocument(typedWord(), MayMin->isChecked());
}

void Thallazgos::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The event comes on losing activation as well as on gaining it; only gaining it resets the
    // window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Thallazgos::keyPressEvent(QKeyEvent* event)
{
    // This window is no QDialog, so the default button does not get Enter by itself. click also
    // works while the button is hidden in the strip.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FindBtn->click();
    } else if (event->key() == Qt::Key_Escape) {
        // Escape presses the cancel button before it closes the window. The release cannot do
        // the closing: a line edit keeps it from the window.
        FindAgainBtn->click();
        close();
    } else {
        QFrame::keyPressEvent(event);
    }
}

} // namespace viewer
