#pragma once

#include "engine/builder/parse_html.h"
#include "engine/model/document.h"
#include "engine/view/history.h"
#include "engine/view/page_mouse.h"
#include "engine/view/page_view.h"
#include "engine/view/scroll_box.h"

namespace engine {

/// A document is shown to this height; what lies below is cut.
inline constexpr int maxDocumentHeight = 32'500;

struct TPageView::State {
    explicit State(TPageView& view);

    /// What each page starts from; its BODY tag changes the document's copy only.
    DocumentDefaults defaults;
    int ImageCacheCount = 5;
    int HistoryMaxCount = 0;

    TSectionList document;
    PageInfo page;
    QString LoadedFileName;
    QString ActiveLink;
    History history;

    bool LoadingDocument = false;
    bool TooLargeShown = false;
    bool FindPassedCutPart = false;
    /// The width that the document was last laid out for.
    int layoutWidth = 0;

    TThumbScrollBox scrollBox;
    PageMouse mouse;
};

} // namespace engine
