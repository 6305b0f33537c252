#pragma once

#include <QSize>

#include <optional>
#include <vector>

class QIODevice;

// What the decoders of JPEG and PNG files will need, read from the file before they run: a file
// of a few bytes can claim a picture whose decoding takes gigabytes or minutes.
namespace platform {

/// A JPEG's frame and scans as its markers declare them.
struct JpegFrame {
    struct Component {
        int horizontal;
        int vertical;
    };

    QSize size;
    /// With their sampling factors.
    std::vector<Component> components;
    bool progressive = false;
    /// Up to the end of the picture, or of the file.
    int scans = 0;
    int firstScanComponents = 0;
};

/// Reads the markers of the JPEG file from the position of `file` to its end. None for a file that
/// the decoder refuses too: one that does not begin with the start of a picture, holds a second
/// frame or a scan before the frame, or a kind of frame or a marker that the decoder does not take.
std::optional<JpegFrame> readJpegFrame(QIODevice& file);

/// The bytes that decoding `frame` into `decoded` pixels takes at most, with a copy of them at
/// `asked` pixels when the two differ. A picture in several scans keeps the coefficients of all
/// its blocks at full size, whatever size it is decoded to.
qint64 jpegDecodingBytes(const JpegFrame& frame, QSize decoded, QSize asked);

struct PngHeader {
    QSize size;
    int bitDepth = 0;
    int colorType = 0;
    /// A transparent colour is given.
    bool transparency = false;
};

/// Reads the PNG file from the position of `file` up to its pixel data. None for a file that the
/// decoder refuses too: no signature, a first chunk that is not a valid header, or a side longer
/// than 1,000,000 pixels.
std::optional<PngHeader> readPngHeader(QIODevice& file);

/// The bytes of the picture that the decoder makes at full size, with its rows of work.
qint64 pngDecodingBytes(const PngHeader& header);

/// The bytes of a row of `width` pixels of `bits` each, as pictures store them.
qint64 rowBytes(qint64 width, int bits);

} // namespace platform
