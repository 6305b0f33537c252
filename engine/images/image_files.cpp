/*
 * Loads a picture file by its extension and works out its transparency. For a GIF the transparent
 * colour is read straight from the first bytes of the file, ahead of the decode. The pixels come
 * from the image library, with the platform's own reader to fall back on for a BMP. A picture that
 * needs a mask but was mapped to the shared palette is decoded a second time in its own colours.
 */
#include "engine/images/image_files.h"

#include "engine/images/image_library.h"
#include "engine/images/screen_colors.h"
#include "platform/file_names.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QFile>

namespace engine {
namespace {

namespace gif {
constexpr int versionOffset = 4;
constexpr int screenFlagsOffset = 10;
constexpr int colorTableOffset = 13;
constexpr int bytesPerColor = 3;
constexpr int hasColorTable = 0x80;
constexpr int tableSizeBits = 0x07;

constexpr char controlBlockStart[] = "\x21\xF9";
constexpr int controlFlagsOffset = 3;
constexpr int transparentIndexOffset = 6;
constexpr int hasTransparentColor = 0x01;

/// Reaches to the end of a control block behind the largest colour table.
constexpr int headLength = 789;
} // namespace gif

QImage loadBmpWithFallback(const DecodeRequest& request)
{
    const QImage bitmap = LoadBmpFile(request);
    return bitmap.isNull() ? platform::readPicture(platform::resolvePath(request.fileName), "bmp")
                           : bitmap;
}

// The whole extension has to match, dot included, so ".jpeg" finds no loader and gives a null
// picture.
constexpr std::pair<QStringView, QImage (*)(const DecodeRequest&)> loaders[] = {
    {u".bmp", loadBmpWithFallback},
    {u".gif", LoadGifFile},
    {u".jpg", LoadJpegFile},
    {u".png", LoadPngFile},
};

QString lowerCaseExtension(const QString& fileName)
{
    return platform::asciiLower(platform::extensionPart(fileName));
}

QImage LoadImageByExtension(const DecodeRequest& request)
{
    const QString extension = lowerCaseExtension(request.fileName);
    for (const auto& [known, load] : loaders) {
        if (extension == known)
            return load(request);
    }
    return {};
}

} // namespace

Picture LoadImageFile(const QString& fileName, Transparency mode, const ScreenColors& screen)
{
    if (!shared::FileAvailable(fileName))
        return {};
    // Read before the decode, while `fileName` is sure to be there still.
    const QColor key =
        lowerCaseExtension(fileName) == u".gif" ? ReadGifTransparency(fileName) : QColor();
    // A handler that runs during the decode may change the current folder or free the arguments.
    DecodeRequest request{platform::resolvePath(fileName), screen.ScreenColorBits,
                          screen.EnginePalette, ImageLoadYield};

    QImage decoded = LoadImageByExtension(request);
    Picture picture = Picture::from(decoded);
    if (picture.isNull() || (!key.isValid() && mode == Transparency::Opaque))
        return picture;

    // The shared palette merges colours, so the mask is taken from a copy that keeps its own.
    if (!request.ImagePaletteHandle.isEmpty()) {
        // An empty palette keeps the file's own colours. When it was empty from the start, the
        // first decode serves for the mask as well.
        request.ImagePaletteHandle.clear();
        decoded = LoadImageByExtension(request);
    }
    picture.makeTransparent(decoded, key);
    // If the second decode fails or differs in size there is no mask, and the whole picture counts
    // as failed rather than being shown opaque.
    return picture.masked.isNull() ? Picture() : picture;
}

QColor ReadGifTransparency(const QString& fileName)
{
    QFile file(platform::resolvePath(fileName));
    if (!shared::FileAvailable(fileName) || !file.open(QIODevice::ReadOnly))
        return {};
    // The zeros let a short file be read at each offset used below. The largest colour table ends
    // at 13 + 3 * 256 = 781, and the last byte needed behind it is at 787, within the 789.
    const QByteArray head = file.read(gif::headLength).leftJustified(gif::headLength, '\0');
    const auto byte = [&head](int offset) { return static_cast<uchar>(head[offset]); };

    const int screenFlags = byte(gif::screenFlagsOffset);
    // The fifth byte tells "GIF89a" from "GIF87a", which has no control blocks.
    if (byte(gif::versionOffset) != '9' || !(screenFlags & gif::hasColorTable))
        return {};
    // The three size bits run from 0 for 2 colours to 7 for 256.
    const int colorCount = 2 << (screenFlags & gif::tableSizeBits);
    const int block = gif::colorTableOffset + gif::bytesPerColor * colorCount;
    if (!head.sliced(block).startsWith(gif::controlBlockStart) ||
        !(byte(block + gif::controlFlagsOffset) & gif::hasTransparentColor))
        return {};
    const int index = byte(block + gif::transparentIndexOffset);
    // An index past the table names no colour, and the bytes there belong to the blocks that
    // follow.
    if (index >= colorCount)
        return {};
    // Index 2 gives 13 + 3 * 2 = 19, so red, green and blue are at 19, 20 and 21.
    const int color = gif::colorTableOffset + gif::bytesPerColor * index;
    return {byte(color), byte(color + 1), byte(color + 2)};
}

} // namespace engine
