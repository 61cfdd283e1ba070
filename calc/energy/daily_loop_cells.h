// daily_loop_cells.h: what every routine of the delivered-energy loop gets for one zone-hour (variant,
// zone, day, hour, month, the run and its hourly files) and how it writes a result cell of the zone's
// hourly file: the value in fixed notation with 3 decimals (7 significant digits) and the user's decimal
// separator in the variant's result block, the caption into the block's caption row on day 1, hour 1.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/energy/heating_delivered.h"
#include "calc/energy/hot_water_need.h"
#include "calc/energy/hot_water_source_links.h"
#include "calc/energy/solar_plane_hour.h"
#include "calc/energy/zone_result_writes.h"
#include "calc/hourly/need_nearby.h"
#include "common/records/collector_system_record.h"
#include "common/records/pv_system_record.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"

namespace calc {

// The zone record's part of heating's or cooling's inputs: the systems in use with their source slots,
// and the storage tanks (cooling's slots and tanks have heating's shapes).
struct SupplyOfRecord {
  int systems = 1;  // 1..3
  std::array<std::array<HeatingSlot, 3>, 3> slots{};
  std::vector<HeatingTank> tanks;
};

struct ZoneSupplies {
  SupplyOfRecord heating;
  SupplyOfRecord cooling;
};

// The included zones, in number order, that share what other zones take in an hour: their PV storage
// (SharesPvStorage), the waste heat of their cooling for hot water (OffersWasteHeatToHotWater) and for
// heating (OffersWasteHeatToHeating). Listed when the pass starts, as the zones' settings do not change
// while its hours run: the takers walked every zone of the task for every zone-hour, which grew with
// the square of the zones.
struct SharingZones {
  std::vector<int> pvStorage;
  std::vector<int> hotWaterWasteHeat;
  std::vector<int> heatingWasteHeat;
};

struct ZoneHourReading;  // zone_hour_reading.h

// The hourly files and the number format of the delivered-energy loop.
struct DeliveredEnergyRun {
  RunContext& rc;
  HourlyFiles& files;
  char decimal_separator = ',';
  // The hot-water systems of the pass's zone records by zone (index zone - 1), read once when the pass
  // starts: the records do not change while the hours run, and reading their many fields for every
  // zone-hour took a noticeable share of a run. A zone without them is read from the record it comes with.
  std::vector<std::optional<HotWaterSystemsData>> hotWaterSystems = {};
  // With each zone's held systems, the links of its hot-water sources with them (found with them).
  std::vector<std::optional<HotWaterSourceLinks>> hotWaterLinks = {};
  // The same for the heating and cooling supplies (their source names are texts to convert each time).
  std::vector<std::optional<ZoneSupplies>> supplies = {};
  // Empty: the takers look at every zone.
  std::optional<SharingZones> sharing = {};
  // The zones' collector and PV systems by zone (index zone - 1), read once in the pass instead of
  // from their files for every hour. Empty: read every hour.
  std::vector<HeldSolarSystems<common::records::CollectorSystemRecordLayout>> collectorSystems = {};
  std::vector<HeldSolarSystems<common::records::PvSystemRecordLayout>> pvSystems = {};
  // The climate of the hour being calculated, read once for the hour: the collectors and panels of
  // every zone take it. Another hour is read from the table.
  struct HeldClimate {
    int day = 0, hour = 0;
    ClimateHour climate;
  };
  std::optional<HeldClimate> hourClimate = {};
  // What the pass read ahead of the zone-hour being calculated, by zone (index zone - 1; ZoneHourCells
  // takes it): one entry per zone, as the zones of an hour may be calculated side by side. nullptr (or
  // no entry) when it holds none. Set for the zone-hour's routines only.
  std::vector<ZoneHourReading*> heldReadings = {};
  // The zones' result cells gathered for the day by zone (index zone - 1); a zone without writes them
  // straight into its table. Empty: every zone writes straight away.
  std::vector<std::optional<ZoneResultWrites>> gatheredWrites = {};
};

// The climate of the zone-hour: the run's hour climate when it holds one, else read from the table.
[[nodiscard]] ClimateHour ClimateOfHour(const DeliveredEnergyRun& run, int day, int hour);

// An included zone that shares its PV storage with other zones (use 3 or 4).
[[nodiscard]] bool SharesPvStorage(const Zone& zone);
// An included zone that offers the waste heat of its cooling to the hot water of other zones.
[[nodiscard]] bool OffersWasteHeatToHotWater(const Zone& zone);
// The zones 1..ZoneCount of each kind as they are now.
[[nodiscard]] SharingZones SharingZonesOf(RunContext& rc);

// The zone's held hot-water systems or supplies; nullptr when the pass holds none for it.
template <class T>
[[nodiscard]] const T* HeldForZone(const std::vector<std::optional<T>>& held, int zone) {
  const auto index = static_cast<std::size_t>(zone - 1);
  return zone >= 1 && index < held.size() && held[index] ? &*held[index] : nullptr;
}
template <class T>
[[nodiscard]] T* HeldForZone(std::vector<std::optional<T>>& held, int zone) {
  const auto index = static_cast<std::size_t>(zone - 1);
  return zone >= 1 && index < held.size() && held[index] ? &*held[index] : nullptr;
}

// One zone-hour: variant 1 evaluated, 2 reference, 3 second reference building; day 1..365, hour 1..24.
struct DeliveredZoneHour {
  int variant = 1;
  int zone = 1;
  int day = 1;
  int hour = 1;
  int month = 1;
  // Where the zone-hour's result cells go, looked up once for its twenty or so cells, when that is the
  // zone's gathered writes and the hour writes no caption (ZoneHourOfPass); nullptr: every cell looks.
  ZoneResultWrites* gathered = nullptr;
  int row = 0;  // the zone-hour's row in the variant's block, with `gathered`
  // What the pass read ahead of the zone-hour (HeldReadingOf), looked up once for the twenty or so
  // cells its routines ask for; nullptr: every cell looks.
  ZoneHourReading* reading = nullptr;
};

// Start row of the variant's result block in a zone file (8763, 17526, 26289).
[[nodiscard]] inline int ResultBlockStart(int variant) { return ResultBlockStartOfVariant(static_cast<uint8_t>(variant)); }

// Writes a number into a result cell as the result cells hold it; a value that is not finite as 0.
// Inline: every result cell of the pass goes through it.
inline void SetResultCell(const ZoneCellWriter& cells, int row, int column, float value, char decimal_separator) {
  cells.Fixed(row, column, std::isfinite(value) ? value : 0.0f, 3, decimal_separator);
}
void SetResultCell(platform::csv::CsvTable& table, int row, int column, float value, char decimal_separator);

// The zone's gathered writes, nullptr when the zone writes straight away.
[[nodiscard]] inline ZoneResultWrites* GatheredWritesOf(DeliveredEnergyRun& run, int zone) {
  const auto index = static_cast<std::size_t>(zone - 1);  // a zone below 1 lies beyond the list
  return index < run.gatheredWrites.size() && run.gatheredWrites[index] ? &*run.gatheredWrites[index] : nullptr;
}
// Where the pass writes the zone's result cells (its gathered writes or its table).
[[nodiscard]] inline ZoneCellWriter ZoneCellsOf(DeliveredEnergyRun& run, int zone) {
  return {run.files.ZoneCsv.at(static_cast<std::size_t>(zone - 1)).get(), GatheredWritesOf(run, zone)};
}

// The zone-hour's row in the variant's block.
[[nodiscard]] inline int ZoneHourResultRow(const DeliveredZoneHour& at) {
  return ResultBlockStart(at.variant) + HourOfYear(at.day, at.hour);
}

// The zone-hour as the pass hands it to its routines: with the zone's gathered writes and the row
// when its cells go there without a caption.
[[nodiscard]] inline DeliveredZoneHour ZoneHourOfPass(DeliveredEnergyRun& run, int variant, int zone, int day, int hour,
                                                    int month) {
  DeliveredZoneHour at{variant, zone, day, hour, month};
  if (day == 1 && hour == 1) return at;
  at.gathered = GatheredWritesOf(run, zone);
  at.row = ZoneHourResultRow(at);
  return at;
}

// WriteZoneResultCell on day 1, hour 1 (the caption too) or for a zone that writes into its table.
void WriteZoneResultCellOnce(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column, const char* caption,
                             float value);

// Writes `value` into `column` of the zone-hour's row of the variant's block, and `caption` into the
// block's caption row when the hour is day 1, hour 1. Inline (always): the pass writes some fifteen
// cells of every zone-hour, nearly all of them into the zone's gathered writes, on the thread that runs
// the zones' hours one after another; a call for each cost more than the cell.
[[gnu::always_inline]] inline void WriteZoneResultCell(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                       int column, const char* caption, float value) {
  if (at.gathered != nullptr) [[likely]]
    return at.gathered->Fixed(at.row, column, std::isfinite(value) ? value : 0.0f, 3, run.decimal_separator);
  ZoneResultWrites* gathered = GatheredWritesOf(run, at.zone);
  if (gathered == nullptr || (at.day == 1 && at.hour == 1)) [[unlikely]]
    return WriteZoneResultCellOnce(run, at, column, caption, value);
  gathered->Fixed(ZoneHourResultRow(at), column, std::isfinite(value) ? value : 0.0f, 3, run.decimal_separator);
}
// WriteZoneResultText where it does not write "0" into the zone's gathered writes.
void WriteZoneResultTextOnce(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column, const char* caption,
                             std::string_view text);

// The same with a text instead of a number. Inline (always) as the number: a zone without collectors
// or panels writes "0" for them every hour.
[[gnu::always_inline]] inline void WriteZoneResultText(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                       int column, const char* caption, std::string_view text) {
  if (at.gathered != nullptr && text == "0") [[likely]]
    return at.gathered->Whole(at.row, column, 0);  // as the number it reads (see the .cpp)
  ZoneResultWrites* gathered = GatheredWritesOf(run, at.zone);
  if (gathered == nullptr || (at.day == 1 && at.hour == 1) || text != "0") [[unlikely]]
    return WriteZoneResultTextOnce(run, at, column, caption, text);
  gathered->Whole(ZoneHourResultRow(at), column, 0);
}

}  // namespace calc
