#pragma once

class QCursor;
class QImage;

namespace engine {

/// Stands for every picture while pictures are switched off; 32 × 32 pixels.
const QImage& ImagesOffBitmap();

/// Stands for a picture that cannot be had; 27 × 30 pixels.
const QImage& ImageMissingBitmap();

/// The pointing hand shown over links. Each call makes a new cursor.
QCursor LinkCursor();

} // namespace engine
