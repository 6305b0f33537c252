/*
 * Tests the path from an image file to the picture a page shows: which files are accepted, how
 * large ones are reduced, what memory decoding may take and how transparency is settled. The load
 * helper writes bytes to the sandbox and decodes them for a given screen depth. A refused file
 * gives a null picture, the outcome many tests look for. Decoding runs the event loop, which the
 * tests about ending the program rely on.
 */
#include "engine/images/image_files.h"

#include "engine/images/placeholders.h"
#include "engine/images/screen_colors.h"
#include "platform/file_names.h"
#include "platform/pictures.h"
#include "tests/support/memory_peak.h"
#include "tests/support/pictures.h"
#include "tests/support/sandbox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <sys/stat.h>

namespace engine {
namespace {

using support::encodeGif;
using support::encodeImage;

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;

class ImageFiles : public support::Sandbox {
protected:
    ImageFiles() { support::installImageLibrary(); }

    Picture load(const QString& name, const QByteArray& bytes,
                 Transparency mode = Transparency::Opaque, int bitsPerPixel = 24)
    {
        return LoadImageFile(write(name, bytes), mode, EnginebaseInit(bitsPerPixel));
    }

    const QImage image = support::twoColorImage({32, 9}, red, blue);
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"a.gif", encodeGif(image)},
        {"a.JPG", encodeImage(image, "jpg")},
        {"a.png", encodeImage(image, "png")},
        {"a.Bmp", encodeImage(image, "bmp")},
    };
};

TEST_F(ImageFiles, DecodesTheFourFormats)
{
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        const QImage shown = load(name, bytes).shown();
        ASSERT_EQ(shown.size(), image.size());
        // JPEG is lossy, so the colours are only required to be close.
        EXPECT_GT(shown.pixelColor(0, 0).red(), 240);
        EXPECT_GT(shown.pixelColor(31, 8).blue(), 240);
        EXPECT_FALSE(shown.hasAlphaChannel());
    }
}

TEST_F(ImageFiles, WithoutTheLibraryOnlyBmpIsRead)
{
    // The image library is located from the program's path, so moving that path hides it. BMP
    // still loads without it.
    platform::setProgramFile(path("elsewhere/program"));
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(load(name, bytes).isNull(), name != "a.Bmp") << name.toStdString();
}

TEST_F(ImageFiles, AFileCutAnywhereInItsPixelsIsMissing)
{
    constexpr int trailerLength = 4;
    for (const auto& [name, bytes] : files) {
        // Every shorter length is tried as long as at least five bytes are missing: a file of 100
        // bytes is cut to 0 up to 95. The loss of the last four or fewer is not tested.
        for (qsizetype length = 0; length < bytes.size() - trailerLength; ++length)
            ASSERT_TRUE(load(name, bytes.first(length)).isNull()) << name.toStdString() << length;
    }
}

TEST_F(ImageFiles, RefusesWrongNamesPipesAndAbsurdSizes)
{
    EXPECT_TRUE(load("a.jpeg", encodeImage(image, "jpg")).isNull());
    // The content is a valid PNG, so the extension and the format have to agree.
    EXPECT_TRUE(load("png.gif", encodeImage(image, "png")).isNull());

    // Opening a pipe that nobody writes to would block, so a loader that tried it would hang here.
    ASSERT_EQ(mkfifo("pipe.gif", 0600), 0);
    EXPECT_TRUE(LoadImageFile("pipe.gif", Transparency::Opaque, {}).isNull());

    // In a BMP the width and height are two four-byte fields starting at byte 18, so eight bytes
    // replace both.
    constexpr int sizeOffset = 18;
    const QByteArray huge = QByteArray::fromHex("0070000000700000");
    EXPECT_TRUE(load("huge.bmp", encodeImage(image, "bmp").replace(sizeOffset, 8, huge)).isNull());
}

TEST_F(ImageFiles, APictureLargerThanAPageCanShowIsReduced)
{
    const QImage wide = support::twoColorImage({40'000, 40}, red, blue);
    QByteArray bmp = encodeImage(wide, "bmp");
    // The same rows stored from the top down.
    constexpr int heightOffset = 22;
    // 120,000 is a multiple of 4, so the rows have no padding and everything before the last 40 of
    // them is header.
    const qsizetype rowBytes = 40'000 * 3;
    QByteArray topDown = bmp.first(bmp.size() - 40 * rowBytes);
    // A negative height, here -40, marks a BMP as stored from the top down. The rows are therefore
    // appended from the last to the first.
    topDown.replace(heightOffset, 4, QByteArray::fromHex("d8ffffff"));
    for (int row = 39; row >= 0; --row)
        topDown += bmp.sliced(bmp.size() - (40 - row) * rowBytes, rowBytes);
    QImage photo(6000, 6000, QImage::Format_Grayscale8);
    photo.fill(Qt::white);
    QPainter(&photo).fillRect(0, 0, 3000, 6000, Qt::black);

    // The width is held to 32,500, so 40 rows shrink by 0.8125 to 32. A JPEG takes the largest
    // fitting number of eighths: 7/8 of 40,000 is 35,000 and too wide, 6/8 is 30,000. The photo is
    // within the width but has 36 million pixels, and 7/8 of each side brings it to about 27.6
    // million.
    const std::tuple<QString, QByteArray, QSize> cases[] = {
        {"wide.bmp", bmp, {32'500, 32}},
        {"down.bmp", topDown, {32'500, 32}},
        {"wide.png", encodeImage(wide, "png"), {32'500, 32}},
        // Reduced by eighths while it is decoded.
        {"wide.jpg", encodeImage(wide, "jpg"), {30'000, 30}},
        {"photo.jpg", encodeImage(photo, "jpg"), {5'250, 5'250}},
    };
    for (const auto& [name, bytes, size] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QImage shown = load(name, bytes).shown();
        ASSERT_EQ(shown.size(), size);
        const int left = shown.pixelColor(10, size.height() - 1).red();
        // The photo is black on its left, the others red; the right side is high in blue in both
        // white and blue.
        EXPECT_TRUE(name == "photo.jpg" ? left < 15 : left > 240) << left;
        EXPECT_GT(shown.pixelColor(size.width() - 10, 0).blue(), 240);
    }
    // A single missing byte makes a BMP count as cut.
    EXPECT_TRUE(load("cut.bmp", bmp.chopped(1)).isNull());
}

/// Little-endian.
QByteArray le16(int value)
{
    QByteArray bytes;
    // Low byte first: 300 becomes 2C 01.
    bytes += char(value & 0xFF);
    bytes += char(value >> 8 & 0xFF);
    return bytes;
}

/// A GIF of one black pixel in a frame of `frame` on a logical screen of `screen`.
QByteArray tinyGif(QSize screen, QSize frame)
{
    // Screen and frame have separate size fields, so a test can make them disagree; the pixel data
    // stays the same whatever they claim.
    return "GIF89a" + le16(screen.width()) + le16(screen.height()) +
           QByteArray::fromHex("800000000000ffffff2c00000000") + le16(frame.width()) +
           le16(frame.height()) + QByteArray::fromHex("000202440100") + ';';
}

/// A BMP of 8 bits a pixel, run-length coded, whose data is only the mark of its end.
QByteArray tinyRleBmp(QSize size)
{
    const auto le32 = [](quint32 value) { return le16(value & 0xFFFF) + le16(value >> 16); };
    // File header, info header and one palette entry make 58 bytes, and with two bytes of data the
    // file is 60 long whatever size it claims.
    constexpr int pixelsOffset = 14 + 40 + 4;
    return "BM" + le32(pixelsOffset + 2) + le32(0) + le32(pixelsOffset) + le32(40) +
           le32(size.width()) + le32(size.height()) + le16(1) + le16(8) + le32(1) + le32(2) +
           le32(0) + le32(0) + le32(1) + le32(0) + le32(0) + QByteArray::fromHex("0001");
}

TEST_F(ImageFiles, ASmallFileThatClaimsAHugePictureKeepsTheBoundsAndTheBudget)
{
    using support::jpegFile;
    using support::pngFile;
    constexpr bool progressive = true;
    constexpr int gray = 0;
    constexpr int rgb = 2;
    constexpr int palette = 3;
    constexpr int rgba = 6;
    // An eighth of photo.jpg is 4,125 by 8,097, over 33 million pixels, so it is scaled again to
    // just under 32 million. colour.jpg stops at 2/8, as 3/8 would be 6,000 by 6,000. The square
    // PNGs end at 5,656 because 5,657 squared passes 32 million. A size of 0 by 0 means the file
    // is refused.
    const std::tuple<QString, QByteArray, QSize> cases[] = {
        // The handler reports the frame, the decoder makes the logical screen.
        {"tall.gif", tinyGif({8, 65'535}, {1, 1}), {0, 0}},
        {"wide.gif", tinyGif({65'535, 400}, {1, 1}), {0, 0}},
        {"screenless.gif", tinyGif({0, 0}, {65'535, 400}), {0, 0}},
        // Frames are cut to the logical screen.
        {"frame.gif", tinyGif({3, 2}, {65'535, 400}), {3, 2}},
        // An eighth of the claim still has too many pixels.
        {"photo.jpg", jpegFile({33'000, 64'776}), {4'037, 7'925}},
        {"slim.jpg", jpegFile({65'000, 8}), {32'500, 4}},
        {"colour.jpg", jpegFile({16'000, 16'000}, 3), {4'000, 4'000}},
        // Several scans keep the coefficients of every block: 4.3 GB, 1.5 GB and 12.8 GB.
        {"progressive.jpg", jpegFile({33'000, 64'776}, 1, progressive), {0, 0}},
        {"progressive colour.jpg", jpegFile({16'000, 16'000}, 3, progressive), {0, 0}},
        {"large colour.jpg", jpegFile({33'000, 64'776}, 3, progressive), {0, 0}},
        // 63 MB; each scan passes over every block.
        {"scans.jpg", jpegFile({5'600, 5'600}, 1, progressive, 100), {5'600, 5'600}},
        {"more scans.jpg", jpegFile({5'600, 5'600}, 1, progressive, 101), {0, 0}},
        {"wide.png", pngFile({40'000, 1}), {32'500, 1}},
        {"gray.png", pngFile({6'000, 6'000}, 8, gray), {5'656, 5'656}},
        {"palette.png", pngFile({6'000, 6'000}, 8, palette), {5'656, 5'656}},
        {"bits.png", pngFile({8'000, 8'000}), {5'656, 5'656}},
        {"more bits.png", pngFile({20'000, 20'000}), {5'656, 5'656}},
        // 134 MB, which Qt's own limit refuses.
        {"deep.png", pngFile({4'100, 4'100}, 16, rgb), {4'100, 4'100}},
        // 288 MB, which the decoder would take before it finds that rows are missing.
        {"deep glass.png", pngFile({6'000, 6'000}, 16, rgba, 1), {0, 0}},
        {"wide.bmp", tinyRleBmp({40'000, 2}), {0, 0}},
    };
    // Each decoder thread may reserve more address space than it uses.
    const support::AddressSpaceLimit limit(16 * platform::decodingBudget);
    for (const auto& [name, bytes, size] : cases) {
        SCOPED_TRACE(name.toStdString());
        // Keeps the cases honest: the file is small, so any large use of memory comes from the
        // size it claims.
        ASSERT_LE(bytes.size(), 100'000);
        const QString file = write(name, bytes);
        // Started after the file is written, and anew for each case, so that it covers little more
        // than the decode.
        const support::MemoryPeak peak;
        const QSize shown =
            LoadImageFile(file, Transparency::Opaque, EnginebaseInit(24)).Image.size();
        EXPECT_LE(peak.bytes(), platform::decodingBudget);
        EXPECT_EQ(shown, size);
    }
}

TEST_F(ImageFiles, AGifNamesItsOwnTransparentColor)
{
    QImage marked = image;
    // The lower left corner turns blue while the file names red as transparent. Red must go and
    // the corner stay, which shows that the file's colour beats the requested mode.
    marked.setPixel(0, 8, blue);
    const Picture picture = load("a.gif", encodeGif(marked, true), Transparency::LowerLeft);
    EXPECT_EQ(picture.TransparencyMode, Transparency::GivenColor);
    EXPECT_EQ(qAlpha(picture.shown().pixel(0, 0)), 0);
    EXPECT_EQ(picture.shown().pixel(0, 8), blue);
    // The stored image keeps its red; transparency is applied only by shown().
    EXPECT_EQ(picture.Image.pixel(0, 0), red);
}

TEST_F(ImageFiles, OnlyTheFirstBlockOfAGif89aCanNameIt)
{
    // 13 bytes of header and screen description, then a colour table of 128 entries of 3 bytes,
    // put the first block at 397.
    constexpr int firstBlock = 13 + 3 * 128;
    const QByteArray gif = encodeGif(image, true);
    // One variant turns GIF89a into GIF87a, the other puts another block in front of the one that
    // names the colour. Either way the name is ignored and red stays visible.
    for (const QByteArray& bytes :
         {QByteArray(gif).replace(4, 1, "7"),
          QByteArray(gif).insert(firstBlock, QByteArray::fromHex("21fe014100"))}) {
        const Picture picture = load("a.gif", bytes);
        EXPECT_EQ(picture.TransparencyMode, Transparency::Opaque);
        EXPECT_EQ(picture.shown().pixel(0, 0), red);
    }
}

TEST_F(ImageFiles, APngKeepsItsAlpha)
{
    QImage glass(2, 1, QImage::Format_ARGB32);
    glass.setPixel(0, 0, 0x00000000);
    glass.setPixel(1, 0, 0x80FFFFFF);
    // An 8-bit screen reduces colours to a palette, yet neither depth may touch the alpha, even
    // though Opaque is asked for.
    for (const int bitsPerPixel : {8, 24}) {
        const QImage shown =
            load("a.png", encodeImage(glass, "png"), Transparency::Opaque, bitsPerPixel).shown();
        EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(shown.pixelColor(1, 0).rgba(), 0x80FFFFFF);
    }
}

TEST_F(ImageFiles, AnEightBitScreenGetsThePaletteButMasksKeepColorsApart)
{
    // Both colours become 55, 115, 165 in the palette. If the mask were made after that step, the
    // right pixel would turn transparent with the left one.
    const QImage alike = support::twoColorImage({2, 1}, qRgb(56, 116, 166), qRgb(57, 117, 167));
    const QImage shown = load("a.gif", encodeGif(alike), Transparency::LowerLeft, 8).shown();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(1, 0), qRgb(55, 115, 165));
}

TEST_F(ImageFiles, EndingTheProgramStopsTheDecode)
{
    bool missing = false;
    // The outer timer makes the load run inside exec, since exit has no effect before the loop
    // starts. The inner one is set before the load and fires during its decode.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(); });
        missing = load("a.gif", encodeGif(image)).isNull();
    });
    QCoreApplication::exec();
    EXPECT_TRUE(missing);
}

TEST_F(ImageFiles, AQuitPostedDuringTheDecodeStopsItAndEndsTheProgram)
{
    bool missing = false;
    // Only a lost quit lets this run; it must not outlive the test.
    QTimer lostQuit;
    lostQuit.setSingleShot(true);
    QObject::connect(&lostQuit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    QTimer::singleShot(0, [&] {
        // As closing the last window does.
        QTimer::singleShot(0, [] {
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        });
        missing = load("a.gif", encodeGif(image)).isNull();
        // Started only once the load has returned, so it cannot interrupt the decode. If the quit
        // got lost, exec would return 1 here instead of running on forever.
        lostQuit.start(0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(missing);
}

TEST(ScreenColors, FollowTheScreensDepth)
{
    // Pairs of screen depth and the depth expected from it: up to 4 bits gives 4, 5 to 15 gives 8,
    // and 16 or more gives 24. Only the 8-bit case has a palette.
    const std::pair<int, int> depths[] = {{1, 4}, {4, 4}, {5, 8}, {15, 8}, {16, 24}, {32, 24}};
    for (const auto& [bitsPerPixel, colorBits] : depths) {
        const ScreenColors colors = EnginebaseInit(bitsPerPixel);
        EXPECT_EQ(colors.ScreenColorBits, colorBits);
        EXPECT_EQ(colors.EnginePalette.size(), colorBits == 8 ? 256 : 0);
    }
    const QList<QRgb> palette = BuildScreenPalette();
    // Ten entries precede a cube of six levels for each of red, green and blue, with blue changing
    // fastest. Levels 1, 2 and 3 are entry 61 and come out as 205, 165 and 115, so higher levels
    // are darker. The cube ends at 225, and the entries checked after it are grays.
    EXPECT_EQ(palette[10 + 36 * 1 + 6 * 2 + 3], qRgb(205, 165, 115));
    EXPECT_EQ(palette[226], qRgb(135, 135, 135));
    EXPECT_EQ(palette[249], qRgb(250, 250, 250));
}

TEST(Placeholders, AreDrawnAtTheirSizes)
{
    EXPECT_EQ(ImagesOffBitmap().size(), QSize(32, 32));
    EXPECT_EQ(ImageMissingBitmap().size(), QSize(27, 30));
    // An image that is not all gray has really been drawn in colour, which the size alone would
    // not show.
    EXPECT_FALSE(ImagesOffBitmap().allGray());
    EXPECT_FALSE(ImageMissingBitmap().allGray());
    // A pixmap is present only when the cursor is made from a picture, not from one of Qt's
    // standard shapes.
    EXPECT_FALSE(LinkCursor().pixmap().isNull());
}

} // namespace
} // namespace engine
