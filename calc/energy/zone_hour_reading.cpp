// zone_hour_reading.cpp: a zone's day read ahead of its hours, and the hour's cells (see the header).
#include "calc/energy/zone_hour_reading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/hourly/need_nearby.h"
#include "calc/hourly/zone_result_block.h"
#include "calc/model/zone_hour_input_row.h"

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

// A zone's inputs read hour after hour through its day, straight into the readings (a copy of the
// cells from a local would cost as much as reading them). A group of cells the same in every hour of the
// table (ZoneHourInputRow::SameInEveryHour: most shares, the devices' shares and the entered
// productions in most tasks) is read in the first hour and copied into the later ones, for as long as
// the table's hour rows stay as they were then.
class DayInputs {
 public:
  void ReadInto(const HourlyFiles& f, const DeliveredZoneHour& at, std::optional<ZoneHourInputs>& out) {
    ZoneHourInputRow row(f, at.zone, at.day, at.hour);
    const bool unchanged = earlier_ != nullptr && row.Held() && row.RowsStamp() == stamp_;
    const ZoneHourInputs* earlier = unchanged ? earlier_ : nullptr;
    if (earlier == nullptr && row.Held()) Learn(row);
    earlier_ = nullptr;
    try {
      Read(row, earlier, out.emplace());
    } catch (...) {
      out.reset();  // the hour reads its cells itself
      return;
    }
    if (row.Held()) earlier_ = &*out;
  }

 private:
  void Learn(const ZoneHourInputRow& row) {
    for (int g = 0; g < kZoneInputGroups; ++g)
      same_[static_cast<std::size_t>(g)] = row.SameInEveryHour(static_cast<ZoneInputGroup>(g));
    stamp_ = row.RowsStamp();
  }
  [[nodiscard]] bool Copied(const ZoneHourInputs* earlier, ZoneInputGroup group) const {
    return earlier != nullptr && same_[static_cast<std::size_t>(group)];
  }
  // In the order the single getters would read the cells.
  void Read(ZoneHourInputRow& row, const ZoneHourInputs* earlier, ZoneHourInputs& in) const {
    using G = ZoneInputGroup;
    in.hot_water_volume = Copied(earlier, G::hot_water_volume) ? earlier->hot_water_volume : row.HotWaterVolume();
    in.hot_water_extra = Copied(earlier, G::hot_water_extra) ? earlier->hot_water_extra : row.HotWaterExtra();
    in.heating_shares = Copied(earlier, G::heating_shares) ? earlier->heating_shares : row.HeatingShareCells(3);
    in.hot_water_shares = Copied(earlier, G::hot_water_shares) ? earlier->hot_water_shares : row.HotWaterShareCells();
    in.cooling_shares = Copied(earlier, G::cooling_shares) ? earlier->cooling_shares : row.CoolingShareCells(3);
    in.ventilation = Copied(earlier, G::ventilation) ? earlier->ventilation : row.Ventilation();
    if (Copied(earlier, G::air_device_shares))
      in.air_devices = earlier->air_devices;
    else
      for (std::size_t d = 0; d < in.air_devices.size(); ++d) in.air_devices[d] = row.AirDeviceShares(static_cast<int>(d));
    in.humidity_devices =
        Copied(earlier, G::humidity_device_shares) ? earlier->humidity_devices : row.HumidityDeviceShares();
    in.setpoints = Copied(earlier, G::setpoints) ? earlier->setpoints : row.Setpoints();
    in.collector_direct = Copied(earlier, G::collector_direct) ? earlier->collector_direct : row.CollectorDirect();
    in.pv_direct = Copied(earlier, G::pv_direct) ? earlier->pv_direct : row.PvDirect();
  }

  const ZoneHourInputs* earlier_ = nullptr;  // the last hour read whole or in part, while its row was held
  std::uint64_t stamp_ = 0;                  // the hour rows' stamp same_ was learnt at
  std::array<bool, kZoneInputGroups> same_{};
};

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

// The hour's reading with its zone-hour and nothing read yet, as a fresh ZoneHourReading would be.
// Field by field: a fresh reading copied over it would copy the whole room of its inputs each hour.
void StartReading(ZoneHourReading& r, const DeliveredZoneHour& at) {
  r.variant = at.variant;
  r.zone = at.zone;
  r.day = at.day;
  r.hour = at.hour;
  r.operative = r.air = r.heating = r.cooling = r.humidification = r.dehumidification = 0;
  r.usable_waste_heat = 0;
  r.lighting = LightingHour{};
  r.needs_fault = nullptr;
  r.lighting_fault = nullptr;
  r.inputs.reset();
  r.results.reset();
  r.heating_nearby.reset();
  r.cooling_nearby.reset();
  r.hot_water_nearby.reset();
}

// A fault ends the zone's day at the hour: the hours after it hold no reading.
void EndDayAfter(ZoneDayReading& out, int hour) {
  std::fill(out.begin() + hour, out.end(), ZoneHourReading{});
}

}  // namespace

void ReadZoneDay(const DeliveredEnergyRun& run, int variant, int zone_number, const common::records::ZoneRecord& record,
                 int day, int month, bool routines_cells, ZoneDayReading& out) {
  const Zone& zone = run.rc.Zones.At(zone_number);
  std::optional<DayNearby> heating_nearby, cooling_nearby, hot_water_nearby;
  DayInputs inputs;
  if (routines_cells) {
    const auto v = static_cast<uint8_t>(variant);
    heating_nearby = ReadAhead([&] { return HeatingNeedNearbyOfDay(run.files, v, zone_number, day); }).value_or(std::nullopt);
    cooling_nearby = ReadAhead([&] { return CoolingNeedNearbyOfDay(run.files, v, zone_number, day); }).value_or(std::nullopt);
    hot_water_nearby = ReadAhead([&] { return HotWaterUseNearbyOfDay(run.files, zone_number, day); }).value_or(std::nullopt);
  }
  for (int hour = 1; hour <= 24; ++hour) {
    const DeliveredZoneHour at{variant, zone_number, day, hour, month};
    ZoneHourReading& r = out[static_cast<std::size_t>(hour - 1)];
    StartReading(r, at);
    try {
      ReadNeeds(run, at, zone, r);
    } catch (...) {
      r.needs_fault = std::current_exception();
      EndDayAfter(out, hour);
      return;
    }
    try {
      r.lighting = LightingOfHour(run, at, record, zone.CistaPodlPlocha);
    } catch (...) {
      r.lighting_fault = std::current_exception();
      EndDayAfter(out, hour);
      return;
    }
    if (!routines_cells) continue;
    inputs.ReadInto(run.files, at, r.inputs);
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
