// subzone_fields.h: the sub-zone page's controls as tables: the inputs of the five input tabs
// (number boxes txtNumber(i) and txtNum(i) with caption, unit, record field, pattern, usual limits and
// help tag), the choice lists and check boxes by the fields they show, and the overview series of the
// profile tabs (13 boxes each: the year and the twelve months of one record array). The page makes its
// controls, its texts and its layout from these tables and shows and gathers the record through them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "main/ui/record_controls.h"

namespace pages::subzones {

// The five tabs of the sub-zone inputs.
enum InputTab { kGeometry = 0, kOperation = 1, kLighting = 2, kSwitching = 3, kHotWater = 4 };

// A number box of the inputs. `small` boxes are txtNum(i) (values the profile fills), the others
// txtNumber(i). `lower`/`upper` are the usual limits (upper < 0: none); outside them the box shows its
// marker when the focus leaves it.
struct InputNumber {
  bool small;
  int index;
  int tab;
  int caption;            // string-table text
  std::string_view unit;  // "" none
  std::string_view field; // "" the page handles the box itself
  std::string_view pattern;
  float lower, upper;
  int help;
  int quantity;           // string-table text naming the quantity in the limits warning; 0 none
  int unitText = 0;       // string-table text the page setup puts into the unit label; 0: `unit` stays
};
[[nodiscard]] std::span<const InputNumber> InputNumbers();
[[nodiscard]] const InputNumber* InputNumberOf(bool small, int index);
[[nodiscard]] std::vector<int> InputIndexes(bool small);

// Enter keeps the focus in txtNumber(index) (the lighting power, the hot-water days, the emergency and
// lighting energy, the persons and the forced-ventilation share); it moves on from the other boxes.
[[nodiscard]] bool EnterStaysIn(int index);

// The hard correction of txtNumber(index) when the focus leaves it with `value`: the admissible value
// and the pattern it is written with, nullopt when the value stands. The floor area from the internal
// dimensions (3) is not corrected here: it takes the energy reference area's text when that is smaller.
struct Correction {
  float value;
  std::string_view pattern;
};
[[nodiscard]] std::optional<Correction> CorrectedInput(int index, float value);

// A choice list or check box of the inputs: its caption text (a check box's own caption) and tab.
struct InputChoice {
  std::string_view control;
  int tab;
  int caption;
  bool check;
};
[[nodiscard]] std::span<const InputChoice> InputChoices();

// The frame Shape5(index) drawn around a list the user chooses in, shown while the list is shown and
// enabled (the top area's lists and the input tabs' lists).
struct HighlightFrame {
  std::string_view control;
  int index;
};
[[nodiscard]] std::span<const HighlightFrame> HighlightFrames();

// The panel SSPanel9 on the operating-conditions tab: the natural ventilation at full operation and
// outside it, shown with natural ventilation only; the lock imgLock(kOutsideUseLock) marks the rate
// outside operation, which the profile gives.
inline constexpr int kNaturalVentilationBoxes[] = {209, 223};
inline constexpr int kOutsideUseLock = 11;

// The lighting values the user of the building decides on (chkUzivatel): txtNumber(first + k) is
// marked by Label5(k) while they cannot be changed.
inline constexpr int kUserLightingFirst = 4, kUserLightingCount = 5;

// One overview series: 13 boxes txtNumber(first..first + 12) of the record array `field`, on tab
// `tab` of SSTab1, or on tab `inner` of that tab's inner tab control (-1: directly on SSTab1): the
// forced-ventilation series on SSTab3, the pairs of tabs 3 to 6 on SSTab4 to SSTab7.
struct OverviewSeries {
  int tab;
  int inner;
  int first;
  std::string_view field;
  std::string_view pattern;         // the averages as a profile or a recalculation puts them in
  std::string_view recordPattern;   // the stored values as the page shows a record
  int annual, monthly;  // captions of the year box and of the months
  std::string_view unit;
};
[[nodiscard]] std::span<const OverviewSeries> OverviewSeriesTable();
// The natural ventilation's series on the ventilation tab (SSTab1 tab 2), shown while the sub-zone is
// ventilated naturally; the forced-ventilation tabs SSTab3 take its place otherwise.
inline constexpr int kNaturalVentilationSeries = 49;
[[nodiscard]] std::vector<int> OverviewIndexes();
// The number of the inner tab control on tab `tab` of SSTab1 (3 to 7), 0 for a tab without one.
[[nodiscard]] int InnerTabsOf(int tab);

// The record controls the page shows and gathers, in the order the display sets them. A record is
// shown with its stored values' patterns; `recalculated`: the averages in the patterns a profile or a
// recalculation writes them with (the tables differ only there).
[[nodiscard]] std::span<const RecordControl> SubZoneFieldTable(bool recalculated = false);

}  // namespace pages::subzones
