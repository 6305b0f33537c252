#pragma once

#include <QGlyphRun>
#include <QRect>
#include <QRgb>

#include <optional>
#include <string_view>
#include <vector>

class QImage;
class QPainter;

namespace platform {

struct MeasuredFont;

/// What a page is drawn on, in screen pixels. This base class discards everything.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws Windows-1252 text, each character at the place that the font's advances give it.
    virtual void drawText(QPoint /*baseline*/, std::string_view /*text*/,
                          const MeasuredFont& /*font*/, QRgb /*color*/)
    {
    }
    virtual void fillRect(const QRect& /*rect*/, QRgb /*color*/) {}
    virtual void drawCircle(const QRect& /*bounds*/, QRgb /*color*/, bool /*filled*/) {}
    virtual void drawImage(QPoint /*corner*/, const QImage& /*image*/) {}

    /// Until `endClip`, nothing is drawn outside `rect`.
    virtual void beginClip(const QRect& /*rect*/) {}
    virtual void endClip() {}

    /// A one-pixel frame on the outermost pixels of `rect`: the left and top sides in one colour,
    /// the right and bottom sides in the other.
    void drawFrame(const QRect& rect, QRgb upperLeft, QRgb lowerRight);
};

/// The canvas of a screen, a picture or a printer.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter) : m_painter(painter) {}

    void drawText(QPoint baseline, std::string_view text, const MeasuredFont& font,
                  QRgb color) override;
    void fillRect(const QRect& rect, QRgb color) override;
    void drawCircle(const QRect& bounds, QRgb color, bool filled) override;
    void drawImage(QPoint corner, const QImage& image) override;
    void beginClip(const QRect& rect) override;
    void endClip() override;

private:
    QPainter& m_painter;
    std::optional<QRgb> m_textColor;
    QGlyphRun m_run;
    std::vector<quint32> m_glyphs;
    std::vector<QPointF> m_positions;
};

} // namespace platform
