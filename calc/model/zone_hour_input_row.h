// zone_hour_input_row.h: the input block of one zone-hour (the hour's row of the zone's table) read
// cell by cell through the numbers the run holds for it, with the zone's table, the row and what is
// held for it looked up once for all its cells. The passes read some ten to sixty input cells of every
// zone-hour; looking the row up again for each group of them cost more than reading the cells.
//
// Each reading gives what its getter of hourly_file_access.h gives for the zone-hour (those getters read
// through a row of their own), and reads its cells in the same order, so a cell that is no number stops
// the run where the getter would.
//
// What is held may change only as a cell is parsed, which the row sees; the table's hour rows must not
// be written while a row of them is read (no pass writes them: the task lays them down).
#pragma once

#include <cstdint>

#include "calc/model/hourly_file_access.h"

namespace calc {

// The groups of cells the readings below take together.
enum class ZoneInputGroup : std::uint8_t {
  setpoints,
  ventilation,
  air_device_shares,  // of all three devices
  gains,
  humidity,
  humidity_device_shares,
  heating_shares,  // of all three systems, as the share cells
  hot_water_shares,
  cooling_shares,
  hot_water_volume,
  hot_water_extra,
  pv_direct,
  collector_direct,
};
inline constexpr int kZoneInputGroups = static_cast<int>(ZoneInputGroup::collector_direct) + 1;

class ZoneHourInputRow {
 public:
  // Zone 1..99 with an open table (FatalError otherwise), day and hour as the getters take them.
  ZoneHourInputRow(const HourlyFiles& f, int zone, int day, int hour)
      : table_(f.Zone(zone)),  // checks the zone number first
        numbers_(f.zoneInputNumbers[static_cast<std::size_t>(zone - 1)]),
        row_(ZoneInputRow(HourOfYear(day, hour))),
        held_(numbers_.HeldRow(table_, row_, view_)) {}

  // The number of the input cell of the column. Inline: nearly every cell is held already.
  [[nodiscard]] float operator()(int column) {
    if (held_ && static_cast<unsigned>(column) < static_cast<unsigned>(view_.width())) {
      const float value = view_[column];
      if (value == value) return value;  // NaN: not held as a number
    }
    return Parsed(column);
  }

  // The cells first_column .. first_column + count - 1 into `out` when each is held as a number (as
  // operator() would give them, without its one-by-one checks); false, with `out` unspecified and nothing
  // parsed, otherwise, and the caller reads them through operator() in the order its getter does.
  [[nodiscard]] bool HeldSpan(int first_column, int count, float* out) const {
    if (!held_ || first_column < 0 || count < 0 || first_column + count > view_.width()) return false;
    bool numbers = true;
    for (int i = 0; i < count; ++i) {
      const float value = view_[first_column + i];
      numbers &= value == value;  // NaN: not held as a number
      out[i] = value;
    }
    return numbers;
  }

  // Whether what is held for the row stands for the table's hour rows as they are now (else every cell
  // is read through HourNumbers::At); and the stamp of those rows it stands for.
  [[nodiscard]] bool Held() const { return held_; }
  [[nodiscard]] std::uint64_t RowsStamp() const { return table_.rows_stamp(0, HourNumbers::kRows - 1); }
  // Whether every cell the group's reading reads is held as one number for all hour rows: the group
  // then reads the same in every hour of the table for as long as its RowsStamp stays.
  [[nodiscard]] bool SameInEveryHour(ZoneInputGroup group) const;

  [[nodiscard]] ZoneSetpoints Setpoints();
  [[nodiscard]] ZoneVentilation Ventilation();
  // Device index 0..2.
  [[nodiscard]] DeviceShares AirDeviceShares(int device);
  [[nodiscard]] ZoneGains Gains();
  [[nodiscard]] ZoneHumidity Humidity();
  [[nodiscard]] DeviceShareCells HumidityDeviceShares();
  // `systems` 0..3 as the share-cell getters take it.
  [[nodiscard]] SystemShares HeatingShareCells(int systems);
  [[nodiscard]] SystemShares HotWaterShareCells();
  [[nodiscard]] SystemShares CoolingShareCells(int systems);

  [[nodiscard]] float Illuminance() { return (*this)(6); }
  [[nodiscard]] float HotWaterVolume() { return (*this)(9); }
  [[nodiscard]] float HotWaterExtra() { return (*this)(13); }
  [[nodiscard]] float AbsenceFactor() { return (*this)(65); }
  [[nodiscard]] float PvDirect() { return (*this)(67); }
  [[nodiscard]] float CollectorDirect() { return (*this)(68); }

 private:
  // The cell read through HourNumbers::At (parsing its column, or stopping on a cell that is no
  // number), and what is held for the row asked for again, as the parse may have changed it.
  float Parsed(int column);
  SystemShares Shares(int first_column, int systems);

  const platform::csv::CsvTable& table_;
  HourNumbers& numbers_;
  int row_;
  HourNumbers::RowView view_;
  bool held_;
};

}  // namespace calc
