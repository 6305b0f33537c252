#include "platform/pictures.h"

#include "platform/picture_headers.h"
#include "platform/picture_limits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace platform {
namespace {

constexpr qint64 bytesBetweenQuestions = 64 * 1024;

/// A JPEG is reduced by eighths while it is decoded, to the eighth that the handler picks for the
/// asked size. Asking for exactly the largest eighth that fits spares a second, resized copy.
QSize jpegSize(QSize size, QSize bounded)
{
    const double scale =
        std::min(double(bounded.width()) / size.width(), double(bounded.height()) / size.height());
    const int eighths = std::max(1, int(8 * scale));
    QSize reduced((size.width() * eighths + 7) / 8, (size.height() * eighths + 7) / 8);
    const double ratio =
        std::min(double(size.width()) / reduced.width(), double(size.height()) / reduced.height());
    if (int(std::ceil(8 / ratio)) != eighths)
        reduced -= QSize(1, 1);
    return reduced;
}

/// Qt's GIF decoder makes a picture of the logical screen's size, whatever its frames take and the
/// handler reports; a side that the screen leaves at 0 is the frame's.
QSize gifDecodedSize(QIODevice& file, QSize reported)
{
    constexpr int screenOffset = 6;
    const qint64 position = file.pos();
    file.seek(0);
    const QByteArray head = file.read(screenOffset + 4);
    file.seek(position);
    if (head.size() < screenOffset + 4)
        return reported;
    const auto side = [&head](int offset) {
        return int(quint8(head[offset])) | int(quint8(head[offset + 1])) << 8;
    };
    return reported.expandedTo({side(screenOffset), side(screenOffset + 2)});
}

/// Qt's decoders make up what a file lacks and report success, so their reads are watched.
class WatchedFile : public QFile {
public:
    WatchedFile(const QString& path, const std::function<bool()>& proceed)
        : QFile(path), m_proceed(proceed)
    {
    }

    /// A read got less than it asked for.
    bool fellShort = false;
    /// A read got nothing.
    bool ranDry = false;
    bool abandoned = false;

protected:
    qint64 readData(char* data, qint64 wanted) override
    {
        if (m_bytesUntilQuestion <= 0 && m_proceed && !abandoned) {
            abandoned = !m_proceed();
            m_bytesUntilQuestion = bytesBetweenQuestions;
        }
        const qint64 count = abandoned ? -1 : QFile::readData(data, wanted);
        m_bytesUntilQuestion -= count;
        fellShort |= count < wanted;
        ranDry |= count <= 0 && wanted > 0;
        return count;
    }

private:
    const std::function<bool()>& m_proceed;
    qint64 m_bytesUntilQuestion = 0;
};

/// Rows of an uncompressed BMP, read and reduced a band at a time, so that a picture larger than
/// what is kept of it is never held whole.
QImage readLargeBmp(WatchedFile& file, QSize size, QSize reduced)
{
    constexpr qint64 fileHeaderLength = 14;
    constexpr qint64 heightOffset = fileHeaderLength + 8;
    constexpr quint32 rgb = 0;
    constexpr quint32 bitFields = 3;
    constexpr quint32 longestHead = 4 * 1024 * 1024;

    file.seek(0);
    QByteArray head = file.read(fileHeaderLength + 40);
    if (head.size() < fileHeaderLength + 40)
        return {};
    const auto number = [&head](qint64 offset, int length) {
        quint32 value = 0;
        for (int index = length - 1; index >= 0; --index)
            value = value << 8 | quint8(head[offset + index]);
        return value;
    };
    const quint32 pixelsOffset = number(10, 4);
    const bool topDown = qint32(number(heightOffset, 4)) < 0;
    const int bitsPerPixel = int(number(fileHeaderLength + 14, 2));
    const quint32 compression = number(fileHeaderLength + 16, 4);
    if (number(fileHeaderLength, 4) < 40 || (compression != rgb && compression != bitFields) ||
        pixelsOffset < head.size() || pixelsOffset > longestHead || bitsPerPixel < 1 ||
        bitsPerPixel > 32)
        return {};
    head += file.read(pixelsOffset - head.size());
    if (head.size() != qint64(pixelsOffset))
        return {};

    const qint64 fileRowBytes = rowBytes(size.width(), bitsPerPixel);
    const int bandRows = BandReduction::bandRows(size, reduced, fileRowBytes);
    BandReduction reduction(size, reduced, false);
    for (int first = 0; first < size.height(); first += bandRows) {
        const int rows = std::min(bandRows, size.height() - first);
        QByteArray band = head + file.read(rows * fileRowBytes);
        if (band.size() != head.size() + rows * fileRowBytes)
            return {};
        const qint32 height = topDown ? -rows : rows;
        for (int index = 0; index < 4; ++index)
            band[heightOffset + index] = char(quint32(height) >> (8 * index));
        const QImage decoded = QImage::fromData(band, "bmp");
        if (decoded.isNull())
            return {};

        // Rows from the top of the picture.
        reduction.add(decoded, topDown ? first : size.height() - first - rows);
    }
    return file.abandoned ? QImage() : reduction.result();
}

/// The size that a JPEG or PNG is decoded to when it is larger than a page can show.
QSize decodedSize(const QByteArray& format, QSize size, QSize bounded)
{
    if (bounded == size || format == "png")
        return size;
    return jpegSize(size, bounded);
}

/// Whether decoding the file at `path` to `decoded` pixels, and then reducing it to the bounds,
/// takes no more than the budget. The decoders of BMP and GIF files make pictures of at most the
/// bounds, and need little more.
bool fitsBudget(const QString& path, const QByteArray& format, QSize decoded)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qint64 bytes = 0;
    if (format == "jpeg") {
        const std::optional<JpegFrame> frame = readJpegFrame(file);
        if (!frame || frame->scans > maxJpegScans)
            return false;
        bytes = jpegDecodingBytes(*frame, decoded);
    } else if (format == "png") {
        const std::optional<PngHeader> header = readPngHeader(file);
        if (!header)
            return false;
        bytes = pngDecodingBytes(*header);
    }
    if (!keepsBounds(decoded))
        bytes += BandReduction::bytes(decoded, boundedSize(decoded));
    return bytes <= decodingBudget;
}

} // namespace

QImage readPicture(const QString& path, const QByteArray& format,
                   const std::function<bool()>& proceed)
{
    WatchedFile file(path, proceed);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return {};
    // The handler gives the rows of a BMP stored from the top down as a negative height.
    QSize size(reader.size().width(), std::abs(reader.size().height()));
    if (size.isEmpty())
        return {};
    if (format == "gif")
        size = gifDecodedSize(file, size);
    const QSize bounded = boundedSize(size);
    if (bounded != size && format == "bmp")
        return readLargeBmp(file, size, bounded);
    if (bounded != size && format != "jpeg" && format != "png")
        return {};
    const QSize decoded = decodedSize(format, size, bounded);
    if (!fitsBudget(path, format, decoded))
        return {};
    // The PNG decoder's own reduction takes the whole picture at four bytes a pixel.
    if (decoded != size)
        reader.setScaledSize(decoded);

    // Finding a GIF's size reads the file to its end.
    if (format == "gif")
        file.ranDry = false;
    QImage picture;
    {
        const AllocationLimit limit;
        picture = reader.read();
    }
    // A BMP is read row by row, the other formats in blocks of which the last may be short.
    const bool truncated = format == "bmp" ? file.fellShort : file.ranDry;
    if (truncated || file.abandoned || picture.isNull())
        return {};
    // What the header promised does not bind the decoder, a JPEG is reduced by an eighth at most
    // while it is decoded, and a PNG not at all.
    if (!keepsBounds(picture.size())) {
        if (format == "gif")
            return {};
        picture = reducedInBands(picture, boundedSize(picture.size()));
    }
    picture.setDevicePixelRatio(1);
    return picture;
}

} // namespace platform
