/*
 * Reads just the headers of JPEG and PNG files and estimates from them how many bytes decoding
 * would take, without decoding a pixel. For JPEG, a buffered reader walks from marker to marker,
 * collecting the frame's size, its components and the number of scans. For PNG, the fixed first
 * chunk is checked and the chunks before the pixels are searched for transparency. The estimates
 * take these results and share the row size calculation at the end.
 */
#include "platform/picture_headers.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

namespace jpeg {
constexpr int startOfImage = 0xD8;
constexpr int endOfImage = 0xD9;
constexpr int startOfScan = 0xDA;
constexpr int firstRestart = 0xD0;
constexpr int lastRestart = 0xD7;
constexpr int temporary = 0x01;
constexpr int huffmanTables = 0xC4;
constexpr int arithmeticConditioning = 0xCC;
constexpr int firstFrame = 0xC0;
constexpr int lastFrame = 0xCF;
/// Baseline, extended and progressive, with Huffman or arithmetic coding.
constexpr int decodedFrames[] = {0xC0, 0xC1, 0xC2, 0xC9, 0xCA};
constexpr int progressiveFrames[] = {0xC2, 0xCA};
/// Tables, restart interval, number of lines, applications' data, comment.
constexpr int skippedSegments[] = {0xC4, 0xCC, 0xDB, 0xDD, 0xDC, 0xFE};
constexpr int firstApplication = 0xE0;
constexpr int lastApplication = 0xEF;

constexpr int maxComponents = 10;
constexpr int maxSampling = 4;
constexpr int maxScanComponents = 4;
constexpr int blockSide = 8;
// A block has 64 coefficients of two bytes each.
constexpr qint64 coefficientBlockBytes = 64 * 2;
/// The decoder keeps a few rows of blocks of each component as samples.
constexpr qint64 sampleRowsPerBlockRow = 4 * blockSide;
} // namespace jpeg

namespace png {
constexpr char signature[] = "\x89PNG\r\n\x1a\n";
constexpr int signatureLength = 8;
constexpr int headerLength = 13;
// Four bytes each for the length, the type and the checksum, which the length field does not
// count.
constexpr qint64 chunkOverhead = 12;
/// The decoder's own limit.
constexpr quint32 maxSide = 1'000'000;
constexpr int gray = 0;
constexpr int palette = 3;
} // namespace png

constexpr qint64 readLength = 64 * 1024;

/// The bytes of a file from its current position, read in blocks.
class ByteReader {
public:
    explicit ByteReader(QIODevice& file) : m_file(file) {}

    /// -1 at the end of the file.
    int next()
    {
        if (m_at == m_buffer.size() && !refill())
            return -1;
        return static_cast<unsigned char>(m_buffer[m_at++]);
    }

    /// A number of two bytes, the high one first; -1 at the end of the file.
    int word()
    {
        // At the end of the file `next` keeps giving -1, so testing the low byte covers a missing
        // high byte too.
        const int high = next();
        const int low = next();
        return low < 0 ? -1 : high << 8 | low;
    }

    /// Moves behind the next `byte`; false at the end of the file.
    bool passByte(char byte)
    {
        for (;;) {
            const auto* found = static_cast<const char*>(
                std::memchr(m_buffer.constData() + m_at, byte, m_buffer.size() - m_at));
            if (found) {
                // One past the byte found, so that the next read gives what follows it.
                m_at = found - m_buffer.constData() + 1;
                return true;
            }
            if (!refill())
                return false;
        }
    }

    bool skip(qint64 count)
    {
        // What is buffered goes first, because the file itself already stands behind the buffer.
        // The rest is skipped in the file, and the used-up buffer is then refilled from the new
        // position.
        const qint64 buffered = std::min(count, m_buffer.size() - m_at);
        m_at += buffered;
        count -= buffered;
        return count == 0 || m_file.skip(count) == count;
    }

private:
    bool refill()
    {
        m_buffer = m_file.read(readLength);
        m_at = 0;
        return !m_buffer.isEmpty();
    }

    QIODevice& m_file;
    QByteArray m_buffer;
    qsizetype m_at = 0;
};

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::ranges::find(values, value) != values.end();
}

template <std::size_t count>
bool isOneOf(int value, const int (&values)[count])
{
    return std::ranges::find(values, value) != std::end(values);
}

/// The next marker, as the decoder finds it: bytes between segments and the coded data of a scan
/// are passed over, with the bytes stuffed into it and the restart markers.
int nextMarker(ByteReader& bytes)
{
    for (;;) {
        if (!bytes.passByte('\xFF'))
            return -1;
        // Any number of 0xFF bytes may come before the marker's code. A zero after 0xFF is a
        // stuffed data byte, so the search goes on; the -1 of the file's end passes the test below
        // and is returned.
        int marker = bytes.next();
        while (marker == 0xFF)
            marker = bytes.next();
        if (marker != 0 && marker != jpeg::temporary &&
            !(marker >= jpeg::firstRestart && marker <= jpeg::lastRestart))
            return marker;
    }
}

bool readFrame(ByteReader& bytes, int length, JpegFrame& frame)
{
    bytes.next(); // the precision, which the decoder checks itself
    const int height = bytes.word();
    const int width = bytes.word();
    const int count = bytes.next();
    // The length counts its own two bytes, the precision, height, width and component count, 8 in
    // all, and three bytes for each component: 17 for three components. A height of zero, which
    // leaves the number of lines to a later segment, is refused.
    if (height <= 0 || width <= 0 || count <= 0 || count > jpeg::maxComponents ||
        length != 8 + 3 * count)
        return false;
    frame.size = {width, height};
    for (int index = 0; index < count; ++index) {
        bytes.next();
        const int sampling = bytes.next();
        bytes.next();
        // The high half is the horizontal factor and the low half the vertical one: 0x21 gives 2
        // and 1.
        const JpegFrame::Component component{sampling >> 4, sampling & 0x0F};
        if (std::min(component.horizontal, component.vertical) < 1 ||
            std::max(component.horizontal, component.vertical) > jpeg::maxSampling)
            return false;
        frame.components.push_back(component);
    }
    return true;
}

qint64 dividedUp(qint64 value, qint64 divisor)
{
    return (value + divisor - 1) / divisor;
}

qint64 roundedUp(qint64 value, qint64 step)
{
    return dividedUp(value, step) * step;
}

} // namespace

std::optional<JpegFrame> readJpegFrame(QIODevice& file)
{
    ByteReader bytes(file);
    if (bytes.next() != 0xFF || bytes.next() != jpeg::startOfImage)
        return {};
    JpegFrame frame;
    bool framed = false;
    // A file that ends without an end marker leaves the loop in the same way, and a frame read by
    // then still counts.
    for (int marker = nextMarker(bytes); marker >= 0 && marker != jpeg::endOfImage;
         marker = nextMarker(bytes)) {
        const int length = bytes.word();
        // The length includes its own two bytes, so a smaller one is invalid and would make the
        // skips below negative.
        if (length < 2)
            return {};
        const bool isFrame = marker >= jpeg::firstFrame && marker <= jpeg::lastFrame &&
                             marker != jpeg::huffmanTables &&
                             marker != jpeg::arithmeticConditioning;
        if (isFrame) {
            // A second frame is refused, as is a coding that the decoder does not handle.
            if (framed || !isOneOf(marker, jpeg::decodedFrames) || !readFrame(bytes, length, frame))
                return {};
            frame.progressive = isOneOf(marker, jpeg::progressiveFrames);
            framed = true;
        } else if (marker == jpeg::startOfScan) {
            // A scan must follow the frame. Its length and count are read by now, three bytes, so
            // the rest is `length - 3`; the coded data behind it is left to `nextMarker`.
            const int count = bytes.next();
            if (!framed || count < 1 || count > jpeg::maxScanComponents ||
                length != 6 + 2 * count || !bytes.skip(length - 3))
                return {};
            if (frame.scans++ == 0)
                frame.firstScanComponents = count;
        } else if (isOneOf(marker, jpeg::skippedSegments) ||
                   (marker >= jpeg::firstApplication && marker <= jpeg::lastApplication)) {
            if (!bytes.skip(length - 2))
                break;
        } else {
            return {};
        }
    }
    if (!framed)
        return {};
    return frame;
}

// Needs at least one component, as `readJpegFrame` makes sure, since the largest factors are taken
// from the list.
qint64 jpegDecodingBytes(const JpegFrame& frame, QSize decoded, QSize asked)
{
    const auto widest = std::ranges::max(frame.components, {}, &JpegFrame::Component::horizontal);
    const auto tallest = std::ranges::max(frame.components, {}, &JpegFrame::Component::vertical);
    // Coefficients of the whole picture must be held when later scans refine or complete it: in a
    // progressive file, or when the first scan lacks some components.
    const bool wholeCoefficients =
        frame.progressive || frame.firstScanComponents < int(frame.components.size());
    qint64 bytes = 0;
    // For a width of 100 and a widest factor of 2, a component with factor 2 has 200 / 16, rounded
    // up to 13 and then to 14 blocks; one with factor 1 has 100 / 16, rounded up to 7.
    for (const JpegFrame::Component& component : frame.components) {
        // The decoder's arrays are whole units of the component's sampling.
        const qint64 blocksWide =
            roundedUp(dividedUp(qint64(frame.size.width()) * component.horizontal,
                                jpeg::blockSide * widest.horizontal),
                      component.horizontal);
        const qint64 blocksHigh =
            roundedUp(dividedUp(qint64(frame.size.height()) * component.vertical,
                                jpeg::blockSide * tallest.vertical),
                      component.vertical);
        bytes += blocksWide * jpeg::blockSide * component.vertical * jpeg::sampleRowsPerBlockRow;
        if (wholeCoefficients)
            bytes += blocksWide * blocksHigh * jpeg::coefficientBlockBytes;
    }
    // Grey stays grey, colours take four bytes a pixel.
    const int outputBits = frame.components.size() == 1 ? 8 : 32;
    bytes += rowBytes(decoded.width(), outputBits) * decoded.height();
    // A picture asked for in another size than the decoded one is counted as a second picture
    // beside it.
    if (asked != decoded)
        bytes += rowBytes(asked.width(), outputBits) * asked.height();
    return bytes;
}

std::optional<PngHeader> readPngHeader(QIODevice& file)
{
    // Signature, chunk length and type, header fields and checksum: 33 bytes, after which the file
    // stands at the next chunk. The checksum is not verified, and a file that ends before it still
    // passes the size test.
    const QByteArray start = file.read(png::signatureLength + 8 + png::headerLength + 4);
    if (start.size() < png::signatureLength + 8 + png::headerLength ||
        !start.startsWith(QByteArrayView(png::signature, png::signatureLength)) ||
        qFromBigEndian<quint32>(start.constData() + png::signatureLength) != png::headerLength ||
        start.sliced(png::signatureLength + 4, 4) != "IHDR")
        return {};
    const char* fields = start.constData() + png::signatureLength + 8;
    const quint32 width = qFromBigEndian<quint32>(fields);
    const quint32 height = qFromBigEndian<quint32>(fields + 4);
    PngHeader header{.size = {}, .bitDepth = fields[8], .colorType = fields[9]};
    const bool known =
        (header.colorType == png::gray && isOneOf(header.bitDepth, {1, 2, 4, 8, 16})) ||
        (header.colorType == png::palette && isOneOf(header.bitDepth, {1, 2, 4, 8})) ||
        (isOneOf(header.colorType, {2, 4, 6}) && isOneOf(header.bitDepth, {8, 16}));
    // The limit on the sides also makes the conversion to `int` below lossless.
    if (width == 0 || height == 0 || width > png::maxSide || height > png::maxSide || !known)
        return {};
    header.size = {int(width), int(height)};

    // Up to the pixels, for a transparent colour that changes what the decoder makes.
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8 || chunk.endsWith("IDAT") || chunk.endsWith("IEND"))
            break;
        header.transparency |= chunk.endsWith("tRNS");
        // The length and type are read already, so the data and the four bytes of checksum remain:
        // 6 bytes of data skip 10. The sum is made in 64 bits and cannot overflow.
        const qint64 length = qFromBigEndian<quint32>(chunk.constData()) + png::chunkOverhead - 8;
        if (file.skip(length) != length)
            break;
    }
    return header;
}

qint64 pngDecodingBytes(const PngHeader& header)
{
    constexpr int widestPixelBits = 64;
    int bits = widestPixelBits;
    // Sixteen bits a channel take 64 bits a pixel, except for grey without transparency, which
    // takes 16. Grey and palette pictures of 2 or 4 bits are counted as 8, and other colours of 8
    // bits as 32.
    if (header.bitDepth == 16 && header.colorType == png::gray && !header.transparency)
        bits = 16;
    else if (header.bitDepth <= 8 && isOneOf(header.colorType, {png::gray, png::palette}))
        bits = header.bitDepth == 1 ? 1 : 8;
    else if (header.bitDepth <= 8)
        bits = 32;
    // Two working rows at the widest pixel format come on top of the picture.
    const qint64 rows = 2 * rowBytes(header.size.width(), widestPixelBits);
    return rowBytes(header.size.width(), bits) * header.size.height() + rows;
}

qint64 rowBytes(qint64 width, int bits)
{
    // Rows are padded to whole groups of 32 bits: 5 pixels of 8 bits are 40 bits, which take two
    // groups, 8 bytes.
    return (width * bits + 31) / 32 * 4;
}

} // namespace platform
