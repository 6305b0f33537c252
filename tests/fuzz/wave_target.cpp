#include "tests/fuzz/targets.h"

#include "platform/player/wave_repair.h"

#include <QTemporaryFile>
#include <QtEndian>

namespace fuzz {
namespace {

constexpr qsizetype chunkHeaderLength = 8;

struct DataChunk {
    qsizetype offset;
    quint32 length;
};

/// The data chunk as the format is written down: chunks follow the RIFF header one after another,
/// each padded to an even length.
std::optional<DataChunk> plainDataChunk(const QByteArray& file)
{
    constexpr qsizetype riffHeaderLength = 12;
    if (file.size() < riffHeaderLength || !file.startsWith("RIFF") || file.sliced(8, 4) != "WAVE")
        return {};
    for (qint64 offset = riffHeaderLength; offset + chunkHeaderLength <= file.size();) {
        const auto length = qFromLittleEndian<quint32>(file.constData() + offset + 4);
        if (file.sliced(offset, 4) == "data")
            return DataChunk{qsizetype(offset), length};
        offset += chunkHeaderLength + length + length % 2;
    }
    return {};
}

} // namespace

/// A sound whose data chunk has an odd length and a pad byte behind it is copied with the chunk one
/// byte longer, its pad byte a copy of the last sample; any other is left as it is.
void repairWave(const QByteArray& input)
{
    const std::unique_ptr<QTemporaryFile> copy =
        platform::repairedWave(writtenFile("sound.wav", input));
    const std::optional<DataChunk> data = plainDataChunk(input);
    const qint64 padOffset = data ? data->offset + chunkHeaderLength + data->length : 0;
    require(bool(copy) == (data && data->length % 2 == 1 && padOffset < input.size()),
            "a sound is repaired when its data chunk is odd and its pad byte is there");
    if (!copy)
        return;
    QByteArray expected = input;
    expected[padOffset] = expected[padOffset - 1];
    qToLittleEndian(data->length + 1, expected.data() + data->offset + 4);
    copy->seek(0);
    require(copy->readAll() == expected, "the repair changes the chunk's length and pad byte");
}

} // namespace fuzz
