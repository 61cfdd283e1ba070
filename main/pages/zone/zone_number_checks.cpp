// zone_number_checks.cpp: the field table of the system inputs.
#include "main/pages/zone/zone_number_checks.h"

#include <initializer_list>
#include <map>

namespace pages::zone {
namespace {

using R = NumberRule;
// The limits and correction rules of the numbered input fields are looked up here by field index,
// and those of the monthly boxes by control name. Fields with the same check share one row of a
// table, which is spread into a map from index to check on first use. Field 7 is answered before
// the map is consulted, since its upper limit depends on the caller's argument. Both lookups
// return a copy, or nullopt for a field without a check.
constexpr float kBig = 1000000;

struct Entry {
  std::initializer_list<int> indexes;
  NumberCheck check;
};

const std::map<int, NumberCheck>& Table() {
  static const std::map<int, NumberCheck> table = [] {
    // Usual limits and hard bounds are separate: fields 34 and 27 have 10..80 as usual but 10..99
    // as bounds, so 85 is only unusual while 120 exceeds the bound as well. A row that ends after
    // the name has limits and no rule. The zeros before a final `true` only fill the places of
    // `low` and `high`.
    const Entry entries[] = {
        {{14}, {0.01f, 100, 915, R::NonNegative, 0, 0, true}},
        {{121}, {0.01f, 100, 19440, R::NonNegative, 0, 0, true}},
        {{18}, {0, 90, 16931, R::NonNegative, 0, 0, true}},
        {{19}, {0.01f, 1, 7133}},
        {{13}, {0, 100, 16970, R::Bounded, 0, 100}},
        {{26}, {0, 100, 8101, R::Bounded, 0, 100}},
        {{96}, {0, 30, 8288, R::ColdWater}},
        {{97}, {10, 100, 8289, R::HotWater}},
        {{253}, {0, 1000, 8691, R::NonNegative}},
        {{233}, {0, kBig, 8656}},
        {{119}, {0, 100, 19231, R::Bounded, 0, 100}},
        // Heating systems and tanks.
        {{47, 0, 10, 64, 76, 82, 29, 31, 41}, {0, 100, 1375, R::Share, 0, 100}},
        {{46, 4, 16, 68, 77, 83}, {1, 100, 8228, R::Bounded, 1, 100}},
        {{45, 3, 15, 69, 78, 85}, {1, 100, 8227, R::Bounded, 1, 100}},
        {{237, 8, 20, 71, 80, 87, 249, 40, 51}, {0, kBig, 8663, R::NonNegative}},
        {{238, 9, 21, 72, 81, 88}, {0, kBig, 8664, R::NonNegative}},
        {{65, 5, 17, 70, 79, 86, 240, 84, 89, 99, 38, 49}, {0, kBig, 8229, R::NonNegative}},
        {{44}, {10, 50, 8226, R::SupplyAir}},
        {{66}, {10, 30, 8226}},
        {{32, 67}, {0, 100, 8152, R::Bounded, 0, 100}},
        {{274, 1, 11, 22, 24}, {0, kBig, 8290, R::None, 0, 0, true}},
        {{247, 2, 12, 23, 25}, {0, 1000, 9108, R::None, 0, 0, true}},
        {{73, 90, 92, 94, 101}, {0, kBig, 8290, R::NonNegative, 0, 0, true}},
        {{75, 91, 93, 95, 102}, {0, 1000, 18703, R::NonNegative}},
        // Humidity control.
        {{34, 27}, {10, 80, 8154, R::Bounded, 10, 99}},
        {{37, 235}, {1, 100, 8157, R::Bounded, 1, 100}},
        {{74, 28}, {0, kBig, 9148}},
        // Hot water.
        {{259, 33, 42}, {0, 10000, 9109, R::NonNegative}},
        {{260, 35, 43}, {0, kBig, 9110, R::NonNegative}},
        {{315, 36, 48}, {0, 100, 15472, R::Bounded, 0, 100}},
        {{100, 39, 50}, {0, 100, 8291, R::Bounded, 0, 100}},
        {{98, 52, 55, 58, 61}, {0, kBig, 8290, R::NonNegative}},
        {{30, 53, 56, 59, 62}, {0, 1000, 9108, R::NonNegative}},
        {{292, 54, 57, 60, 63}, {5, 7, 9108, R::Bounded, 5, 7}},
        // Solar collectors.
        {{251}, {0, kBig, 8677, R::NonNegative}},
        {{104}, {0, 10000, 9109, R::NonNegative}},
        {{103}, {0, kBig, 9110, R::NonNegative}},
        {{107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}, {0, 100, 8230, R::Bounded, 0, 100}},
    };
    std::map<int, NumberCheck> t;
    // The index lists live no longer than `entries`, so the checks are copied into the map before
    // the lambda returns. An index entered in two rows would silently keep the later one.
    for (const Entry& e : entries)
      for (int i : e.indexes) t[i] = e.check;
    return t;
  }();
  return table;
}

}  // namespace

std::optional<NumberCheck> NumberCheckOf(int index, bool capacityPerSquareMetre) {
  // The name and the rule are the same in both cases; only the upper limit changes, from 1000 per
  // square metre to 1e10.
  if (index == 7) return NumberCheck{1, capacityPerSquareMetre ? 1000.0f : 1e10f, 776, R::NonNegative};
  const auto& t = Table();
  const auto it = t.find(index);
  if (it == t.end()) return std::nullopt;
  return it->second;
}

std::optional<MonthlyCheck> MonthlyCheckOf(std::string_view box) {
  static constexpr MonthlyCheck kChecks[] = {
      {"txtAtypZisk", -100000, 100000, 18327, "#########0.0"},
      {"txtProdFV", 0, 1000000, 29795, "#########0.0#"},
      {"txtKolektProd", 0, 1000000, 29796, "#########0.0##"},
  };
  // The name must match exactly, including case. The views in the returned copy point to string
  // literals and stay valid.
  for (const MonthlyCheck& c : kChecks)
    if (c.box == box) return c;
  return std::nullopt;
}

}  // namespace pages::zone
