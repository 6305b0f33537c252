#pragma once

#include "platform/decoders/entry_points.h"

// The bridge to the image library in the program's folder.
namespace engine {

struct DecodeRequest {
    QString fileName;
    int colorBits = 24;
    /// The palette that the picture is mapped to; empty to keep its own colours.
    platform::decoders::Palette ImagePaletteHandle{};
    platform::decoders::Progress progress = nullptr;
};

/// Each gives a null picture when the file cannot be decoded or the library is not there.
QImage LoadJpegFile(const DecodeRequest& request);
QImage LoadGifFile(const DecodeRequest& request);
QImage LoadBmpFile(const DecodeRequest& request);
QImage LoadPngFile(const DecodeRequest& request);

/// Lets pending events through in the middle of a decode, so any handler of any window may run.
/// Answers 0, which stops the decode, once the program is ending.
std::int16_t ImageLoadYield();

} // namespace engine
