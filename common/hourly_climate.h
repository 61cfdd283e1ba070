// hourly_climate.h: the hourly climate data file (GenClimData_Czechia.csv in the program folder, or a
// task's own copy <task stem>_RKR.csv) and its two readers.
//
// The file: ";"-separated text, one header line, then 8,760 data rows (or 8,784 in a leap year).
// Data row r holds the instant r hours after 0:00 on 1 January, so data row 0 doubles as the end of
// the year. The row alone fixes the hour; the day, month and hour columns are never consulted.
//   hour h (1..8,759) of the calculation year  <- data row h
//   hour 8,760                                  <- data row 0
//   more than 8,760 rows (leap year): hours 1..1,416 <- rows 1..1,416; the rows 1,417..1,440
//   (29 February) are left out; hours 1,417..8,759 <- rows 1,441..8,783.
// Cells are decimal texts with "." or ","; empty or missing cells read as 0.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "platform/csv/csv_table.h"

namespace common {

// Columns of the climate file (0-based), as named in its header line.
enum ClimateColumn : int {
  kClimateDay = 0,               // den
  kClimateMonth = 1,             // mesic
  kClimateHour = 2,              // hodina (0..23, the instant of the row)
  kClimateTemperature = 3,       // teplota: outdoor air temperature [°C]
  kClimateRelativeHumidity = 4,  // rel_vlhkost [%]
  kClimateVapourPressure = 5,    // tlak_v_p: partial pressure of water vapour
  kClimateDewPoint = 6,          // rosny_bod [°C]; may be empty
  kClimateAbsoluteHumidity = 7,  // abs_vlhkost
  kClimateGlobal = 8,            // globalni_zareni: global horizontal irradiance [W/m2]
  kClimateDiffuse = 9,           // difuzni_zareni: diffuse horizontal irradiance [W/m2]
  kClimateDirect = 10,           // prime_zareni: direct irradiance [W/m2]
  kClimateWindSpeed = 11,        // rychlost_vetru [m/s]
  kClimateWindDirection = 12,    // smer_vetru [deg]
  kClimateAirPressure = 13,      // tlak_vzduchu [hPa]
  kClimateIlluminance = 15,      // optional: external horizontal illuminance [lx]
};

// The header line the hourly climate catalogue expects.
inline constexpr std::string_view kClimateHeaderLine =
    "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;"
    "difuzni_zareni;prime_zareni;rychlost_vetru;smer_vetru;tlak_vzduchu;";

inline constexpr std::string_view kDefaultClimateFileName = "GenClimData_Czechia.csv";
// The set of the shipped hourly climate catalogue a task's locality choice offers first: a Czech
// station, so a new task starts from Czech weather.
inline constexpr std::string_view kOfferedClimateSetName = "Ostrava-Mošnov (TMYx)";
// The text (main.tsv) that names the locality of those uniform national data in a task.
inline constexpr int kUniformClimateLocalityText = 17607;
// The task's own copy of the locality set it was given from the hourly climate catalogue.
[[nodiscard]] std::filesystem::path TaskClimateCopy(std::string_view task_stem);

// The climate file a task is computed with, from its stored choice (`KlimaData`) alone: 0 the uniform
// data in the program folder, any other code the task's own copy, stem + "_RKR.csv". Every reader
// opens this file; none falls back on the other when it is missing.
[[nodiscard]] std::filesystem::path TaskClimateFile(std::string_view task_stem, int climate_choice,
                                                    const std::filesystem::path& program_folder);

// The data row that gives hour h (1..8,760) of a file with `data_rows` rows (rules above).
int ClimateDataRowOfHour(int hour, int data_rows);

// The data row that ReadClimateRow reads for day d and hour k (1..24): 24(d - 1) + k, days 0 and
// below counting back from 31 December (24(d + 364) + k); row 8,760 becomes 0. Leap-year files are
// addressed as if they had 8,760 rows.
int ClimateDataRowOfDayHour(int day, int hour);

// One column of a loaded climate table (column names on) for hours 1..8,760: values[h - 1] = hour h.
void ClimateColumnFromTable(const platform::csv::CsvTable& table, int column, std::span<float, 8760> values);

// ReadHourlyClimateColumn: loads the file (column names on, ";") and reads one column for hours
// 1..8,760 into values[0..8,759]. Returns the count: 8,760, or 0 when the file does not load (the
// values are then untouched). A file with fewer rows is no failure: its missing rows read as 0.
[[nodiscard]] int ReadHourlyClimateColumn(const std::filesystem::path& path, int column,
                                          std::span<float, 8760> values);

// The seven values of ReadClimateRow, in the order the readers take them.
struct ClimateRowValues {
  float temperature = 0;         // column 3 [°C]
  float relative_humidity = 0;   // column 4 [%]
  float absolute_humidity = 0;   // column 7
  float global = 0;              // column 8 [W/m2]
  float diffuse = 0;             // column 9 [W/m2]
  float direct = 0;              // column 10 [W/m2]
  float wind_speed = 0;          // column 11 [m/s]
};

// ReadClimateRow: one row of a climate table that the caller has loaded (column names on, ";");
// it never loads a file, and an empty (never loaded) table gives all zeros.
ClimateRowValues ReadClimateRow(const platform::csv::CsvTable& climate, int day, int hour);

}  // namespace common
