#include "main/import/usage_profile_import.h"

#include <string>

#include "main/import/record_file_conversion.h"
#include "main/import/record_fill.h"

namespace import_previous {
namespace {

using common::records::UsageProfileRecord;

void SetByte(UsageProfileRecord& r, const std::string& name, std::uint8_t value) { FillBytes(r, name, value); }

// Day selections of both atypical periods all on, and the three holiday bytes.
void SetCalendar(UsageProfileRecord& r, std::string_view block, std::uint8_t holiday_use) {
  FillBytes(r, Member(block, "HolidayWeekdays"), 1);
  FillBytes(r, Member(block, "SpecialWeekdays"), 1);
  SetByte(r, Member(block, "OnPublicHolidays"), 1);
  SetByte(r, Member(block, "OnSchoolHolidays"), 0);
  SetByte(r, Member(block, "HolidayUse"), holiday_use);
}

// A block whose five grids all hold `value` (the regular day types and both atypical periods).
void FillGrids(UsageProfileRecord& r, std::string_view block, float value) {
  for (const char* grid : {"Weekday", "Saturday", "Sunday", "Holiday", "Special"}) FillSingles(r, Member(block, grid), value);
}

}  // namespace

UsageProfileRecord ConvertUsageProfileRecord(const common::records::OldUsageProfileRecord& old) {
  UsageProfileRecord r;
  common::records::apply_moves(old, r, common::records::kOldUsageProfileMoves);
  r.set_text("VersionTag", common::records::kUsageProfileVersionTag);

  for (std::string_view block : common::records::kConvertedProfileBlocks) {
    const bool natural = block == "NaturalVentilation";
    const bool first_period_given = ByteOf(r, Member(block, "HolidayGiven")) == 1;
    SetCalendar(r, block, natural || first_period_given ? 1 : 0);
  }

  // Lighting kept only its head; its monthly values start at 100 %.
  SetCalendar(r, "Lighting", 0);
  FillSingles(r, "Lighting.MonthlyDay", 100.0f);

  // Hot water: both heads on, the monthly values only from a profile that gave them monthly.
  r.set_u8("HotWater.AnnualMethod", 1);
  r.set_u8("HotWater.Method", 1);
  SetCalendar(r, "HotWater", 0);
  if (old.u8("HotWater.Kind") == 2)
    for (std::size_t m = 0; m < 13; ++m) r.set_f32("HotWater.Monthly", old.f32("HotWater.Monthly", m), m);

  // The humidity blocks are new: not given, the maximum at 100 %.
  r.set_u8("MinHumidity.Method", 3);
  SetCalendar(r, "MinHumidity", 0);
  r.set_u8("MaxHumidity.Method", 3);
  FillGrids(r, "MaxHumidity", 100.0f);
  FillSingles(r, "MaxHumidity.Monthly", 100.0f);
  SetCalendar(r, "MaxHumidity", 0);
  return r;
}

bool ImportUsageProfileFile(ImportRun& run) {
  return ConvertTaskWideFile<common::records::OldUsageProfileRecordLayout, common::records::UsageProfileRecordLayout>(
      run, "DT9", ConvertUsageProfileRecord);
}

}  // namespace import_previous
