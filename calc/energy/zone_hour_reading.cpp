// zone_hour_reading.cpp: a zone's day read ahead of its hours, and the hour's cells (see the header).
#include "calc/energy/zone_hour_reading.h"

#include <algorithm>

#include "calc/hourly/need_nearby.h"
#include "calc/hourly/zone_result_block.h"

namespace calc {

namespace {

// The zone-hour's line of the variant's result block, looked up once for its cells (as the
// GetZoneResult getters of hourly_file_access.h read them).
RowCellNumbers ResultLine(const HourlyFiles& f, const DeliveredZoneHour& at) {
  return {f.Zone(at.zone), ZoneResultRow(ResultBlockStart(at.variant), HourOfYear(at.day, at.hour))};
}

void ReadNeeds(const DeliveredEnergyRun& run, const DeliveredZoneHour& at, const Zone& zone, ZoneHourReading& r) {
  const RowCellNumbers line = ResultLine(run.files, at);
  r.operative = line(kResultOperative);
  r.air = line(kResultAir);
  r.heating = line(kResultHeatingNeed);
  r.cooling = line(kResultCoolingNeed);
  r.humidification = line(kResultHumidificationNeed);
  r.dehumidification = line(kResultDehumidificationNeed);
  if (at.variant == 1 && (zone.VyuzitiOdpTepla_in > 0 || zone.VyuzitiOdpTepla_out > 0)) {
    const float removed = line(kResultCoolingRemoved);
    const float usable = zone.UcinnostPremenyOdpTepla / 100.0f * removed;
    r.usable_waste_heat = usable > 0 ? usable : 0.0f;  // also 0 for a NaN
  }
}

ZoneHourInputs ReadInputs(const HourlyFiles& f, const DeliveredZoneHour& at) {
  ZoneHourInputs in;
  in.hot_water_volume = GetZoneHourHotWaterVolume(f, at.zone, at.day, at.hour);
  in.hot_water_extra = GetZoneHourHotWaterExtra(f, at.zone, at.day, at.hour);
  in.heating_shares = GetZoneHourHeatingShareCells(f, at.zone, at.day, at.hour, 3);
  in.hot_water_shares = GetZoneHourHotWaterShareCells(f, at.zone, at.day, at.hour);
  in.cooling_shares = GetZoneHourCoolingShareCells(f, at.zone, at.day, at.hour, 3);
  in.ventilation = GetZoneHourVentilation(f, at.zone, at.day, at.hour);
  for (int d = 0; d < 3; ++d)
    in.air_devices[static_cast<std::size_t>(d)] = GetZoneHourAirDeviceShares(f, at.zone, at.day, at.hour, d);
  in.humidity_devices = GetZoneHourHumidityDeviceShares(f, at.zone, at.day, at.hour);
  in.setpoints = GetZoneHourSetpoints(f, at.zone, at.day, at.hour);
  in.collector_direct = GetZoneHourSCDirect(f, at.zone, at.day, at.hour);
  in.pv_direct = GetZoneHourPVDirect(f, at.zone, at.day, at.hour);
  return in;
}

ZoneHourResults ReadResults(const HourlyFiles& f, const DeliveredZoneHour& at) {
  const RowCellNumbers line = ResultLine(f, at);
  return {line(kResultRelativeHumidity), line(kResultExternalAirFlow)};
}

// A group read ahead, or nothing when one of its cells cannot be read (the hour reads it then).
template <class Read>
auto ReadAhead(const Read& read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (...) {
    return std::nullopt;
  }
}

SystemShares FirstSystems(const SystemShares& all, int systems) {
  SystemShares s{};
  std::copy_n(all.begin(), 4 * std::clamp(systems, 0, 3), s.begin());
  return s;
}

}  // namespace

void ReadZoneDay(const DeliveredEnergyRun& run, int variant, int zone_number, const common::records::ZoneRecord& record,
                 int day, int month, bool routines_cells, ZoneDayReading& out) {
  const Zone& zone = run.rc.Zones.At(zone_number);
  out.fill(ZoneHourReading{});
  std::optional<DayNearby> heating_nearby, cooling_nearby, hot_water_nearby;
  if (routines_cells) {
    const auto v = static_cast<uint8_t>(variant);
    heating_nearby = ReadAhead([&] { return HeatingNeedNearbyOfDay(run.files, v, zone_number, day); }).value_or(std::nullopt);
    cooling_nearby = ReadAhead([&] { return CoolingNeedNearbyOfDay(run.files, v, zone_number, day); }).value_or(std::nullopt);
    hot_water_nearby = ReadAhead([&] { return HotWaterUseNearbyOfDay(run.files, zone_number, day); }).value_or(std::nullopt);
  }
  for (int hour = 1; hour <= 24; ++hour) {
    const DeliveredZoneHour at{variant, zone_number, day, hour, month};
    ZoneHourReading& r = out[static_cast<std::size_t>(hour - 1)];
    r.variant = variant;
    r.zone = zone_number;
    r.day = day;
    r.hour = hour;
    try {
      ReadNeeds(run, at, zone, r);
    } catch (...) {
      r.needs_fault = std::current_exception();
      return;
    }
    try {
      r.lighting = LightingOfHour(run, at, record, zone.CistaPodlPlocha);
    } catch (...) {
      r.lighting_fault = std::current_exception();
      return;
    }
    if (!routines_cells) continue;
    r.inputs = ReadAhead([&] { return ReadInputs(run.files, at); });
    r.results = ReadAhead([&] { return ReadResults(run.files, at); });
    const auto slot = static_cast<std::size_t>(hour - 1);
    if (heating_nearby) r.heating_nearby = (*heating_nearby)[slot];
    if (cooling_nearby) r.cooling_nearby = (*cooling_nearby)[slot];
    if (hot_water_nearby) r.hot_water_nearby = (*hot_water_nearby)[slot];
  }
}

int ZoneHourCells::Block() const { return ResultBlockStart(variant_); }

float ZoneHourCells::HotWaterVolume() const {
  if (const ZoneHourInputs* in = Inputs()) return in->hot_water_volume;
  return GetZoneHourHotWaterVolume(files_, zone_, day_, hour_);
}

float ZoneHourCells::HotWaterExtra() const {
  if (const ZoneHourInputs* in = Inputs()) return in->hot_water_extra;
  return GetZoneHourHotWaterExtra(files_, zone_, day_, hour_);
}

SystemShares ZoneHourCells::HeatingShareCells(int systems) const {
  if (const ZoneHourInputs* in = Inputs()) return FirstSystems(in->heating_shares, systems);
  return GetZoneHourHeatingShareCells(files_, zone_, day_, hour_, systems);
}

SystemShares ZoneHourCells::CoolingShareCells(int systems) const {
  if (const ZoneHourInputs* in = Inputs()) return FirstSystems(in->cooling_shares, systems);
  return GetZoneHourCoolingShareCells(files_, zone_, day_, hour_, systems);
}

SystemShares ZoneHourCells::HotWaterShareCells() const {
  if (const ZoneHourInputs* in = Inputs()) return in->hot_water_shares;
  return GetZoneHourHotWaterShareCells(files_, zone_, day_, hour_);
}

float ZoneHourCells::HeatingShare(int system) const {
  if (const ZoneHourInputs* in = Inputs(); in != nullptr && system >= 1 && system <= 3)
    return in->heating_shares[static_cast<std::size_t>(4 * (system - 1))];
  return GetZoneHourHeatingShare(files_, zone_, day_, hour_, system);
}

float ZoneHourCells::CoolingShare(int system) const {
  if (const ZoneHourInputs* in = Inputs(); in != nullptr && system >= 1 && system <= 3)
    return in->cooling_shares[static_cast<std::size_t>(4 * (system - 1))];
  return GetZoneHourCoolingShare(files_, zone_, day_, hour_, system);
}

float ZoneHourCells::HotWaterShare(int system) const {
  if (const ZoneHourInputs* in = Inputs(); in != nullptr && system >= 1 && system <= 3)
    return in->hot_water_shares[static_cast<std::size_t>(4 * (system - 1))];
  return GetZoneHourHotWaterShare(files_, zone_, day_, hour_, system);
}

ZoneVentilation ZoneHourCells::Ventilation() const {
  if (const ZoneHourInputs* in = Inputs()) return in->ventilation;
  return GetZoneHourVentilation(files_, zone_, day_, hour_);
}

DeviceShares ZoneHourCells::AirDeviceShares(int device) const {
  if (const ZoneHourInputs* in = Inputs(); in != nullptr && device >= 0 && device <= 2)
    return in->air_devices[static_cast<std::size_t>(device)];
  return GetZoneHourAirDeviceShares(files_, zone_, day_, hour_, device);
}

DeviceShareCells ZoneHourCells::HumidityDeviceShares() const {
  if (const ZoneHourInputs* in = Inputs()) return in->humidity_devices;
  return GetZoneHourHumidityDeviceShares(files_, zone_, day_, hour_);
}

ZoneSetpoints ZoneHourCells::Setpoints() const {
  if (const ZoneHourInputs* in = Inputs()) return in->setpoints;
  return GetZoneHourSetpoints(files_, zone_, day_, hour_);
}

float ZoneHourCells::CollectorDirect() const {
  if (const ZoneHourInputs* in = Inputs()) return in->collector_direct;
  return GetZoneHourSCDirect(files_, zone_, day_, hour_);
}

float ZoneHourCells::PvDirect() const {
  if (const ZoneHourInputs* in = Inputs()) return in->pv_direct;
  return GetZoneHourPVDirect(files_, zone_, day_, hour_);
}

float ZoneHourCells::AirTemperature() const {
  if (held_ != nullptr) return held_->air;  // held only once the needs were read
  return GetZoneResultAirTemp(files_, zone_, day_, hour_, Block());
}

float ZoneHourCells::RelativeHumidity() const {
  if (const ZoneHourResults* r = Results()) return r->relative_humidity;
  return GetZoneResultHumidity(files_, zone_, day_, hour_, Block());
}

float ZoneHourCells::ExternalAirFlow() const {
  if (const ZoneHourResults* r = Results()) return r->external_air_flow;
  return GetZoneResultExternalAirFlow(files_, zone_, day_, hour_, Block());
}

namespace {

// The held answer, or the search's answer kept for the hour's other routines.
template <class Search>
bool Remembered(std::optional<bool>* held, const Search& search) {
  if (held == nullptr) return search();
  if (!*held) *held = search();
  return **held;
}

}  // namespace

bool ZoneHourCells::HeatingNeedNearby() const {
  return Remembered(held_ != nullptr ? &held_->heating_nearby : nullptr, [&] {
    return calc::HeatingNeedNearby(files_, static_cast<uint8_t>(variant_), zone_, day_, hour_);
  });
}

bool ZoneHourCells::CoolingNeedNearby() const {
  return Remembered(held_ != nullptr ? &held_->cooling_nearby : nullptr, [&] {
    return calc::CoolingNeedNearby(files_, static_cast<uint8_t>(variant_), zone_, day_, hour_);
  });
}

bool ZoneHourCells::HotWaterUseNearby() const {
  return Remembered(held_ != nullptr ? &held_->hot_water_nearby : nullptr,
                    [&] { return calc::HotWaterUseNearby(files_, zone_, day_, hour_); });
}

}  // namespace calc
