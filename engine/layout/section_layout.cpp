/*
 * Lays out a text block in its cell, and separately measures how narrow and how wide it could be
 * without touching any bands. Images are prepared first on both paths, because the line breaker
 * and the sums read their boxes. Preformatted text shares the layout but reports its unwrapped
 * width.
 */
#include "engine/layout/bands.h"
#include "engine/layout/line_breaker.h"
#include "engine/model/section.h"

namespace engine {

void TSection::prepareImages(const TSectionList& document)
{
    for (TImageObj& image : Images)
        image.PrepareImage(document, *Fonts.RunAt(image.TextPos));
}

int TSection::MeasureText(int start, int end) const
{
    std::int64_t width = 0;
    forEachPiece(start, end, [&width](const Piece& piece) {
        width += piece.width();
        return true;
    });
    return limited(width);
}

int TSection::LayoutBlock(const TSectionList& document, IndentManager& bands)
{
    // Has to come before the breaker, which takes its line edges from the bands.
    bands.SetListLevel(Top, ListLevel);
    prepareImages(document);
    LineBreaker(*this, bands).run();

    // Any text claims the full width of the cell; a wider image or control raises that.
    int needed = TextLength > 0 ? bands.Width() : 0;
    for (const TImageObj& image : Images)
        needed = std::max(needed, image.BoxWidth);
    for (const InlineControl& slot : FormControls)
        needed = std::max(needed, slot.size().width());
    return needed;
}

WidthRange TSection::MeasureWidths(const TSectionList& document)
{
    if (TextLength == 0)
        return {};
    prepareImages(document);

    std::int64_t whole = 0;
    std::int64_t word = 0;
    std::int64_t widest = 0;
    // At 10 per character, "ab cde" gives a whole of 60 and a widest word of 30. An inline object
    // with no blank beside it adds to the word it touches.
    const auto add = [&](int width, bool isBlank) {
        whole += width;
        word = isBlank ? 0 : word + width;
        widest = std::max(widest, word);
    };
    forEachPiece(0, TextLength, [&](const Piece& piece) {
        if (piece.isText()) {
            for (const char character : piece.text)
                add(piece.run.measured->advance(character), character == ' ');
        } else if (piece.image && piece.image->floats()) {
            // A float counts by itself for the minimum and leaves the current word open.
            whole += piece.image->BoxWidth;
            widest = std::max<std::int64_t>(widest, piece.image->BoxWidth);
        } else {
            add(piece.width(), false);
        }
        return true;
    });
    const int indent = ListLevel * listIndent;
    return {limited(widest + indent), limited(whole + indent)};
}

int TPreFormated::LayoutBlock(const TSectionList& document, IndentManager& bands)
{
    // The returned cell width is dropped in favour of the text's own; the call also prepares the
    // images that MeasureText adds up.
    TSection::LayoutBlock(document, bands);
    return MeasureText(0, TextLength);
}

WidthRange TPreFormated::MeasureWidths(const TSectionList& document)
{
    constexpr int maxMinWidth = 500;
    prepareImages(document);
    const int width = MeasureText(0, TextLength);
    // A width of 800 gives 500 and 800; a width of 300 gives 300 twice.
    return {std::min(width, maxMinWidth), width};
}

} // namespace engine
