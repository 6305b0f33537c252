#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// No size or position inside a cell exceeds this, so that the sums over the columns of a table
/// and over all levels of nesting fit an `int`.
constexpr int maxCoordinate = 9'999'999;

/// The blank strip left of a document, on screen and on paper.
constexpr int leftMargin = 10;

/// The indentation of one list level.
constexpr int listIndent = 35;

/// The size of the document's font at which sizes and spacings are given.
constexpr int referenceFontSize = 12;

constexpr int limited(std::int64_t pixels)
{
    return static_cast<int>(std::clamp<std::int64_t>(pixels, -maxCoordinate, maxCoordinate));
}

/// `value` × `numerator` ÷ `denominator`, rounded to the nearest; 0 when the denominator is 0.
constexpr int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    const std::int64_t product = std::int64_t{value} * numerator;
    const int half = denominator / 2;
    return limited(((product < 0) == (denominator < 0) ? product + half : product - half) /
                   denominator);
}

enum class Justify : std::uint8_t { Left, Centre, Right };

/// The narrowest width that content can be laid out in, and its width without wrapping.
struct WidthRange {
    int min = 0;
    int max = 0;
};

} // namespace engine
