/*
 * Works out whether a picture's size keeps the bounds and the largest size in its proportions that
 * does, then shrinks pictures to such a size band by band. `bandRows` settles how many source rows
 * make a band, `bytes` prices the reduction with the same figure so that a budget can be checked
 * beforehand, and `add` scales a band into its own rows of the result. A scope guard lifts Qt's
 * allocation limit and restores the earlier one.
 */
#include "platform/picture_limits.h"

#include "platform/picture_headers.h"

#include <QImageReader>

#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr int maxSide = 32'500;
constexpr qint64 maxPixels = 32'000'000;
/// What a picture is reduced by at a time, read from its file or at four bytes a pixel.
constexpr qint64 bandBytes = 4 * 1024 * 1024;
constexpr int reducedPixelBits = 32;

} // namespace

bool keepsBounds(QSize size)
{
    return size.width() <= maxSide && size.height() <= maxSide &&
           qint64(size.width()) * size.height() <= maxPixels;
}

QSize boundedSize(QSize size)
{
    const double pixels = double(size.width()) * size.height();
    // The strictest limit wins: 10,000 by 8,000 is 80,000,000 pixels, so the scale is the root of
    // 0.4, about 0.632, giving 6,324 by 5,059. Both sides must be above 0.
    const double scale = std::min({1.0, double(maxSide) / size.width(),
                                   double(maxSide) / size.height(), std::sqrt(maxPixels / pixels)});
    if (scale == 1.0)
        return size;
    // Rounding down stays within the bounds; a picture 1 by 100,000 would lose its short side
    // without the 1.
    return {std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale))};
}

BandReduction::BandReduction(QSize size, QSize reduced, bool alpha)
    : m_size(size),
      m_result(reduced, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
{
}

int BandReduction::bandRows(QSize size, QSize reduced, qint64 bytesPerRow)
{
    // Rounded up: 1,000 rows reduced to 300 need bands of at least 4, as 3 * 300 / 1,000 is 0.
    return int(std::max<qint64>((size.height() + reduced.height() - 1) / reduced.height(),
                                std::min<qint64>(size.height(), bandBytes / bytesPerRow)));
}

qint64 BandReduction::bytes(QSize size, QSize reduced)
{
    const qint64 bandRowBytes = rowBytes(size.width(), reducedPixelBits);
    return rowBytes(reduced.width(), reducedPixelBits) * reduced.height() +
           3 * bandRows(size, reduced, bandRowBytes) * bandRowBytes;
}

void BandReduction::add(const QImage& band, int top)
{
    if (m_result.isNull())
        return;
    // Both edges are rounded alike, so neighbouring bands meet without gap or overlap: rows 104 to
    // 208 of 1,000, reduced to 300, fill rows 31 to 62.
    const int from = int(qint64(top) * m_result.height() / m_size.height());
    const int to = int(qint64(top + band.height()) * m_result.height() / m_size.height());
    if (to == from)
        return;
    const QImage part =
        band.scaled(m_result.width(), to - from, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(m_result.format());
    for (int row = from; row < to; ++row)
        std::memcpy(m_result.scanLine(row), part.constScanLine(row - from), part.bytesPerLine());
}

QImage reducedInBands(const QImage& picture, QSize reduced)
{
    BandReduction reduction(picture.size(), reduced, picture.hasAlphaChannel());
    const int rows = BandReduction::bandRows(picture.size(), reduced,
                                             rowBytes(picture.width(), reducedPixelBits));
    for (int top = 0; top < picture.height(); top += rows)
        reduction.add(picture.copy(0, top, picture.width(), std::min(rows, picture.height() - top)),
                      top);
    return reduction.result();
}

AllocationLimit::AllocationLimit() : m_earlier(QImageReader::allocationLimit())
{
    // The limit is static in Qt, so lifting it affects every reader in the process.
    QImageReader::setAllocationLimit(0);
}

AllocationLimit::~AllocationLimit()
{
    QImageReader::setAllocationLimit(m_earlier);
}

} // namespace platform
