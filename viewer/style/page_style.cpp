/*
 * Copies a viewer's default font, size and colours into a value and back, so that a style can be
 * kept, compared or passed to another viewer.
 */
#include "viewer/style/page_style.h"

#include "engine/view/page_view.h"

namespace viewer {
namespace {

constexpr int standardFontSize = 13;

} // namespace

PageStyle PageStyle::of(const engine::TPageView& view)
{
    return {.fontName = view.DefFontName(),
            .fontColor = view.DefFontColor(),
            .fontSize = view.DefFontSize(),
            .linkColor = view.DefHotSpotColor(),
            .background = view.DefBackground()};
}

void PageStyle::applyTo(engine::TPageView& view) const
{
    view.SetDefFontName(fontName);
    view.SetDefFontColor(fontColor);
    view.SetDefFontSize(fontSize);
    view.SetDefHotSpotColor(linkColor);
    view.SetDefBackground(background);
}

// Sets only the images and the size; font name and colours stay as the viewer has them.
void useStandardSettings(engine::TPageView& view)
{
    view.SetViewImages(true);
    view.SetDefFontSize(standardFontSize);
}

} // namespace viewer
