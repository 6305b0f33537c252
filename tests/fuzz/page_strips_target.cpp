#include "tests/fuzz/targets.h"

#include "engine/model/section.h"
#include "engine/paint/screen_painting.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <vector>

namespace fuzz {
namespace {

constexpr int pageWidth = 400;
constexpr int paintedWidth = 500;
/// Further down the strips only take longer to paint.
constexpr int paintedHeight = 2000;

QImage paintPart(const engine::TSectionList& document, int top, int height)
{
    QImage part(paintedWidth, height, QImage::Format_RGB32);
    QPainter painter(&part);
    painter.translate(0, -top);
    engine::DrawVisiblePart(painter, document, QRect(0, top, paintedWidth, height));
    return part;
}

/// For each row of the painted part, whether it lies in the middle of a line's box, its floating
/// pictures included. Accents and the glyphs of a larger font may reach a little out of a line's
/// box, so rows near the edge of any box are left out.
std::vector<bool> rowsOfLines(engine::TSectionList& document, int height)
{
    std::vector<bool> inside(height, false);
    std::vector<bool> nearEdge(height, false);
    const auto mark = [height](std::vector<bool>& rows, int from, int to) {
        for (int row = std::max(from, 0); row < std::min(to, height); ++row)
            rows[row] = true;
    };
    document.visitSections({}, [&](engine::TSection& section, QPoint corner) {
        for (const engine::LineRec& line : section.Lines) {
            const int boxHeight = std::max(line.bottom() - line.top, line.ExtentHeight);
            const int top = corner.y() + line.top;
            const int bottom = top + boxHeight;
            const int margin = boxHeight / 4;
            mark(inside, top, bottom);
            for (const int edge : {top, bottom})
                mark(nearEdge, edge - margin, edge + margin);
        }
    });
    std::vector<bool> rows(height);
    for (int row = 0; row < height; ++row)
        rows[row] = inside[row] && !nearEdge[row];
    return rows;
}

/// The same but for the smoothing of an edge, which differs a little where a strip cuts a curve.
bool sameRow(const QImage& left, int leftRow, const QImage& right, int rightRow)
{
    constexpr int smoothing = 12;
    const auto* leftPixels = reinterpret_cast<const QRgb*>(left.constScanLine(leftRow));
    const auto* rightPixels = reinterpret_cast<const QRgb*>(right.constScanLine(rightRow));
    for (int x = 0; x < left.width(); ++x) {
        const QRgb one = leftPixels[x];
        const QRgb other = rightPixels[x];
        if (std::abs(qRed(one) - qRed(other)) > smoothing ||
            std::abs(qGreen(one) - qGreen(other)) > smoothing ||
            std::abs(qBlue(one) - qBlue(other)) > smoothing)
            return false;
    }
    return true;
}

} // namespace

/// A page painted in strips, as a window paints what scrolls into view, shows in its lines what
/// the page painted whole shows there.
void paintPageInStrips(const QByteArray& input)
{
    engine::TSectionList document;
    engine::PageInfo info;
    const std::optional<int> laidOut = layOutPage(document, info, input, {pageWidth});
    if (!laidOut)
        return;
    const int height = std::min(*laidOut, paintedHeight);
    if (height <= 0)
        return;
    const QImage whole = paintPart(document, 0, height);
    const std::vector<bool> lines = rowsOfLines(document, height);
    for (const int stripHeight : {23, 61}) {
        for (int top = 0; top < height; top += stripHeight) {
            const int rows = std::min(stripHeight, height - top);
            const QImage strip = paintPart(document, top, rows);
            for (int row = 0; row < rows; ++row) {
                require(!lines[top + row] || sameRow(strip, row, whole, top + row),
                        "a strip shows the lines that the whole page shows");
            }
        }
    }
}

} // namespace fuzz
