#include "platform/pictures.h"

#include "platform/picture_headers.h"
#include "platform/picture_limits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

constexpr qint64 bytesBetweenQuestions = 64 * 1024;

/// Below this quality Qt's JPEG handler copies what the decoder made to the asked size as it is;
/// above, it smooths it on the way, which takes the picture at four bytes a pixel twice.
constexpr int plainCopyQuality = 49;

/// What Qt's JPEG handler is asked for, and what it has the decoder make.
struct JpegScale {
    QSize decoded;
    QSize asked;
};

/// The decoder reduces a JPEG by eighths while it decodes it, rounding up, and the handler picks
/// the fewest eighths that reach the asked size, then copies what was decoded to the asked size
/// when the two differ. Asking for exactly what is decoded spares that copy. None when no asked
/// size makes the handler pick `eighths`.
std::optional<JpegScale> jpegScale(QSize size, int eighths)
{
    const QSize decoded((size.width() * eighths + 7) / 8, (size.height() * eighths + 7) / 8);
    const auto picked = [&](QSize asked) {
        const double ratio =
            std::min(double(size.width()) / asked.width(), double(size.height()) / asked.height());
        return std::clamp(int(std::ceil(8 / ratio)), 1, 8);
    };
    for (const QSize asked : {decoded, decoded - QSize(1, 1)}) {
        if (!asked.isEmpty() && picked(asked) == eighths)
            return JpegScale{decoded, asked};
    }
    return {};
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

/// The size to ask the handler for, and whether it copies the picture to it.
struct Decoding {
    QSize asked;
    bool copied = false;
};

/// How the JPEG file is decoded within the budget: whole, or, when it is larger than the bounds,
/// reduced by the largest eighths that keep them, or by fewer where those take too much.
std::optional<Decoding> plannedJpeg(QIODevice& file, QSize size, QSize bounded)
{
    const std::optional<JpegFrame> frame = readJpegFrame(file);
    if (!frame || frame->scans > maxJpegScans)
        return {};
    const double scale =
        std::min(double(bounded.width()) / size.width(), double(bounded.height()) / size.height());
    const int largest = bounded == size ? 8 : std::max(1, int(8 * scale));
    for (int eighths = largest; eighths >= (bounded == size ? 8 : 1); --eighths) {
        const std::optional<JpegScale> jpeg = jpegScale(size, eighths);
        if (!jpeg)
            continue;
        qint64 bytes = jpegDecodingBytes(*frame, jpeg->decoded, jpeg->asked);
        if (!keepsBounds(jpeg->asked))
            bytes += BandReduction::bytes(jpeg->asked, boundedSize(jpeg->asked));
        if (bytes <= decodingBudget)
            return Decoding{jpeg->asked, jpeg->asked != jpeg->decoded};
    }
    return {};
}

/// How the file at `path` is decoded and then reduced to the bounds within the budget; none when it
/// cannot be. A PNG is reduced after it is decoded: the handler's own reduction takes the whole
/// picture at four bytes a pixel. The decoders of BMP and GIF files make pictures of at most the
/// bounds, and need at most a second picture that large, which the budget holds.
std::optional<Decoding> plannedDecoding(const QString& path, const QByteArray& format, QSize size,
                                        QSize bounded)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (format == "jpeg")
        return plannedJpeg(file, size, bounded);
    if (format == "png") {
        const std::optional<PngHeader> header = readPngHeader(file);
        if (!header)
            return {};
        qint64 bytes = pngDecodingBytes(*header);
        if (bounded != size)
            bytes += BandReduction::bytes(size, bounded);
        if (bytes > decodingBudget)
            return {};
    }
    return Decoding{size};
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
    const std::optional<Decoding> decoding = plannedDecoding(path, format, size, bounded);
    if (!decoding)
        return {};
    if (decoding->asked != size)
        reader.setScaledSize(decoding->asked);
    if (decoding->copied)
        reader.setQuality(plainCopyQuality);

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
