// zone_number_checks.h: the usual limits and hard rules of the zone page's system inputs txtNumber(i):
// what leaving a field checks (a doubtful value gets the warning marker cmdNumber(i), a hard rule
// corrects the value) and the name the limit warning gives the quantity.
#pragma once

#include <optional>
#include <string_view>

namespace pages::zone {

enum class NumberRule {
  None,
  Bounded,      // below `low` → low, above `high` → high
  NonNegative,  // below 0 → 0
  ColdWater,    // not above the hot-water temperature (txtNumber 97)
  HotWater,     // not below the cold-water temperature (txtNumber 96)
  SupplyAir,    // warm supply air above the heating temperature txtNum(6)
  Share,        // bounded 0..100, systems 1 and 2 complementary while system 3 has no share
};

struct NumberCheck {
  float lower, upper;    // usual limits
  int name;              // string-table text naming the quantity in the warning
  NumberRule rule = NumberRule::None;
  float low = 0, high = 0;  // Bounded
  bool twoDecimals = false; // written back as "#########0.0#", else "#########0.0##"
};

// The check of txtNumber(index); nullopt for an index the page does not check.
[[nodiscard]] std::optional<NumberCheck> NumberCheckOf(int index, bool capacityPerSquareMetre);

// The twelve monthly boxes with a marker (further gains txtAtypZisk, PV production txtProdFV,
// collector production txtKolektProd): usual limits, the quantity's name and the pattern leaving
// writes the value back with. No hard rules.
struct MonthlyCheck {
  std::string_view box;
  float lower, upper;
  int name;
  std::string_view pattern;
};
[[nodiscard]] std::optional<MonthlyCheck> MonthlyCheckOf(std::string_view box);

}  // namespace pages::zone
