/*
 * Keeps bands for both sides of a cell, each covering a range of Y and reaching in by some depth;
 * the edge at a given Y is set by the deepest band there. Floats and list levels start from the
 * depth already reached, so they nest. Layout has to move downwards, because SetListLevel discards
 * bands that end above its Y, while clearY remembers where they ended.
 */
#include "engine/layout/bands.h"

#include "engine/model/geometry.h"

namespace engine {

int IndentManager::Margin::depthAt(int y) const
{
    int depth = 0;
    for (const IndentRec& band : bands) {
        if (band.YTop <= y && y <= band.YBottom)
            depth = std::max(depth, band.X);
    }
    return depth;
}

void IndentManager::Margin::dropBandsAbove(int y)
{
    // Every block asks, and in most cells there is nothing to drop.
    if (bands.empty())
        return;
    std::erase_if(bands, [y](const IndentRec& band) { return band.YBottom < y; });
}

int IndentManager::PlaceFloat(int y, Side side, QSize box)
{
    Margin& margin = side == Side::Left ? m_left : m_right;
    const int depth = margin.depthAt(y);
    const int bottom = limited(y + box.height());
    // In a cell 400 wide, a 100 × 50 box at Y 10 on an empty right side gets X 300; its band is
    // 105 deep and covers 10 to 60, so clearY becomes 61.
    margin.bands.push_back({limited(depth + box.width() + floatGap), y, bottom, 0});
    margin.clearY = std::max(margin.clearY, bottom + 1);
    return side == Side::Left ? depth : m_width - depth - box.width();
}

void IndentManager::SetListLevel(int y, int level)
{
    // Each new band already covers `y`, so the next level is indented from it.
    for (int opened = m_listLevel + 1; opened <= level; ++opened)
        m_left.bands.push_back({limited(LeftEdgeAt(y) + listIndent), y, maxCoordinate, opened});
    for (IndentRec& band : m_left.bands) {
        if (band.Level > level) {
            band.Level = 0;
            band.YBottom = y - 1;
            m_left.clearY = std::max(m_left.clearY, y);
        }
    }
    m_listLevel = level;
    m_left.dropBandsAbove(y);
    m_right.dropBandsAbove(y);
}

int IndentManager::FloatsBottom() const
{
    return std::max({m_left.clearY - 1, m_right.clearY - 1, 0});
}

int IndentManager::ClearPosition(Side side) const
{
    return (side == Side::Left ? m_left : m_right).clearY;
}

int IndentManager::LevelBandsBottom() const
{
    int levelDepth = 0;
    for (const IndentRec& band : m_left.bands) {
        if (band.Level == m_listLevel)
            levelDepth = band.X;
    }
    int bottom = 0;
    // Bands of open levels run to maxCoordinate; asking for more than the current level's depth
    // leaves them out and keeps the floats placed inside the list.
    for (const IndentRec& band : m_left.bands) {
        if (band.X > levelDepth)
            bottom = std::max(bottom, band.YBottom);
    }
    return bottom + 1;
}

} // namespace engine
