/*
 * Turns the mouse events of the paint panel into a caret, a selection, scrolling and link events.
 * The event filter records the pointer and the buttons, and the handlers for press, move and
 * release work from that record, as does the timer that keeps a drag scrolling while the mouse
 * rests. Each handler calls `notify` last, because the function called may destroy this object.
 */
#include "engine/view/page_mouse.h"

#include "engine/images/placeholders.h"
#include "engine/view/notify.h"
#include "engine/view/page_view.h"
#include "engine/view/scroll_box.h"

#include <QMouseEvent>

namespace engine {
namespace {

constexpr std::chrono::milliseconds dragScrollPause{100};
/// Further than this outside the panel, dragging scrolls `fastSteps` at a time.
constexpr int fastScrollDistance = 15;
constexpr int fastSteps = 4;

constexpr QPoint margin(leftMargin, 0);

} // namespace

PageMouse::PageMouse(TSectionList& document, TThumbScrollBox& scrollBox, LinkEvents events)
    : m_document(document), m_scrollBox(scrollBox), m_events(std::move(events))
{
    // Without tracking, Qt sends moves only while a button is down, and links would not be noticed
    // in passing.
    scrollBox.panel().setMouseTracking(true);
    scrollBox.panel().installEventFilter(this);
    m_dragPause.setSingleShot(true);
    m_dragPause.setInterval(dragScrollPause);
    // Fires once after each scrolling step. If the pointer is still outside, it scrolls again,
    // which restarts the timer; otherwise the chain ends until a move starts it anew.
    connect(&m_dragPause, &QTimer::timeout, this, [this] {
        if (dragScrollStep() == 0 || m_scrollBox.panel().InLayout)
            return;
        dragScroll();
        // The text has moved under a resting pointer, so the selection must follow.
        if (m_buttons & Qt::LeftButton)
            extendSelection();
    });
}

void PageMouse::reset()
{
    CaretIndex = 0;
    m_press.reset();
    m_dragPause.stop();
}

bool PageMouse::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        event->accept();
        platform::reportingErrors([&] { handle(static_cast<QMouseEvent&>(*event)); });
        return true;
    case QEvent::ContextMenu:
        // The menu takes the release of the button that opened it.
        m_buttons = Qt::NoButton;
        return false;
    default:
        return false;
    }
}

void PageMouse::handle(const QMouseEvent& event)
{
    // Recorded even during a layout, so that the timer and later calls see the latest state; only
    // the handling is skipped.
    m_pointer = event.position().toPoint();
    m_buttons = event.buttons();
    if (m_scrollBox.panel().InLayout)
        return;
    if (event.type() == QEvent::MouseMove)
        DocMouseMove();
    else if (event.type() == QEvent::MouseButtonRelease)
        DocMouseUp();
    else
        DocMouseDown();
}

QPoint PageMouse::point() const
{
    return m_pointer + m_scrollBox.position();
}

std::optional<Caret> PageMouse::caretAtPoint() const
{
    // The document's own points do not include the left margin, so it is taken off here and added
    // back in `repaintBetween`.
    return m_document.IndexAtPoint(point() - margin);
}

QString PageMouse::linkAtPoint() const
{
    return m_document.LinkAtPoint(point() - margin);
}

void PageMouse::DocMouseDown()
{
    m_scrollBox.parentWidget()->setFocus(Qt::MouseFocusReason);
    // A press where there is no caret leaves `m_press` empty. The old selection then stays, and
    // dragging selects nothing.
    m_press = caretAtPoint();
    if (m_press) {
        if (!m_document.selection.isEmpty())
            m_scrollBox.panel().update();
        m_document.selection = {m_press->index, m_press->index};
        CaretIndex = m_press->index;
        m_dragEnd = *m_press;
    }
    notify(PressOrScrollHook, QPoint(point().x(), m_pointer.y()));
}

void PageMouse::DocMouseMove()
{
    const QString link = linkAtPoint();
    // True only when the pointer has just entered or left a link, so the cursor is not set again
    // on each move.
    if (m_overLink == link.isEmpty()) {
        m_overLink = !m_overLink;
        if (m_overLink)
            m_scrollBox.panel().setCursor(LinkCursor());
        else
            m_scrollBox.panel().unsetCursor();
    }
    // While the pause runs, moves do not scroll; otherwise the speed would depend on how much the
    // mouse is shaken.
    if (dragScrollStep() != 0 && !m_dragPause.isActive())
        dragScroll();
    if (m_buttons & Qt::LeftButton)
        extendSelection();
    notify(m_events.covered, link);
}

void PageMouse::DocMouseUp()
{
    // On a release, `m_buttons` no longer holds the button let go. A left button still in it means
    // that another one was released and the drag goes on. A selection of one character still
    // counts as a click.
    extendSelection();
    const Selection& selection = m_document.selection;
    // A drag that selects text over a link does not follow it.
    if ((m_buttons & Qt::LeftButton) || selection.SelEnd > selection.SelStart + 1)
        return;
    if (const QString link = linkAtPoint(); !link.isEmpty())
        notify(m_events.clicked, link);
}

// Gives the signed scroll distance, or 0 when no scrolling is due. In a panel 300 high, y = 310
// gives one `increment`, y = 320 gives four, and y = -20 four upwards. Going up needs the left
// button, going down takes any.
int PageMouse::dragScrollStep() const
{
    const auto stepFor = [](int distance) {
        return TThumbScrollBox::increment * (distance > fastScrollDistance ? fastSteps : 1);
    };
    const int below = m_pointer.y() - m_scrollBox.panel().height();
    if ((m_buttons & Qt::LeftButton) && m_pointer.y() <= 0)
        return -stepFor(-m_pointer.y());
    return m_buttons != Qt::NoButton && below > 0 ? stepFor(below) : 0;
}

void PageMouse::dragScroll()
{
    m_scrollBox.setPositionY(m_scrollBox.position().y() + dragScrollStep());
    m_dragPause.start();
}

void PageMouse::extendSelection()
{
    if (!m_press)
        return;
    const std::optional<Caret> caret = caretAtPoint();
    if (caret && caret->index != CaretIndex && !NoSelect) {
        // Dragging backwards swaps the ends: a press at 40 and a caret at 25 select 25 to 40.
        const auto [start, end] = std::minmax(m_press->index, caret->index);
        m_document.selection = {start, end};
        // Only the stretch between the previous and the new moving end has changed its look, so
        // `exchange` hands over the old end while storing the new one.
        repaintBetween(std::exchange(m_dragEnd, *caret), *caret);
    }
    // Updated even when `NoSelect` holds the selection back; -1 stands for no caret under the
    // pointer.
    CaretIndex = caret ? caret->index : -1;
}

void PageMouse::repaintBetween(const Caret& from, const Caret& to) const
{
    TPaintPanel& panel = m_scrollBox.panel();
    // Between two cells the changed area is not simply the strip between the carets, so the whole
    // panel is painted.
    if (from.cell != to.cell) {
        panel.update();
        return;
    }
    // Superscripts, subscripts and slanted letters reach beyond the line and the caret.
    const int slack = std::max(from.height, to.height) / 2;
    QRect strip = QRect(from.point, QSize(1, from.height)) | QRect(to.point, QSize(1, to.height));
    strip.translate(margin - panel.origin());
    // Across lines the change runs to the line ends, so the strip takes the full width of the
    // panel.
    if (from.point.y() != to.point.y())
        strip.setCoords(0, strip.top(), panel.width(), strip.bottom());
    panel.update(strip.adjusted(-slack, -slack, slack, slack));
}

} // namespace engine
