// zone_result_block.h: the result block of a building variant in a zone's hourly file, as far as the
// energy-need pass fills it (the temperatures, humidity, air flow and needs of every hour of the year,
// with the captions of its columns), and the needs block of the whole-building hourly file with the
// captions of all that file's columns. The other columns of the zone block (16 to 41) and of the
// building block (5 to 31) belong to the delivered-energy loop, which reads the needs back from columns
// 3, 4 and 11 to 15.
//
// Rows: the block of variant v starts in data row 8763 v of a zone file (its caption row) and hour n of
// the year lies in row 8763 v + n; in the building file, read without column names, the block starts
// in row 8763 (v - 1). Captions are written with the hour of day 1, hour 1; warm-up days are never
// written. Numbers are fixed-point texts rounded to 7 significant digits, in the given separator.
#pragma once

#include <optional>

#include "platform/csv/csv_table.h"

namespace calc {

// Columns of the zone result block written by the energy-need pass.
enum ZoneResultColumn : int {
  kResultHour = 0,
  kResultExternalTemperature = 1,
  kResultFreeFloatingOperative = 2,
  kResultOperative = 3,
  kResultAir = 4,
  kResultRelativeHumidity = 5,
  kResultCapacityOperative = 6,
  kResultCapacityAir = 7,
  kResultCapacityHumidity = 8,
  kResultExternalAirFlow = 10,
  kResultHeatingNeed = 11,
  kResultCoolingNeed = 12,
  kResultCoolingRemoved = 13,
  kResultHumidificationNeed = 14,
  kResultDehumidificationNeed = 15,
  kResultLighting = 26,
};

// The caption of a column the energy-need pass writes; nullptr for any other column.
[[nodiscard]] const char* ZoneResultCaption(int column);

// One hour of a zone as the energy-need pass leaves it. Temperatures [degC], humidity [%], air flow
// [m3/h], energies [Wh].
struct ZoneHourResult {
  float externalTemperature = 0;
  float operative = 0;
  float air = 0;
  float relativeHumidity = 0;
  float externalAirFlow = 0;
  float heatingNeed = 0;
  float coolingNeed = 0;
  float humidificationNeed = 0;
  float dehumidificationNeed = 0;
  float lighting = 0;
};

// What other passes of the variant have written into the block already: the free-floating pass
// fills column 2, the pass with the sources' outputs columns 6, 7, 8 and 13. Their cells are left
// alone; otherwise this block writes empty cells there (and the cooling need into 13).
struct ZoneResultOwners {
  bool freeFloatingPassRan = false;
  bool capacityPassRan = false;
};

// Takes the room of the variant's block in a zone's table (kept when taken again): fresh memory that
// its first writer clears, so a pass takes the rooms of all its zones side by side first.
void ReserveZoneResultBlock(platform::csv::CsvTable& table, int variant, char decimal_separator);

class ZoneResultBlock {
 public:
  // `variant` 1, 2 or 3 selects the block.
  ZoneResultBlock(platform::csv::CsvTable& table, int variant, ZoneResultOwners owners, char decimal_separator);

  // Writes hour `hour_of_year` (1..8760) of the block; with hour 1 also the captions of the block.
  void WriteHour(int hour_of_year, const ZoneHourResult& result);

 private:
  void WriteCaptions();

  platform::csv::CsvTable& table_;
  int block_start_;
  ZoneResultOwners owners_;
  char separator_;
};

// The needs of all included zones in one hour [Wh].
struct BuildingHourNeeds {
  float heating = 0;
  float cooling = 0;
  float humidification = 0;
  float dehumidification = 0;
};

// Columns 0 to 4 of the variant's block of the whole-building file for hour `hour_of_year`, with the
// captions at hour 1.
void WriteBuildingHourNeeds(platform::csv::CsvTable& table, int variant, int hour_of_year,
                            const BuildingHourNeeds& needs, char decimal_separator);

// Start row of the variant's block in the whole-building file: 0, 8763, 17526 for variants 1, 2, 3.
[[nodiscard]] int BuildingBlockStart(int variant);

// The captions of columns `first_column` to `last_column` (within 0 to 31) into the caption row of the
// variant's block of the whole-building file; each pass writes those of its own columns with hour 1.
void WriteBuildingCaptions(platform::csv::CsvTable& table, int variant, int first_column, int last_column);

}  // namespace calc
