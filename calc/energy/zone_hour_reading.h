// zone_hour_reading.h: what the delivered-energy pass reads of a zone's own table for an hour, read for
// the zone's whole day ahead of its hours (ReadZoneDay), and ZoneHourCells, through which the hour's
// routines take those cells: what was read ahead when the pass holds it, else read from the table.
//
// Reading ahead gives what the hour would read because none of these cells is written by the pass: it
// writes only columns 16 to 41 of the variant's result block, and of those reads ahead only the
// lighting (column 26), in its own row and before writing it. The input block and the result columns 3
// to 15 stay as the task and the energy-need pass left them. The zone's settings a reading depends on
// (its record, the variant) do not change during the pass either.
//
// A read that fails ahead is left out of the reading; the hour then reads that cell from the table
// where it needs it, which stops the run at the same point with the same message as a pass that
// reads everything in the hour. The needs and the lighting keep the faults they met (the loop raises
// them itself, before the routines run).
//
// The nearby-need searches (need_nearby.h) read the needs columns of the same block and the hot water
// of the input block, with a memo of each zone's own, so they are read ahead too. Where they are not
// (one zone, no crew), the first routine of the zone-hour that asks searches, and the others take its
// answer.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <optional>

#include "calc/energy/daily_loop_cells.h"
#include "calc/energy/lighting_delivered.h"
#include "common/records/zone_record.h"

namespace calc {

// Cells of the zone's input block in the hour's row, as their getters read them.
struct ZoneHourInputs {
  float hot_water_volume = 0, hot_water_extra = 0;
  SystemShares heating_shares{}, hot_water_shares{}, cooling_shares{};  // all three systems
  ZoneVentilation ventilation;
  std::array<DeviceShares, 3> air_devices{};  // device index 0..2
  DeviceShareCells humidity_devices;
  ZoneSetpoints setpoints;
  float collector_direct = 0, pv_direct = 0;
};

// Result cells of the variant's block the routines read besides the needs.
// (the air temperature is read with the needs).
struct ZoneHourResults {
  float relative_humidity = 0, external_air_flow = 0;
};

// ReadZoneDay starts each hour's reading field by field (StartReading): a field added here is started there.
struct ZoneHourReading {
  int variant = 0, zone = 0, day = 0, hour = 0;
  // The energy-need pass's results the loop takes into the zone, and the lighting.
  float operative = 0, air = 0, heating = 0, cooling = 0, humidification = 0, dehumidification = 0;
  float usable_waste_heat = 0;
  LightingHour lighting;
  std::exception_ptr needs_fault;     // the needs could not be read
  std::exception_ptr lighting_fault;  // the lighting could not be read
  // Empty when a cell of the group could not be read ahead.
  std::optional<ZoneHourInputs> inputs;
  std::optional<ZoneHourResults> results;
  // The nearby-need answers of the hour: read ahead, or once a routine has asked.
  std::optional<bool> heating_nearby, cooling_nearby, hot_water_nearby;
};
using ZoneDayReading = std::array<ZoneHourReading, 24>;

// Reads the zone's day into `out` (its own table only, so the zones' days can be read side by side):
// the needs and the lighting, and with `routines_cells` the cells of the routines as well (worth it
// only when the days are read on other threads: else the hours read them as fast themselves).
// A needs or lighting reading that fails ends the zone's day: the hour that meets it stops the run.
void ReadZoneDay(const DeliveredEnergyRun& run, int variant, int zone_number, const common::records::ZoneRecord& record,
                 int day, int month, bool routines_cells, ZoneDayReading& out);

// The reading of the zone-hour the run holds (DeliveredEnergyRun::heldReadings), nullptr for another.
// Inline, as ZoneHourCells: the routines ask for some twenty cells of every zone-hour.
[[nodiscard]] inline ZoneHourReading* HeldReadingOf(const DeliveredEnergyRun& run, const DeliveredZoneHour& at) {
  if (at.reading != nullptr) return at.reading;
  const auto index = static_cast<std::size_t>(at.zone - 1);  // a zone below 1 lies beyond the list
  if (index >= run.heldReadings.size()) return nullptr;
  ZoneHourReading* r = run.heldReadings[index];
  if (r == nullptr || r->variant != at.variant || r->zone != at.zone || r->day != at.day || r->hour != at.hour)
    return nullptr;
  return r;
}

// The cells one zone-hour of the pass reads of its table. Each gives what its getter of
// hourly_file_access.h (or need_nearby.h) gives for the zone-hour.
class ZoneHourCells {
 public:
  ZoneHourCells(const HourlyFiles& files, ZoneHourReading* held, int variant, int zone, int day, int hour)
      : files_(files), held_(held), variant_(variant), zone_(zone), day_(day), hour_(hour) {}
  ZoneHourCells(const DeliveredEnergyRun& run, const DeliveredZoneHour& at)
      : ZoneHourCells(run.files, HeldReadingOf(run, at), at.variant, at.zone, at.day, at.hour) {}

  [[nodiscard]] float HotWaterVolume() const;
  [[nodiscard]] float HotWaterExtra() const;
  // `systems` 0..3 as the share-cell getters take it.
  [[nodiscard]] SystemShares HeatingShareCells(int systems) const;
  [[nodiscard]] SystemShares CoolingShareCells(int systems) const;
  [[nodiscard]] SystemShares HotWaterShareCells() const;
  // System 1..3.
  [[nodiscard]] float HeatingShare(int system) const;
  [[nodiscard]] float CoolingShare(int system) const;
  [[nodiscard]] float HotWaterShare(int system) const;
  [[nodiscard]] ZoneVentilation Ventilation() const;
  // Device index 0..2.
  [[nodiscard]] DeviceShares AirDeviceShares(int device) const;
  [[nodiscard]] DeviceShareCells HumidityDeviceShares() const;
  [[nodiscard]] ZoneSetpoints Setpoints() const;
  [[nodiscard]] float CollectorDirect() const;
  [[nodiscard]] float PvDirect() const;
  [[nodiscard]] float AirTemperature() const;
  [[nodiscard]] float RelativeHumidity() const;
  [[nodiscard]] float ExternalAirFlow() const;
  [[nodiscard]] bool HeatingNeedNearby() const;
  [[nodiscard]] bool CoolingNeedNearby() const;
  [[nodiscard]] bool HotWaterUseNearby() const;

 private:
  [[nodiscard]] const ZoneHourInputs* Inputs() const { return held_ != nullptr && held_->inputs ? &*held_->inputs : nullptr; }
  [[nodiscard]] const ZoneHourResults* Results() const {
    return held_ != nullptr && held_->results ? &*held_->results : nullptr;
  }
  [[nodiscard]] int Block() const;

  const HourlyFiles& files_;
  ZoneHourReading* held_;
  int variant_, zone_, day_, hour_;
};

}  // namespace calc
