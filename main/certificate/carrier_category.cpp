// carrier_category.cpp: the name table, the factor rule and the category texts.
#include "main/certificate/carrier_category.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/string_table.h"
#include "main/certificate/shares.h"
#include "main/taskwindow/zone_check.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

// String-table ids of the carrier names and their categories (0: by factors).
constexpr std::array<std::pair<int, int>, 19> kNames{{
    {8379, 1}, {8381, 2}, {8382, 2}, {9220, 3}, {8383, 4}, {8378, 5}, {15282, 5}, {8640, 6}, {8639, 7},
    {18983, 8}, {18984, 8}, {15279, 8}, {18990, 9}, {18991, 10}, {18992, 11}, {18993, 12}, {17726, 13},
    {18995, 0}, {18989, 0},
}};

// Indexed by category minus one, so the order must follow the category numbers used in kNames:
// 8379 maps to 1, which is the first entry here.
constexpr std::array<CategoryTexts, 15> kTexts{{
    {"Zemní plyn", "Zemní plyn (", "#DB3435"},
    {"Tuhá fosilní paliva", "Tuhá fosilní paliva (", "#373737"},
    {"Propan-butan/LPG", "Propan-butan/LPG (", "#F69431"},
    {"Topný olej", "Topný olej (", "#844858"},
    {"Elektřina", "Elektřina (", "#6A6A6C"},
    {"Dřevěné peletky", "Dřevěné peletky (", "#62B777"},
    {"Kusové dřevo, dřevní štěpka", "Kusové dřevo a štěpka (", "#189746"},
    {"Energie okolního prostředí", "Energie prostředí (", "#FCDA05"},
    {"Účinná SZTE s podílem OZE nad 80 %", "Účinná SZTE s OZE>80% (", "#5B9BD5"},
    {"Účinná SZTE s podílem OZE pod 80 %", "Účinná SZTE s OZE<80% (", "#0070C0"},
    {"Ostatní SZTE", "Ostatní SZTE (", "#002060"},
    {"Ostatní neuvedené energonositele", "Ostatní energonositele (", "#D9E1F2"},
    {"Odpadní teplo z technologie", "Odpadní teplo (", "#DEF664"},
    {"Jiné energonositele (např. uživat. definované)", "Jiné energonositele (", "#CC9966"},
    {"", "Zbylé energonositele (", "#808080"},
}};


}  // namespace

// The task window's operations are the one rule for both; the certificate's inputs are in Czech.
std::string CertificateCarrierText(const std::string& name) { return taskwindow::CertificateCarrierText(name, false); }

int ClassifyCarrierByFactors(float pe, float co2) { return taskwindow::CarrierClassFromFactors(pe, co2); }

// An unknown name falls into 14, the other carriers. A result of 0 is not a category yet: the
// caller has to classify by factors before using it with CategoryText.
int CarrierCategoryByName(std::string_view name) {
  const std::string_view trimmed = platform::text::trim_blanks(name);
  for (const auto& [id, category] : kNames)
    if (trimmed == common::str(id)) return category;
  return 14;
}

// Takes the totals by value because each chosen category is zeroed in the copy. Totals 40, 20, 10,
// 8, 6, 5, 4, 3 give six slices of their own and then (15, 7); without the 3, all seven keep their
// own slice.
std::vector<std::pair<int, float>> ChartSlices(CategoryTotals totals) {
  int positive = 0;
  for (int c = 1; c <= kCategoryCount; ++c) positive += totals[static_cast<std::size_t>(c)] > 0 ? 1 : 0;
  std::vector<std::pair<int, float>> slices;
  while (true) {
    const std::size_t written = slices.size();
    // A seventh category gets its own slice only when it is the last one; a remaining slice
    // holding a single category would just hide its name.
    if (written < 6 || (written == 6 && positive <= 7)) {
      // Starting from 0 leaves out zero and negative totals, and the strict comparison keeps the
      // lower number on a tie.
      int best = 0;
      for (int c = 1; c <= kCategoryCount; ++c)
        if (totals[static_cast<std::size_t>(c)] > (best ? totals[static_cast<std::size_t>(best)] : 0.0f)) best = c;
      if (best == 0) return slices;
      slices.emplace_back(best, totals[static_cast<std::size_t>(best)]);
      totals[static_cast<std::size_t>(best)] = 0;
      continue;
    }
    float rest = 0;
    for (int c = 1; c <= kCategoryCount; ++c)
      if (totals[static_cast<std::size_t>(c)] > 0) rest += totals[static_cast<std::size_t>(c)];
    // After seven slices of their own nothing is left, and no empty remaining slice is added.
    if (rest > 0) slices.emplace_back(kRemainingCategory, rest);
    return slices;
  }
}

// Negative totals become 0 but keep their place, so the result can still be indexed by category
// number.
std::vector<long> CategoryShareTenths(const CategoryTotals& totals, float total) {
  std::vector<float> values(kCategoryCount + 1, 0.0f);
  for (int c = 1; c <= kCategoryCount; ++c)
    values[static_cast<std::size_t>(c)] = std::max(totals[static_cast<std::size_t>(c)], 0.0f);
  return SharesInTenths(values, total);
}

// `totals` must be the same totals the slices were made from, and `category_tenths` must reach
// index 14, or at() throws.
std::vector<long> SliceTenths(const std::vector<std::pair<int, float>>& slices, const CategoryTotals& totals,
                              const std::vector<long>& category_tenths) {
  std::array<bool, kCategoryCount + 1> own{};
  for (const auto& slice : slices)
    if (slice.first != kRemainingCategory) own[static_cast<std::size_t>(slice.first)] = true;
  std::vector<long> tenths;
  for (const auto& slice : slices) {
    if (slice.first != kRemainingCategory) {
      tenths.push_back(category_tenths.at(static_cast<std::size_t>(slice.first)));
      continue;
    }
    // Adds shares already rounded instead of rounding the remainder afresh: categories outside the
    // slices with 50 and 30 tenths give 80, matching their table rows.
    long rest = 0;
    for (int c = 1; c <= kCategoryCount; ++c)
      if (!own[static_cast<std::size_t>(c)] && totals[static_cast<std::size_t>(c)] > 0)
        rest += category_tenths.at(static_cast<std::size_t>(c));
    tenths.push_back(rest);
  }
  return tenths;
}

// A category outside 1 to 15 throws std::out_of_range; 0 wraps to a huge index and is caught as
// well.
const CategoryTexts& CategoryText(int category) { return kTexts.at(static_cast<std::size_t>(category - 1)); }

}  // namespace certificate
