/*
 * Ties a run to the measured font that its RunFont gives in the document.
 */
#include "engine/model/font_runs.h"

#include "engine/model/document.h"

namespace engine {

void TFontObj::MeasureFont(const TSectionList& document)
{
    measured = &document.measuredFont(RunFont);
}

void TFontObj::RefreshRun(const TSectionList& document)
{
    const DocumentDefaults& defaults = document.Defaults;
    RunFont.face.clear();
    RunFont.color = LinkTarget.isEmpty() ? defaults.FontColor : defaults.HotSpotColor;
    // Comes last because it depends on the face cleared above; size and style are kept.
    MeasureFont(document);
}

} // namespace engine
