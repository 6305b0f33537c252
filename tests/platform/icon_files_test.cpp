/*
 * Builds icon files byte by byte and checks which picture readIcon takes from them, and that it
 * stays within decodingBudget while doing so. icoFile joins single pictures into one file with a
 * new directory; the test then writes each case to the sandbox, reads it under a limit on address
 * space and compares the peak of memory and the size of the result. A null image stands for a file
 * that is refused.
 */
#include "platform/icon_files.h"

#include "platform/pictures.h"
#include "tests/support/memory_peak.h"
#include "tests/support/pictures.h"
#include "tests/support/sandbox.h"

#include <QBuffer>

namespace platform {
namespace {

using support::encodeImage;
using support::jpegFile;
using support::pngFile;

// Puts the lowest byte first: 300 is 0x012C, so a length of 2 gives 2C 01. Bytes beyond `length`
// are dropped.
QByteArray littleEndian(quint32 value, int length)
{
    QByteArray bytes;
    for (int index = 0; index < length; ++index)
        bytes += char(value >> (8 * index) & 0xFF);
    return bytes;
}

QByteArray icoOfOne(QSize size, Qt::GlobalColor color)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    return encodeImage(picture, "ico");
}

/// An ICO file of `pictures`, each the bytes of a PNG file or of an ICO file of one picture.
QByteArray icoFile(const std::vector<QByteArray>& pictures)
{
    // An ICO file starts with 6 bytes, the last two of them the count, and then has 16 bytes for
    // each picture. So the picture in a file of one starts at byte 22.
    constexpr int headerLength = 6;
    constexpr int entryLength = 16;
    QByteArray directory = QByteArray::fromHex("00000100") + littleEndian(pictures.size(), 2);
    QByteArray data;
    for (const QByteArray& picture : pictures) {
        const bool png = picture.startsWith("\x89PNG");
        // The directory's sides of a PNG do not count.
        const QByteArray bytes = png ? picture : picture.sliced(headerLength + entryLength);
        // The first 8 bytes of an entry describe the picture and can be kept; the size and offset
        // that follow must be written anew.
        directory += png ? QByteArray::fromHex("0000000001002000")
                         : picture.sliced(headerLength, entryLength - 8);
        directory += littleEndian(bytes.size(), 4);
        // Offsets count from the start of the file. Of two pictures the first lies at 6 + 16 * 2 +
        // 0 = 38, so `data` may grow only after this line.
        directory += littleEndian(headerLength + entryLength * pictures.size() + data.size(), 4);
        data += bytes;
    }
    return directory + data;
}

class IconFiles : public support::Sandbox {};

TEST_F(IconFiles, TakeTheLargestPictureThatTheBudgetAllowsOfAnIconFormat)
{
    constexpr bool progressive = true;
    const QByteArray xpm =
        "/* XPM */\nstatic char* icon[] = {\"1 1 1 1\", \"a c #00ff00\", \"a\"};\n";
    const std::tuple<const char*, QByteArray, QSize> cases[] = {
        {"sizes.ico",
         icoFile({icoOfOne({16, 16}, Qt::red), icoOfOne({32, 32}, Qt::green)}),
         {32, 32}},
        {"png.ico",
         icoFile({icoOfOne({16, 16}, Qt::red),
                  encodeImage(QImage(48, 40, QImage::Format_RGB32), "png")}),
         {48, 40}},
        {"png file.ico", encodeImage(QImage(20, 10, QImage::Format_RGB32), "png"), {20, 10}},
        {"bmp file.ico", encodeImage(QImage(20, 10, QImage::Format_RGB32), "bmp"), {20, 10}},
        // Larger than a page: its own size does not count.
        {"large.ico", icoFile({icoOfOne({16, 16}, Qt::green), pngFile({40'000, 2})}), {16, 16}},
        // 288 MB.
        {"deep.ico", icoFile({pngFile({6'000, 6'000}, 16, 6, 1)}), {0, 0}},
        {"jpeg.ico", encodeImage(QImage(20, 10, QImage::Format_RGB32), "jpg"), {0, 0}},
        {"xpm.ico", xpm, {0, 0}},
        // 1.5 GB of coefficients.
        {"progressive.ico", jpegFile({16'000, 16'000}, 3, progressive), {0, 0}},
    };
    // A decoder that asks for far more than the budget then fails in its allocation instead of
    // using up the machine's memory.
    const support::AddressSpaceLimit limit(16 * decodingBudget);
    for (const auto& [name, bytes, size] : cases) {
        SCOPED_TRACE(name);
        const support::MemoryPeak peak;
        const QImage icon = readIcon(write(name, bytes));
        EXPECT_LE(peak.bytes(), decodingBudget);
        // A null QImage has the size 0 by 0, which is how the refused cases are told.
        EXPECT_EQ(icon.size(), size);
        // In these two the picture to be taken is the green one, so the colour shows that its
        // pixels, and not just its size, were read.
        if (name == std::string_view("sizes.ico") || name == std::string_view("large.ico")) {
            EXPECT_EQ(icon.pixelColor(5, 5), Qt::green);
        }
    }
    EXPECT_TRUE(readIcon(path()).isNull());
}

} // namespace
} // namespace platform
