// zone_source_lists.h: the lines of the zone page's source, device and tank lists, read from its hidden
// equipment grids grdTZB(0..3). Every line is a name with its sub-items in column order; a source or
// device line is always marked, a tank line when its share is above 0. Codes become their display
// names, numbers their patterns with the locale's separator; "---" stands where a value does not apply.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vbf {
class Grid;
}

namespace pages::zone {

struct ListLine {
  std::string text;
  std::vector<std::string> subItems;
  bool checked = true;
};
using ListLines = std::vector<ListLine>;

// The sources of system `system` (1..3) of the heating grid grdTZB(0) and the cooling grid grdTZB(3).
[[nodiscard]] ListLines HeatingSourceLines(const vbf::Grid& grid, int system, char separator);
[[nodiscard]] ListLines CoolingSourceLines(const vbf::Grid& grid, int system, char separator);

// The three hot-water systems of grdTZB(2) at once: a source given by its temperature range takes its
// part of the rise from the cold-water to the hot-water temperature, from where the previous such
// source of its system stopped. `lastShareMode` is the mode of the last source row (0 with none).
struct HotWaterLines {
  std::array<ListLines, 3> systems;
  int lastShareMode = 0;
};
[[nodiscard]] HotWaterLines HotWaterSourceLines(const vbf::Grid& grid, float coldWater, float hotWater, char separator);

// The sources covering tank `tank` (1..5) of a kind's grid (rows 14..18), with their shares.
[[nodiscard]] ListLines TankShareLines(const vbf::Grid& grid, int tank, char separator);

// The devices of the air-device grid grdTZB(1): ventilation (rows 1..3), humidification (4..6),
// dehumidification (7..9).
[[nodiscard]] ListLines VentilationLines(const vbf::Grid& grid, char separator);
[[nodiscard]] ListLines HumidifierLines(const vbf::Grid& grid, char separator);
[[nodiscard]] ListLines DehumidifierLines(const vbf::Grid& grid, char separator);

}  // namespace pages::zone
