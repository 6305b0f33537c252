/*
 * Brings decoded images into a format for drawing and makes one colour of them see-through. The
 * mask is worked out from one image and applied to another of the same size, so the picture shown
 * may have its colours merged while the match is made on the true ones.
 */
#include "engine/images/picture.h"

#include <algorithm>

namespace engine {
namespace {

/// An alpha channel that is 0 where `picture` has the key colour.
QImage BuildTransparencyMask(const QImage& picture, const QColor& color)
{
    // Both formats have 32 bits for a pixel, so a row can be read as QRgb values and compared
    // whole, alpha included.
    const QImage pixels = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                            : QImage::Format_RGB32);
    QImage mask(picture.size(), QImage::Format_Alpha8);
    if (pixels.isNull() || mask.isNull())
        return {};
    const QRgb key = color.isValid() ? color.rgb() : pixels.pixel(0, pixels.height() - 1);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.scanLine(y));
        std::transform(row, row + pixels.width(), mask.scanLine(y),
                       [key](QRgb pixel) -> uchar { return pixel == key ? 0 : 255; });
    }
    return mask;
}

} // namespace

Picture Picture::from(const QImage& image)
{
    // A null image stays null here, so a failed decode ends up as a null picture.
    return {image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32)};
}

void Picture::makeTransparent(const QImage& colors, const QColor& key)
{
    const QImage mask = BuildTransparencyMask(colors, key);
    // The picture is then left as it was, and callers can tell from `masked`.
    if (mask.isNull() || mask.size() != Image.size())
        return;
    masked = Image;
    // This detaches `masked` from the shared pixels, so `Image` itself stays without the mask.
    masked.setAlphaChannel(mask);
    TransparencyMode = key.isValid() ? Transparency::GivenColor : Transparency::LowerLeft;
}

} // namespace engine
