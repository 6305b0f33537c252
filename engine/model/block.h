#pragma once

#include "engine/model/geometry.h"
#include "platform/errors.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace engine {

class ClipBuffer;
class IndentManager;
class PaintJob;
class TCell;
class TSection;
class TSectionList;

/// A block cannot be laid out.
class EProcessError : public platform::Error {
public:
    using Error::Error;
};

/// A range of document character indexes, `SelEnd` exclusive.
struct Selection {
    int SelStart = 0;
    int SelEnd = 0;

    bool isEmpty() const { return SelEnd <= SelStart; }
};

/// A place between two characters.
struct Caret {
    int index = 0;
    /// The top of the caret.
    QPoint point{};
    int height = 0;
    /// The innermost cell that holds it.
    const TCell* cell = nullptr;
};

/// Where a cell is painted.
struct CellFrame {
    QPoint origin{};
    /// Preformatted text is cut this far right of the origin.
    int ClipWidth = 0;
};

/// Receives a text block and the document point of its cell's left edge at the block's top.
using SectionVisitor = std::function<void(TSection& section, QPoint corner)>;

/// One block of a cell. Layout and painting are separate: layout settles every position, relative
/// to the cell, and the other operations only read them. Points that a block takes and gives are
/// measured from the cell's left edge and the block's top.
class TSectionBase {
public:
    virtual ~TSectionBase() = default;
    /// A block that a `BlockStore` made leaves its memory to the store.
    void operator delete(TSectionBase* block, std::destroying_delete_t)
    {
        void* const storage = dynamic_cast<void*>(block);
        const bool inStore = block->m_stored.inStore;
        block->~TSectionBase();
        if (!inStore)
            ::operator delete(storage);
    }

    /// The block's Y in its cell.
    int Top = 0;
    /// The next block starts this far below.
    int BlockHeight = 0;
    /// How far the content reaches; floating images may hang below `BlockHeight`.
    int ExtentHeight = 0;
    /// The lowest Y, exclusive, that this block or one above it in its cell reaches, so that the
    /// blocks that meet a strip are found by a binary search.
    int reach = 0;
    /// The document character index of the first character.
    int StartIndex = 0;
    int TextLength = 0;

    /// A copy for a printed document: without form controls and cell backgrounds.
    virtual std::unique_ptr<TSectionBase> Clone() const = 0;
    /// Called once, when the block joins a cell.
    virtual void finish(const TSectionList& document) { RescaleSpacing(document); }

    /// Lays the block out at its `Top` and `StartIndex`; returns the width that it needs.
    virtual int LayoutBlock(const TSectionList& document, IndentManager& bands) = 0;
    virtual WidthRange MeasureWidths(const TSectionList& /*document*/) { return {}; }
    virtual void RefreshFonts(const TSectionList& document) { RescaleSpacing(document); }
    virtual void RescaleSpacing(const TSectionList& /*document*/) {}

    virtual void PaintBlock(PaintJob& /*job*/, const CellFrame& /*frame*/) const {}

    /// Empty where there is no link.
    virtual QString LinkAtPoint(QPoint /*point*/) const { return {}; }
    virtual std::optional<Caret> IndexAtPoint(QPoint /*point*/) const { return {}; }
    /// The top of the line that holds the character, or the first one after it, at its left edge.
    virtual std::optional<QPoint> PointOfIndex(int /*index*/) const { return {}; }
    /// The index of the first occurrence that starts at `from` or later.
    virtual std::optional<int> SearchText(int /*from*/, std::string_view /*text*/,
                                          bool /*matchCase*/) const
    {
        return {};
    }
    virtual void AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const = 0;

    virtual void visitSections(QPoint /*corner*/, const SectionVisitor& /*visit*/) {}

private:
    friend class BlockStore;

    /// A copy of a block is made elsewhere.
    struct StoreMark {
        bool inStore = false;

        StoreMark() = default;
        StoreMark(const StoreMark& /*other*/) {}
        StoreMark& operator=(const StoreMark& /*other*/) { return *this; }
    };
    /// Fills the padding after the fields above.
    StoreMark m_stored;
};

} // namespace engine
