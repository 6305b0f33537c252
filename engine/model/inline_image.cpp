/*
 * Turns an image tag's attributes into a box in a line of text and draws it. `PrepareImage` has to
 * fix the box size first, because `alignInLine` places the box by its height and `DrawImage` uses
 * both results. Sizing and drawing each ask the document whether images are shown, so a change of
 * that setting calls for a new `PrepareImage`.
 */
#include "engine/model/inline_image.h"

#include "engine/images/placeholders.h"
#include "engine/model/document.h"
#include "engine/paint/paint_job.h"
#include "engine/parse/attributes.h"
#include "platform/canvas.h"

namespace engine {
namespace {

/// The gap on each side of the ALT text.
constexpr int altTextGap = 2;

ImageAlign alignOf(const TAttribute& attribute, ImageAlign otherwise)
{
    static constexpr std::pair<std::string_view, ImageAlign> names[] = {
        {"top", ImageAlign::Top},
        {"middle", ImageAlign::Middle},
        {"left", ImageAlign::Left},
        {"right", ImageAlign::Right}};
    for (const auto& [name, align] : names) {
        if (attribute.is(name))
            return align;
    }
    return otherwise;
}

} // namespace

TImageObj::TImageObj(int textPos, const TAttributeList& attributes) : TextPos(textPos)
{
    for (const TAttribute& attribute : attributes) {
        switch (attribute.Kind) {
        case HtmlSymbol::Src:
            Source = attribute.decodedText();
            break;
        case HtmlSymbol::Alt:
            AltText = attribute.Text;
            break;
        case HtmlSymbol::Align:
            // A value that `alignOf` does not know keeps the alignment set so far, at first
            // `Bottom`.
            Align = alignOf(attribute, Align);
            break;
        case HtmlSymbol::Border:
            BorderOff = attribute.Number == 0;
            break;
        case HtmlSymbol::Transp:
            TransparencyMode = Transparency::LowerLeft;
            break;
        case HtmlSymbol::IsMap:
            IsMapImage = true;
            break;
        default:
            break;
        }
    }
}

bool TImageObj::showsPlaceholder(const TSectionList& document) const
{
    return !document.ShowImages() || picture.isNull();
}

const QImage& TImageObj::shownPicture(const TSectionList& document) const
{
    if (!document.ShowImages())
        return ImagesOffBitmap();
    return picture.isNull() ? ImageMissingBitmap() : picture;
}

void TImageObj::PrepareImage(const TSectionList& document, const TFontObj& run)
{
    const QSize size = shownPicture(document).size();
    BoxWidth = size.width();
    BoxHeight = size.height() + 2;
    if (showsPlaceholder(document) && !AltText.empty()) {
        BoxWidth += run.measured->TextExtentWidth(AltText) + 2 * altTextGap;
        BoxHeight = std::max(BoxHeight, run.measured->TextHeight);
    }
}

void TImageObj::alignInLine(int topY, int baseY, const TFontObj& run)
{
    int boxTop = topY;
    // `Top` and the floating alignments keep `topY`. `Middle` centres the box on the text:
    // baseline 40, descent 4, text height 16 and box height 22 start it at 25.
    if (Align == ImageAlign::Middle)
        boxTop = baseY + run.measured->Descent - run.measured->TextHeight / 2 - BoxHeight / 2;
    else if (Align == ImageAlign::Bottom)
        boxTop = baseY - BoxHeight + 1;
    // Skips the extra row above the picture. With `Bottom`, baseline 40 and a picture 20 high, the
    // box starts at 19 and the picture fills rows 20 to 39, just above the baseline.
    DrawnY = boxTop + 1;
}

void TImageObj::DrawImage(PaintJob& job, QPoint blockCorner, const TFontObj& run) const
{
    const QImage& shown = shownPicture(job.document);
    const QRect box(blockCorner + QPoint(DrawnX, DrawnY - 1), QSize(BoxWidth, BoxHeight));
    job.canvas.drawImage(blockCorner + QPoint(DrawnX, DrawnY), shown);

    const bool placeholder = showsPlaceholder(job.document);
    const bool withText = placeholder && !AltText.empty();
    const QRgb color = job.textColor(run.RunFont.color);
    if (withText) {
        const platform::MeasuredFont& font = *run.measured;
        const int bottom = Align == ImageAlign::Bottom ? box.bottom() : box.bottom() + 1;
        const int raise = BoxHeight / 2 - font.TextHeight / 2 + font.Descent;
        job.drawText({box.left() + shown.width() + altTextGap, bottom - raise}, AltText, run,
                     color);
    }
    // Shown ALT text is framed in any case. Otherwise only a link gets a frame, and a zero border
    // removes it from a real picture but not from a placeholder.
    if (withText || (!run.LinkTarget.isEmpty() && (placeholder || !BorderOff)))
        job.canvas.drawFrame(box, color, color);
}

} // namespace engine
