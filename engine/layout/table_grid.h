#pragma once

#include <vector>

namespace engine {

struct TCellList;

/// Gives each cell its column, cuts row spans at the last row and returns the number of columns.
/// Throws `EProcessError` when there are more than 30.
int ExpandSpans(std::vector<TCellList>& rows);

/// Gives each row the height that its cells' content needs, with `overhead` around each cell.
void measureRows(std::vector<TCellList>& rows, int overhead);

} // namespace engine
