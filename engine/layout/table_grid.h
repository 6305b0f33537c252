#pragma once

#include <span>

namespace engine {

class TableRows;
struct TCellObj;

struct TableGrid {
    int columns = 0;
    /// Whether a cell spans more than one row.
    bool spansRows = false;
};

/// Gives each cell its column and cuts row spans at the last row. Throws `EProcessError` when there
/// are more than 30 columns.
TableGrid ExpandSpans(TableRows& table);

/// The height that the cells of a row need, with `overhead` around each, leaving out those that
/// span further rows.
int rowHeight(std::span<const TCellObj> cells, int overhead);

/// Gives each row the height that its cells' content needs, with `overhead` around each cell.
void measureRows(TableRows& table, int overhead);

} // namespace engine
