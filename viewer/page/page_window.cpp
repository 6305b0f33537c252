/*
 * Runs one page window: it builds the view and the button bar, turns clicks into page moves and
 * keeps the way back. Moves end in `cargarFileHTML`, which stops the media, records the page being
 * left in `m_backStack`, loads the file and looks up its number. Entering the help stores the
 * depth of that stack in `m_depthBeforeHelp`, and leaving it returns to that depth. Other events
 * run while a page loads and may delete this window, so code that follows a load has to make sure
 * that the window still exists before it touches a member.
 */
#include "viewer/page/page_window.h"

#include "engine/view/page_view.h"
#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/programs.h"
#include "viewer/controls.h"
#include "viewer/language.h"
#include "viewer/links/page_links.h"
#include "viewer/main_window.h"
#include "viewer/page/button_bar.h"
#include "viewer/page/help_page.h"
#include "viewer/page/page_menu.h"
#include "viewer/page/print_run.h"
#include "viewer/search/search_window.h"
#include "viewer/style/font_dialog.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <QToolButton>
#include <utility>

#include <algorithm>

namespace viewer {
namespace {

constexpr int contactStripHeight = 21;
constexpr QSize smallestNormalSize(452, 383);
/// How much of the main window a page window takes when it is not maximised.
constexpr double normalShare = 0.7;

// Stops at both ends instead of wrapping round: with a last index of 4, Next on 4 gives 4 and
// Previous on 0 gives 0.
int pageAfter(PageMove move, int current, int last)
{
    switch (move) {
    case PageMove::First:
        return 0;
    case PageMove::Previous:
        return std::max(current - 1, 0);
    case PageMove::Next:
        return std::min(current + 1, last);
    case PageMove::Last:
        return last;
    case PageMove::Stay:
        break;
    }
    return current;
}

} // namespace

TForm1::TForm1(TMain& main)
    : Main(main), copyBer(named<QLabel>("copyBer", LoadLangStr(text::ContactLine), this)),
      Panel2(named<QWidget>("Panel2", this)),
      barra(named<ButtonBar>("barra", main.publication, this)), links(new PageLinks(*this))
{
    // Comes first, because it gives `Panel2` the layout into which `makeVi` puts the view.
    arrangeControls();
    makeVi();
    connectBar();
}

void TForm1::arrangeControls()
{
    copyBer->setFixedHeight(contactStripHeight);
    copyBer->setAlignment(Qt::AlignCenter);
    copyBer->hide();
    (new QVBoxLayout(Panel2))->setContentsMargins({});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(copyBer);
    column->addWidget(Panel2, 1);
    column->addWidget(barra);
}

void TForm1::connectBar()
{
    onClick(barra->FirstPage, [this] { movePage(PageMove::First); });
    onClick(barra->ButPrevPag, [this] { movePage(PageMove::Previous); });
    onClick(barra->ButNextPag, [this] { movePage(PageMove::Next); });
    onClick(barra->LastPage, [this] { movePage(PageMove::Last); });
    onClick(barra->navBtn, [this] { navBtnClick(); });
    onClick(barra->HelpBtn, [this] { HelpBtnClick(); });
    onClick(barra->ButBuscar, [this] { ButBuscarClick(); });
    onClick(barra->ColorBtn, [this] { FontColorsClick(); });
    onClick(barra->ButCopy, [this] { ButCopyClick(); });
    onClick(barra->PrintBtn, [this] { PrintBtnClick(); });
    onClick(barra->ButBloc, [] { platform::startTextEditor({}); });
    onClick(barra->openBtn, [this] { Main.cierrayabrepub(); });
    onClick(barra->salir, [this] { Main.close(); });
    // Once the key has been handled: the field goes on signalling after Return, and the window
    // may be closed while the page's pictures are decoded.
    connect(barra->gotoPage, &QLineEdit::returnPressed, this,
            platform::guarded([this] { gotoPageKeyPress(); }), Qt::QueuedConnection);
}

// Runs again whenever `showFoundPage` replaces the view, so the settings and handlers that every
// view needs belong here and not in the constructor.
void TForm1::makeVi()
{
    viewer = named<engine::TPageView>("viewer", Panel2);
    useStandardSettings(*viewer);
    viewer->SetNoSelect(!copyingVariant());
    viewer->OnHotSpotCovered = [this](engine::TPageView&, const QString& link) {
        links->HotSpotChange(link);
    };
    viewer->OnHotSpotClick = [this](engine::TPageView&, const QString& link, bool& handled) {
        // Tells the engine that the click is dealt with; what the link does is decided by `links`.
        handled = true;
        links->HotSpotClick(link);
    };
    Panel2->layout()->addWidget(viewer);
    // At its full size before the first page arrives, which is then laid out only once.
    viewer->show();
    Panel2->layout()->activate();
    setTabOrder(viewer, barra->gotoPage);
}

void TForm1::destVi()
{
    // The member is already null when the old view's destructor runs.
    delete std::exchange(viewer, nullptr);
}

QSize TForm1::sizeHint() const
{
    return smallestNormalSize.expandedTo(Main.size() * normalShare);
}

void TForm1::FormActivate()
{
    // Goes through all the windows, since the open note may belong to the one that the reader is
    // leaving.
    for (const TForm1* window : Main.pageWindows())
        window->links->closeNote();
    viewer->Repaint();
    viewer->setFocus();
}

void TForm1::cargaInicial()
{
    actualizaNFile(0);
    movePage(PageMove::Stay);
}

// False means that this window was deleted during the load, and the caller must not touch any
// member after that.
bool TForm1::cargarFileHTML(const QString& name, bool push)
{
    links->leavePage();
    // Pushed before the load, while the view still knows its position and `CurrentFileName` still
    // names the page being left.
    if (push)
        PushHistory();
    const QString file = Main.publication.storedName(name);
    forgetHelpPictures(*viewer);
    const QPointer<TForm1> alive(this);
    Main.publication.DeCompress(file, *viewer);
    if (!alive)
        return false;
    CurrentFileName = platform::upperCasePath(file);
    buttChange();
    return true;
}

void TForm1::buttChange()
{
    // A link can lead to a file outside the page list. The number then stays that of the last
    // listed page, and only the title changes.
    const int index = Main.publication.PageIndexOfFile(CurrentFileName);
    if (index != Publication::notListed)
        actualizaNFile(index);
    showPageTitle();
}

void TForm1::actualizaNFile(int pageIndex)
{
    CurrentPage = pageIndex;
    barra->showPosition(CurrentPage, Main.publication.LastPageIndex());
}

void TForm1::showPageTitle()
{
    m_caption = viewer->PageTitle();
    setPlainTitle(this, m_caption);
}

void TForm1::movePage(PageMove move)
{
    // Events go on during a load, so a second click can arrive here before the first page is
    // finished.
    if (viewer->LoadingDocument())
        return;
    // In the help any move just closes it, which is how `FirstPage` serves as its closing button.
    if (inHelpMode()) {
        cargaUltimo();
        return;
    }
    const int index = pageAfter(move, CurrentPage, Main.publication.LastPageIndex());
    actualizaNFile(index);
    cargarFileHTML(Main.publication.PageList[index], true);
}

void TForm1::gotoPageKeyPress()
{
    // `toInt` gives 0 for an empty field, so the index becomes -1 and is refused like a number
    // that is too high. "5" gives index 4.
    const int index = barra->gotoPage->text().toInt() - 1;
    viewer->setFocus();
    if (index < 0 || index > Main.publication.LastPageIndex()) {
        platform::beep();
        // Puts the number of the current page back into the field.
        actualizaNFile(CurrentPage);
        return;
    }
    CurrentPage = index;
    movePage(PageMove::Stay);
}

void TForm1::showFoundPage(int pageIndex)
{
    if (inHelpMode())
        cargaUltimo();
    // The place that the reader leaves is known only to the old viewer.
    PushHistory();
    destVi();
    makeVi();
    viewer->setFocus();
    // The page being left was pushed above, and the new view has no place worth recording, so the
    // push inside `movePage` is left out.
    Main.SkipNextPush = true;
    CurrentPage = pageIndex;
    movePage(PageMove::Stay);
}

void TForm1::PushHistory()
{
    // The flag is shared by all page windows and is used up by the first push that meets it.
    if (std::exchange(Main.SkipNextPush, false))
        return;
    if (CurrentFileName.isEmpty())
        CurrentFileName = Main.publication.PageList[CurrentPage];
    m_backStack.push_back({CurrentFileName, viewer->DocumentPosition()});
    barra->navBtn->setEnabled(true);
}

void TForm1::PopHistory()
{
    if (m_backStack.empty())
        return;
    // Taken off first, so that a page that no longer loads cannot bar the way further back.
    const Visit visit = std::move(m_backStack.back());
    m_backStack.pop_back();
    barra->navBtn->setEnabled(!m_backStack.empty());
    // Loads without a push, or going back would itself add an entry. On false the view has gone
    // along with the window.
    if (cargarFileHTML(visit.file, false))
        viewer->SetDocumentPosition(visit.position);
}

// `PageKeys` calls this directly for Escape and Backspace, so it can run while the back button is
// disabled. `PopHistory` then finds an empty stack and does nothing.
void TForm1::navBtnClick()
{
    if (viewer->LoadingDocument())
        return;
    links->closeNote();
    Main.closeSearch();
    if (inHelpMode())
        cargaUltimo();
    else
        PopHistory();
}

void TForm1::HelpBtnClick()
{
    if (viewer->LoadingDocument())
        return;
    links->leavePage();
    // Taken before the push. With 3 entries the depth is 3 and the push makes 4; two links
    // followed from the help make 6. `cargaUltimo` cuts the stack to 4 and pops the fourth, which
    // leaves the original 3.
    const std::size_t depth = m_backStack.size();
    PushHistory();
    setHelpMode(depth);
    Acercade1Click();
}

void TForm1::Acercade1Click()
{
    // Kept for `cargaUltimo`, which puts it back only if the view still has the button colour set
    // here.
    m_backgroundBeforeHelp = viewer->DefBackground();
    viewer->SetDefBackground(buttonFaceColor);
    const QPointer<TForm1> alive(this);
    showHelpPage(Main.publication, *viewer);
    if (alive)
        showPageTitle();
}

void TForm1::cargaUltimo()
{
    // Has to be read before `setHelpMode` clears it.
    const std::size_t depth = m_depthBeforeHelp.value_or(0);
    setHelpMode(std::nullopt);
    // A background that the reader chose while the help showed stays.
    const QColor before = std::exchange(m_backgroundBeforeHelp, QColor());
    if (before.isValid() && viewer->DefBackground() == buttonFaceColor)
        viewer->SetDefBackground(before);
    if (m_backStack.size() <= depth) {
        // The help button pushed no page: the stack holds nothing of the page to return to.
        cargarFileHTML(Main.publication.PageList[CurrentPage], false);
        return;
    }
    // Links followed from the help page have pushed entries above the one to return to.
    m_backStack.resize(depth + 1);
    PopHistory();
}

void TForm1::setHelpMode(std::optional<std::size_t> depthBeforeHelp)
{
    m_depthBeforeHelp = depthBeforeHelp;
    viewer->setFocus();
    copyBer->setVisible(inHelpMode());
    barra->cambiaBotones(!inHelpMode());
}

void TForm1::ButBuscarClick()
{
    links->closeNote();
    Main.hallazgos->open();
}

void TForm1::FontColorsClick()
{
    links->closeNote();
    TFontForm dialog(this);
    dialog.setChosenStyle(PageStyle::of(*viewer));
    if (dialog.exec() != QDialog::Accepted) {
        viewer->Repaint();
        return;
    }
    dialog.chosenStyle().applyTo(*viewer);
    ReloadClick();
}

// Loads the page again so that it takes on a changed style, and returns to the same place in it.
// Showing the help leaves `CurrentFileName` alone, so loading that file there would replace the
// help; a help page without a file name is therefore not reloaded.
void TForm1::ReloadClick()
{
    const qint64 position = viewer->DocumentPosition();
    if (!viewer->LoadedFileName().isEmpty())
        viewer->OpenHtmlFile(viewer->LoadedFileName());
    else if (!inHelpMode())
        // A page shown from memory, too, takes its own background back from the chosen one.
        Main.publication.DeCompress(CurrentFileName, *viewer);
    viewer->SetDocumentPosition(position);
}

void TForm1::ButCopyClick()
{
    // With nothing selected, the whole page is copied.
    if (viewer->SelectionLength() <= 0)
        viewer->SelectWholeDocument();
    viewer->CopySelectionToClipboard();
}

void TForm1::PrintBtnClick()
{
    links->closeNote();
    const QPointer<TForm1> alive(this);
    printPages(Main.publication, CurrentPage, *viewer);
    if (alive)
        viewer->Repaint();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    popUpPageMenu(*this, event->globalPos());
}

void TForm1::resizeEvent(QResizeEvent*)
{
    links->closeNote();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The count includes this window, so more than one means that another remains, and returning
    // lets the close go ahead. The last window stays and asks the main window to close instead. If
    // the reader declines the exit question, the page is still there.
    if (Main.ReopeningPublication || Main.pageWindows().size() > 1)
        return;
    event->ignore();
    Main.close();
}

} // namespace viewer
