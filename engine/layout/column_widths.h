#pragma once

#include "engine/model/geometry.h"

#include <span>
#include <vector>

namespace engine {

/// What a column or a cell asks for, spacing and padding included.
struct ColumnDemand {
    int MinW = 0;
    int MaxW = 0;
    /// Of the table's width; 0 for none.
    int percent = 0;
};

/// Raises the demands of `columns` so that they hold a cell that spans exactly them. Cells of
/// fewer columns must come first.
void addCellDemand(std::span<ColumnDemand> columns, const ColumnDemand& cell);

WidthRange totalDemand(std::span<const ColumnDemand> columns);

/// Shares `available` pixels among the columns. Unless `fill` is set they take no more than they
/// need; they never take less than their minimum.
std::vector<int> columnWidths(std::vector<ColumnDemand> columns, int available, bool fill);

} // namespace engine
