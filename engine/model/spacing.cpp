/*
 * Provides the vertical gaps between text blocks and the horizontal rule, which is a gap with a
 * bar in it. `RescaleSpacing` derives the height from the document's font size, layout then
 * reports that height, and the rule also takes its side edges from the bands for painting.
 */
#include "engine/model/spacing.h"

#include "engine/layout/bands.h"
#include "engine/model/clip_buffer.h"
#include "engine/model/document.h"
#include "engine/paint/paint_job.h"

#include <array>

namespace engine {
namespace {

constexpr int paragraphSpace = 14;
constexpr int ruleSpace = 20;
constexpr int ruleInset = 10;
constexpr int ruleThickness = 3;

int headingSpace(int level)
{
    constexpr std::array byLevel{8, 16, 12, 10, 8, 6, 4};
    // Slot 0 serves the levels outside 1 to 6.
    return byLevel[level > 0 && level < std::ssize(byLevel) ? level : 0];
}

} // namespace

std::unique_ptr<TSectionBase> SpacingBlock::Clone() const
{
    // The paragraph and heading classes add no state, so a plain `SpacingBlock` can stand for
    // their copies.
    return std::make_unique<SpacingBlock>(*this);
}

int SpacingBlock::LayoutBlock(const TSectionList& /*document*/, IndentManager& bands)
{
    ExtentHeight = BlockHeight;
    return bands.Width();
}

void SpacingBlock::RescaleSpacing(const TSectionList& document)
{
    // Starts from the reference height, not from the last result, so that rounding does not build
    // up.
    BlockHeight = MulDiv(m_referenceHeight, document.Defaults.FontSize, referenceFontSize);
}

void SpacingBlock::AppendSelectionText(const Selection& /*selection*/, ClipBuffer& clipText) const
{
    clipText.AddLine({});
}

TParagraphSpace::TParagraphSpace() : SpacingBlock(paragraphSpace) {}

THeadingSpace::THeadingSpace(int headingLevel) : SpacingBlock(headingSpace(headingLevel)) {}

THorzLine::THorzLine() : SpacingBlock(ruleSpace) {}

std::unique_ptr<TSectionBase> THorzLine::Clone() const
{
    return std::make_unique<THorzLine>(*this);
}

int THorzLine::LayoutBlock(const TSectionList& document, IndentManager& bands)
{
    // `Top` must be set by now, since the edges depend on the height at which they are asked for.
    m_left = bands.LeftEdgeAt(Top) + ruleInset;
    m_right = bands.RightEdgeAt(Top) - ruleInset;
    return SpacingBlock::LayoutBlock(document, bands);
}

void THorzLine::PaintBlock(PaintJob& job, const CellFrame& frame) const
{
    // A band too narrow for both insets gets no rule. Otherwise both end columns count: edges 0
    // and 200 give columns 10 to 190, a width of 181.
    if (m_right <= m_left)
        return;
    const QRect rule(m_left, Top + BlockHeight / 2, m_right - m_left + 1, ruleThickness);
    job.DrawBevel(rule.translated(frame.origin), Bevel::Lowered);
}

} // namespace engine
