#pragma once

namespace engine {
class TPageView;
}

namespace viewer {

struct Publication;

/// Shows the publication's own help page, or the built-in one when it has none.
void showHelpPage(const Publication& publication, engine::TPageView& target);

/// Lets `target` read its pictures from files again after the built-in page.
void forgetHelpPictures(engine::TPageView& target);

} // namespace viewer
