/*
 * Draws text, rectangles, circles and images through a borrowed `QPainter`. `drawFrame` is built
 * on the virtual `fillRect` and so works with any canvas. The text colour last set is remembered
 * between calls, which holds only while each other change of the pen is undone by a save and
 * restore.
 */
#include "platform/canvas.h"

#include "platform/measured_font.h"

#include <QPainter>

namespace platform {

void Canvas::drawFrame(const QRect& rect, QRgb upperLeft, QRgb lowerRight)
{
    // The bottom left corner gets the first colour and the top right corner the second.
    fillRect({rect.left(), rect.top(), 1, rect.height()}, upperLeft);
    fillRect({rect.left(), rect.top(), rect.width() - 1, 1}, upperLeft);
    fillRect({rect.right(), rect.top(), 1, rect.height()}, lowerRight);
    fillRect({rect.left() + 1, rect.bottom(), rect.width() - 1, 1}, lowerRight);
}

void PainterCanvas::drawText(QPoint baseline, std::string_view text, const MeasuredFont& font,
                             QRgb color)
{
    m_glyphs.resize(text.size());
    m_positions.resize(text.size());
    int x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, characters above 127 would give a negative index where `char` is
        // signed.
        m_glyphs[i] = font.glyphs[static_cast<unsigned char>(text[i])];
        m_positions[i] = QPointF(x, 0);
        // Advances of 7 and 5 place three characters at 0, 7 and 12.
        x += font.advance(text[i]);
    }
    if (m_textColor != color) {
        m_painter.setPen(QColor(color));
        m_textColor = color;
    }
    m_run.setRawFont(font.rawFont);
    // The run points into both vectors without copying, so they must stay unchanged until it is
    // drawn.
    m_run.setRawData(m_glyphs.data(), m_positions.data(), static_cast<int>(text.size()));
    m_painter.drawGlyphRun(baseline, m_run);
}

void PainterCanvas::fillRect(const QRect& rect, QRgb color)
{
    if (!rect.isEmpty())
        m_painter.fillRect(rect, QColor(color));
}

void PainterCanvas::drawCircle(const QRect& bounds, QRgb color, bool filled)
{
    constexpr double halfPen = 0.5;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(QColor(color));
    m_painter.setBrush(filled ? QBrush(QColor(color)) : QBrush());
    // Moved in by half the pen's width, so that the outline stays within `bounds`.
    m_painter.drawEllipse(QRectF(bounds).adjusted(halfPen, halfPen, -halfPen, -halfPen));
    m_painter.restore();
}

void PainterCanvas::drawImage(QPoint corner, const QImage& image)
{
    m_painter.drawImage(QRect(corner, image.size()), image);
}

void PainterCanvas::beginClip(const QRect& rect)
{
    m_painter.save();
    m_painter.setClipRect(rect, Qt::IntersectClip);
}

void PainterCanvas::endClip()
{
    m_painter.restore();
    // The restore brings back the pen from before the clip, which may differ from the remembered
    // colour.
    m_textColor.reset();
}

} // namespace platform
