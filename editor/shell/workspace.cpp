/*
 * Keeps track of the editor windows in the MDI area and lays them out. `editors` is the base of
 * the other queries: it picks the open editors out of Qt's sub-windows in a requested order. The
 * layouts work on the subset that is not minimised and leave a strip at the bottom for the
 * minimised ones.
 */
#include "editor/shell/workspace.h"

#include "editor/window/editor_window.h"

#include <QResizeEvent>

namespace editor {
namespace {

/// The cascade starts over at the corner after this many windows.
constexpr int cascadeLength = 8;

} // namespace

Workspace::Workspace(QWidget* parent) : QMdiArea(parent)
{
    setBackground(palette().dark());
    setActivationOrder(ActivationHistoryOrder);
}

QList<Tedicion*> Workspace::editors(WindowOrder order) const
{
    QList<Tedicion*> open;
    for (QMdiSubWindow* window : subWindowList(order)) {
        // The cast gives null for a sub-window of another type, and `isClosed` drops editors that
        // Qt still lists although they have been closed.
        auto* editor = qobject_cast<Tedicion*>(window);
        if (editor && !editor->isClosed())
            open << editor;
    }
    return open;
}

Tedicion* Workspace::activeEditor() const
{
    // The activation history ends with the window activated last, hence `back`.
    const QList<Tedicion*> open = editors(ActivationHistoryOrder);
    return open.isEmpty() ? nullptr : open.back();
}

void Workspace::activate(Tedicion& editor)
{
    if (editor.isMinimized())
        editor.showNormal();
    setActiveSubWindow(&editor);
}

void Workspace::cascade()
{
    // Stacking order runs from back to front, so each window covers the one before it but leaves
    // its title visible.
    const QList<Tedicion*> windows = restoredEditors(StackingOrder);
    if (windows.isEmpty())
        return;
    const int titleHeight = windows.front()->contentsMargins().top();
    // The common size shrinks by the largest offset, so the last step still ends at the edge. With
    // titles 30 high, three windows give 60; ten give 7 * 30 = 210, and the ninth starts at the
    // corner again.
    const int spread = titleHeight * (std::min<int>(windows.size(), cascadeLength) - 1);
    const QRect first = roomAboveIcons().adjusted(0, 0, -spread, -spread);
    for (int index = 0; index < windows.size(); ++index) {
        const int offset = titleHeight * (index % cascadeLength);
        windows[index]->setGeometry(first.translated(offset, offset));
    }
}

void Workspace::tile(Qt::Orientation orientation)
{
    const QList<Tedicion*> windows = restoredEditors(CreationOrder);
    const QSize room = roomAboveIcons().size();
    const int extent = orientation == Qt::Horizontal ? room.height() : room.width();
    for (int index = 0; index < windows.size(); ++index) {
        // Each length is the distance to the next start, so rounding leaves no gap: an extent of
        // 100 for three windows gives starts 0, 33, 66 and lengths 33, 33, 34. Without windows the
        // loop, and with it the division, is skipped.
        const int start = extent * index / windows.size();
        const int length = extent * (index + 1) / windows.size() - start;
        windows[index]->setGeometry(orientation == Qt::Horizontal
                                        ? QRect(0, start, room.width(), length)
                                        : QRect(start, 0, length, room.height()));
    }
}

void Workspace::cycle()
{
    const QList<Tedicion*> open = editors();
    // The remainder leads from the last window back to the first: index 2 of 3 gives (2 + 1) % 3 =
    // 0.
    if (!open.isEmpty())
        setActiveSubWindow(open[(open.indexOf(activeEditor()) + 1) % open.size()]);
}

void Workspace::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    // The window manager may maximise the main window only after the first page has been fitted.
    for (Tedicion* editor : restoredEditors(CreationOrder)) {
        // Only a window that filled the old area exactly follows the new size; one that was moved
        // or resized keeps its geometry.
        if (editor->geometry() == QRect({0, 0}, event->oldSize()))
            editor->resize(event->size());
    }
}

QList<Tedicion*> Workspace::restoredEditors(WindowOrder order) const
{
    QList<Tedicion*> windows = editors(order);
    windows.removeIf([](const Tedicion* editor) { return editor->isMinimized(); });
    return windows;
}

QRect Workspace::roomAboveIcons() const
{
    // One row's height is reserved however many windows are minimised, and nothing when none is.
    int iconHeight = 0;
    for (const Tedicion* editor : editors()) {
        if (editor->isMinimized())
            iconHeight = editor->height();
    }
    return viewport()->rect().adjusted(0, 0, 0, -iconHeight);
}

} // namespace editor
