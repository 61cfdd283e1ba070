// equipment_grid.h: the typed view of the zone page's hidden equipment grids grdTZB(0..3): one row per
// device or source, column 1 its name, the other columns its values as text. Heating, hot-water and
// cooling sources: source k of system s in row 4 + k + 3(s − 1) of grids 0, 2 and 3; ventilation,
// humidification and dehumidification devices in rows 1–3, 4–6 and 7–9 of grid 1. Items of a system
// or kind stay packed from slot 1. Cell texts are the page's own (numbers in the plain form with the
// locale's separator), so what the page stores and shows again is byte for byte what was written.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records/equipment_record.h"

namespace vbf {
class Grid;
}

namespace pages::zone {

enum class EquipmentKind { Heating, Ventilation, Humidification, Dehumidification, HotWater, Cooling };

struct EquipmentKindInfo {
  int grid;         // grdTZB(grid)
  int firstRow;     // row of slot 1 of system 1
  int columns;      // columns a row spans (cleared as a whole)
  int loadError;    // the text when the type cannot be read
};

[[nodiscard]] const EquipmentKindInfo& KindInfo(EquipmentKind kind);

// The values of a row that are the zone's own, not the type's.
struct ItemValues {
  std::string name;
  int slot = 1;                 // 1..3
  int system = 1;               // 1..3 (sources)
  int shareMode = 0;
  float share = 100;            // heating, cooling, humidity devices; hot water: first assignment value
  float second = 0;             // ventilation: exhaust-air share; hot water: second assignment value
  int location = 0;
  float outsideEfficiency = 0;
  int changed = 0;
};

class EquipmentGrid {
 public:
  EquipmentGrid(vbf::Grid& grid, EquipmentKind kind, char separator);

  [[nodiscard]] int row(int system, int slot) const;
  [[nodiscard]] std::string name(int system, int slot) const;           // trimmed
  [[nodiscard]] std::array<std::string, 3> names(int system) const;
  [[nodiscard]] int count(int system) const;                            // named rows from slot 1
  [[nodiscard]] float number(int row, int col) const;
  [[nodiscard]] int whole(int row, int col) const;                      // nearest integer
  void setNumber(int row, int col, float value);
  void clearRow(int row);
  // Removes the item in `slot` of system `system`: the later items move one row up, the last row is
  // emptied. The shares of the rest are not touched.
  void removeItem(int system, int slot);
  // The row of `v` written from the type: every column of the kind's row.
  void writeItem(const common::records::EquipmentRecord& type, const ItemValues& v);

  [[nodiscard]] vbf::Grid& grid() { return grid_; }

 private:
  [[nodiscard]] std::string numberText(float value) const;
  [[nodiscard]] std::vector<std::string> heatingCells(const common::records::EquipmentRecord& r, const ItemValues& v) const;
  [[nodiscard]] std::vector<std::string> ventilationCells(const common::records::EquipmentRecord& r, const ItemValues& v) const;
  [[nodiscard]] std::vector<std::string> humidityCells(const common::records::EquipmentRecord& r, const ItemValues& v) const;
  [[nodiscard]] std::vector<std::string> hotWaterCells(const common::records::EquipmentRecord& r, const ItemValues& v) const;
  [[nodiscard]] std::vector<std::string> coolingCells(const common::records::EquipmentRecord& r, const ItemValues& v) const;

  vbf::Grid& grid_;
  EquipmentKind kind_;
  const EquipmentKindInfo& info_;
  char separator_;
};

}  // namespace pages::zone
