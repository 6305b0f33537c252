/*
 * Turns the demands of cells into pixel widths for a table's columns. addCellDemand raises the
 * columns' demands cell by cell, and columnWidths then divides the room: minimums when there is no
 * more to give, percentages where they can be kept, and otherwise widths between minimum and
 * maximum. Percentages that ask too much are rewritten as fixed demands, so the last step treats
 * both kinds of column alike.
 */
#include "engine/layout/column_widths.h"

namespace engine {
namespace {

constexpr int wholePercent = 100;
/// Stands for the width that would be needed when the percentages leave no room for the others.
constexpr int unreachableWidth = 30'000;

int totalPercent(std::span<const ColumnDemand> columns)
{
    int total = 0;
    for (const ColumnDemand& column : columns)
        total += column.percent;
    return total;
}

// Called only when the cell or a column has a percentage, so `total` is above 0. Columns of 20, 0
// and 0 percent under a cell of 60 become 20 each, and a cell MaxW of 300 then asks 100 of each.
// When no column is open they are scaled instead: 20 and 30 under a cell of 100 become 40 and 60.
void spreadByPercent(std::span<ColumnDemand> columns, const ColumnDemand& cell)
{
    const int given = totalPercent(columns);
    const int total = std::max(cell.percent, given);
    const int open = static_cast<int>(std::ranges::count(columns, 0, &ColumnDemand::percent));
    for (ColumnDemand& column : columns) {
        if (open == 0)
            column.percent = MulDiv(column.percent, total, given);
        else if (column.percent == 0)
            column.percent = (total - given) / open;
        column.MaxW = std::max(column.MaxW, MulDiv(cell.MaxW, column.percent, total));
        column.MinW = std::max(column.MinW, MulDiv(cell.MinW, column.percent, total));
    }
}

void spreadByNeed(std::span<ColumnDemand> columns, const ColumnDemand& cell)
{
    // Summed before the loop, which changes the columns. Widest widths of 100 and 300 under a cell
    // of 600 become 150 and 450.
    const WidthRange sum = totalDemand(columns);
    const int count = static_cast<int>(columns.size());
    for (ColumnDemand& column : columns) {
        if (sum.max != 0 && sum.min != 0) {
            column.MaxW = std::max(column.MaxW, MulDiv(column.MaxW, cell.MaxW, sum.max));
            column.MinW = std::max(column.MinW, MulDiv(column.MinW, cell.MinW, sum.min));
        } else {
            // A sum of 0 gives no proportion to follow, so the cell is divided evenly.
            column.MaxW = cell.MaxW / count;
            column.MinW = cell.MinW / count;
        }
    }
}

template <typename WidthOf>
std::vector<int> eachWidth(std::span<const ColumnDemand> columns, WidthOf widthOf)
{
    std::vector<int> widths(columns.size());
    std::ranges::transform(columns, widths.begin(), widthOf);
    return widths;
}

/// The sum of the widest widths of the columns without a percentage.
int restWidth(std::span<const ColumnDemand> columns)
{
    int rest = 0;
    for (const ColumnDemand& column : columns)
        rest += column.percent == 0 ? column.MaxW : 0;
    return rest;
}

/// The table width at which all percentages hold and no cell wraps.
int neededWidth(std::span<const ColumnDemand> columns)
{
    const int restPercent = wholePercent - totalPercent(columns);
    const int rest = restWidth(columns);
    // Stays in force when the percentages reach 100 while other columns still need room.
    int needed = rest > 0 ? unreachableWidth : 0;
    // A column of 50 percent beside a free one with MaxW 300 needs 300 × 100 / 50 = 600.
    if (restPercent > 0)
        needed = MulDiv(rest, wholePercent, restPercent);
    for (const ColumnDemand& column : columns)
        needed = std::max(needed, MulDiv(column.MaxW, wholePercent, column.percent));
    return needed;
}

std::vector<int> exactPercentages(std::span<const ColumnDemand> columns, int width)
{
    const int rest = restWidth(columns);
    const int restRoom = MulDiv(width, wholePercent - totalPercent(columns), wholePercent);
    return eachWidth(columns, [&](const ColumnDemand& column) {
        return column.percent > 0 ? MulDiv(width, column.percent, wholePercent)
                                  : std::max(0, MulDiv(column.MaxW, restRoom, rest));
    });
}

/// Lowers or drops percentages until the other columns have their minimum, then fixes the width
/// of each column that still has one. `available` exceeds the sum of the minimums, so every round
/// lowers every percentage.
void squeezePercentages(std::span<ColumnDemand> columns, int available)
{
    const auto share = [available](const ColumnDemand& column) {
        return MulDiv(available, column.percent, wholePercent);
    };
    for (;;) {
        int percentWidth = 0;
        int fixedMin = 0;
        for (ColumnDemand& column : columns) {
            // A column without a percentage has a share of 0, so it lands here in every round and
            // counts with its minimum.
            if (share(column) - 1 < column.MinW) {
                column.percent = 0;
                fixedMin += column.MinW;
            } else {
                percentWidth += share(column) - 1;
            }
        }
        if (percentWidth + fixedMin <= available)
            break;
        // Two columns of 80 percent with minimums of 50 in 200 pixels count 159 each; 80 × 200 /
        // 318 gives 50 percent, which counts 99 each and ends the loop. `percentWidth` is above 0
        // here, since the minimums alone would have fitted.
        for (ColumnDemand& column : columns)
            column.percent =
                limited(std::int64_t{column.percent} * (available - fixedMin) / percentWidth);
    }
    for (ColumnDemand& column : columns) {
        // Equal bounds make the last step of columnWidths return exactly this width.
        if (column.percent > 0)
            column.MinW = column.MaxW = share(column);
    }
}

} // namespace

void addCellDemand(std::span<ColumnDemand> columns, const ColumnDemand& cell)
{
    if (columns.size() == 1) {
        ColumnDemand& column = columns.front();
        column = {std::max(column.MinW, cell.MinW), std::max(column.MaxW, cell.MaxW),
                  std::max(column.percent, cell.percent)};
    } else if (cell.percent > 0 || totalPercent(columns) > 0) {
        spreadByPercent(columns, cell);
    } else {
        spreadByNeed(columns, cell);
    }
}

WidthRange totalDemand(std::span<const ColumnDemand> columns)
{
    WidthRange total;
    for (const ColumnDemand& column : columns) {
        total.min += column.MinW;
        total.max += column.MaxW;
    }
    return total;
}

std::vector<int> columnWidths(std::vector<ColumnDemand> columns, int available, bool fill)
{
    // Minimums are kept even when they exceed the room. Past this point they sum to less than
    // `available`, as squeezePercentages requires.
    if (totalDemand(columns).min >= available)
        return eachWidth(columns, &ColumnDemand::MinW);

    if (const int percent = totalPercent(columns);
        fill || (percent > 0 && percent <= wholePercent)) {
        if (const int needed = neededWidth(columns); needed <= available)
            return exactPercentages(columns, fill ? available : needed);
        squeezePercentages(columns, available);
    }

    // Summed again, because squeezing may have changed the demands.
    const WidthRange total = totalDemand(columns);
    // Equal sums have to leave here, or the division below would be by 0.
    if (total.max <= available || total.max == total.min)
        return eachWidth(columns, &ColumnDemand::MaxW);
    // Every column gets the same fraction of its slack: 50 to 150 and 50 to 350 in 300 pixels have
    // 200 of 400 to share and become 100 and 200.
    return eachWidth(columns, [&](const ColumnDemand& column) {
        return column.MinW +
               MulDiv(column.MaxW - column.MinW, available - total.min, total.max - total.min);
    });
}

} // namespace engine
