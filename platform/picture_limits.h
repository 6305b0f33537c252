#pragma once

#include <QImage>

// The bounds that a picture is kept within, and the reduction that keeps it there.
namespace platform {

/// A page is never taller than its longest side, and the pixels bound the memory of a picture.
bool keepsBounds(QSize size);

/// The size at which a picture is shown: its own, or less, in the same proportions.
QSize boundedSize(QSize size);

/// A picture of one size reduced to another a band of rows at a time, each band scaled on its own,
/// so that no more than a band is ever held at the larger size.
class BandReduction {
public:
    BandReduction(QSize size, QSize reduced, bool alpha);

    /// The rows of a band of `bytesPerRow` each: as many as fit a band, and at least those that
    /// give one row of the result.
    static int bandRows(QSize size, QSize reduced, qint64 bytesPerRow);

    /// What reducing takes besides the picture of `size`: the result, and a band in three forms.
    static qint64 bytes(QSize size, QSize reduced);

    /// Takes the rows of the picture from `top` on.
    void add(const QImage& band, int top);

    /// Null when there was no memory for it.
    const QImage& result() const { return m_result; }

private:
    QSize m_size;
    QImage m_result;
};

/// `picture` reduced to `reduced` in bands.
QImage reducedInBands(const QImage& picture, QSize reduced);

/// Qt refuses to make a picture larger than a limit of its own, counted at four bytes a pixel
/// whatever the picture takes, so that it refuses pictures within the decoding budget. While this
/// lives, checked against the budget beforehand, it has none.
class AllocationLimit {
public:
    AllocationLimit();
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_earlier;
};

} // namespace platform
