/*
 * Four exported functions decode a JPEG, GIF, BMP or PNG file, each by passing its format name to
 * one shared routine. That routine reads the picture, drops transparency unless the format is PNG,
 * then either maps the colours to the caller's palette or hands the picture's own colour table
 * back through it. A failed read returns before either output is touched.
 */
#include "platform/decoders/entry_points.h"

#include "platform/pictures.h"

namespace platform::decoders {
namespace {

constexpr std::int16_t success = 1;
constexpr std::int16_t failure = 0;
constexpr int paletteColorBits = 8;

QImage mappedToPalette(const QImage& picture, const Palette& palette)
{
    // RGB32 has no alpha, so colours are matched as opaque ones; the transparency comes back below
    // from the untouched original.
    QImage mapped = picture.convertToFormat(QImage::Format_RGB32)
                        .convertToFormat(QImage::Format_Indexed8, palette);
    if (picture.hasAlphaChannel())
        mapped.setAlphaChannel(picture.convertToFormat(QImage::Format_Alpha8));
    return mapped;
}

std::int16_t decode(const QByteArray& format, const char* fileName, int colorBits, QImage& bitmap,
                    Palette& palette, Progress progress)
{
    // A null callback counts as leave to go on, and so does any answer but 0.
    QImage picture = readPicture(QString::fromUtf8(fileName), format,
                                 [progress] { return !progress || progress() != 0; });
    if (picture.isNull())
        return failure;
    // A GIF's transparent pixels get their colour back: masks are the caller's business.
    if (format != "png")
        picture.convertTo(QImage::Format_RGB32);
    // With 8 bits and a palette of 16 colours, the palette stays as passed; with 24 it is
    // overwritten, and becomes empty for a picture without a colour table, such as one just
    // converted to RGB32.
    if (colorBits == paletteColorBits && !palette.isEmpty())
        picture = mappedToPalette(picture, palette);
    else
        palette = picture.colorTable();
    bitmap = std::move(picture);
    return success;
}

} // namespace

extern "C" {

// C linkage allows no overloads, so a definition below whose parameters differ from these types
// does not compile.
Q_DECL_EXPORT Entry ordinal2, ordinal4, ordinal5;
Q_DECL_EXPORT GifEntry ordinal3;

std::int16_t ordinal2(const char* fileName, std::int16_t colorBits, std::int16_t /*flag*/,
                      QImage* bitmap, Palette* palette, Progress progress,
                      std::int16_t /*reserved*/)
{
    return decode("jpeg", fileName, colorBits, *bitmap, *palette, progress);
}

std::int16_t ordinal3(const char* fileName, std::int16_t colorBits, std::int16_t /*flag*/,
                      QImage* bitmap, Palette* palette, Progress progress,
                      std::int16_t /*reserved*/, const char* /*options*/)
{
    return decode("gif", fileName, colorBits, *bitmap, *palette, progress);
}

std::int16_t ordinal4(const char* fileName, std::int16_t colorBits, std::int16_t /*flag*/,
                      QImage* bitmap, Palette* palette, Progress progress,
                      std::int16_t /*reserved*/)
{
    return decode("bmp", fileName, colorBits, *bitmap, *palette, progress);
}

std::int16_t ordinal5(const char* fileName, std::int16_t colorBits, std::int16_t /*flag*/,
                      QImage* bitmap, Palette* palette, Progress progress,
                      std::int16_t /*reserved*/)
{
    return decode("png", fileName, colorBits, *bitmap, *palette, progress);
}

} // extern "C"

} // namespace platform::decoders
