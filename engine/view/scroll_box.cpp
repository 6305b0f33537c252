/*
 * Shows a window onto a document that is larger than the widget. The scroll bars hold the
 * position: a change of their values reaches `scrollContentsBy`, which hands the new origin to the
 * panel, and the panel moves its controls and repaints. The document size and the panel size
 * together set the ranges, so the size must be set before a position that depends on it.
 */
#include "engine/view/scroll_box.h"

#include "engine/paint/screen_painting.h"
#include "engine/view/notify.h"
#include "engine/view/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace engine {
namespace {

void reportScroll()
{
    notify(PressOrScrollHook, std::nullopt);
}

} // namespace

TPaintPanel::TPaintPanel(const TSectionList& document, QWidget* parent)
    : QWidget(parent), m_document(document)
{
    // Qt does not clear the panel before a paint, so `paintEvent` has to cover the whole visible
    // part, during a layout too.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintPanel::scrollTo(QPoint origin)
{
    m_origin = origin;
    placeControls();
    update();
}

void TPaintPanel::setControls(std::vector<PlacedControl> controls)
{
    m_controls = std::move(controls);
    placeControls();
}

/// A control gets its widget when it first comes into view.
void TPaintPanel::placeControls()
{
    for (const auto& [control, bounds] : m_controls) {
        const QRect place = bounds.translated(leftMargin, 0);
        // A control that already has a widget is moved even when out of view, or it would stay
        // behind on the screen. With the origin at y = 480, a control at 500 is placed at 20.
        if (control->PlatformControl() || place.intersects(visiblePart()))
            control->placeAt(place.topLeft() - m_origin);
    }
}

void TPaintPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // From here on the drawing uses document coordinates.
    painter.translate(-m_origin);
    if (InLayout) {
        paintBackground(painter, m_document, visiblePart());
        return;
    }
    // The active pair, because a search hit shows while the search window has the focus.
    const QPalette& colors = palette();
    DrawVisiblePart(painter, m_document, visiblePart(),
                    {colors.color(QPalette::Active, QPalette::Highlight).rgb(),
                     colors.color(QPalette::Active, QPalette::HighlightedText).rgb()});
}

void TPaintPanel::resizeEvent(QResizeEvent* /*event*/)
{
    placeControls();
}

TThumbScrollBox::TThumbScrollBox(const TSectionList& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_panel(new TPaintPanel(document, this))
{
    setViewport(m_panel);
    setFocusPolicy(Qt::NoFocus);
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setSingleStep(increment);
        bar->setCursor(Qt::ArrowCursor);
    }
    // These signals come from the user's handling of the bar. `valueChanged` would also report the
    // moves made by `setPosition`.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, platform::guarded(reportScroll));
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, platform::guarded(reportScroll));
}

void TThumbScrollBox::setPosition(QPoint position)
{
    // Each bar limits the value to its range, so callers may pass positions beyond the ends.
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void TThumbScrollBox::setDocumentSize(QSize size)
{
    m_documentSize = size;
    updateRanges();
}

void TThumbScrollBox::updateRanges()
{
    // A document 1000 pixels high in a panel of 400 scrolls from 0 to 600; one that fits gets the
    // range 0 to 0.
    const QSize hidden = m_documentSize - m_panel->size();
    verticalScrollBar()->setPageStep(m_panel->height());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    horizontalScrollBar()->setPageStep(m_panel->width());
    horizontalScrollBar()->setRange(0, HorzScrollAllowed ? std::max(0, hidden.width()) : 0);
}

bool TThumbScrollBox::scrollByKey(int key)
{
    // Home and End step by the whole document height and rely on the bars to stop at the ends.
    const std::pair<Qt::Key, QPoint> steps[] = {{Qt::Key_Up, {0, -increment}},
                                                {Qt::Key_Down, {0, increment}},
                                                {Qt::Key_Left, {-increment, 0}},
                                                {Qt::Key_Right, {increment, 0}},
                                                {Qt::Key_PageUp, {0, -m_panel->height()}},
                                                {Qt::Key_PageDown, {0, m_panel->height()}},
                                                {Qt::Key_Home, {0, -m_documentSize.height()}},
                                                {Qt::Key_End, {0, m_documentSize.height()}}};
    for (const auto& [stepKey, step] : steps) {
        if (key == stepKey) {
            setPosition(position() + step);
            return true;
        }
    }
    return false;
}

/// The panel handles its own events, except the wheel.
bool TThumbScrollBox::viewportEvent(QEvent* event)
{
    // This runs before the panel's own `resizeEvent`, so the ranges are right when the controls
    // are placed. Returning false lets the event go on to the panel.
    if (event->type() == QEvent::Resize)
        updateRanges();
    return event->type() == QEvent::Wheel && QAbstractScrollArea::viewportEvent(event);
}

/// Keys that a form control does not use pass on to the viewer.
void TThumbScrollBox::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void TThumbScrollBox::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    m_panel->scrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

} // namespace engine
