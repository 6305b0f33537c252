/*
 * Draws the two placeholder pictures from built-in resources at their first use and hands out the
 * same image from then on, while the link cursor is built anew per call.
 */
#include "engine/images/placeholders.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>

namespace engine {
namespace {

constexpr QSize imagesOffSize(32, 32);
constexpr QSize imageMissingSize(27, 30);
constexpr QSize cursorSize(24, 24);
constexpr QPoint fingertip(9, 1);

/// Layout counts on the size, which therefore holds even if the drawing cannot be read.
QImage render(const QString& drawing, QSize size)
{
    // White shows through the transparent parts, and it is all that remains when the drawing is
    // null.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(image.rect(), QImage(drawing));
    return image;
}

} // namespace

const QImage& ImagesOffBitmap()
{
    static const QImage image = render(":/engine/icons/images_off.svg", imagesOffSize);
    return image;
}

const QImage& ImageMissingBitmap()
{
    static const QImage image = render(":/engine/icons/image_missing.svg", imageMissingSize);
    return image;
}

QCursor LinkCursor()
{
    // Rendered for the application's pixel ratio; a null result gives way to the platform's own
    // hand.
    const QPixmap hand =
        QIcon(":/engine/icons/link_cursor.svg").pixmap(cursorSize, qGuiApp->devicePixelRatio());
    return hand.isNull() ? QCursor(Qt::PointingHandCursor)
                         : QCursor(hand, fingertip.x(), fingertip.y());
}

} // namespace engine
