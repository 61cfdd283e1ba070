// hourly_file_access.h: the hourly files the calculation reads cell by cell for the whole run (the
// climate file, every included zone's hourly file, the whole-building file), held in memory in the
// compact CSV table, and the getters that turn a (day, hour) of the calculation into a row and read the
// cells of fixed columns as numbers. The climate and zone-input getters read through a memo of parsed
// columns that is dropped for a column as soon as its hour rows change; the others read their cells anew.
// The zone-input getters each read through a row of the input block of their own
// (zone_hour_input_row.h), which a pass reading several of them in a zone-hour keeps for them all.
//
// Days are 1..365, or 0 and below for the days before 1 January (day 0 = 31 December; the year is
// cyclic, day -365 and below unsupported); hours 1..24. Hour 8760 of the year is never read from its
// own row: the climate file gives its first data row (the instant at the end of the year), the zone and
// building files the row of hour 1.
//
// Cells: an empty or missing cell reads as 0 (except where a getter says otherwise); "." and "," both
// work as the decimal separator; a cell that is not a number (common/file_number.h: "nan" and "inf" are
// none) stops the run (FatalError) naming the row and column, instead of passing a made-up value on.
// The input tables are checked whole when they load (input_value_gate.h), so no input hour is missing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

#include "calc/model/hour_numbers.h"
#include "calc/model/positive_hours.h"
#include "calc/model/spilled_blocks.h"
#include "calc/model/zone_input_share.h"
#include "calc/model/zone_table_file.h"
#include "common/file_number.h"
#include "platform/csv/csv_table.h"

namespace calc {

class ZoneArray;

// The open hourly files of a run. Loading and saving belong to the calculation sequence.
struct HourlyFiles {
  platform::csv::CsvTable ClimateCsv;   // column names on: data row 0 is the line after the header
  std::array<std::unique_ptr<platform::csv::CsvTable>, 99> ZoneCsv;  // zone n at [n - 1], column names on
  platform::csv::CsvTable BuildingCsv;  // column names off: row 0 is the file's first line
  // What the nearby-need searches derived from each zone's table (zone n at [n - 1]); it follows the
  // table's changes by itself. One memo per zone, so that the zones' searches can run side by side.
  mutable std::array<PositiveHours, 99> positiveHours;
  // The parsed hour rows of the climate table and of each zone table's input block, read through the
  // getters below; like the memo above they follow the tables' changes by themselves.
  mutable HourNumbers climateNumbers;
  mutable std::array<HourNumbers, 99> zoneInputNumbers;  // zone n at [n - 1]
  std::array<ZoneInputHead, 99> zoneInputHeads;          // zone n at [n - 1]
  // The zone tables' input rows written into their working files while the run calculates.
  ZoneRowsAhead zoneRowsAhead;
  // The result blocks of earlier variants held in files until the zone tables are saved.
  SpilledBlocks spilledBlocks;
  // The share of the zone files' hour rows with the run beside this one (none without one), and this
  // run's side in it.
  std::shared_ptr<ZoneInputShare> inputShare;
  int inputShareSide = 0;
  // The climate table being read and checked beside the zones' loading (variant_sequence.h); the first
  // variant's opening of the files waits for it. Last of the members, so that a run that stops first
  // waits for the reading before the table it reads into goes.
  std::future<void> climateLoading;

  // The table of zone 1..99; only included zones have one (FatalError otherwise, a caller's mistake).
  // Inline: every zone input read asks for it.
  [[nodiscard]] const platform::csv::CsvTable& Zone(int zone) const {
    if (zone < 1 || zone > 99 || !ZoneCsv[static_cast<std::size_t>(zone - 1)]) NoZoneTable(zone);
    return *ZoneCsv[static_cast<std::size_t>(zone - 1)];
  }

 private:
  [[noreturn]] static void NoZoneTable(int zone);
};

// Start rows of the result blocks of the three building variants in a zone file.
inline constexpr int kEvaluatedBlockStart = 8763;
inline constexpr int kReferenceBlockStart = 17526;
inline constexpr int kSecondReferenceBlockStart = 26289;
// Data rows of a zone table up to the last hour of the third variant's block. The result blocks grow row
// by row; a table given room for all of them when it loads never moves its rows as it grows (fresh
// memory costs a page fault per page, so each move of a large table is felt).
inline constexpr int kZoneTableRows = kSecondReferenceBlockStart + 8760 + 1;
// Room a new line of a zone table's result block starts with: its 42 cells of numbers take about 200
// bytes (a few up to about 250), so nearly every line given this room at once is never copied as it fills.
inline constexpr std::size_t kZoneResultLineBytes = 240;
inline constexpr int kZoneResultLineCells = 42;
// The same for the whole-building file's lines (32 cells, about 160 bytes).
inline constexpr std::size_t kBuildingLineBytes = 192;
inline constexpr int kBuildingLineCells = 32;

// A zone's hourly file loaded as the run holds it (column names on, ";", stamp bands of one block, room
// for every result block) with its input block checked (CheckZoneInputTable: FatalError on a bad cell)
// and the numbers the check read handed to `numbers`; nullptr when the file cannot be read, which each
// caller reports in its own words.
// With `head`, the hour rows' bytes are left out of the table once every cell of them is held as a
// number (`head` tells what SaveZoneTable needs for them; bytes 0 where they stay). With a share
// (zone_input_share.h), hour rows another load of the same bytes has read are taken from it.
[[nodiscard]] std::unique_ptr<platform::csv::CsvTable> LoadZoneTable(const std::filesystem::path& path,
                                                                     HourNumbers& numbers,
                                                                     ZoneInputHead* head = nullptr,
                                                                     ZoneInputSeat seat = {});
// Saves a zone table through its working file, the bytes left out of it taken from the file it replaces;
// false when the file cannot be read or written. A file whose left-out bytes changed since the load
// stops the run (FatalError) and stays as it is. A working file `prepared` that holds exactly those
// bytes gets only the table's rows after them; any other (none, other bytes, a write that fails) is
// left and the whole file written.
[[nodiscard]] bool SaveZoneTable(const std::filesystem::path& path, const platform::csv::CsvTable& table,
                                 const ZoneInputHead& head, int zone, const PreparedZoneRows& prepared = {});

// Hour n (1..8760) of the year of day and hour. Inline: every result cell of the passes asks for it.
[[nodiscard]] inline int HourOfYear(int day, int hour) {
  return day >= 1 ? 24 * (day - 1) + hour : 24 * (day + 364) + hour;
}
// Data rows of hour n = 1..8760 by file (hour 8760 replaced as described above).
[[nodiscard]] int ClimateRow(int n);
[[nodiscard]] inline int ZoneInputRow(int n) { return n == 8760 ? 0 : n - 1; }
[[nodiscard]] int ZoneResultRow(int block_start, int n);
[[nodiscard]] int BuildingRow(int n);

// The number in a cell: empty or blank reads 0; a text that is not a number throws FatalError.
[[nodiscard]] float CellNumber(const platform::csv::CsvTable& table, int row, int column);

// The cells of one row as CellNumber reads them, the row looked up once: the delivered-energy pass reads
// some ten cells of each result line the energy-need pass wrote. Valid until the table changes.
class RowCellNumbers {
 public:
  RowCellNumbers(const platform::csv::CsvTable& table, int row)
      : table_(table), row_(row), cells_(table.decimal_row_cells(row)) {}
  // Inline: the cell of a result line, a number of few digits or empty, is read where it lies; any other
  // cell as CellNumber reads it.
  [[nodiscard]] float operator()(int column) const {
    if (cells_.codes != nullptr && column >= 0 && column < cells_.count) {
      const std::uint32_t code = cells_.codes[column];
      if (code == platform::csv::kEmptyDecimalCode) return 0.0f;
      const platform::csv::Decimal d = platform::csv::decimal_of_code(code, cells_.separator);
      if (float value = 0.0f; common::ShortDecimalValue(d.digits, d.decimals, d.negative, value)) return value;
    }
    return CellNumber(table_, row_, column);
  }

 private:
  const platform::csv::CsvTable& table_;
  int row_;
  platform::csv::CsvTable::DecimalRowCells cells_;
};

// --- Climate file ---
struct ClimateHour {
  float Te = 0;             // external temperature [°C], column 3
  float RH = 0;             // relative humidity [%], column 4
  float x = 0;              // humidity ratio [kg/kg]
  float GlobalHoriz = 0;    // [W/m²], column 8
  float DiffuseHoriz = 0;   // [W/m²], column 9
  float Direct = 0;         // direct on the horizontal [W/m²], column 10 (global minus diffuse)
  float WindSpeed = 0;      // [m/s], column 11
};
[[nodiscard]] ClimateHour GetClimateHour(const HourlyFiles& f, int day, int hour);
// Humidity ratio [kg/kg] from temperature [°C], relative humidity [%] and pressure [hPa], in single
// precision; a pressure of 0 or less (empty cell) takes an air density of 1 kg/m³.
[[nodiscard]] float ClimateHumidityRatio(float theta, float phi, float pressure_hpa);
// External horizontal illuminance [lx] of column 15; -100 marks an empty cell (no measured value).
[[nodiscard]] float GetClimateHourIlluminance(const HourlyFiles& f, int day, int hour);
// Dew point [°C] of column 6; when empty, computed from columns 3 and 4.
[[nodiscard]] float GetClimateHourDewPoint(const HourlyFiles& f, int day, int hour);

// --- Input block of a zone file (columns of the hourly zone input block) ---
struct ZoneSetpoints {
  float Heating = 0, Cooling = 0;  // [°C]
};
[[nodiscard]] ZoneSetpoints GetZoneHourSetpoints(const HourlyFiles& f, int zone, int day, int hour);
struct ZoneVentilation {
  float NaturalInflow = 0;     // [m³/h], column 64
  float NetNaturalInflow = 0;  // column 64 - column 66, 0 below 0.0001
  float SupplyFlow = 0;        // column 4
  float ExhaustFlow = 0;       // column 5
  float SupplyTemperature = 0; // column 11 [°C]
};
[[nodiscard]] ZoneVentilation GetZoneHourVentilation(const HourlyFiles& f, int zone, int day, int hour);
struct DeviceShares {
  float Inflow = 0, Outflow = 0;  // [%]
};
// Device index 0..2.
[[nodiscard]] DeviceShares GetZoneHourAirDeviceShares(const HourlyFiles& f, int zone, int day, int hour, int device);
// Device 1..3.
[[nodiscard]] float GetZoneHourInflowShare(const HourlyFiles& f, int zone, int day, int hour, int device);
[[nodiscard]] float GetZoneHourOutflowShare(const HourlyFiles& f, int zone, int day, int hour, int device);
struct ZoneGains {
  float People = 0, Appliances = 0, Additional = 0;  // columns 7, 8 [W/m²] and 12 [W]
  float Illuminance = 0;                             // column 6, required illuminance × FCA [lx]
};
[[nodiscard]] ZoneGains GetZoneHourGains(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] float GetZoneHourIlluminance(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] float GetZoneHourAbsenceFactor(const HourlyFiles& f, int zone, int day, int hour);
struct ZoneHumidity {
  float Minimum = 0, Maximum = 0;  // required relative humidity [%], columns 15 and 14
  float VapourProduction = 0;      // column 10
};
[[nodiscard]] ZoneHumidity GetZoneHourHumidity(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] float GetZoneHourHotWaterVolume(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] float GetZoneHourHotWaterExtra(const HourlyFiles& f, int zone, int day, int hour);
// System n = 1..3, source s = 1..3.
[[nodiscard]] float GetZoneHourHeatingShare(const HourlyFiles& f, int zone, int day, int hour, int system);
[[nodiscard]] float GetZoneHourHeatingSourceShare(const HourlyFiles& f, int zone, int day, int hour, int system,
                                                  int source);
[[nodiscard]] float GetZoneHourHotWaterShare(const HourlyFiles& f, int zone, int day, int hour, int system);
[[nodiscard]] float GetZoneHourHotWaterSourceShare(const HourlyFiles& f, int zone, int day, int hour, int system,
                                                   int source);
[[nodiscard]] float GetZoneHourCoolingShare(const HourlyFiles& f, int zone, int day, int hour, int system);
[[nodiscard]] float GetZoneHourCoolingSourceShare(const HourlyFiles& f, int zone, int day, int hour, int system,
                                                  int source);
[[nodiscard]] float GetZoneHourHumidifierShare(const HourlyFiles& f, int zone, int day, int hour, int device);
[[nodiscard]] float GetZoneHourDehumidifierShare(const HourlyFiles& f, int zone, int day, int hour, int device);
[[nodiscard]] float GetZoneHourPVDirect(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] float GetZoneHourSCDirect(const HourlyFiles& f, int zone, int day, int hour);

// The twelve share cells of three systems in column order: total of system 1, its sources 1..3, total
// of system 2, ... Read, then checked: the totals must add up to 100 % (±0.1) and, for each system with
// a total above 0.01, the first source share and the positive second and third must add up to 100 %
// (±0.01); otherwise FatalError with the zone, day and hour.
using SystemShares = std::array<float, 12>;
[[nodiscard]] SystemShares GetZoneHourHeatingShares(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] SystemShares GetZoneHourCoolingShares(const HourlyFiles& f, int zone, int day, int hour);

// The same twelve cells unchecked, for the first `systems` (0..3) systems only (the rest 0): of
// heating (columns 16..27), hot water (40..51) and cooling (52..63). Each is the number its single
// getter above reads; the row is looked up once for all of them.
[[nodiscard]] SystemShares GetZoneHourHeatingShareCells(const HourlyFiles& f, int zone, int day, int hour,
                                                        int systems);
[[nodiscard]] SystemShares GetZoneHourHotWaterShareCells(const HourlyFiles& f, int zone, int day, int hour);
[[nodiscard]] SystemShares GetZoneHourCoolingShareCells(const HourlyFiles& f, int zone, int day, int hour,
                                                        int systems);
// The shares of humidifiers and dehumidifiers 1..3 [%], as their single getters read them.
struct DeviceShareCells {
  std::array<float, 3> humidifier{}, dehumidifier{};
};
[[nodiscard]] DeviceShareCells GetZoneHourHumidityDeviceShares(const HourlyFiles& f, int zone, int day, int hour);

// --- Result blocks of a zone file (block start: 8763, 17526 or 26289) ---
[[nodiscard]] float GetZoneResult(const HourlyFiles& f, int zone, int day, int hour, int block_start, int column);
[[nodiscard]] float GetZoneResultOperativeTemp(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultAirTemp(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultHumidity(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultExternalAirFlow(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultHeatingNeed(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultCoolingNeed(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultEnergyRemoved(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultHumidificationNeed(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultDehumidificationNeed(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultLighting(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultCHPUse(const HourlyFiles& f, int zone, int day, int hour, int block);
[[nodiscard]] float GetZoneResultTotal(const HourlyFiles& f, int zone, int day, int hour, int block);

// The year's photovoltaic electricity left unused or exportable in the evaluated building [kWh]: from
// the whole-building file when it exists (more than one zone or an unheated space), else from the
// evaluated block of every included zone. Both sums count hour 1 twice and hour 8760 not at all.
[[nodiscard]] float AnnualUnusedPvElectricity(const HourlyFiles& f, bool building_file_exists, int zone_count,
                                              const ZoneArray& zones);

// Internal moisture excess [kg/m³] of humidity class 0..4 at the external temperature [°C]; 0 for any
// other class.
[[nodiscard]] float HumidityClassExcess(int humidity_class, float theta);

// Available physical memory [bytes]: the memory a new process can have, reclaimable page cache
// included (the MemAvailable line of /proc/meminfo; the free pages where the kernel gives no such
// line); throws std::system_error when the system cannot tell.
[[nodiscard]] uint64_t AvailablePhysicalMemory();
// The MemAvailable value of a /proc/meminfo text in bytes; nothing when the text has no such line.
[[nodiscard]] std::optional<uint64_t> MemAvailableBytes(std::string_view meminfo);

}  // namespace calc
