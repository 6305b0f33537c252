/*
 * Paints the marker of a list item to the left of its first line, from an anchor on the text's
 * baseline. The bullet is centred by the first line's measures, so layout has to come before
 * painting, while the number is measured in a font kept apart from the text's runs.
 */
#include "engine/model/list_items.h"

#include "engine/model/document.h"
#include "engine/paint/paint_job.h"
#include "platform/canvas.h"

#include <array>

namespace engine {
namespace {

constexpr int bulletSize = 5;
/// From the bullet's centre, and from the number's right end, to the text.
constexpr int bulletDistance = 8;
constexpr int numberDistance = 5;
constexpr std::size_t maxNumberLength = 7;

constexpr std::array bulletColors{colors::red, colors::navy, colors::maroon,
                                  colors::red, colors::navy, colors::maroon};

} // namespace

void TUListItem::PaintLineMarker(PaintJob& job, QPoint anchor) const
{
    const LineRec& line = Lines.front();
    const QPoint centre = anchor + QPoint(-bulletDistance, line.Descent - line.TextHeight / 2);
    const QRect bounds(centre - QPoint(bulletSize / 2, bulletSize / 2),
                       QSize(bulletSize, bulletSize));

    const DocumentDefaults& page = job.document.Defaults;
    const bool plainPage = page.Background == colors::white || page.Background == colors::silver;
    // Levels 0 to 5 get a filled colour. Deeper levels and other backgrounds get an outline in the
    // page's text colour.
    if (plainPage && ListLevel < std::ssize(bulletColors))
        job.canvas.drawCircle(bounds, bulletColors[ListLevel], true);
    else
        job.canvas.drawCircle(bounds, job.textColor(page.FontColor), false);
}

TOListItem::TOListItem(int level, std::int64_t number, const TextFormat& format)
    : TSection(level, format, Justify::Left), ItemNumber(number), BaseFont(Fonts.front())
{
    // The copy is needed because `ChangeFont` rewrites the first run in place while there is no
    // text. Without its link, the number stays outside a link that the item starts in.
    BaseFont.LinkTarget.clear();
}

void TOListItem::RefreshFonts(const TSectionList& document)
{
    TSection::RefreshFonts(document);
    // `BaseFont` is not in `Fonts`, so the base class does not reach it.
    BaseFont.RefreshRun(document);
}

void TOListItem::PaintLineMarker(PaintJob& job, QPoint anchor) const
{
    // The limit counts the dot: 123456 keeps it, 1234567 loses it.
    const std::string text = (std::to_string(ItemNumber) + '.').substr(0, maxNumberLength);
    const int width = BaseFont.measured->TextExtentWidth(text);
    job.drawText(anchor - QPoint(numberDistance + width, 0), text, BaseFont,
                 job.textColor(BaseFont.RunFont.color));
}

} // namespace engine
