#pragma once

#include "engine/model/block.h"

#include <QStringList>
#include <QVarLengthArray>

namespace engine {

struct CellExtent {
    int height = 0;
    /// The width that the widest block needs.
    int MaxWidth = 0;
};

/// Blocks from top to bottom: the document itself, a table cell or a caption. Points are measured
/// from the cell's top left corner.
class TCell {
public:
    int StartIndex = 0;
    int TextLength = 0;

    /// A copy for a printed document.
    TCell Clone() const;

    /// Ignores null.
    void CellAddItem(const TSectionList& document, std::unique_ptr<TSectionBase> block);
    /// Most cells of a table hold one block, which is then kept in the cell itself.
    using Blocks = QVarLengthArray<std::unique_ptr<TSectionBase>, 1>;

    const Blocks& blocks() const { return m_blocks; }
    bool isEmpty() const { return m_blocks.empty(); }

    /// Numbers the characters from `startIndex`. A block that cannot be laid out is removed for
    /// good and its message added to `errors`; without that list its `EProcessError` passes on.
    CellExtent LayoutCell(const TSectionList& document, int width, int startIndex,
                          QStringList* errors = nullptr);
    WidthRange MeasureWidths(const TSectionList& document);
    void RefreshFonts(const TSectionList& document);

    void PaintCell(PaintJob& job, const CellFrame& frame) const;

    /// The number of the block whose advance holds `y`; none below the last.
    std::optional<int> BlockAtY(int y) const;
    /// The top of that block; of the last one for a number past the end.
    int HeightBefore(int number) const;

    QString LinkAtPoint(QPoint point) const;
    std::optional<Caret> IndexAtPoint(QPoint point) const;
    std::optional<QPoint> PointOfIndex(int index) const;
    std::optional<int> SearchText(int from, std::string_view text, bool matchCase) const;
    void AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const;

    /// Visits the text blocks, those in tables too, of the cell that stands at `origin`.
    void visitSections(QPoint origin, const SectionVisitor& visit);

protected:
    void clearBlocks();

private:
    Blocks m_blocks;
};

} // namespace engine
