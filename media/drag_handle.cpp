/*
 * Turns left-button mouse events into onDrag and onDrop calls; m_dragging links press, moves and
 * release.
 */
#include "media/drag_handle.h"

#include <QMouseEvent>

namespace media {

void DragHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_dragStart = event->pos();
}

void DragHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && onDrag)
        onDrag(event->pos() - m_dragStart);
}

void DragHandle::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared before onDrop runs, and a release without a drag calls nothing.
    if (event->button() == Qt::LeftButton && std::exchange(m_dragging, false) && onDrop)
        onDrop();
}

void DragHandle::hideEvent(QHideEvent*)
{
    // No release will follow.
    m_dragging = false;
}

} // namespace media
