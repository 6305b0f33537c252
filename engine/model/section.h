#pragma once

#include "engine/model/block.h"
#include "engine/model/font_runs.h"
#include "engine/model/inline_image.h"

#include <QVarLengthArray>

#include <string>
#include <vector>

namespace engine {

class TFormControlObj;

/// The characters that stand for a form control and for an image in a block's text.
constexpr char controlMarker = 2;
constexpr char imageMarker = 4;

constexpr bool isMarker(char character)
{
    return character == controlMarker || character == imageMarker;
}

/// The place of a form control in a text block.
struct InlineControl {
    int TextPos = 0;
    /// Owned by its form; null in a print copy, where the marker takes no room.
    TFormControlObj* control = nullptr;
    /// From the cell's left edge and the block's top.
    QPoint corner{};

    QSize size() const;
    bool sitsOnBaseline() const;
};

/// One laid-out line. From its top: `SpaceBefore`, then the text with its baseline `Descent` above
/// the bottom, then `SpaceAfter`.
struct LineRec {
    /// The position of its first character in the block's text.
    int Start = 0;
    int CharCount = 0;
    /// From the block's top, below any clear space.
    int top = 0;
    int SpaceBefore = 0;
    int TextHeight = 0;
    int SpaceAfter = 0;
    int Descent = 0;
    /// How far its content, floating images included, reaches below its top.
    int ExtentHeight = 0;
    /// The lowest Y, exclusive, that this line or one above it reaches, from the block's top.
    int reach = 0;
    int LineLeft = 0;

    int end() const { return Start + CharCount; }
    int textBottom() const { return top + SpaceBefore + TextHeight; }
    int baseline() const { return textBottom() - Descent; }
    int bottom() const { return textBottom() + SpaceAfter; }
};

/// A stretch of a block's text that lies in one run and holds no marker, or a single marker.
struct Piece {
    int position;
    std::string_view text;
    const TFontObj& run;
    const TImageObj* image;
    const InlineControl* control;

    bool isText() const { return !image && !control; }

    /// The width that it takes in its line.
    int width() const
    {
        if (image)
            return image->advance();
        return control ? control->size().width() : run.measured->TextExtentWidth(text);
    }
};

/// The formatting in force where a block or a run starts.
struct TextFormat {
    const TSectionList& document;
    const TMyFont& font;
    FontStyle StyleOverlay;
    const QString& LinkText;
};

enum class Clear : std::uint8_t { None, Left, Right, All };

/// A text block: a paragraph, a heading, a list item or a preformatted line.
class TSection : public TSectionBase {
public:
    TSection(int level, const TextFormat& format, Justify justify);

    /// Tells it from the document's other text blocks; anchors refer to it by this.
    int Number = 0;
    int ListLevel;
    Justify justification;
    Clear ClearMode = Clear::None;
    /// The left edge at the block's top, against which list markers are placed.
    int FirstLineLeft = 0;

    // The small fields come first, so that no padding makes a block larger than it must be.
    std::string TextBuffer;
    TFontList Fonts;
    /// Both in the order of their positions.
    std::vector<TImageObj> Images;
    std::vector<InlineControl> FormControls;
    /// Most blocks in a table have one line, which is then kept in the block itself.
    QVarLengthArray<LineRec, 1> Lines;

    /// Collapses a leading blank with the one before it.
    virtual void AppendText(std::string_view text);
    /// Starts a run that keeps the link of the one before it.
    void ChangeFont(const TextFormat& format, Script script);
    /// Starts a run with the link of `format`, or outside any.
    void ChangeLink(const TextFormat& format, Script script);
    void AddImage(const TAttributeList& attributes);
    void AddFormControl(TFormControlObj& control);
    void SetClearMode(const TAttributeList& attributes);
    /// Gives a block without text a blank, so that it keeps the height of a line.
    Justify CloseBlock();

    std::unique_ptr<TSectionBase> Clone() const override { return cloneAs<TSection>(); }
    int LayoutBlock(const TSectionList& document, IndentManager& bands) override;
    WidthRange MeasureWidths(const TSectionList& document) override;
    void RefreshFonts(const TSectionList& document) override;
    void PaintBlock(PaintJob& job, const CellFrame& frame) const override;
    QString LinkAtPoint(QPoint point) const override;
    std::optional<Caret> IndexAtPoint(QPoint point) const override;
    std::optional<QPoint> PointOfIndex(int index) const override;
    std::optional<int> SearchText(int from, std::string_view text, bool matchCase) const override;
    void AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const override;
    void visitSections(QPoint corner, const SectionVisitor& visit) override;

    virtual bool isPreformatted() const { return false; }

    /// Calls `visit` with each piece from `start` to just before `end` while it gives true.
    template <typename Visit>
    void forEachPiece(int start, int end, Visit visit) const;
    int MeasureText(int start, int end) const;

protected:
    /// Adds text as it is, unless the block is full.
    void appendVerbatim(std::string_view text);
    void prepareImages(const TSectionList& document);
    /// The bullet or number of a list item; `anchor` is where its text may start, on the baseline.
    virtual void PaintLineMarker(PaintJob& /*job*/, QPoint /*anchor*/) const {}

    template <typename Section>
    std::unique_ptr<TSectionBase> cloneAs() const
    {
        auto copy = std::make_unique<Section>(static_cast<const Section&>(*this));
        for (InlineControl& slot : copy->FormControls)
            slot.control = nullptr;
        return copy;
    }

private:
    bool isFull() const;
    bool holdsOnlyFloats() const;
    void append(char character);
    const LineRec* lineAtY(int y) const;
    int FitCharsPlain(const LineRec& line, int width) const;
};

template <typename Visit>
void TSection::forEachPiece(int start, int end, Visit visit) const
{
    auto run = Fonts.RunAt(start);
    auto image = std::ranges::lower_bound(Images, start, {}, &TImageObj::TextPos);
    auto control = std::ranges::lower_bound(FormControls, start, {}, &InlineControl::TextPos);
    for (int position = start; position < end;) {
        if (run + 1 != Fonts.end() && run[1].Position == position)
            ++run;
        const int nextRun = run + 1 != Fonts.end() ? run[1].Position : end;
        const int nextImage = image != Images.end() ? image->TextPos : end;
        const int nextControl = control != FormControls.end() ? control->TextPos : end;
        const int count = std::max(1, std::min({end, nextRun, nextImage, nextControl}) - position);
        const Piece piece{position, std::string_view(TextBuffer.data() + position, count), *run,
                          nextImage == position ? &*image++ : nullptr,
                          nextControl == position ? &*control++ : nullptr};
        if (!visit(piece))
            return;
        position += count;
    }
}

/// One source line of a PRE element: its blanks stay and it does not wrap.
class TPreFormated : public TSection {
public:
    explicit TPreFormated(const TextFormat& format) : TSection(0, format, Justify::Left) {}

    void AppendText(std::string_view text) override;
    std::unique_ptr<TSectionBase> Clone() const override { return cloneAs<TPreFormated>(); }
    void finish(const TSectionList& /*document*/) override { CloseBlock(); }
    int LayoutBlock(const TSectionList& document, IndentManager& bands) override;
    WidthRange MeasureWidths(const TSectionList& document) override;
    bool isPreformatted() const override { return true; }
};

} // namespace engine
