#pragma once

#include <QLabel>

#include <functional>

namespace media {

/// A label that reports being dragged with the left button.
class DragHandle : public QLabel {
public:
    using QLabel::QLabel;

    /// Gets how far the pointer is from the spot of the handle where it was pressed.
    std::function<void(QPoint offset)> onDrag;
    std::function<void()> onDrop;

    bool isDragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_dragStart;
};

} // namespace media
