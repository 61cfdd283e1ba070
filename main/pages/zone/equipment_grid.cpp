/*
 * Keeps the equipment items of a zone's systems as rows of text in a grid, three rows for each
 * system. Callers address an item by system and slot, both counted from 1, and row() turns the
 * pair into a grid row. writeItem picks the cell list for the grid's kind and writes it from
 * column 1 on; the readers parse the same cell text back, so the grid itself is the store of the
 * items. Numbers are written and read with the one separator given at construction, and a slot
 * counts as used when its name in column 1 is not blank.
 */
#include "main/pages/zone/equipment_grid.h"

#include <cmath>

#include "common/number_text.h"
#include "main/pages/zone/number_pattern.h"
#include "platform/forms/grid.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {

using common::records::EquipmentRecord;

// The enumerator's value is the index, so the entries must stay in the order of EquipmentKind. The
// table is static, which keeps the returned reference valid after the call.
const EquipmentKindInfo& KindInfo(EquipmentKind kind) {
  static const EquipmentKindInfo kinds[] = {
      {0, 5, 23, 18460}, {1, 1, 23, 18445}, {1, 4, 23, 29934}, {1, 7, 23, 29934}, {2, 5, 24, 18460}, {3, 5, 22, 29935},
  };
  return kinds[static_cast<int>(kind)];
}

EquipmentGrid::EquipmentGrid(vbf::Grid& grid, EquipmentKind kind, char separator)
    : grid_(grid), kind_(kind), info_(KindInfo(kind)), separator_(separator) {}

// System 1, slot 1 is firstRow itself. With firstRow 5, slot 3 of system 2 is 5 + 3 - 1 + 3 = 10.
// The slot is not checked: a 4 would land on the first row of the next system.
int EquipmentGrid::row(int system, int slot) const { return info_.firstRow + slot - 1 + 3 * (system - 1); }

// Trimmed, so a cell holding only blanks reads as an empty slot.
std::string EquipmentGrid::name(int system, int slot) const {
  return std::string(platform::text::trim_blanks(grid_.textMatrix(row(system, slot), 1)));
}

std::array<std::string, 3> EquipmentGrid::names(int system) const {
  return {name(system, 1), name(system, 2), name(system, 3)};
}

// Counts up to the first empty name, so items must stand without gaps: "A", "", "C" counts as 1.
// The n < 3 test comes first and keeps the loop from reading the next system's first row as a
// fourth slot.
int EquipmentGrid::count(int system) const {
  int n = 0;
  while (n < 3 && !name(system, n + 1).empty()) ++n;
  return n;
}

float EquipmentGrid::number(int row, int col) const { return common::TextToNumber(grid_.textMatrix(row, col), separator_); }

// Rounds to the nearest whole number instead of cutting off; in the default rounding mode a half
// goes to the even neighbour, 2.5 to 2 and 3.5 to 4.
int EquipmentGrid::whole(int row, int col) const { return static_cast<int>(std::nearbyint(number(row, col))); }

std::string EquipmentGrid::numberText(float value) const { return FormatByPattern(value, "", separator_); }

void EquipmentGrid::setNumber(int row, int col, float value) { grid_.setTextMatrix(row, col, numberText(value)); }

// Starts at column 1 and leaves column 0 as it is.
void EquipmentGrid::clearRow(int row) {
  for (int c = 1; c <= info_.columns; ++c) grid_.setTextMatrix(row, c, "");
}

// Moves the later items of the same system up one slot and empties the third, which keeps the rows
// free of the gaps that would stop count(). Removing slot 1 copies 2 to 1, then 3 to 2; going
// upwards, each row is read before it is overwritten. For slot 3 the loop does not run and the row
// is just cleared.
void EquipmentGrid::removeItem(int system, int slot) {
  for (int i = slot; i < 3; ++i)
    for (int c = 1; c <= info_.columns; ++c) grid_.setTextMatrix(row(system, i), c, grid_.textMatrix(row(system, i + 1), c));
  clearRow(row(system, 3));
}

// The position in the list is the column, counted from 1, so an entry inserted in the middle
// shifts every column after it. HeatingEfficiency fills two columns, 4 and 12. What belongs to the
// item and not to its type comes from v.
std::vector<std::string> EquipmentGrid::heatingCells(const EquipmentRecord& r, const ItemValues& v) const {
  auto n = [this](float f) { return numberText(f); };
  auto i = [](int16_t k) { return std::to_string(k); };
  return {std::string(platform::text::trim_blanks(r.text("Name"))),
          n(v.share),
          i(r.i16("HeatSourceType")),
          n(r.f32("HeatingEfficiency")),
          i(r.i16("HeatPumpSource")),
          i(r.i16("AmbientEnergySource")),
          i(r.i16("HeatPumpOutletTemperature")),
          n(r.f32("HeatPumpScopHeating")),
          i(r.i16("ChpType")),
          n(r.f32("ChpHeatEfficiencyHeating")),
          n(r.f32("ChpElectricEfficiency")),
          n(r.f32("HeatingEfficiency")),
          i(r.i16("HeatCarrier")),
          n(r.f32("HeatCarrierPrimaryFactor")),
          n(r.f32("HeatCarrierCo2Factor")),
          std::to_string(v.location),
          n(v.outsideEfficiency),
          std::to_string(v.changed),
          std::string(platform::text::trim_blanks(r.text("HeatCarrierName"))),
          i(r.i16("HeatSourceEnexCode")),
          n(r.f32("RatedHeatingOutput")),
          n(r.f32("ChpElectricOutput")),
          std::to_string(v.shareMode)};
}

// Not the heating order: the share mode is in column 2 here but last in the heating list, and
// v.second takes column 4, which moves the source type to 5. DhwEfficiency fills columns 6 and 14.
std::vector<std::string> EquipmentGrid::hotWaterCells(const EquipmentRecord& r, const ItemValues& v) const {
  auto n = [this](float f) { return numberText(f); };
  auto i = [](int16_t k) { return std::to_string(k); };
  return {std::string(platform::text::trim_blanks(r.text("Name"))),
          std::to_string(v.shareMode),
          n(v.share),
          n(v.second),
          i(r.i16("HeatSourceType")),
          n(r.f32("DhwEfficiency")),
          i(r.i16("HeatPumpSource")),
          i(r.i16("AmbientEnergySource")),
          i(r.i16("HeatPumpDhwTemperature")),
          n(r.f32("HeatPumpCopDhw")),
          i(r.i16("ChpType")),
          n(r.f32("ChpHeatEfficiencyDhw")),
          n(r.f32("ChpElectricEfficiency")),
          n(r.f32("DhwEfficiency")),
          i(r.i16("HeatCarrier")),
          n(r.f32("HeatCarrierPrimaryFactor")),
          n(r.f32("HeatCarrierCo2Factor")),
          std::to_string(v.location),
          n(v.outsideEfficiency),
          std::to_string(v.changed),
          std::string(platform::text::trim_blanks(r.text("HeatCarrierName"))),
          i(r.i16("HeatSourceEnexCode")),
          n(r.f32("RatedDhwOutput")),
          n(r.f32("ChpElectricOutput"))};
}

std::vector<std::string> EquipmentGrid::coolingCells(const EquipmentRecord& r, const ItemValues& v) const {
  auto n = [this](float f) { return numberText(f); };
  auto i = [](int16_t k) { return std::to_string(k); };
  const int type = r.i16("ColdSourceType");
  // Types 9 and 12 are the ones that use driving heat. For other types column 5 gets "0" and
  // column 9 stays empty, whatever the record holds in those fields.
  const bool absorption = type == 9 || type == 12;
  return {std::string(platform::text::trim_blanks(r.text("Name"))),
          n(v.share),
          i(r.i16("ColdSourceType")),
          n(r.f32("SeasonalCoolingFactor")),
          absorption ? n(r.f32("IntegratedHeatEfficiency")) : "0",
          i(r.i16("CondenserCoolingType")),
          n(r.f32("CondenserCoolingPowerFactor")),
          n(r.f32("RecoolingOperationFactor")),
          absorption && r.i16("ExternalHeatForAbsorption") == 1
              ? std::string(platform::text::trim_blanks(r.text("ExternalHeatSourceName")))
              : "",
          i(r.i16("ColdCarrier")),
          n(r.f32("ColdCarrierPrimaryFactor")),
          n(r.f32("ColdCarrierCo2Factor")),
          std::to_string(v.location),
          n(v.outsideEfficiency),
          std::to_string(v.changed),
          std::string(platform::text::trim_blanks(r.text("ColdCarrierName"))),
          i(r.i16("ColdSourceEnexCode")),
          n(r.f32("RatedCoolingOutput")),
          std::to_string(v.shareMode)};
}

// The eight curve values take columns 10 to 17, so the carrier data start at 18. Of the item's own
// values only share, second and changed are written.
std::vector<std::string> EquipmentGrid::ventilationCells(const EquipmentRecord& r, const ItemValues& v) const {
  auto n = [this](float f) { return numberText(f); };
  auto i = [](int16_t k) { return std::to_string(k); };
  std::vector<std::string> cells{std::string(platform::text::trim_blanks(r.text("Name"))),
                                 n(v.share),
                                 n(v.second),
                                 i(r.i16("AirDeviceType")),
                                 n(r.f32("HeatRecoveryEfficiency")),
                                 n(r.f32("SpecificFanPower")),
                                 i(r.i16("ControlFactorMethod")),
                                 i(r.i16("FanControlSystem")),
                                 n(r.f32("ConstantControlFactor"))};
  for (std::size_t k = 0; k < 8; ++k) cells.push_back(n(r.f32("ControlFactorCurve", k)));
  // The loop variable is a copy because the elements of a braced list are const; the move below
  // then takes the copy's text.
  for (std::string c : {i(r.i16("FanCarrier")), n(r.f32("FanCarrierPrimaryFactor")), n(r.f32("FanCarrierCo2Factor")),
                        std::string(platform::text::trim_blanks(r.text("FanCarrierName"))), std::to_string(v.changed),
                        n(r.f32("HasBypass"))})
    cells.push_back(std::move(c));
  return cells;
}

// Serves both humidity kinds, whose columns agree only up to the third. Humidification has the
// moisture recovery in column 4 and the carrier in 5; dehumidification has the carrier in 4 and
// ends with the condensing flag. Both lists have ten cells.
std::vector<std::string> EquipmentGrid::humidityCells(const EquipmentRecord& r, const ItemValues& v) const {
  auto n = [this](float f) { return numberText(f); };
  const std::string name(platform::text::trim_blanks(r.text("Name")));
  const std::string carrier = std::to_string(r.i16("HumidityCarrier"));
  const std::string own(platform::text::trim_blanks(r.text("HumidityCarrierName")));
  const std::string pef = n(r.f32("HumidityCarrierPrimaryFactor")), co2 = n(r.f32("HumidityCarrierCo2Factor"));
  const std::string electric = n(r.f32("HumidityRatedElectricInput")), heat = n(r.f32("HumidityRatedHeatInput"));
  if (kind_ == EquipmentKind::Humidification)
    return {name, n(v.share), n(r.f32("HumidifierEfficiency")), n(r.f32("MoistureRecoveryEfficiency")), carrier, pef, co2,
            own, electric, heat};
  return {name, n(v.share), n(r.f32("DehumidifierEfficiency")), carrier, pef, co2, own, electric, heat,
          std::to_string(r.i16("CondensingDehumidification"))};
}

// Overwrites the row at v.system and v.slot with the type's data and the item's values. Cells
// beyond the end of the list keep their text, since the row is not cleared first.
void EquipmentGrid::writeItem(const EquipmentRecord& type, const ItemValues& v) {
  std::vector<std::string> cells;
  switch (kind_) {
    case EquipmentKind::Heating: cells = heatingCells(type, v); break;
    case EquipmentKind::Cooling: cells = coolingCells(type, v); break;
    case EquipmentKind::HotWater: cells = hotWaterCells(type, v); break;
    case EquipmentKind::Ventilation: cells = ventilationCells(type, v); break;
    case EquipmentKind::Humidification:
    case EquipmentKind::Dehumidification: cells = humidityCells(type, v); break;
    // The list stays empty for any other kind, and the loop below writes nothing.
    default: break;
  }
  const int r = row(v.system, v.slot);
  // List index 0 goes to column 1, where name() looks for it.
  for (std::size_t c = 0; c < cells.size(); ++c) grid_.setTextMatrix(r, static_cast<int>(c) + 1, cells[c]);
}

}  // namespace pages::zone
