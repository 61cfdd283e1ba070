// rounded_parts.h: parts of a whole rounded as one set, so that the parts as written make the whole as
// written (a column of rows under its sum, the months under their year, a table of rows and columns
// each under its total).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace common {

// The exact values rounded to whole units so that they make `target`: each is rounded down and the
// missing units go to the largest remainders (the earlier value on a tie); a surplus is taken back from
// the smallest remainders first.
[[nodiscard]] std::vector<long> RoundToTarget(const std::vector<double>& exact, long target);

// The parts listed under their total, as they are to be written with `decimals` places: when they make
// the total to within half a unit of the last place, they are rounded to that place as one set that
// makes the total as it is written (FormatNumberMask's rounding), each part's remainder read from its
// seven-digit text as the mask reads it; otherwise, or where rounding each part down or up cannot make
// the total as written (a total of 10^7 units and more), they stay as they are.
[[nodiscard]] std::vector<float> PartsMakingTotal(const std::vector<float>& parts, float total, int decimals);

// The cells of a table whose rows and columns are each listed under a total, in whole units: every cell
// is its exact value rounded down or up so that each row makes `row_totals` and each column
// `column_totals` as they are written, the larger remainders going up first. Nothing when no such
// rounding exists (the cells do not make the totals); the caller then rounds every cell on its own.
[[nodiscard]] std::optional<std::vector<std::vector<long>>> RoundTableToTotals(
    const std::vector<std::vector<double>>& exact, const std::vector<long>& row_totals,
    const std::vector<long>& column_totals);

// The cells of a table whose rows are each listed under a total and whose columns are written as
// figures of their own: every cell is its exact value rounded down or up so that each row makes
// `row_totals`, and each column sum its exact sum rounded down or up; the caller writes a column's sum
// as its figure. For a table that `RoundTableToTotals` cannot round to both sets of totals. Nothing when
// no such rounding exists.
[[nodiscard]] std::optional<std::vector<std::vector<long>>> RoundTableToRowTotals(
    const std::vector<std::vector<double>>& exact, const std::vector<long>& row_totals, std::size_t columns);

// The cells of a table that lists one quantity twice, by rows under their totals and by columns whose
// figures are written in a line of their own (`column_exact` unrounded, `column_totals` as written), in
// whole units: rounded to both by `RoundTableToTotals`; where both cannot be made and the rows list the
// whole of every column, the rows keep their totals and each column's sum replaces its figure in
// `column_totals`, so that a cell and its column read the same wherever they are written. Nothing when
// neither rounding exists; the caller then rounds every cell on its own.
[[nodiscard]] std::optional<std::vector<std::vector<long>>> RoundListedTwice(
    const std::vector<std::vector<double>>& exact, const std::vector<long>& row_totals,
    const std::vector<double>& column_exact, std::vector<long>& column_totals);

}  // namespace common
