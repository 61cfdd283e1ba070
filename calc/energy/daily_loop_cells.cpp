#include "calc/energy/daily_loop_cells.h"

namespace calc {

bool SharesPvStorage(const Zone& zone) {
  return zone.Zahrnout && (zone.fv_ZpusobVyuziti == 3 || zone.fv_ZpusobVyuziti == 4);
}

bool OffersWasteHeatToHotWater(const Zone& zone) {
  return zone.Zahrnout && (zone.VyuzitiOdpTepla_out == 1 || zone.VyuzitiOdpTepla_out == 3);
}

SharingZones SharingZonesOf(RunContext& rc) {
  SharingZones sharing;
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    const Zone& zone = rc.Zones.At(z);
    if (SharesPvStorage(zone)) sharing.pvStorage.push_back(z);
    if (OffersWasteHeatToHotWater(zone)) sharing.hotWaterWasteHeat.push_back(z);
    if (OffersWasteHeatToHeating(zone)) sharing.heatingWasteHeat.push_back(z);
  }
  return sharing;
}

ClimateHour ClimateOfHour(const DeliveredEnergyRun& run, int day, int hour) {
  if (run.hourClimate && run.hourClimate->day == day && run.hourClimate->hour == hour) return run.hourClimate->climate;
  return GetClimateHour(run.files, day, hour);
}

void SetResultCell(platform::csv::CsvTable& table, int row, int column, float value, char decimal_separator) {
  SetResultCell(ZoneCellWriter(&table, nullptr), row, column, value, decimal_separator);
}

namespace {

// Where the zone's cells go, with the caption written on day 1, hour 1, and the zone-hour's row; a
// writer of nothing for a zone that is not included (only included zones have a table). Inline, as
// everything it calls: the pass writes some fifteen cells of every zone-hour through it.
inline ZoneCellWriter ZoneResultRowOf(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column,
                                      const char* caption, int& row) {
  const ZoneCellWriter cells = ZoneCellsOf(run, at.zone);
  if (!cells.writes()) return cells;
  const int block = ResultBlockStart(at.variant);
  if (at.day == 1 && at.hour == 1 && caption != nullptr) [[unlikely]]
    cells.Text(block, column, caption);
  row = ZoneHourResultRow(at);
  return cells;
}

}  // namespace

void WriteZoneResultTextOnce(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column, const char* caption,
                             std::string_view text) {
  int row = 0;
  const ZoneCellWriter cells = ZoneResultRowOf(run, at, column, caption, row);
  if (!cells.writes()) return;
  // "0" (a use the zone does not have) as the number it reads, which the cell holds in the same text: a
  // text takes the hour's result line out of its block of numbers, to be kept and saved as text.
  if (text == "0")
    cells.Whole(row, column, 0);
  else
    cells.Text(row, column, text);
}

void WriteZoneResultCellOnce(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column, const char* caption,
                             float value) {
  int row = 0;
  if (const ZoneCellWriter cells = ZoneResultRowOf(run, at, column, caption, row); cells.writes())
    SetResultCell(cells, row, column, value, run.decimal_separator);
}

}  // namespace calc
