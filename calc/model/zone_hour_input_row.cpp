// zone_hour_input_row.cpp: the groups of input cells of a zone-hour and their columns (see the header).
#include "calc/model/zone_hour_input_row.h"

#include <algorithm>
#include <array>
#include <span>

namespace calc {

namespace {

// Counts up from First at compile time: ColumnsFrom<28, 6>() gives 28, 29 .. 33.
template <int First, int Count>
constexpr std::array<int, Count> ColumnsFrom() {
  std::array<int, Count> columns{};
  for (int i = 0; i < Count; ++i) columns[static_cast<std::size_t>(i)] = First + i;
  return columns;
}

// The columns each group's reading below reads.
std::span<const int> ColumnsOf(ZoneInputGroup group) {
  // These arrays are static because the returned span only points at them. A column added to a
  // reading below must be added to its list too, or SameInEveryHour could answer true for a group
  // whose cells differ.
  static constexpr std::array kSetpoints = {1, 2};
  static constexpr std::array kVentilation = {64, 66, 4, 5, 11};
  static constexpr auto kAirDeviceShares = ColumnsFrom<28, 6>();
  static constexpr std::array kGains = {7, 8, 12, 6};
  static constexpr std::array kHumidity = {15, 14, 10};
  static constexpr auto kHumidityDeviceShares = ColumnsFrom<34, 6>();
  // Four columns for each of three systems, 16..27. A reading of fewer systems touches only the
  // first of them, so the group can count as differing although the cells it reads do not.
  static constexpr auto kHeatingShares = ColumnsFrom<16, 12>();
  static constexpr auto kHotWaterShares = ColumnsFrom<40, 12>();
  static constexpr auto kCoolingShares = ColumnsFrom<52, 12>();
  static constexpr std::array kHotWaterVolume = {9};
  static constexpr std::array kHotWaterExtra = {13};
  static constexpr std::array kPvDirect = {67};
  static constexpr std::array kCollectorDirect = {68};
  switch (group) {
    case ZoneInputGroup::setpoints: return kSetpoints;
    case ZoneInputGroup::ventilation: return kVentilation;
    case ZoneInputGroup::air_device_shares: return kAirDeviceShares;
    case ZoneInputGroup::gains: return kGains;
    case ZoneInputGroup::humidity: return kHumidity;
    case ZoneInputGroup::humidity_device_shares: return kHumidityDeviceShares;
    case ZoneInputGroup::heating_shares: return kHeatingShares;
    case ZoneInputGroup::hot_water_shares: return kHotWaterShares;
    case ZoneInputGroup::cooling_shares: return kCoolingShares;
    case ZoneInputGroup::hot_water_volume: return kHotWaterVolume;
    case ZoneInputGroup::hot_water_extra: return kHotWaterExtra;
    case ZoneInputGroup::pv_direct: return kPvDirect;
    case ZoneInputGroup::collector_direct: return kCollectorDirect;
  }
  // Reached only by a value that is no enumerator. all_of is true over an empty span, so a new
  // group needs its own case above.
  return {};
}

}  // namespace

bool ZoneHourInputRow::SameInEveryHour(ZoneInputGroup group) const {
  if (!held_) return false;
  // The width is tested before HeldOnce is asked; a column past the held width makes the answer
  // false.
  return std::ranges::all_of(ColumnsOf(group),
                             [this](int column) { return column < view_.width() && view_.HeldOnce(column); });
}

float ZoneHourInputRow::Parsed(int column) {
  // The value is taken before view_ is refilled, and a stop in At leaves held_ and view_ as they
  // were.
  const float value = numbers_.At(table_, row_, column);
  held_ = numbers_.HeldRow(table_, row_, view_);
  return value;
}

ZoneSetpoints ZoneHourInputRow::Setpoints() {
  const float heating = (*this)(1);
  return {heating, (*this)(2)};
}

ZoneVentilation ZoneHourInputRow::Ventilation() {
  ZoneVentilation v;
  v.NaturalInflow = (*this)(64);
  v.NetNaturalInflow = v.NaturalInflow - (*this)(66);
  // Differences under 0.0001, negative ones included, become exactly 0: 0.5 - 0.6 gives 0, while
  // 0.5 - 0.3 stays 0.2. NaturalInflow keeps its value.
  if (v.NetNaturalInflow < 0.0001f) v.NetNaturalInflow = 0;
  v.SupplyFlow = (*this)(4);
  v.ExhaustFlow = (*this)(5);
  v.SupplyTemperature = (*this)(11);
  return v;
}

DeviceShares ZoneHourInputRow::AirDeviceShares(int device) {
  // Device 1 reads column 29, then 32. The index is not checked here: 3 would read 31 and 34,
  // which belong to other shares.
  const float inflow = (*this)(28 + device);
  return {inflow, (*this)(31 + device)};
}

ZoneGains ZoneHourInputRow::Gains() {
  ZoneGains g;
  g.People = (*this)(7);
  g.Appliances = (*this)(8);
  g.Additional = (*this)(12);
  g.Illuminance = (*this)(6);
  return g;
}

ZoneHumidity ZoneHourInputRow::Humidity() {
  ZoneHumidity h;
  h.Minimum = (*this)(15);
  h.Maximum = (*this)(14);
  h.VapourProduction = (*this)(10);
  return h;
}

DeviceShareCells ZoneHourInputRow::HumidityDeviceShares() {
  DeviceShareCells d;
  if (std::array<float, 6> cells{}; HeldSpan(34, 6, cells.data())) {  // humidifiers 1..3, dehumidifiers 1..3
    std::copy_n(cells.begin(), 3, d.humidifier.begin());
    std::copy_n(cells.begin() + 3, 3, d.dehumidifier.begin());
    return d;
  }
  // Reads 34, 37, 35, 38, 36, 39, so with both 35 and 37 unreadable the run stops on 37.
  for (std::size_t k = 0; k < 3; ++k) {  // in the order the devices are asked for
    d.humidifier[k] = (*this)(34 + static_cast<int>(k));
    d.dehumidifier[k] = (*this)(37 + static_cast<int>(k));
  }
  return d;
}

SystemShares ZoneHourInputRow::Shares(int first_column, int systems) {
  SystemShares s{};
  // Two systems give 8 cells, 5 give 12 and -1 gives none; cells not read stay 0 from the
  // initialisation.
  const int count = 4 * std::clamp(systems, 0, 3);
  // A failed HeldSpan may have filled part of s; the loop overwrites each of those cells.
  if (HeldSpan(first_column, count, s.data())) return s;
  for (int i = 0; i < count; ++i) s[static_cast<std::size_t>(i)] = (*this)(first_column + i);
  return s;
}

SystemShares ZoneHourInputRow::HeatingShareCells(int systems) { return Shares(16, systems); }
SystemShares ZoneHourInputRow::HotWaterShareCells() { return Shares(40, 3); }
SystemShares ZoneHourInputRow::CoolingShareCells(int systems) { return Shares(52, systems); }

}  // namespace calc
