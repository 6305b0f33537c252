#pragma once

#include "engine/model/block.h"

namespace engine {

/// A block without text whose height follows the document's font size. It is copied as one line
/// break.
class SpacingBlock : public TSectionBase {
public:
    std::unique_ptr<TSectionBase> Clone() const override;
    int LayoutBlock(const TSectionList& document, IndentManager& bands) override;
    void RescaleSpacing(const TSectionList& document) override;
    void AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const override;

protected:
    explicit SpacingBlock(int referenceHeight) : m_referenceHeight(referenceHeight) {}

private:
    int m_referenceHeight;
};

class TParagraphSpace : public SpacingBlock {
public:
    TParagraphSpace();
};

/// The gap above or below a heading.
class THeadingSpace : public SpacingBlock {
public:
    explicit THeadingSpace(int headingLevel);
};

class THorzLine : public SpacingBlock {
public:
    THorzLine();

    std::unique_ptr<TSectionBase> Clone() const override;
    int LayoutBlock(const TSectionList& document, IndentManager& bands) override;
    void PaintBlock(PaintJob& job, const CellFrame& frame) const override;

private:
    int m_left = 0;
    int m_right = 0;
};

} // namespace engine
