/*
 * Works out a table's grid and its row heights. ExpandSpans turns spans into occupied slots, from
 * which each cell learns its column, and cuts row spans to the rows there are. measureRows relies
 * on that cut: it sizes rows by their single-row cells first and then stretches the rows under
 * cells that span several.
 */
#include "engine/layout/table_grid.h"

#include "engine/model/table.h"

#include <tuple>

namespace engine {
namespace {

constexpr std::size_t maxColumns = 30;

/// One position of the grid; without a cell it is covered by another's span.
struct Slot {
    TCellObj* cell = nullptr;
    std::size_t rowSpan = 0;
};

using GridRow = std::vector<Slot>;

void requireColumns(std::size_t count)
{
    if (count > maxColumns)
        throw EProcessError(QStringLiteral("Table has too many Columns"));
}

GridRow expandColumnSpans(std::span<TCellObj> cells, std::size_t rowsLeft)
{
    GridRow positions;
    positions.reserve(cells.size());
    for (TCellObj& cell : cells) {
        const std::size_t end = positions.size() + cell.ColSpan;
        // Checked before the row grows, so a huge ColSpan throws without taking memory.
        requireColumns(end);
        // In the third of four rows two are left, so a RowSpan of 5 becomes 2.
        const std::size_t rowSpan = std::min<std::size_t>(cell.RowSpan, rowsLeft);
        cell.RowSpan = static_cast<int>(rowSpan);
        positions.push_back({&cell, rowSpan});
        // The fillers share the row span, so a cell both wide and tall reserves all its columns in
        // the rows below.
        positions.resize(end, {nullptr, rowSpan});
    }
    return positions;
}

void reservePosition(GridRow& row, std::size_t column)
{
    // A short row is padded up to the column; in a longer one the later cells move right by one.
    // The new slot has a row span of 0 and so reserves nothing itself.
    row.resize(std::max(row.size(), column));
    row.emplace(row.begin() + static_cast<std::ptrdiff_t>(column));
    requireColumns(row.size());
}

struct TallCell {
    int rowSpan;
    std::size_t row;
    int height;
};

void growSpannedRows(std::span<TCellList> rows, int height)
{
    std::int64_t lacking = height;
    for (const TCellList& row : rows)
        lacking -= row.RowHeight;
    if (lacking <= 0)
        return;
    // Three rows of 20 under a cell of 100 lack 40; each grows by 40 / 3 + 1 = 14, where the 1
    // covers what the division drops.
    for (TCellList& row : rows)
        row.RowHeight = limited(row.RowHeight + lacking / std::ssize(rows) + 1);
}

} // namespace

TableGrid ExpandSpans(TableRows& table)
{
    const std::span<const TCellList> rows = table.rows();
    std::vector<GridRow> grid;
    grid.reserve(rows.size());
    for (const TCellList& row : rows)
        grid.push_back(expandColumnSpans(table.cells(row), rows.size() - grid.size()));

    TableGrid expanded;
    // Going down and to the right, every reservation from above is in place before a row is
    // visited, so its columns are final. Below a first cell that spans two rows, the next row's
    // first cell gets column 1.
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            const Slot& slot = grid[row][column];
            if (slot.cell)
                slot.cell->column = static_cast<int>(column);
            for (std::size_t below = 1; below < slot.rowSpan; ++below)
                reservePosition(grid[row + below], column);
            expanded.spansRows = expanded.spansRows || (slot.cell && slot.rowSpan > 1);
        }
        expanded.columns = std::max(expanded.columns, static_cast<int>(grid[row].size()));
    }
    return expanded;
}

int rowHeight(std::span<const TCellObj> cells, int overhead)
{
    int height = overhead;
    for (const TCellObj& cell : cells) {
        if (cell.RowSpan <= 1)
            height = std::max(height, cell.ContentHeight + overhead);
    }
    return height;
}

void measureRows(TableRows& table, int overhead)
{
    const std::span<TCellList> rows = table.rows();
    std::vector<TallCell> tallCells;
    for (std::size_t number = 0; number < rows.size(); ++number) {
        TCellList& row = rows[number];
        row.RowHeight = rowHeight(table.cells(row), overhead);
        for (const TCellObj& cell : table.cells(row)) {
            if (cell.RowSpan > 1)
                tallCells.push_back({cell.RowSpan, number, cell.ContentHeight + overhead});
        }
    }
    // Of the cells that span the same rows only the tallest may count, so it comes first.
    std::ranges::sort(tallCells, {}, [](const TallCell& cell) {
        return std::tuple(cell.rowSpan, cell.row, -cell.height);
    });
    for (const TallCell& cell : tallCells)
        growSpannedRows(rows.subspan(cell.row, cell.rowSpan), cell.height);
}

} // namespace engine
