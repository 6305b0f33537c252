#include "platform/icon_files.h"

#include "platform/picture_headers.h"
#include "platform/picture_limits.h"
#include "platform/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace platform {
namespace {

namespace ico {
constexpr char signature[] = {0, 0, 1, 0};
constexpr qint64 headerLength = 6;
constexpr qint64 entryLength = 16;
constexpr int sizeOffset = 0;
constexpr int dataOffset = 12;
/// The width and height of a bitmap's header, whose height counts its mask too.
constexpr int bitmapSizeOffset = 4;
constexpr int bitmapHeaderLength = 12;
} // namespace ico

constexpr char pngSignature[] = "\x89PNG";
constexpr char bmpSignature[] = "BM";

struct Entry {
    int index;
    QSize size;
};

/// The size of an entry's picture: one of its own for a PNG, else the directory's, of which 0
/// stands for the bitmap's own.
std::optional<QSize> entrySize(QFile& file, const QByteArray& entry)
{
    const auto* fields = reinterpret_cast<const uchar*>(entry.constData());
    if (!file.seek(qFromLittleEndian<quint32>(fields + ico::dataOffset)))
        return {};
    if (file.peek(4) == pngSignature) {
        const std::optional<PngHeader> header = readPngHeader(file);
        if (!header || !keepsBounds(header->size) || pngDecodingBytes(*header) > decodingBudget)
            return {};
        return header->size;
    }
    const QByteArray bitmap = file.read(ico::bitmapHeaderLength);
    if (bitmap.size() < ico::bitmapHeaderLength)
        return {};
    const auto* bitmapSides = bitmap.constData() + ico::bitmapSizeOffset;
    const int width =
        fields[ico::sizeOffset] ? fields[ico::sizeOffset] : qFromLittleEndian<qint32>(bitmapSides);
    const int height = fields[ico::sizeOffset + 1] ? fields[ico::sizeOffset + 1]
                                                   : qFromLittleEndian<qint32>(bitmapSides + 4) / 2;
    const QSize size(width, height);
    // The picture, its mask and the two together.
    if (size.isEmpty() || !keepsBounds(size) ||
        3 * rowBytes(size.width(), 32) * size.height() > decodingBudget)
        return {};
    return size;
}

/// The pictures of an ICO file that the bounds and the budget allow, the widest first.
std::vector<Entry> iconEntries(QFile& file)
{
    const QByteArray header = file.read(ico::headerLength);
    if (header.size() < ico::headerLength)
        return {};
    const int count = qFromLittleEndian<quint16>(header.constData() + sizeof ico::signature);
    std::vector<Entry> entries;
    for (int index = 0; index < count; ++index) {
        if (!file.seek(ico::headerLength + index * ico::entryLength))
            break;
        const QByteArray entry = file.read(ico::entryLength);
        if (entry.size() < ico::entryLength)
            break;
        if (const std::optional<QSize> size = entrySize(file, entry))
            entries.push_back({index, *size});
    }
    std::ranges::stable_sort(entries, std::ranges::greater(),
                             [](const Entry& entry) { return entry.size.width(); });
    return entries;
}

QImage readIcoFile(QFile& file)
{
    const std::vector<Entry> entries = iconEntries(file);
    // The handler reads the file from where it stands.
    if (!file.seek(0))
        return {};
    QImageReader reader(&file, "ico");
    reader.setAutoDetectImageFormat(false);
    const AllocationLimit limit;
    for (const Entry& entry : entries) {
        if (!reader.jumpToImage(entry.index))
            continue;
        if (QImage picture = reader.read(); !picture.isNull())
            return picture;
    }
    return {};
}

} // namespace

QImage readIcon(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray start = file.peek(sizeof ico::signature);
    if (start.startsWith(pngSignature))
        return readPicture(path, "png");
    if (start.startsWith(bmpSignature))
        return readPicture(path, "bmp");
    if (start == QByteArrayView(ico::signature, sizeof ico::signature))
        return readIcoFile(file);
    return {};
}

} // namespace platform
