/*
 * Reads a publication, shows its pages as windows in an MDI area and covers the area with a splash
 * panel until the first page opens. `FormCreate` reads the file, checks that it has enough pages
 * and starts `Timer1`, whose timeout opens the first page window and hides the splash.
 * `cierrayabrepub` reads and checks in the same way, but closes the old page windows in between.
 * Page windows reach shared state, such as the publication and the playback, through this object,
 * while it finds them through the area's list.
 */
#include "viewer/main_window.h"

#include "engine/view/page_view.h"
#include "media/playback.h"
#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/mdi.h"
#include "shared/formats/storable_lines.h"
#include "viewer/controls.h"
#include "viewer/language.h"
#include "viewer/links/page_links.h"
#include "viewer/page/button_bar.h"
#include "viewer/page/page_keys.h"
#include "viewer/page/page_window.h"
#include "viewer/page/status_panel.h"
#include "viewer/search/search_window.h"
#include "viewer/splash_panel.h"
#include "viewer/style/page_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

namespace viewer {
namespace {

constexpr int fewestPages = 2;
constexpr int vgaScreenWidth = 640;
constexpr QSize vgaClientSize(646, 461);
/// How much of the screen the window takes when it is not maximised.
constexpr double normalShare = 0.8;

} // namespace

TMain::TMain()
    : setBack(named<SplashPanel>("setBack", this)),
      hallazgos([this] { return named<Thallazgos>("hallazgos", *this); }),
      m_area(new QMdiArea(this))
{
    useBuildLanguage();
    setObjectName("Main");
    setWindowIcon(viewerIcon("viewer"));
    // A maximised page window drops its title bar: its title shows in this window's.
    setAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar);
    resize(screen()->availableSize() * normalShare);
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setBack->raise();
    createPlayback();
    bindEngine();

    // Each timeout opens a page window, so the timer must fire only once per start.
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.callOnTimeout(platform::guarded([this] { openFirstPageWindow(); }));
    // Qt asks the filter installed last first, so `eventFilter` below takes the status tips before
    // `PageKeys` is asked.
    QCoreApplication::instance()->installEventFilter(new PageKeys(*this));
    QCoreApplication::instance()->installEventFilter(this);
}

TMain::~TMain()
{
    // The page windows use this object's members, which go before its children do.
    QCoreApplication::instance()->removeEventFilter(this);
    // The hook captured `this` and would outlive it.
    engine::PressOrScrollHook = nullptr;
    // A window that goes with the area changes its state, and the area is no longer one by then.
    for (const QMdiSubWindow* frame : m_area->subWindowList()) {
        frame->disconnect(this);
        frame->widget()->disconnect(this);
    }
    delete m_area;
}

void TMain::closeSearch() const
{
    // `made` returns null for a search window that was never used, where `->` on `hallazgos` would
    // make one just to close it.
    if (Thallazgos* search = hallazgos.made())
        search->close();
}

void TMain::createPlayback()
{
    const QString warning = LoadLangStr(text::Error) + u' ';
    playback = new media::Playback(
        {.missingSound = warning, .failedSound = warning, .failedVideo = {}, .loopsSounds = true},
        this);
}

void TMain::bindEngine()
{
    // Without a value the call stands for a scroll: the note closes all the same, but the last
    // press keeps its place.
    engine::PressOrScrollHook = [this](std::optional<QPoint> press) {
        if (press) {
            LastPressX = press->x();
            LastPressY = press->y();
        }
        ClosePopUpNote();
    };
}

void TMain::ClosePopUpNote() const
{
    // Unlike `closeNote`, this empties the status panel even when no note is open.
    if (const TForm1* window = activePageWindow())
        window->links->popUpLabelClick();
}

bool TMain::FormCreate()
{
    // The order counts: pages are counted only once a publication has been read, so a cancelled
    // choice ends the start without the warning about too few pages.
    if (!inicializa() || !hasEnoughPages())
        return false;
    // The first page covers a splash of no seconds before it is ever painted.
    if (publication.splashInterval() > std::chrono::seconds::zero())
        setBack->loadPicture();
    updateTitle();
    // Has to come before `ajustaResolucion`, which takes the maximised state back when the window
    // gets its fixed size.
    setWindowState(Qt::WindowMaximized);
    ajustaResolucion();
    show();
    // Even an interval of zero goes through the timer, so the first page window opens from the
    // event loop, after this method has returned.
    Timer1.start(publication.splashInterval());
    return true;
}

bool TMain::inicializa()
{
    const QString file = onlyPublicationFile();
    if (file.isEmpty())
        return abrirPub();
    readPublication(file);
    return true;
}

bool TMain::abrirPub()
{
    const auto choice =
        platform::desktop().chooseFiles({.mode = platform::FileRequest::Mode::OpenExisting,
                                         .filter = LoadLangStr(text::PublicationFilter),
                                         .folder = platform::programFolder(),
                                         .defaultExtension = "htm"});
    if (choice)
        readPublication(choice->paths.first());
    return choice.has_value();
}

void TMain::readPublication(const QString& file)
{
    const QStringList lines = shared::readListFile(file);
    const QString folder = platform::folderPart(file);
    platform::changeFolder(folder);
    publication.PublicationFolder = folder;
    publication.ajustarSet(lines);
    // The setting is global to the engine, so each publication that is read has to overwrite the
    // one before.
    engine::HorzScrollAllowed = publication.HorzScrollAllowed;
}

bool TMain::hasEnoughPages() const
{
    const bool enough = publication.PageList.size() >= fewestPages;
    if (!enough)
        platform::showWarning(LoadLangStr(text::TooFewPages));
    return enough;
}

void TMain::ajustaResolucion()
{
    // The limits are lifted rather than left alone, because an earlier publication may have fixed
    // the size. In `VgaMode` a screen 1024 wide gives a fixed 646 by 461 window, while one 640
    // wide leaves the window free.
    if (!publication.VgaMode || screen()->size().width() <= vgaScreenWidth) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    setWindowState(Qt::WindowNoState);
    setFixedSize(vgaClientSize);
    centreOnScreen(this);
}

void TMain::cierrayabrepub()
{
    if (!abrirPub())
        return;
    setBack->loadPicture();
    setBack->show();
    closeSearch();
    {
        // While this is set, a page window lets itself be closed even as the last one. Otherwise
        // `TForm1::closeEvent` would refuse and try to close the whole program. The old value
        // returns at the end of the block, even if an exception leaves it.
        const QScopedValueRollback reopening(ReopeningPublication, true);
        m_area->closeAllSubWindows();
    }
    if (!hasEnoughPages()) {
        // The old page windows are gone by now, so there is nothing to go back to and the exit
        // question is left out.
        m_closeWithoutAsking = true;
        close();
        return;
    }
    ajustaResolucion();
    openFirstPageWindow();
}

void TMain::openFirstPageWindow()
{
    TForm1& window = newPageWindow();
    setBack->hide();
    window.cargaInicial();
    // The new controls ask to be painted through posted events. Taken now, their requests join
    // the window's first paint rather than making a second one after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

TForm1& TMain::newPageWindow()
{
    // Asked before the new window joins the area, as it could be counted itself afterwards.
    const bool first = pageWindows().isEmpty();
    auto* window = new TForm1(*this);
    QMdiSubWindow* frame = m_area->addSubWindow(window);
    frame->setWindowIcon(windowIcon());
    connect(frame, &QMdiSubWindow::aboutToActivate, window, &TForm1::FormActivate);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &TMain::updateTitle);
    connect(window, &QWidget::windowTitleChanged, this, &TMain::updateTitle, Qt::QueuedConnection);
    if (first)
        frame->showMaximized();
    else
        frame->show();
    m_area->setActiveSubWindow(frame);
    window->viewer->setFocus();
    return *window;
}

void TMain::Duplica(int pageIndex)
{
    // Taken first, because `newPageWindow` makes the copy the active window.
    const PageStyle style = PageStyle::of(*activePageWindow()->viewer);
    try {
        TForm1& window = newPageWindow();
        // The counter starts at -1, so the copies are named "form-1", "form0", "form1" and so on.
        window.setObjectName("form" + QString::number(FormCounter++));
        style.applyTo(*window.viewer);
        // `PageMove::Stay` loads whatever `CurrentPage` holds, so the index has to be set before
        // the move.
        window.actualizaNFile(pageIndex);
        window.movePage(PageMove::Stay);
    } catch (const std::exception&) {
        platform::showWarning(LoadLangStr(text::DuplicateFailed));
    }
}

QList<TForm1*> TMain::pageWindows() const
{
    QList<TForm1*> windows;
    for (const QMdiSubWindow* frame : m_area->subWindowList(QMdiArea::CreationOrder)) {
        // A closed window stays listed, hidden, until it is deleted.
        if (!frame->isHidden())
            windows << static_cast<TForm1*>(frame->widget());
    }
    return windows;
}

TForm1* TMain::activePageWindow() const
{
    const QMdiSubWindow* frame = m_area->currentSubWindow();
    // A window that has just been closed may still be the current one, hence the test for hidden.
    return frame && !frame->isHidden() ? static_cast<TForm1*>(frame->widget()) : nullptr;
}

void TMain::Cascada1Click()
{
    m_area->cascadeSubWindows();
}

void TMain::Mosaico1Click()
{
    m_area->tileSubWindows();
}

void TMain::Ordenarconos1Click()
{
    platform::arrangeIcons(*m_area);
}

void TMain::Cerratodas1Click()
{
    const TForm1* kept = activePageWindow();
    // The list is a copy, so closing windows does not disturb the loop. What is closed is the
    // frame around the page window.
    for (TForm1* window : pageWindows()) {
        if (window != kept)
            window->parentWidget()->close();
    }
}

TForm1* TMain::shownPageWindow() const
{
    // Stacking order puts the topmost window last, so the search runs from the end and passes over
    // closed and minimised windows.
    const QList<QMdiSubWindow*> frames = m_area->subWindowList(QMdiArea::StackingOrder);
    const auto front = std::find_if(frames.crbegin(), frames.crend(), [](const QWidget* frame) {
        return !frame->isHidden() && !frame->isMinimized();
    });
    return front == frames.crend() ? nullptr : static_cast<TForm1*>((*front)->widget());
}

void TMain::updateTitle()
{
    const TForm1* window = shownPageWindow();
    const bool showsPage =
        window && window->parentWidget()->isMaximized() && !window->caption().isEmpty();
    setPlainTitle(this, showsPage ? publication.title + " - [" + window->caption() + "]"
                                  : publication.title);
}

void TMain::ShowHintInStatus(const QString& hint) const
{
    if (const TForm1* window = activePageWindow())
        window->barra->Panel1->setText(hint);
}

bool TMain::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return false;
    // The tip goes to the active page window, whichever control sent it, and returning true stops
    // it from going further.
    ShowHintInStatus(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void TMain::resizeEvent(QResizeEvent*)
{
    // No layout manages these two, so both are sized by hand; the splash covers exactly the area.
    m_area->setGeometry(rect());
    setBack->setGeometry(rect());
}

void TMain::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_closeWithoutAsking ||
                       platform::ask(platform::MessageKind::Warning,
                                     LoadLangStr(text::ExitQuestion),
                                     platform::Buttons::YesCancel) == platform::Answer::Yes);
    if (!event->isAccepted())
        return;
    // During the splash the timer is still running and would open a page window after this one has
    // closed.
    Timer1.stop();
    closeSearch();
}

} // namespace viewer
