// shares.h: parts of a whole rounded as one set, so that the rounded parts make the rounded whole.
#pragma once

#include <string_view>
#include <vector>

#include "common/rounded_parts.h"

namespace certificate {

// A value in hundredths as its seven digits read, as the value mask writes it: 1234.565 is 123456.5,
// although its single lies a hair below, so that a cell rounded in a table reads as it does on its own.
[[nodiscard]] double Hundredths(double value);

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

// The tables whose rows and columns are listed under totals, rounded as one set (common/rounded_parts.h).
using common::RoundListedTwice;
using common::RoundTableToRowTotals;
using common::RoundTableToTotals;

// The shares of the values in `denominator`, in tenths of a per cent: rounded as one set that makes the
// share of `total` as written when the values make that total to within half a tenth, else each on its own.
[[nodiscard]] std::vector<long> SharesMakingTotal(const std::vector<float>& values, float total, float denominator);

}  // namespace certificate
