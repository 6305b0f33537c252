#pragma once

namespace engine {
class TPageView;
}

namespace viewer {

struct Publication;

/// Asks which pages of the publication to print, proposing `currentPage`, and prints them. That
/// page alone is printed from `viewer` as the reader sees it; other ranges in the standard style.
void printPages(const Publication& publication, int currentPage, engine::TPageView& viewer);

} // namespace viewer
