// zone_result_block.cpp: cells and captions of the energy-need pass in the hourly files.
#include "calc/hourly/zone_result_block.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/model/fixed_cell.h"
#include "calc/model/hourly_file_access.h"
#include "calc/hourly/need_nearby.h"

namespace calc {

namespace {

// With the caption line a block fills 8761 rows, which leaves two unused before the next block,
// 8763 rows on.
constexpr int kBlockHours = 8760;  // the hour lines below a block's caption line

// The column is kept beside its text because the columns written have gaps, from 8 to 10 and from
// 15 to 26, so a position in the list is not a column number.
struct Caption {
  int column;
  const char* text;
};

// A column added to WriteHour needs its line here too, or it stays without a caption. The order of
// the lines does not matter, since each carries its column.
constexpr Caption kCaptions[] = {
    {kResultHour, "Hour"},
    {kResultExternalTemperature, "External air temperature [C]"},
    {kResultFreeFloatingOperative, "Internal operative temperature in free-floating conditions [C]"},
    {kResultOperative, "Internal operative temperature [C]"},
    {kResultAir, "Internal air temperature [C]"},
    {kResultRelativeHumidity, "Internal air relative humidity [%]"},
    {kResultCapacityOperative, "Internal operative temperature adjusted to energy output of sources [C]"},
    {kResultCapacityAir, "Internal air temperature adjusted to energy output of sources [C]"},
    {kResultCapacityHumidity, "Internal air relative humidity adjusted to energy output of sources [%]"},
    {kResultExternalAirFlow, "Total flow of external air to zone [m3/h]"},
    {kResultHeatingNeed, "Energy need for heating [Wh]"},
    {kResultCoolingNeed, "Energy need for cooling [Wh]"},
    {kResultCoolingRemoved, "Energy removed from zone by cooling [Wh]"},
    {kResultHumidificationNeed, "Energy need for air humidification [Wh]"},
    {kResultDehumidificationNeed, "Energy need for air dehumidification [Wh]"},
    {kResultLighting, "Energy use for lighting (+ appliances) [Wh]"},
};

// Captions of the whole-building file's columns 0 to 31: the needs (0 to 4, this pass), the production of
// collectors and panels (5 to 14, the evaluated building's block only) and the uses with the totals
// (15 to 31), the last two groups written by the delivered-energy loop.
constexpr const char* kBuildingCaptions[kBuildingLineCells] = {
    "Hour",
    "Energy need for heating [Wh]",
    "Energy need for cooling [Wh]",
    "Energy need for air humidification [Wh]",
    "Energy need for air dehumidification [Wh]",
    "Energy produced by solar collectors [Wh]",
    "Energy from solar collectors stored in tanks [Wh]",
    "Energy from solar collectors unused in building [Wh]",
    "Energy from solar collectors used in building [Wh]",
    "Energy produced by PV panels [Wh]",
    "Energy potentially replaceable by electricity from PV panels [Wh]",
    "Energy from PV panels stored in batteries and tanks [Wh]",
    "Energy from PV panels unused in building and/or potentially exportable to network [Wh]",
    "Energy delivered to building to compensate inadequate energy from PV panels (e.g. electricity from "
    "network) [Wh]",
    "Energy from PV panels used in building [Wh]",
    "Energy use for lighting (+ appliances) [Wh]",
    "Energy use for hot water preparation [Wh]",
    "Energy use for heating [Wh]",
    "Energy use for cooling [Wh]",
    "Energy use for humidification [Wh]",
    "Energy use for dehumidification [Wh]",
    "Energy use for forced ventilation [Wh]",
    "Energy use for warm air transport [Wh]",
    "Energy use for cold air transport [Wh]",
    "Energy use for auxiliary devices [Wh]",
    "Energy use for production of unused or exported electricity by CHP devices and for compensation of "
    "technical losses AND/OR energy use for electricity production by generators [Wh]",
    "Electricity production by CHP devices [Wh]",
    "Electricity exported from building to network (with respects to limit from decree 264/2020 Sb.) [Wh]",
    "Energy use in unconditioned spaces [Wh]",
    "Total energy use [Wh]",
    "Primary energy [Wh]",
    "CO2 emissions [g]",
};

}  // namespace

// Searches the list from its start; the text returned is a literal, so it stays valid and is not
// to be freed. Column 9, for example, is not in the list and gives nullptr.
const char* ZoneResultCaption(int column) {
  for (const Caption& c : kCaptions)
    if (c.column == column) return c.text;
  return nullptr;
}

// Keeps a reference to the table, which must outlive this object. The room is taken here, before
// any hour is written, and taking it again after an earlier ReserveZoneResultBlock call keeps what
// is there.
ZoneResultBlock::ZoneResultBlock(platform::csv::CsvTable& table, int variant, ZoneResultOwners owners,
                                 char decimal_separator)
    : table_(table),
      block_start_(ResultBlockStartOfVariant(static_cast<uint8_t>(variant))),
      owners_(owners),
      separator_(decimal_separator) {
  ReserveZoneResultBlock(table_, variant, separator_);
}

void ReserveZoneResultBlock(platform::csv::CsvTable& table, int variant, char decimal_separator) {
  // The block's hour lines, with the delivered-energy loop's columns, in one room taken once.
  const int start = ResultBlockStartOfVariant(static_cast<uint8_t>(variant));
  // Starts one row below the captions, which are text and not decimal cells: for variant 1 the
  // rows 8764 to 17523. The lines are as wide as the whole zone line, not just this pass's
  // columns.
  table.reserve_decimal_rows(start + 1, kBlockHours, kZoneResultLineCells, decimal_separator);
}

void ZoneResultBlock::WriteCaptions() {
  for (const Caption& c : kCaptions) {
    // Only this caption depends on the owners; those of the capacity columns 6, 7, 8 and 13 are
    // written whether or not that pass ran.
    if (c.column == kResultFreeFloatingOperative && owners_.freeFloatingPassRan) continue;  // that pass's caption
    table_.set_cell(block_start_, c.column, c.text);
  }
}

// The hour is added directly to the block's start, so variant 1 and hour 25 give row 8788, and
// hour 0 would fall on the caption row. Captions come only with hour 1; a pass that starts later
// leaves them out.
void ZoneResultBlock::WriteHour(int hour_of_year, const ZoneHourResult& r) {
  if (hour_of_year == 1) WriteCaptions();
  FixedCellLine line(table_, block_start_ + hour_of_year);
  // As SetPassCell writes them: a value that is not finite as 0.
  const auto number = [&line, this](int column, float value, int decimals) {
    // NaN and infinity become 0 so that the delivered-energy loop, which reads needs back from
    // this block, meets a number in the cell.
    line.Fixed(column, std::isfinite(value) ? value : 0.0f, decimals, separator_);
  };
  line.Whole(kResultHour, static_cast<std::uint32_t>(hour_of_year));
  number(kResultExternalTemperature, r.externalTemperature, 2);
  // An empty cell says that there is no free-floating result, where 0 would read as a temperature
  // of zero degrees. If that pass has run, column 2 is not touched, as writing here would wipe its
  // result.
  if (!owners_.freeFloatingPassRan) line.Empty(kResultFreeFloatingOperative);
  number(kResultOperative, r.operative, 2);
  number(kResultAir, r.air, 2);
  number(kResultRelativeHumidity, r.relativeHumidity, 2);
  // The same rule for the three columns of the capacity pass: emptied when it has not run,
  // otherwise left as it wrote them.
  if (!owners_.capacityPassRan)
    for (int column : {kResultCapacityOperative, kResultCapacityAir, kResultCapacityHumidity}) line.Empty(column);
  number(kResultExternalAirFlow, r.externalAirFlow, 2);
  number(kResultHeatingNeed, r.heatingNeed, 3);
  // The cooling removed is the need unless the capacity pass wrote it: its code made once for both.
  const float cooling = std::isfinite(r.coolingNeed) ? r.coolingNeed : 0.0f;
  // One conversion serves columns 12 and 13, which hold the same number when the capacity pass has
  // not run. If it has, column 13 keeps that pass's own value and only the need is written.
  if (const std::uint32_t code = FixedDecimalCode(cooling, 3); code != platform::csv::kEmptyDecimalCode) {
    line.FixedCode(kResultCoolingNeed, code, 3, separator_);
    if (!owners_.capacityPassRan) line.FixedCode(kResultCoolingRemoved, code, 3, separator_);
  } else {
    // Without a usable code the value goes through the ordinary path, cell by cell, so that it is
    // still written and not left as an empty cell.
    number(kResultCoolingNeed, cooling, 3);
    if (!owners_.capacityPassRan) number(kResultCoolingRemoved, cooling, 3);
  }
  number(kResultHumidificationNeed, r.humidificationNeed, 3);
  number(kResultDehumidificationNeed, r.dehumidificationNeed, 3);
  // Lighting stands apart in column 26, among the columns of the delivered-energy loop, yet it is
  // this pass that fills it.
  number(kResultLighting, r.lighting, 3);
}

// Counts from variant 1 at row 0, one block earlier than in a zone file, so a start row of one
// file must not be used in the other.
int BuildingBlockStart(int variant) { return kEvaluatedBlockStart * (variant - 1); }

void WriteBuildingCaptions(platform::csv::CsvTable& table, int variant, int first_column, int last_column) {
  const int start = BuildingBlockStart(variant);
  // The range is cut to the caption table at both ends: columns 30 to 40 write only 30 and 31, and
  // a last column below the first writes nothing.
  for (int column = std::max(first_column, 0); column <= last_column && column < kBuildingLineCells; ++column)
    table.set_cell(start, column, kBuildingCaptions[column]);
}

void WriteBuildingHourNeeds(platform::csv::CsvTable& table, int variant, int hour_of_year,
                            const BuildingHourNeeds& needs, char decimal_separator) {
  const int start = BuildingBlockStart(variant);
  // Hour 1 prepares the block, so it has to come before the variant's other hours for them to find
  // the room already taken.
  if (hour_of_year == 1) {
    table.reserve_decimal_rows(start + 1, kBlockHours, kBuildingLineCells, decimal_separator);
    // Only this pass's columns; the remaining captions are left to the passes that fill those
    // columns.
    WriteBuildingCaptions(table, variant, 0, 4);
  }
  FixedCellLine line(table, start + hour_of_year);
  line.Whole(0, static_cast<std::uint32_t>(hour_of_year));
  // The order here decides the column, as value i goes to column 1 + i: humidification is value 2
  // and lands in column 3. It must match kBuildingCaptions.
  const float values[] = {needs.heating, needs.cooling, needs.humidification, needs.dehumidification};
  for (int i = 0; i < 4; ++i) line.Fixed(1 + i, std::isfinite(values[i]) ? values[i] : 0.0f, 3, decimal_separator);
}

}  // namespace calc
