// shares.h: parts of a whole rounded as one set, so that the rounded parts make the rounded whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/rounded_parts.h"

namespace certificate {

// Whole units that make a target, largest remainders first (common/rounded_parts.h).
using common::RoundToTarget;

// The parts of a line or a column that lists them under their total, as they are to be written with
// `mask`: when they make the total to within half a unit of the mask's last place, they are rounded to
// that place as one set that makes the total as the mask writes it; otherwise they stay as they are.
[[nodiscard]] std::vector<float> PartsMakingTotal(const std::vector<float>& parts, float total, std::string_view mask);

// The shares of the values in the total, in tenths of a per cent, rounded so that they make the
// rounded sum of the exact shares (largest remainders first): the lines of one chart add up as the
// energy does, and a carrier or a purpose reads the same on every page that shows its share.
[[nodiscard]] std::vector<long> SharesInTenths(const std::vector<float>& values, float total);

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

// The shares of the values in `denominator`, in tenths of a per cent: rounded as one set that makes the
// share of `total` as written when the values make that total to within half a tenth, else each on its own.
[[nodiscard]] std::vector<long> SharesMakingTotal(const std::vector<float>& values, float total, float denominator);

}  // namespace certificate
