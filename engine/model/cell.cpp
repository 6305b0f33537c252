/*
 * Stacks blocks from top to bottom and finds them again by position or character index. LayoutCell
 * gives each block its top, first index and reach; painting, hit tests and selection rely on these
 * values and on the order of the blocks. A point is moved into a block by taking off the block's
 * Top, and back by adding it, at each level of nesting.
 */
#include "engine/model/cell.h"

#include "engine/layout/bands.h"
#include "engine/paint/paint_job.h"

#include <span>

namespace engine {

// The copy's own StartIndex and TextLength stay 0 until it is laid out.
TCell TCell::Clone() const
{
    TCell copy;
    for (const auto& block : m_blocks)
        copy.m_blocks.push_back(block->Clone());
    return copy;
}

void TCell::CellAddItem(const TSectionList& document, std::unique_ptr<TSectionBase> block)
{
    if (!block)
        return;
    block->finish(document);
    m_blocks.push_back(std::move(block));
}

void TCell::clearBlocks()
{
    m_blocks.clear();
    TextLength = 0;
}

CellExtent TCell::LayoutCell(const TSectionList& document, int width, int startIndex,
                             QStringList* errors)
{
    // One set of bands serves all blocks of the cell, so floating images of one block still count
    // for the next.
    IndentManager bands(width);
    CellExtent extent;
    StartIndex = startIndex;
    TextLength = 0;
    int reach = 0;
    for (auto& block : m_blocks) {
        block->Top = extent.height;
        block->StartIndex = StartIndex + TextLength;
        try {
            extent.MaxWidth = std::max(extent.MaxWidth, block->LayoutBlock(document, bands));
            // The totals advance only after the block's layout has succeeded, so a failed block
            // leaves no gap: the next one takes the same top and start index.
            extent.height = limited(extent.height + block->BlockHeight);
            TextLength += block->TextLength;
            // A running maximum, which never decreases and so allows a binary search. A block at 0
            // with an extent of 80 and an advance of 30, followed by one at 30 with an extent of
            // 20, gives 80 for both.
            reach = std::max(reach, block->Top + block->ExtentHeight);
            block->reach = reach;
        } catch (const EProcessError& error) {
            if (!errors)
                throw;
            *errors << error.what();
            // Only emptied here, because removing the element would upset the loop; the empty ones
            // are taken out after it.
            block.reset();
        }
    }
    if (errors)
        m_blocks.removeAll(nullptr);
    // The cell grows to hold floating images that hang below its last block.
    extent.height = std::max(extent.height, bands.FloatsBottom());
    return extent;
}

WidthRange TCell::MeasureWidths(const TSectionList& document)
{
    WidthRange widest;
    for (const auto& block : m_blocks) {
        const WidthRange widths = block->MeasureWidths(document);
        // The blocks lie below one another, so the widest decides each end separately: 40 to 200
        // and 60 to 150 give 60 to 200.
        widest = {std::max(widest.min, widths.min), std::max(widest.max, widths.max)};
    }
    return widest;
}

void TCell::RefreshFonts(const TSectionList& document)
{
    for (const auto& block : m_blocks)
        block->RefreshFonts(document);
}

void TCell::PaintCell(PaintJob& job, const CellFrame& frame) const
{
    // From the first block that reaches into the strip.
    const auto first = std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const auto& b) {
        return job.endsAbove(frame.origin.y() + b->reach);
    });
    for (const auto& block : std::span(first, m_blocks.end())) {
        const int top = frame.origin.y() + block->Top;
        // Relies on tops that do not decrease: once one block starts below the strip, the rest do
        // too.
        if (job.endsBefore(top))
            return;
        // Reach may come from a block further up, so each block's own extent is tested as well.
        if (job.meets(top, block->ExtentHeight))
            block->PaintBlock(job, frame);
    }
}

std::optional<int> TCell::BlockAtY(int y) const
{
    // Goes by the advance and not the extent, so beside a hanging image the later block is found.
    // With advances of 30 and 20, y 30 gives block 1 and y 50 none.
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(), [y](const auto& b) {
        return b->Top + b->BlockHeight <= y;
    });
    if (block == m_blocks.end())
        return {};
    return static_cast<int>(block - m_blocks.begin());
}

int TCell::HeightBefore(int number) const
{
    // The test for an empty cell comes first, as size() - 1 would wrap around there.
    return isEmpty() ? 0 : m_blocks[std::min<std::size_t>(number, m_blocks.size() - 1)]->Top;
}

QString TCell::LinkAtPoint(QPoint point) const
{
    // From the first block that reaches below the point.
    const auto first = std::partition_point(m_blocks.begin(), m_blocks.end(),
                                            [&](const auto& b) { return b->reach <= point.y(); });
    for (const auto& block : std::span(first, m_blocks.end())) {
        if (block->Top > point.y())
            break;
        // Extents may overlap where an image hangs beside later blocks, so the search goes on past
        // blocks that miss the point or have no link there.
        if (point.y() >= block->Top + block->ExtentHeight)
            continue;
        if (QString link = block->LinkAtPoint(point - QPoint(0, block->Top)); !link.isEmpty())
            return link;
    }
    return {};
}

std::optional<Caret> TCell::IndexAtPoint(QPoint point) const
{
    const std::optional<int> number = BlockAtY(point.y());
    if (!number)
        return {};
    const TSectionBase& block = *m_blocks[*number];
    std::optional<Caret> caret = block.IndexAtPoint(point - QPoint(0, block.Top));
    if (caret) {
        caret->point.ry() += block.Top;
        // A nested cell has set itself already, and must not be replaced by the cells around it.
        if (!caret->cell)
            caret->cell = this;
    }
    return caret;
}

std::optional<QPoint> TCell::PointOfIndex(int index) const
{
    for (const auto& block : m_blocks) {
        if (const auto point = block->PointOfIndex(index))
            return *point + QPoint(0, block->Top);
    }
    return {};
}

std::optional<int> TCell::SearchText(int from, std::string_view text, bool matchCase) const
{
    for (const auto& block : m_blocks) {
        if (const auto index = block->SearchText(from, text, matchCase))
            return index;
    }
    return {};
}

void TCell::AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const
{
    for (const auto& block : m_blocks) {
        // Start indexes ascend and SelEnd is exclusive, so neither this block nor a later one can
        // contribute.
        if (block->StartIndex >= selection.SelEnd)
            return;
        // A block that ends just where the selection starts is left out: characters 10 to 14 do
        // not meet a selection from 15.
        if (block->StartIndex + block->TextLength > selection.SelStart)
            block->AppendSelectionText(selection, clipText);
    }
}

void TCell::visitSections(QPoint origin, const SectionVisitor& visit)
{
    for (const auto& block : m_blocks)
        block->visitSections(origin + QPoint(0, block->Top), visit);
}

} // namespace engine
