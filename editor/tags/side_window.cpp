#include "editor/tags/side_window.h"

#include "platform/fonts.h"

#include <QGuiApplication>
#include <QMainWindow>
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
    setMinimumSize(stripWidth, rolledUpHeight);
    resize(stripWidth, startHeight);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { stayOnTop(state == Qt::ApplicationActive); });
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

void SideWindow::toggleRoll()
{
    const bool rollDown = isRolledUp();
    if (!rollDown)
        *m_savedHeight = height();
    showNormal();
    resize(stripWidth, rollDown ? *m_savedHeight : rolledUpHeight);
    move(x(), frameTop());
}

void SideWindow::dock()
{
    showNormal();
    const QStatusBar* status = m_mainWindow.statusBar();
    const int room = m_mainWindow.frameGeometry().height() - m_top -
                     (status->isVisible() ? status->height() : 0);
    resize(stripWidth, room - (frameGeometry().height() - height()));
    moveToEdge();
}

void SideWindow::moveToEdge()
{
    move(m_mainWindow.geometry().x() + m_mainWindow.width() - frameGeometry().width(), frameTop());
}

int SideWindow::frameTop() const
{
    return m_mainWindow.y() + m_top;
}

void SideWindow::stayOnTop(bool onTop)
{
    // The widget's own `setWindowFlag` would hide the window.
    if (windowHandle())
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

} // namespace editor
