#include "editor/tags/side_window.h"

#include "platform/fonts.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMoveEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace editor {
namespace {

/// No window can be lower than this.
constexpr int rolledUpHeight = 1;
constexpr int listFontPixels = 11;

} // namespace

SideWindow::SideWindow(const QString& caption, QMainWindow& mainWindow, int top,
                       std::shared_ptr<int> savedHeight)
    : QWidget(&mainWindow, Qt::Window | Qt::WindowStaysOnTopHint), m_mainWindow(mainWindow),
      m_top(top), m_savedHeight(std::move(savedHeight))
{
    *m_savedHeight = startHeight;
    setWindowTitle(caption);
    setMinimumSize(m_stripWidth, rolledUpHeight);
    resize(m_stripWidth, startHeight);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &SideWindow::stayOnTop);
}

QFont SideWindow::listFont()
{
    QFont font(platform::fontFamily("MS Sans Serif"));
    font.setPixelSize(listFontPixels);
    return font;
}

bool SideWindow::isRolledUp() const
{
    return height() <= rolledUpHeight;
}

void SideWindow::setVisible(bool visible)
{
    // At the program's start the main window does not know its size yet.
    if (visible && !testAttribute(Qt::WA_Moved))
        moveToEdge();
    QWidget::setVisible(visible);
}

void SideWindow::fillWith(QWidget* contents)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(contents);
}

void SideWindow::rollUp()
{
    resize(width(), rolledUpHeight);
}

void SideWindow::setStripWidth(int width)
{
    m_stripWidth = std::max(width, leastStripWidth);
    const int growth = m_stripWidth - this->width();
    // The right edge stays where it was.
    const QPoint frame = frameGeometry().topLeft();
    setMinimumWidth(m_stripWidth);
    if (growth > 0)
        placeFrame({frame.x() - growth, frame.y()});
}

bool SideWindow::event(QEvent* event)
{
    // A modal dialog blocks this window while it shows, and would show under it.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        m_blocked = event->type() == QEvent::WindowBlocked;
        stayOnTop();
    }
    return QWidget::event(event);
}

void SideWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || (!isMinimized() && !isMaximized()))
        return;
    // The window manager must finish this change before it can take the next.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized())
            toggleRoll();
        else if (isMaximized())
            dock();
    });
}

void SideWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Some platforms frame a window as it is shown.
    if (m_frameToFollow && frameGeometry().size() != size())
        moveToEdge();
}

void SideWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager reports the frame with its first move; later moves are the user's.
    if (event->spontaneous() && std::exchange(m_frameToFollow, false) &&
        frameGeometry().size() != size())
        moveToEdge();
}

void SideWindow::toggleRoll()
{
    const bool rollDown = isRolledUp();
    if (!rollDown)
        *m_savedHeight = height();
    showNormal();
    resize(m_stripWidth, rollDown ? *m_savedHeight : rolledUpHeight);
    placeFrame({x(), frameTop()});
}

void SideWindow::dock()
{
    showNormal();
    const QStatusBar* status = m_mainWindow.statusBar();
    const int room = m_mainWindow.frameGeometry().height() - m_top -
                     (status->isVisible() ? status->height() : 0);
    resize(m_stripWidth, room - (frameGeometry().height() - height()));
    moveToEdge();
}

void SideWindow::moveToEdge()
{
    m_frameToFollow = frameGeometry().size() == size();
    placeFrame(
        {m_mainWindow.geometry().x() + m_mainWindow.width() - frameGeometry().width(), frameTop()});
}

void SideWindow::placeFrame(QPoint topLeft)
{
    const QRect screen = m_mainWindow.screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(std::clamp(topLeft.x(), screen.left(),
                    std::max(screen.left(), screen.right() + 1 - frame.width())),
         std::clamp(topLeft.y(), screen.top(),
                    std::max(screen.top(), screen.bottom() + 1 - frame.height())));
}

int SideWindow::frameTop() const
{
    return m_mainWindow.y() + m_top;
}

void SideWindow::stayOnTop()
{
    const bool onTop = !m_blocked && qGuiApp->applicationState() == Qt::ApplicationActive;
    // The widget's own `setWindowFlag` would hide the window.
    if (windowHandle())
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

} // namespace editor
