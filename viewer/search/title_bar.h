#pragma once

#include "media/drag_handle.h"

class QToolButton;

namespace viewer {

/// The title bar of a window without a frame: dragging it moves the window.
class TitleBar : public media::DragHandle {
public:
    TitleBar(const QString& title, QWidget* parent);

    /// Adds a small button at the right end.
    QToolButton* addButton(const char* name, const QString& icon, int hint);

    // As a label it would measure only its own empty text, not the title and buttons on it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace viewer
