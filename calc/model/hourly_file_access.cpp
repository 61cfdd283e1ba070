/*
 * Reads the numbers of the hourly climate, zone and building tables for a given day and hour, and
 * stops the run with a FatalError where a cell is no number or shares do not add up. Day and hour
 * become an hour of the year, which the row functions turn into a table row. From there climate
 * cells go through the memo of parsed numbers, zone inputs through a ZoneHourInputRow, and results
 * straight through CellNumber. A few helpers beside them compute humidity limits, a yearly sum
 * over result cells and the memory available to the process.
 */
#include "calc/model/hourly_file_access.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "calc/run/fatal_error.h"
#include "calc/numerics/moist_air.h"
#include "calc/model/zone_data.h"
#include "calc/model/zone_hour_input_row.h"
#include "common/file_number.h"
#include "common/file_paths.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

// The last hour of a year of 365 days; the row functions below treat this one hour apart from the
// others. It equals HourNumbers::kRows, whose hour rows run from 0 to 8759.
constexpr int kHoursOfYear = 8760;

// Row and column are named as the table counts them, so row 0 is the first hour row and not the
// line of column names.
std::string BadCellMessage(int row, int column, const std::string& text) {
  return "Hodinový soubor obsahuje v řádku " + std::to_string(row) + " a sloupci " + std::to_string(column) +
         " údaj, který není číslem: \"" + text + "\".\r\nVýpočet nelze provést.";
}

// ClimateRow keeps the row within 0 to 8759, the rows the memo can hold. Although f is const, a
// first read may parse a column and change what the memo holds.
float Climate(const HourlyFiles& f, int day, int hour, int column) {
  return f.climateNumbers.At(f.ClimateCsv, ClimateRow(HourOfYear(day, hour)), column);
}

// Goes to the table and not to the memo, because a blank cell and a written 0 are the same number
// there; callers need the text to tell them apart. The result is a copy without the blanks around
// it.
std::string ClimateText(const HourlyFiles& f, int day, int hour, int column) {
  return std::string(
      platform::text::trim_blanks(f.ClimateCsv.cell(ClimateRow(HourOfYear(day, hour)), column)));
}

// Endings for the message of ShareError. Each begins with "h" because the hour's number is put
// right before it: hour 14 gives "v 14 h součet ...". The entries of sources stand in the order of
// the systems, so entry 0 belongs to system 1.
struct ShareTexts {
  const char* totals;
  std::array<const char*, 3> sources;
};

constexpr ShareTexts kHeatingShareTexts = {
    "h součet podílů otopných soustav na dodávce energie roven 100 %.",
    {"h součet podílů zdrojů tepla na dodávce energie v 1. otopné soustavě roven 100 %.",
     "h součet podílů zdrojů tepla na dodávce energie ve 2. otopné soustavě roven 100 %.",
     "h součet podílů zdrojů tepla na dodávce energie ve 3. otopné soustavě roven 100 %."}};
constexpr ShareTexts kCoolingShareTexts = {
    "h součet podílů chladících systémů na dodávce energie na chlazení roven 100 %.",
    {"h součet podílů zdrojů chladu na dodávce energie v 1. chladícím systému roven 100 %.",
     "h součet podílů zdrojů chladu na dodávce energie ve 2. chladícím systému roven 100 %.",
     "h součet podílů zdrojů chladu na dodávce energie ve 3. chladícím systému roven 100 %."}};

[[noreturn]] void ShareError(int zone, int day, int hour, const char* text) {
  throw FatalError("V zóně č. " + std::to_string(zone) + " není dne č. " + std::to_string(day) + " v " +
                   std::to_string(hour) + " " + text + "\r\n" +
                   "Takové zadání je nepřípustné, výpočet nelze provést.");
}

// The cells lie in groups of four, one group per system: the system's own share first, then those
// of its three sources. Systems must add up to 100 within 0.1, sources within 0.01, so systems at
// 60 and 39.95 pass while sources at 70 and 29.95 stop the run.
void CheckShares(const SystemShares& s, int zone, int day, int hour, const ShareTexts& texts) {
  // Written so that a share that is no number fails the check as well.
  if (!(std::fabs(100.0f - s[0] - s[4] - s[8]) <= 0.1f)) ShareError(zone, day, hour, texts.totals);
  for (int k = 0; k < 3; ++k) {
    const int base = 4 * k;
    // A system with practically no share supplies nothing, so its source shares may be left blank
    // or unbalanced.
    if (!(s[base] > 0.01f)) continue;
    float rest = 100.0f - s[base + 1];  // the first source always counts
    // The second and third source count only when above zero: 100, -5 and 0 leave a rest of 0 and
    // pass.
    if (s[base + 2] > 0) rest -= s[base + 2];
    if (s[base + 3] > 0) rest -= s[base + 3];
    if (!(std::fabs(rest) <= 0.01f)) ShareError(zone, day, hour, texts.sources[static_cast<std::size_t>(k)]);
  }
}

}  // namespace

void HourlyFiles::NoZoneTable(int zone) {
  throw FatalError("Hodinový soubor zóny č. " + std::to_string(zone) + " není otevřen.");
}

// Hour 8760 is kept in row 0 and each other hour in the row of its own number, so the climate rows
// stay within 0 to 8759.
int ClimateRow(int n) { return n == kHoursOfYear ? 0 : n; }
// Result rows differ from climate rows in the last hour: 8760 goes to block_start + 1, the row
// that hour 1 also has. BuildingRow follows the same rule without a block.
int ZoneResultRow(int block_start, int n) { return block_start + (n == kHoursOfYear ? 1 : n); }
int BuildingRow(int n) { return n == kHoursOfYear ? 1 : n; }

namespace {

// The number of a cell's text (a quoted cell already decoded).
float NumberOfCellText(std::string_view text, int row, int column) {
  // The attempts run from cheapest to most general, and each passes on a text it cannot read. Row
  // and column serve the error message only.
  if (text.empty()) return 0.0f;  // the many empty cells, without trying them as numbers first
  if (float quick = 0.0f; common::ReadShortFileNumber(text, quick)) return quick;  // most cells, in either separator
  if (const auto plain = common::PlainFileNumber(text)) return *plain;
  const auto trimmed = platform::text::trim_blanks(text);
  // A cell holding nothing but blanks counts as empty and reads 0; it is not an error.
  if (trimmed.empty()) return 0.0f;
  const auto value = common::FileNumber(trimmed);
  // The message quotes the text as it stood, blanks included, so that the user can find it in the
  // file.
  if (!value) throw FatalError(BadCellMessage(row, column, std::string(text)));
  return *value;
}

}  // namespace

// This reading is the reference for HourNumbers, whose held numbers must match it bit for bit. A
// change in how a text is read here therefore has to hold for the input check's reading too, or a
// cell's value would depend on which path read it.
float CellNumber(const platform::csv::CsvTable& table, int row, int column) {
  // A result cell the run wrote is held as a decimal: its value is the one its text reads as (the short
  // decimal rule of common/file_number.h), taken without making the text.
  platform::csv::Decimal decimal;
  std::string_view raw;
  switch (table.read_cell(row, column, decimal, raw)) {
    case platform::csv::DecimalRead::empty: return 0.0f;
    case platform::csv::DecimalRead::number: {
      if (float value = 0.0f; common::ShortDecimalValue(decimal.digits, decimal.decimals, decimal.negative, value))
        return value;
      char text[platform::csv::kDecimalTextRoom];  // too many digits for the quick rule: read its text
      return NumberOfCellText(std::string_view(text, platform::csv::decimal_text(decimal, text)), row, column);
    }
    case platform::csv::DecimalRead::no: break;
  }
  // A plain cell is read where it stands; only a quoted one is decoded into a copy.
  if (raw.empty() || raw.front() != '"') return NumberOfCellText(raw, row, column);
  // The decoded text goes through the same steps as a plain one, so "3.25" in quotes reads 3.25.
  return NumberOfCellText(table.cell(row, column), row, column);
}

// Takes the saturation pressure in Pa, with one formula from 0 °C up and another below, then
// divides the vapour density by the dry air density, both from the ideal gas law. At 20 °C, 50 %
// and 1013.25 hPa the pressure is about 2338 Pa and the densities 0.00863 and 1.204 kg/m³, giving
// about 0.0072 kg/kg.
float ClimateHumidityRatio(float theta, float phi, float pressure_hpa) {
  const float p_sat = theta >= 0 ? 288.68f * std::pow(1.098f + theta / 100.0f, 8.02f)
                                 : 4.689f * std::pow(1.486f + theta / 100.0f, 12.3f);
  const float rho_v = p_sat / (462.0f * (theta + 273.15f)) * phi / 100.0f;
  float rho_a = 100.0f * pressure_hpa / (287.0f * (theta + 273.15f));
  // A blank pressure cell reads 0 and would make the division below one by zero; with a density of
  // 1 the result is then the vapour density itself.
  if (rho_a <= 0) rho_a = 1.0f;
  return rho_v / rho_a;
}

ClimateHour GetClimateHour(const HourlyFiles& f, int day, int hour) {
  ClimateHour c;
  c.Te = Climate(f, day, hour, 3);
  c.RH = Climate(f, day, hour, 4);
  c.x = ClimateHumidityRatio(c.Te, c.RH, Climate(f, day, hour, 13));
  c.GlobalHoriz = Climate(f, day, hour, 8);
  c.DiffuseHoriz = Climate(f, day, hour, 9);
  c.Direct = Climate(f, day, hour, 10);
  c.WindSpeed = Climate(f, day, hour, 11);
  return c;
}

float GetClimateHourIlluminance(const HourlyFiles& f, int day, int hour) {
  // -100 marks a cell left blank, so that a measured 0 in the dark stays a value of its own.
  // Callers have to test for it before using the number.
  if (ClimateText(f, day, hour, 15).empty()) return -100.0f;
  return Climate(f, day, hour, 15);
}

float GetClimateHourDewPoint(const HourlyFiles& f, int day, int hour) {
  // The dew point given in the file has precedence; only a blank cell is replaced by one computed
  // from the same hour's temperature and relative humidity.
  if (!ClimateText(f, day, hour, 6).empty()) return Climate(f, day, hour, 6);
  return static_cast<float>(DewPointTemperature(Climate(f, day, hour, 3), Climate(f, day, hour, 4)));
}

// The single getters each read through a row of their own; a pass reading several groups of a
// zone-hour keeps one ZoneHourInputRow for them all.
ZoneSetpoints GetZoneHourSetpoints(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).Setpoints();
}
ZoneVentilation GetZoneHourVentilation(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).Ventilation();
}
DeviceShares GetZoneHourAirDeviceShares(const HourlyFiles& f, int zone, int day, int hour, int device) {
  return ZoneHourInputRow(f, zone, day, hour).AirDeviceShares(device);
}
float GetZoneHourInflowShare(const HourlyFiles& f, int zone, int day, int hour, int device) {
  // Devices 1 to 3 give columns 28 to 30; the outflow shares follow in 31 to 33, the humidifier
  // shares in 34 to 36 and the dehumidifier shares in 37 to 39.
  return ZoneHourInputRow(f, zone, day, hour)(27 + device);
}
float GetZoneHourOutflowShare(const HourlyFiles& f, int zone, int day, int hour, int device) {
  return ZoneHourInputRow(f, zone, day, hour)(30 + device);
}
ZoneGains GetZoneHourGains(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).Gains();
}
float GetZoneHourIlluminance(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).Illuminance();
}
float GetZoneHourAbsenceFactor(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).AbsenceFactor();
}
ZoneHumidity GetZoneHourHumidity(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).Humidity();
}
float GetZoneHourHotWaterVolume(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).HotWaterVolume();
}
float GetZoneHourHotWaterExtra(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).HotWaterExtra();
}
float GetZoneHourHeatingShare(const HourlyFiles& f, int zone, int day, int hour, int system) {
  // Each system takes four columns, its own share and then its sources: system 1 has column 16
  // with sources 1 to 3 in 17 to 19, and system 3 ends at column 27.
  return ZoneHourInputRow(f, zone, day, hour)(12 + 4 * system);
}
float GetZoneHourHeatingSourceShare(const HourlyFiles& f, int zone, int day, int hour, int system, int source) {
  return ZoneHourInputRow(f, zone, day, hour)(12 + 4 * system + source);
}
float GetZoneHourHotWaterShare(const HourlyFiles& f, int zone, int day, int hour, int system) {
  // The same groups of four as for heating, from column 40 for system 1 to column 51 for the last
  // source of system 3. The cooling groups start right after, at column 52.
  return ZoneHourInputRow(f, zone, day, hour)(36 + 4 * system);
}
float GetZoneHourHotWaterSourceShare(const HourlyFiles& f, int zone, int day, int hour, int system, int source) {
  return ZoneHourInputRow(f, zone, day, hour)(36 + 4 * system + source);
}
float GetZoneHourCoolingShare(const HourlyFiles& f, int zone, int day, int hour, int system) {
  return ZoneHourInputRow(f, zone, day, hour)(48 + 4 * system);
}
float GetZoneHourCoolingSourceShare(const HourlyFiles& f, int zone, int day, int hour, int system, int source) {
  return ZoneHourInputRow(f, zone, day, hour)(48 + 4 * system + source);
}
float GetZoneHourHumidifierShare(const HourlyFiles& f, int zone, int day, int hour, int device) {
  return ZoneHourInputRow(f, zone, day, hour)(33 + device);
}
float GetZoneHourDehumidifierShare(const HourlyFiles& f, int zone, int day, int hour, int device) {
  return ZoneHourInputRow(f, zone, day, hour)(36 + device);
}
float GetZoneHourPVDirect(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).PvDirect();
}
float GetZoneHourSCDirect(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).CollectorDirect();
}

// The cells as they stand, with no check of their sums; GetZoneHourHeatingShares is the reading
// that stops on shares not adding up.
SystemShares GetZoneHourHeatingShareCells(const HourlyFiles& f, int zone, int day, int hour, int systems) {
  return ZoneHourInputRow(f, zone, day, hour).HeatingShareCells(systems);
}
SystemShares GetZoneHourHotWaterShareCells(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).HotWaterShareCells();
}
SystemShares GetZoneHourCoolingShareCells(const HourlyFiles& f, int zone, int day, int hour, int systems) {
  return ZoneHourInputRow(f, zone, day, hour).CoolingShareCells(systems);
}
DeviceShareCells GetZoneHourHumidityDeviceShares(const HourlyFiles& f, int zone, int day, int hour) {
  return ZoneHourInputRow(f, zone, day, hour).HumidityDeviceShares();
}

SystemShares GetZoneHourHeatingShares(const HourlyFiles& f, int zone, int day, int hour) {
  // All three systems are asked for, since CheckShares adds up the shares of all three.
  const auto s = GetZoneHourHeatingShareCells(f, zone, day, hour, 3);
  CheckShares(s, zone, day, hour, kHeatingShareTexts);
  return s;
}

SystemShares GetZoneHourCoolingShares(const HourlyFiles& f, int zone, int day, int hour) {
  const auto s = GetZoneHourCoolingShareCells(f, zone, day, hour, 3);
  CheckShares(s, zone, day, hour, kCoolingShareTexts);
  return s;
}

// Does not use the memo, which holds the input hour rows only. Here block_start is the table row
// at which a block of results begins, not the block's number; the getters below pass their block
// argument on as just that.
float GetZoneResult(const HourlyFiles& f, int zone, int day, int hour, int block_start, int column) {
  return CellNumber(f.Zone(zone), ZoneResultRow(block_start, HourOfYear(day, hour)), column);
}

float GetZoneResultOperativeTemp(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 3);
}
float GetZoneResultAirTemp(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 4);
}
float GetZoneResultHumidity(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 5);
}
float GetZoneResultExternalAirFlow(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 10);
}
float GetZoneResultHeatingNeed(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 11);
}
float GetZoneResultCoolingNeed(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 12);
}
float GetZoneResultEnergyRemoved(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 13);
}
float GetZoneResultHumidificationNeed(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 14);
}
float GetZoneResultDehumidificationNeed(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 15);
}
float GetZoneResultLighting(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 26);
}
float GetZoneResultCHPUse(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 36);
}
float GetZoneResultTotal(const HourlyFiles& f, int zone, int day, int hour, int block) {
  return GetZoneResult(f, zone, day, hour, block, 39);
}

// The building file, when there is one, is the sole source, and the zones are then not read at
// all. Without it the evaluated block of each zone marked Zahrnout is added up.
float AnnualUnusedPvElectricity(const HourlyFiles& f, bool building_file_exists, int zone_count,
                                const ZoneArray& zones) {
  float sum = 0.0f;
  for (int day = 1; day <= 365; ++day) {
    for (int hour = 1; hour <= 24; ++hour) {
      const int n = HourOfYear(day, hour);
      if (building_file_exists) {
        sum += CellNumber(f.BuildingCsv, BuildingRow(n), 12);
        continue;
      }
      for (int zone = 1; zone <= zone_count; ++zone)
        if (zones.At(zone).Zahrnout) sum += GetZoneResult(f, zone, day, hour, kEvaluatedBlockStart, 23);
    }
  }
  return sum / 1000.0f;
}

// Falls in a straight line from the value at 0 °C to that at 20 °C and stays constant outside that
// range. Class 2 at 10 °C gives 0.0064 - 0.0057 * 10 / 20 = 0.00355. A class outside 0 to 4 gives
// 0, which also keeps the index within the table.
float HumidityClassExcess(int humidity_class, float theta) {
  struct Limits {
    float at0, at20;
  };
  constexpr Limits kClasses[] = {{0.0021f, 0.0007f}, {0.0043f, 0.0007f}, {0.0064f, 0.0007f},
                                 {0.0086f, 0.0007f}, {0.0108f, 0.0015f}};
  if (humidity_class < 0 || humidity_class > 4) return 0.0f;
  const auto& c = kClasses[humidity_class];
  if (theta <= 0) return c.at0;
  if (theta >= 20) return c.at20;
  return c.at0 - (c.at0 - c.at20) * theta / 20.0f;
}

// Works on the text alone, so it can be tried without the system's file. "MemAvailable:  16384 kB"
// gives 16384 * 1024 = 16777216 bytes. A missing line, or one whose number is absent or too large
// for 64 bits, gives no value.
std::optional<uint64_t> MemAvailableBytes(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  std::size_t at = 0;
  while (at < meminfo.size()) {
    // The last line may lack its line break; find then returns npos, and the minimum cuts it to
    // the end of the text.
    const std::size_t end = std::min(meminfo.find('\n', at), meminfo.size());
    std::string_view line = meminfo.substr(at, end - at);
    at = end + 1;
    if (!line.starts_with(kKey)) continue;
    // std::from_chars skips no leading blanks, so the padding before the number has to go first.
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    uint64_t kib = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kib);
    if (error != std::errc() || rest == line.data()) return std::nullopt;
    return kib * 1024;
  }
  return std::nullopt;
}

uint64_t AvailablePhysicalMemory() {
  // The free pages alone leave out the page cache the system hands back on demand, which on a machine
  // that has been reading files for a while is most of its memory: the kernel's own estimate of what a
  // new process can have counts it, as the available memory of the start-up check is meant to.
  if (std::ifstream meminfo("/proc/meminfo"); meminfo) {
    // Read through to its end, because files under /proc report a size of 0 and cannot be sized
    // beforehand.
    const std::string text((std::istreambuf_iterator<char>(meminfo)), std::istreambuf_iterator<char>());
    if (const auto bytes = MemAvailableBytes(text)) return *bytes;
  }
  // Reached when /proc/meminfo cannot be opened or yields no usable MemAvailable line. This count
  // covers free pages only and so tends to be lower.
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages < 0 || page_size < 0) throw std::system_error(errno, std::generic_category(), "sysconf");
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}

}  // namespace calc
