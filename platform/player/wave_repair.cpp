/*
 * Walks the chunks of a RIFF WAVE file to its samples and, when their length is odd, writes a
 * temporary copy in which the pad byte counts as one more. The search reads headers alone; the
 * whole file is loaded only for an odd length. The caller owns the copy, which is deleted with the
 * returned object.
 */
#include "platform/player/wave_repair.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QtEndian>

#include <optional>

namespace platform {
namespace {

constexpr qint64 RiffHeaderSize = 12;
constexpr qint64 ChunkNameSize = 4;
constexpr qint64 ChunkHeaderSize = 8;

struct Chunk {
    qint64 offset;
    quint32 length;
};

std::optional<Chunk> waveData(QFile& file)
{
    const QByteArray riff = file.read(RiffHeaderSize);
    if (!riff.startsWith("RIFF") || !riff.endsWith("WAVE"))
        return {};
    // Seeking past the end can succeed, so it is the short header that ends the walk.
    for (qint64 offset = RiffHeaderSize; file.seek(offset);) {
        const QByteArray header = file.read(ChunkHeaderSize);
        if (header.size() < ChunkHeaderSize)
            break;
        const auto length = qFromLittleEndian<quint32>(header.constData() + ChunkNameSize);
        if (header.startsWith("data"))
            return Chunk{offset, length};
        // Chunks start at even offsets: one of length 5 takes 8 + 5 + 1 bytes.
        offset += ChunkHeaderSize + length + length % 2;
    }
    return {};
}

} // namespace

std::unique_ptr<QTemporaryFile> repairedWave(const QString& name)
{
    const std::optional<Chunk> data = waveData(*openForReading(name));
    if (!data || data->length % 2 == 0)
        return nullptr;

    QByteArray bytes = readFile(name);
    const qint64 end = data->offset + ChunkHeaderSize + data->length;
    // `end` is the pad byte's index, which a file that stops with its samples does not have.
    if (end >= bytes.size())
        return nullptr;
    // The pad byte becomes a sample; left at zero it would click.
    bytes[end] = bytes[end - 1];
    qToLittleEndian(data->length + 1, bytes.data() + data->offset + ChunkNameSize);

    auto copy = std::make_unique<QTemporaryFile>();
    // The copy is opened by its name elsewhere, so nothing may stay in the buffer.
    if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush())
        throw FileError(copy->errorString());
    return copy;
}

} // namespace platform
