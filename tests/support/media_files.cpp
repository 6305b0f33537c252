/*
 * Builds small sound and video files in memory. The RIFF kinds grow from the inside out: words
 * writes little-endian fields, chunk puts a name and length before a finished body, and outer
 * chunks wrap inner ones, so no length is patched later. The MIDI file is fixed bytes around a
 * variable delay.
 */
#include "tests/support/media_files.h"

#include <QTest>
#include <QtEndian>

#include <cmath>

namespace support {
namespace {

constexpr int FrameSide = 16;
// 768 bytes. A row takes 48, a multiple of four, so the rows need no padding.
constexpr int FrameBytes = FrameSide * FrameSide * 3;

QByteArray words(std::initializer_list<qsizetype> values)
{
    QByteArray bytes;
    for (const qsizetype value : values) {
        const auto word = qToLittleEndian(static_cast<quint32>(value));
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes;
}

/// Two 16-bit fields in one word.
constexpr int halves(int first, int second)
{
    // The first value takes the low half and so comes first in the file: 1 and 24 give 01 00 18
    // 00.
    return first | second << 16;
}

QByteArray chunk(const QByteArray& name, const QByteArray& body)
{
    // The length leaves out the pad byte: a body of 5 is stored as length 5 and followed by one
    // zero.
    return name + words({body.size()}) + body + QByteArray(body.size() % 2, 0);
}

QByteArray aviHeaders(qsizetype frames, int frameMilliseconds)
{
    const QByteArray main = words({frameMilliseconds * 1000LL, 0, 0, 0x10, frames, 0, 1, FrameBytes,
                                   FrameSide, FrameSide, 0, 0, 0, 0});
    // The frame rate is 1000 divided by the milliseconds, so 40 gives 25 frames a second; the main
    // header takes the same time in microseconds.
    const QByteArray stream =
        "vidsDIB " + words({0, 0, 0, frameMilliseconds, 1000, 0, frames, FrameBytes, 0, 0, 0,
                            halves(FrameSide, FrameSide)});
    const QByteArray format =
        words({40, FrameSide, FrameSide, halves(1, 24), 0, FrameBytes, 0, 0, 0, 0});
    return chunk("LIST", "hdrl" + chunk("avih", main) +
                             chunk("LIST", "strl" + chunk("strh", stream) + chunk("strf", format)));
}

} // namespace

QByteArray waveFile(int samples)
{
    constexpr int Rate = 8000;
    QByteArray tone;
    // 8-bit samples are unsigned with silence at 128, and the swing of 90 keeps them within 38 to
    // 218.
    for (int i = 0; i < samples; ++i)
        tone += static_cast<char>(128 + std::lround(90 * std::sin(i * 0.35)));
    const QByteArray format = words({halves(1, 1), Rate, Rate, halves(1, 8)});
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", tone));
}

QByteArray midiFile(int milliseconds)
{
    // 500 ticks to the quarter note make a tick a millisecond at the default tempo.
    const QByteArray delay{
        std::array{char(0x80 | milliseconds >> 7), char(milliseconds & 0x7F)}.data(), 2};
    // The delay has seven bits a byte: 300 gives 82 2C. It takes two bytes even when short, which
    // keeps the track length of 13 right, and can hold at most 16383.
    return "MThd" + QByteArray::fromHex("00000006 0000 0001 01f4") + "MTrk" +
           QByteArray::fromHex("0000000d 00 904570") + delay +
           QByteArray::fromHex("804500 00 ff2f00");
}

QByteArray aviFile(const QList<QColor>& frames, int frameMilliseconds)
{
    QByteArray movie = "movi";
    QByteArray index;
    for (const QColor& color : frames) {
        // Taken before the frame is added, the offset counts from the word movi: 4 for the first
        // frame, 780 for the second.
        index += "00db" + words({0x10, movie.size(), FrameBytes});
        // Little-endian order turns the colour into blue, green, red and alpha; the first three
        // are a pixel.
        movie += chunk("00db", words({color.rgb()}).left(3).repeated(FrameSide * FrameSide));
    }
    return chunk("RIFF", "AVI " + aviHeaders(frames.size(), frameMilliseconds) +
                             chunk("LIST", movie) + chunk("idx1", index));
}

bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

} // namespace support
