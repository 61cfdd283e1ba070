/*
 * Turns rows of the hidden equipment grids into display lines without writing to the grids. Each
 * list function wraps its grid in a Cells reader, walks a fixed block of rows, skips those whose
 * trimmed name is blank and appends sub-items left to right, so the order of the appends is the
 * column order of the list. Heating and hot-water rows share HeatSourceItems through two column
 * maps. Because blank rows are dropped, a line's position can differ from its row: with row 6
 * blank, the source in row 7 becomes the second line.
 */
#include "main/pages/zone/zone_source_lists.h"

#include <cmath>
#include <string_view>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_grid_labels.h"
#include "platform/forms/grid.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

using common::str;

constexpr std::string_view kNone = "---";

// The cells of one grid as the lists read them: trimmed texts, numbers (0 for what is not one) and
// codes (the nearest integer, halves to even).
class Cells {
 public:
  Cells(const vbf::Grid& grid, char separator) : grid_(grid), sep_(separator) {}
  [[nodiscard]] std::string text(int row, int col) const {
    return std::string(platform::text::trim_blanks(grid_.textMatrix(row, col)));
  }
  [[nodiscard]] float number(int row, int col) const { return common::TextToNumber(grid_.textMatrix(row, col), sep_); }
  // A blank cell reads as number 0 and so as code 0, which means an unfilled kind column selects
  // case 0 rather than an error.
  [[nodiscard]] int code(int row, int col) const { return static_cast<int>(std::nearbyint(number(row, col))); }
  [[nodiscard]] std::string shown(float value, std::string_view pattern) const { return FormatByPattern(value, pattern, sep_); }
  [[nodiscard]] std::string shown(int row, int col, std::string_view pattern) const { return shown(number(row, col), pattern); }
  [[nodiscard]] std::string percent(float value) const { return shown(value, "##0.0") + " %"; }
  [[nodiscard]] std::string percent(int row, int col) const { return percent(number(row, col)); }

 private:
  // Held by reference, so a reader must not outlive its grid; the list functions create one per
  // call.
  const vbf::Grid& grid_;
  char sep_;
};

std::string YesNo(int code) { return str(code != 0 ? 15400 : 15448); }
std::string Location(int code) { return str(code != 0 ? 18444 : 18443); }
std::string Trimmed(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

// The columns of a heat source row (heating and hot-water grids differ only in where they stand).
struct HeatColumns {
  // The maps below fill these members by position, and as all are int, a swapped pair would still
  // compile and read the wrong column.
  int kind, boilerEfficiency, cop, chpEfficiency, chpElectric, otherEfficiency, carrier, location, changed, ownCarrier;
};
constexpr HeatColumns kHeatingColumns{3, 4, 8, 10, 11, 12, 13, 16, 18, 19};
// Each hot-water column stands two to the right of its heating counterpart, for example kind 3
// becomes 5 and carrier 13 becomes 15.
constexpr HeatColumns kHotWaterColumns{5, 6, 10, 12, 13, 14, 15, 18, 20, 21};

// "Typ", "Účinnost/COP", "Účinnost výroby elektřiny", "Energonositel", "Umístění", "Měněný zdroj".
void HeatSourceItems(const Cells& c, int r, const HeatColumns& col, std::vector<std::string>& items) {
  const int kind = c.code(r, col.kind);
  items.push_back(Trimmed(HeatSourceKindLabel(kind)));
  // Every case appends exactly two items, with a placeholder where there is no second value;
  // otherwise carrier, location and the changed flag would slide into the wrong columns. Any code
  // outside 0 to 2 takes the default.
  switch (kind) {
    case 0: items.insert(items.end(), {c.percent(r, col.boilerEfficiency), std::string(kNone)}); break;
    case 1: items.insert(items.end(), {c.shown(r, col.cop, "##0.0#"), std::string(kNone)}); break;
    case 2: items.insert(items.end(), {c.percent(r, col.chpEfficiency), c.percent(r, col.chpElectric)}); break;
    default: items.insert(items.end(), {c.percent(r, col.otherEfficiency), std::string(kNone)}); break;
  }
  items.push_back(CarrierShown(c.code(r, col.carrier), c.text(r, col.ownCarrier)));
  items.push_back(Location(c.code(r, col.location)));
  items.push_back(YesNo(c.code(r, col.changed)));
}

// The role of a source in main-and-supplementary mode: the system's first row is the main source.
std::string Role(int row, int system, int mainText) { return str(row == 3 * (system - 1) + 5 ? mainText : mainText + 1); }

}  // namespace

ListLines HeatingSourceLines(const vbf::Grid& grid, int system, char separator) {
  const Cells c(grid, separator);
  ListLines lines;
  // Three rows per system: system 1 has rows 5 to 7, system 2 rows 8 to 10, system 3 rows 11 to
  // 13.
  for (int r = 3 * (system - 1) + 5; r <= 3 * (system - 1) + 7; ++r) {
    ListLine line{c.text(r, 1), {}, true};
    if (line.text.empty()) continue;
    // A set flag in column 23 replaces the percentage with the role. The role follows the row, not
    // the list position, so if the system's first row is blank, the remaining sources all show as
    // supplementary.
    line.subItems.push_back(c.code(r, 23) != 0 ? Role(r, system, 19794) : c.percent(r, 2));
    HeatSourceItems(c, r, kHeatingColumns, line.subItems);
    lines.push_back(std::move(line));
  }
  return lines;
}

ListLines CoolingSourceLines(const vbf::Grid& grid, int system, char separator) {
  const Cells c(grid, separator);
  ListLines lines;
  for (int r = 3 * (system - 1) + 5; r <= 3 * (system - 1) + 7; ++r) {
    ListLine line{c.text(r, 1), {}, true};
    if (line.text.empty()) continue;
    auto& items = line.subItems;
    items.push_back(c.code(r, 19) != 0 ? Role(r, system, 19800) : c.percent(r, 2));
    const int type = c.code(r, 3);
    items.push_back(Trimmed(CoolingSourceTypeLabel(type)));
    // Each branch adds two items to keep later columns aligned. Types 9 and 12 have a second value
    // in column 5; type 10 shows neither, even when its cells are filled.
    if (type == 9 || type == 12) items.insert(items.end(), {c.shown(r, 4, "##0.0#"), c.shown(r, 5, "##0.0#") + " %"});
    else if (type == 10) items.insert(items.end(), {"--- ", "--- "});
    else items.insert(items.end(), {c.shown(r, 4, "##0.0#"), std::string(kNone)});
    items.push_back(CarrierShown(c.code(r, 10), c.text(r, 16)));
    items.push_back(Location(c.code(r, 13)));
    items.push_back(YesNo(c.code(r, 15)));
    lines.push_back(std::move(line));
  }
  return lines;
}

HotWaterLines HotWaterSourceLines(const vbf::Grid& grid, float coldWater, float hotWater, char separator) {
  const Cells c(grid, separator);
  HotWaterLines result;
  float span = hotWater - coldWater;
  // Written as a negated comparison so that NaN as well as a negative rise becomes 0, which the
  // range branch shows as no share.
  if (!(span >= 0)) span = 0;
  for (int s = 1; s <= 3; ++s) {
    float previous = coldWater;  // every system's ranges start at the cold-water temperature
    for (int r = 3 * (s - 1) + 5; r <= 3 * (s - 1) + 7; ++r) {
      ListLine line{c.text(r, 1), {}, true};
      if (line.text.empty()) continue;
      const int mode = c.code(r, 2);
      // Overwritten by each named row across all three systems, so the last one in row order wins;
      // blank rows leave it alone.
      result.lastShareMode = mode;
      auto& items = line.subItems;
      if (mode == 0) {
        items.insert(items.end(), {c.percent(r, 3), std::string(kNone)});
      } else if (mode == 1) {
        const float upper = c.number(r, 4);
        // With cold water 10 and hot water 55 the span is 45: a first source up to 35 gets 25 *
        // 100 / 45 = 55.6 %, a second up to 55 gets 44.4 %.
        items.push_back(span > 0 ? c.percent((upper - previous) * 100 / span) : std::string(kNone));
        items.push_back(c.shown(previous, "##0") + " - " + c.shown(upper, "##0") + " °C");
        // Moves on even when the span is 0, so the displayed ranges still join up. Rows in other
        // share modes do not move it.
        previous = upper;
      } else {
        items.insert(items.end(), {Role(r, s, 19794), std::string(kNone)});
      }
      HeatSourceItems(c, r, kHotWaterColumns, items);
      result.systems[static_cast<std::size_t>(s - 1)].push_back(std::move(line));
    }
  }
  return result;
}

ListLines TankShareLines(const vbf::Grid& grid, int tank, char separator) {
  const Cells c(grid, separator);
  // Tank 1 is row 14, tank 5 row 18.
  const int r = 13 + tank;
  ListLines lines;
  for (int k = 1; k <= 9; ++k) {
    // Names stand in the odd columns and shares in the even column after each, so pair 9 uses
    // columns 17 and 18. Blank pairs may lie between filled ones.
    ListLine line{c.text(r, 2 * k - 1), {}, false};
    if (line.text.empty()) continue;
    const float share = c.number(r, 2 * k);
    line.subItems.push_back(c.percent(share));
    // The mark uses the unrounded share: 0.04 is displayed as 0.0 % yet is still marked.
    line.checked = share > 0;
    lines.push_back(std::move(line));
  }
  return lines;
}

ListLines VentilationLines(const vbf::Grid& grid, char separator) {
  const Cells c(grid, separator);
  ListLines lines;
  for (int r = 1; r <= 3; ++r) {
    ListLine line{c.text(r, 1), {}, true};
    if (line.text.empty()) continue;
    auto& items = line.subItems;
    // Keeps up to three decimals, so 33.3333 shows as 33.333 %, unlike the one-decimal percentages
    // elsewhere.
    items.push_back(c.shown(r, 2, "##0.0##") + " %");
    items.push_back(c.shown(r, 3, "##0.0##") + " %");
    items.push_back(Trimmed(FanTypeLabel(c.code(r, 4))));
    items.push_back(c.percent(r, 5));
    items.push_back(c.shown(r, 6, "##0.0#") + " Ws/m3");
    // Only code 1 shows the single factor from column 9; any other code, including a blank cell,
    // shows the range from columns 10 and 17.
    items.push_back(c.code(r, 7) == 1 ? c.shown(r, 9, "##0.00") + " " + str(18515)
                                      : str(18516) + " (" + c.shown(r, 10, "##0.00") + " - " + c.shown(r, 17, "##0.00") + ")");
    items.push_back(CarrierShown(c.code(r, 18), c.text(r, 21)));
    items.push_back(YesNo(c.code(r, 22)));
    lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

// Humidity devices: the percentages of `percentColumns`, then the carrier and its own name.
ListLines HumidityLines(const vbf::Grid& grid, char separator, int firstRow, std::initializer_list<int> percentColumns,
                        int carrier, int ownCarrier) {
  const Cells c(grid, separator);
  ListLines lines;
  for (int r = firstRow; r < firstRow + 3; ++r) {
    ListLine line{c.text(r, 1), {}, true};
    if (line.text.empty()) continue;
    // The number of sub-items follows the column list, so the caller's list has to match the
    // headers of the list being filled.
    for (int col : percentColumns) line.subItems.push_back(c.percent(r, col));
    line.subItems.push_back(CarrierShown(c.code(r, carrier), c.text(r, ownCarrier)));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

ListLines HumidifierLines(const vbf::Grid& grid, char separator) { return HumidityLines(grid, separator, 4, {2, 3, 4}, 5, 8); }
// Dehumidifiers have one percentage fewer than humidifiers, and their carrier and own-name columns
// each stand one further left.
ListLines DehumidifierLines(const vbf::Grid& grid, char separator) { return HumidityLines(grid, separator, 7, {2, 3}, 4, 7); }

}  // namespace pages::zone
