// carrier_category.h: the certificate's 14 categories of energy carriers (15: the remaining carriers of
// a chart), found by the carrier's name from the string table or, for electricity from cogeneration,
// by its primary-energy and CO2 factors; and each category's texts and colour.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

namespace certificate {

inline constexpr int kCategoryCount = 14;
inline constexpr int kRemainingCategory = 15;

// 1 to 8, 10 to 12 or 14 by the factors of a carrier (what it stands in for).
[[nodiscard]] int ClassifyCarrierByFactors(float pe, float co2);

// The category of a carrier name (compared trimmed, exactly); 0 for the cogeneration-electricity
// names, whose category follows from their factors.
[[nodiscard]] int CarrierCategoryByName(std::string_view name);

// The certificate's text of a carrier name (compared trimmed, exactly); an unknown name unchanged.
[[nodiscard]] std::string CertificateCarrierText(const std::string& name);

// Totals per category, index 1 to 14 (0 unused).
using CategoryTotals = std::array<float, kCategoryCount + 1>;

// The slices of a chart by category: positive totals, largest first (ties to the lower number); with
// eight or more positive categories the six largest, then kRemainingCategory with the sum of the rest.
[[nodiscard]] std::vector<std::pair<int, float>> ChartSlices(CategoryTotals totals);

// The whole shares of the categories in `total`, in tenths of a per cent, index 1 to 14: the positive
// totals rounded as one set, so that they make the rounded sum of the exact shares.
[[nodiscard]] std::vector<long> CategoryShareTenths(const CategoryTotals& totals, float total);

// The shares of `ChartSlices(totals)` in tenths of a per cent: a category's slice its share of
// `CategoryShareTenths`, the remaining slice the sum of the shares of the categories it holds, so that a
// carrier's slice reads as its row of the table and the slices make the carriers' shares.
[[nodiscard]] std::vector<long> SliceTenths(const std::vector<std::pair<int, float>>& slices,
                                            const CategoryTotals& totals, const std::vector<long>& category_tenths);

struct CategoryTexts {
  const char* table;   // row label of the carrier tables ("" for 15)
  const char* chart;   // slice label, up to its "("
  const char* colour;  // "#RRGGBB"
};

[[nodiscard]] const CategoryTexts& CategoryText(int category);  // 1 to 15

}  // namespace certificate
