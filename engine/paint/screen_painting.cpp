/*
 * Paints a rectangle of a document on screen, first the ground and then the content, through a
 * `PaintJob` that is given no printed lines, so that no line or table is put off.
 */
#include "engine/paint/screen_painting.h"

#include "engine/model/document.h"
#include "engine/paint/paint_job.h"
#include "platform/canvas.h"

#include <QPainter>

namespace engine {
namespace {

/// Preformatted text is cut here, or at the edge of a window that is wider.
constexpr int clipWidth = 1300;

} // namespace

void paintBackground(QPainter& painter, const TSectionList& document, const QRect& part)
{
    painter.fillRect(part, QColor(document.Defaults.Background));
    if (const QImage tile = document.BackgroundImage(); !tile.isNull())
        painter.fillRect(part, QBrush(tile));
}

void DrawVisiblePart(QPainter& painter, const TSectionList& document, const QRect& part,
                     const SelectionColors& selection)
{
    paintBackground(painter, document, part);
    platform::PainterCanvas canvas(painter);
    PaintJob job(canvas, document, part.top(), part.top() + part.height());
    job.selectionColors = selection;
    // The width counts from the left margin: a part 800 wide still gives 1300, one 1600 wide gives
    // 1600.
    document.PaintCell(job, {QPoint(leftMargin, 0), std::max(clipWidth, part.width())});
}

} // namespace engine
