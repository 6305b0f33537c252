#pragma once

#include "engine/model/block.h"

#include <QObject>
#include <QTimer>

class QMouseEvent;

namespace engine {

class TThumbScrollBox;

/// The mouse on a paint panel: the caret and the selection, scrolling while dragging, and the
/// links that are covered and clicked. Points are in document coordinates.
class PageMouse : public QObject {
public:
    struct LinkEvents {
        /// Called on every move; the link is empty where there is none.
        std::function<void(const QString& link)> covered;
        std::function<void(const QString& link)> clicked;
    };

    /// The handlers of `events` may destroy all three objects.
    PageMouse(TSectionList& document, TThumbScrollBox& scrollBox, LinkEvents events);

    bool NoSelect = false;
    /// Where the next search starts.
    int CaretIndex = 0;

    /// For a new page.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(const QMouseEvent& event);
    void DocMouseDown();
    void DocMouseMove();
    void DocMouseUp();

    QPoint point() const;
    std::optional<Caret> caretAtPoint() const;
    QString linkAtPoint() const;
    int dragScrollStep() const;
    void dragScroll();
    void extendSelection();
    void repaintBetween(const Caret& from, const Caret& to) const;

    TSectionList& m_document;
    TThumbScrollBox& m_scrollBox;
    LinkEvents m_events;

    /// As of the last event, on the panel.
    QPoint m_pointer;
    Qt::MouseButtons m_buttons;
    bool m_overLink = false;
    /// The fixed and the moving end of the selection that is being dragged.
    std::optional<Caret> m_press;
    Caret m_dragEnd;
    /// Runs during the pause after each step of drag scrolling.
    QTimer m_dragPause;
};

} // namespace engine
