#include "tests/support/pictures.h"

#include "platform/decoders/entry_points.h"
#include "platform/file_names.h"
#include "tests/support/sandbox.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

namespace support {
namespace {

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
    constexpr int run = 100;
    constexpr char clearCode = '\x80';
    QByteArray data = "\x07";
    for (qsizetype start = 0; start < indexes.size(); start += run) {
        const QByteArray block = clearCode + indexes.mid(start, run);
        data += char(block.size()) + block;
    }
    return data + QByteArray::fromHex("018100");
}

} // namespace

void installImageLibrary()
{
    const QString name = platform::decoders::libraryName;
    ASSERT_TRUE(QFile::link(builtFile(name), platform::programFolder() + name));
}

QImage twoColorImage(QSize size, QRgb left, QRgb right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(right));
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
            if (!colors.contains(image.pixel(x, y)))
                colors << image.pixel(x, y);
            indexes += char(colors.indexOf(image.pixel(x, y)));
        }
    }
    EXPECT_LE(colors.size(), gifColorCount);
    colors.resize(gifColorCount);

    QByteArray file = "GIF89a" + littleEndian(image.size()) + QByteArray::fromHex("f60000");
    for (const QRgb color : colors)
        file.append(char(qRed(color))).append(char(qGreen(color))).append(char(qBlue(color)));
    if (transparent)
        file += QByteArray::fromHex("21f9040100000000");
    file += QByteArray::fromHex("2c00000000") + littleEndian(image.size()) + '\0';
    return file + uncompressedPixels(indexes) + ';';
}

QByteArray writeSlowPictures(const QString& folder)
{
    QImage picture(300, 300, QImage::Format_RGB32);
    for (const auto& [name, color] : {std::pair("blue.png", Qt::blue), {"red.png", Qt::red}}) {
        picture.fill(color);
        picture.save(QDir(folder).filePath(name));
    }
    return "<img src=blue.png><img src=red.png>";
}

} // namespace support
