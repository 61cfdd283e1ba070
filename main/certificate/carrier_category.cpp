// carrier_category.cpp: the name table, the factor rule and the category texts.
#include "main/certificate/carrier_category.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

bool Near(float value, float target, float tolerance) { return std::fabs(value - target) < tolerance; }

// String-table ids of the carrier names and their categories (0: by factors).
constexpr std::array<std::pair<int, int>, 19> kNames{{
    {8379, 1}, {8381, 2}, {8382, 2}, {9220, 3}, {8383, 4}, {8378, 5}, {15282, 5}, {8640, 6}, {8639, 7},
    {18983, 8}, {18984, 8}, {15279, 8}, {18990, 9}, {18991, 10}, {18992, 11}, {18993, 12}, {17726, 13},
    {18995, 0}, {18989, 0},
}};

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

constexpr std::array<std::pair<int, const char*>, 17> kCarrierTexts{{
    {8378, "elektřina"}, {15282, "elektřina"}, {8381, "tuhá fosilní paliva"}, {8382, "tuhá fosilní paliva"},
    {8379, "zemní plyn"}, {9220, "propan-butan/LPG"}, {8383, "topný olej"}, {8640, "dřevěné peletky"},
    {8639, "kusové dřevo a štěpka"}, {18990, "účinná SZTE s OZE > 80%"}, {18991, "účinná SZTE s OZE < 80%"},
    {18992, "ostatní SZTE"}, {17726, "odpadní teplo"}, {18983, "energie okolního prostředí"},
    {18984, "energie okolního prostředí"}, {15279, "energie okolního prostředí"},
    {18993, "ostatní energonositele"},
}};

}  // namespace

std::string CertificateCarrierText(const std::string& name) {
  const std::string_view trimmed = platform::text::trim_blanks(name);
  for (const auto& [id, text] : kCarrierTexts)
    if (trimmed == common::str(id)) return text;
  return name;
}

int ClassifyCarrierByFactors(float pe, float co2) {
  if (Near(pe, 1.0f, 0.01f) && Near(co2, 0.2f, 0.001f)) return 1;
  if (Near(pe, 1.0f, 0.01f) && (Near(co2, 0.33f, 0.001f) || Near(co2, 0.352f, 0.001f))) return 2;
  if (Near(pe, 1.2f, 0.01f) && Near(co2, 0.237f, 0.001f)) return 3;
  if (Near(pe, 1.2f, 0.01f) && Near(co2, 0.279f, 0.001f)) return 4;
  // Grid electricity at its factor before and from 1 September 2024.
  if ((Near(pe, 2.6f, 0.01f) || Near(pe, 2.1f, 0.01f)) && Near(co2, 0.86f, 0.001f)) return 5;
  if (Near(pe, 0.2f, 0.01f)) return 6;
  if (Near(pe, 0.1f, 0.01f)) return 7;
  if (Near(pe, 0.0f, 0.01f) && Near(co2, 0.0f, 0.001f)) return 8;
  if (Near(pe, 0.9f, 0.01f) || Near(pe, 0.7f, 0.01f)) return 10;
  if (Near(pe, 1.3f, 0.01f)) return 11;
  if (Near(pe, 1.2f, 0.01f)) return 12;
  return 14;
}

int CarrierCategoryByName(std::string_view name) {
  const std::string_view trimmed = platform::text::trim_blanks(name);
  for (const auto& [id, category] : kNames)
    if (trimmed == common::str(id)) return category;
  return 14;
}

std::vector<std::pair<int, float>> ChartSlices(CategoryTotals totals) {
  int positive = 0;
  for (int c = 1; c <= kCategoryCount; ++c) positive += totals[static_cast<std::size_t>(c)] > 0 ? 1 : 0;
  std::vector<std::pair<int, float>> slices;
  while (true) {
    const std::size_t written = slices.size();
    if (written < 6 || (written == 6 && positive <= 7)) {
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
    if (rest > 0) slices.emplace_back(kRemainingCategory, rest);
    return slices;
  }
}

const CategoryTexts& CategoryText(int category) { return kTexts.at(static_cast<std::size_t>(category - 1)); }

}  // namespace certificate
