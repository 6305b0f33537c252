/*
 * Makes pictures for tests, some with Qt's own writers and some byte by byte. The hand-made GIF,
 * JPEG and PNG files let a test choose details such as transparency, the number of scans or too
 * few rows of pixels. Small helpers supply byte order, lengths and checksums, and the file
 * builders join the pieces in the order each format demands.
 */
#include "tests/support/pictures.h"

#include "platform/decoders/entry_points.h"
#include "platform/file_names.h"
#include "tests/support/sandbox.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <array>

namespace support {
namespace {

// The header byte f6 in encodeGif and the code size 07 in uncompressedPixels both state this
// number, so they must change with it.
constexpr int gifColorCount = 128;

QByteArray littleEndian(QSize size)
{
    const char bytes[] = {char(size.width()), char(size.width() >> 8), char(size.height()),
                          char(size.height() >> 8)};
    return {bytes, sizeof bytes};
}

/// With 128 colours a code is one byte, as long as the code table is cleared often enough.
QByteArray uncompressedPixels(const QByteArray& indexes)
{
    // Codes start at eight bits and grow to nine when the table reaches 256 entries. After a clear
    // the first free code is 130, and 100 pixels add 99 entries, up to 228, so every code stays
    // one byte.
    constexpr int run = 100;
    constexpr char clearCode = '\x80';
    QByteArray data = "\x07";
    for (qsizetype start = 0; start < indexes.size(); start += run) {
        const QByteArray block = clearCode + indexes.mid(start, run);
        data += char(block.size()) + block;
    }
    // A block of one byte holds the end code 81, and an empty block closes the data.
    return data + QByteArray::fromHex("018100");
}

QByteArray bigEndian(quint32 value, int length)
{
    QByteArray bytes;
    // The highest byte goes first: 300 in two bytes gives 01 2c.
    for (int shift = 8 * (length - 1); shift >= 0; shift -= 8)
        bytes += char(value >> shift & 0xFF);
    return bytes;
}

QByteArray jpegSegment(const char* marker, const QByteArray& data)
{
    // The length counts its own two bytes but not the marker, so 3 bytes of data give 5.
    return QByteArray::fromHex(marker) + bigEndian(data.size() + 2, 2) + data;
}

// The checksum that PNG prescribes, taken bit by bit from the lowest, which is why the polynomial
// appears reversed.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // The length covers the data alone, the checksum the type as well.
    return bigEndian(data.size(), 4) + type + data + bigEndian(crc32(type + data), 4);
}

} // namespace

void installImageLibrary()
{
    const QString name = platform::decoders::libraryName;
    // Linking does not replace an existing file, so a second call in the same program folder fails
    // the test.
    ASSERT_TRUE(QFile::link(builtFile(name), platform::programFolder() + name));
}

QImage twoColorImage(QSize size, QRgb left, QRgb right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(right));
    // An odd width rounds down for the left side: of 5 columns, 2 are left and 3 right.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(left));
    return image;
}

QByteArray encodeImage(const QImage& image, const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data();
}

QByteArray encodeGif(const QImage& image, bool transparent)
{
    QList<QRgb> colors;
    QByteArray indexes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Colours are numbered as they are first met, so index 0 is that of the top left
            // pixel. That is the index `transparent` makes see-through.
            if (!colors.contains(image.pixel(x, y)))
                colors << image.pixel(x, y);
            indexes += char(colors.indexOf(image.pixel(x, y)));
        }
    }
    EXPECT_LE(colors.size(), gifColorCount);
    // The header promises a full table, so unused entries are filled up with zeros.
    colors.resize(gifColorCount);

    QByteArray file = "GIF89a" + littleEndian(image.size()) + QByteArray::fromHex("f60000");
    for (const QRgb color : colors)
        file.append(char(qRed(color))).append(char(qGreen(color))).append(char(qBlue(color)));
    if (transparent)
        file += QByteArray::fromHex("21f9040100000000");
    file += QByteArray::fromHex("2c00000000") + littleEndian(image.size()) + '\0';
    return file + uncompressedPixels(indexes) + ';';
}

// Writes complete headers but next to no coded pixels, so the file stays small whatever size it
// states. `scans` counts only for a progressive file.
QByteArray jpegFile(QSize size, int components, bool progressive, int scans)
{
    // The usual table of the first coefficients, which a progressive file must give.
    const QByteArray huffmanTable = QByteArray::fromHex("0000010501010101010100000000000000") +
                                    QByteArray::fromHex("000102030405060708090a0b");
    QByteArray frame =
        "\x08" + bigEndian(size.height(), 2) + bigEndian(size.width(), 2) + char(components);
    QByteArray scan(1, char(components));
    for (char component = 1; component <= components; ++component) {
        frame += QByteArray(1, component) + "\x11" + '\0';
        scan += QByteArray(1, component) + '\0';
    }
    // One quantisation table of ones, which every component refers to as table 0.
    QByteArray file = QByteArray::fromHex("ffd8") + jpegSegment("ffdb", '\0' + QByteArray(64, 1)) +
                      jpegSegment(progressive ? "ffc2" : "ffc0", frame) +
                      jpegSegment("ffc4", huffmanTable);
    if (!progressive)
        return file + jpegSegment("ffda", scan + QByteArray::fromHex("003f00")) + "\x2b\xff\xd9";
    // Each scan covers the first coefficients only and has no coded data: with three components it
    // adds just 14 bytes.
    for (int index = 0; index < scans; ++index)
        file += jpegSegment("ffda", scan + QByteArray(3, '\0'));
    return file + QByteArray::fromHex("ffd9");
}

// A negative `rows` stores the full height; a smaller number than the height leaves the pixels
// short of what the header states.
QByteArray pngFile(QSize size, int bitDepth, int colorType, int rows)
{
    // Channels by colour type: 3 for RGB, 1 for a palette, 4 with alpha. Types 1 and 5 do not
    // exist in PNG and get 0.
    const int channels = std::array{1, 0, 3, 1, 2, 0, 4}[colorType];
    // One filter byte, then the bits rounded up to bytes: 10 pixels of one bit take 1 + 2. The
    // wider type keeps a huge width from overflowing.
    const qsizetype rowBytes = 1 + (qsizetype(size.width()) * channels * bitDepth + 7) / 8;
    // Without the length that Qt puts before the zlib stream.
    const int stored = rows < 0 ? size.height() : rows;
    const QByteArray pixels = qCompress(QByteArray(rowBytes * stored, '\0'), 9).sliced(4);
    const QByteArray header = bigEndian(size.width(), 4) + bigEndian(size.height(), 4) +
                              char(bitDepth) + char(colorType) + QByteArray(3, '\0');
    const QByteArray palette =
        colorType == 3 ? pngChunk("PLTE", QByteArray::fromHex("000000ffffff")) : QByteArray();
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) + palette +
           pngChunk("IDAT", pixels) + pngChunk("IEND", {});
}

QByteArray writeSlowPictures(const QString& folder)
{
    QImage picture(300, 300, QImage::Format_RGB32);
    for (const auto& [name, color] : {std::pair("blue.png", Qt::blue), {"red.png", Qt::red}}) {
        picture.fill(color);
        picture.save(QDir(folder).filePath(name));
    }
    // The names carry no path, so the page must be read from the same folder.
    return "<img src=blue.png><img src=red.png>";
}

} // namespace support
