/*
 * Checks the usage profile record against fixed byte positions, the values a new record starts
 * with, and the way its name field cuts and pads text. Values are read back through the typed
 * accessors, and the raw bytes are compared where padding or a neighbouring field matters. Each
 * test builds its own record, so no state passes between them and their order is free.
 */
#include "common/records/usage_profile_record.h"

#include <gtest/gtest.h>

#include "platform/text/cp1250.h"

namespace common::records {
namespace {

TEST(UsageProfileRecord, DaySchedulesSitWhereTheTableSaysAndNotOverlap) {
  using L = UsageProfileRecordLayout;
  // Spot checks of the flattened schedule sets against the record table.
  const struct {
    // Expected offsets are the start of a quantity's set plus the member's place in it:
    // HotWater.HolidayWeeks is 7174 + 401 = 7575, MaxHumidity.SpecialWeekdays is 8530 + 613 =
    // 9143.
    std::string_view name;
    std::size_t offset;
  } anchors[] = {{"Occupancy.Weekday", 211},           {"Occupancy.SpecialWeekdays", 824},
                 {"HeatingSetpoint.HolidayGiven", 1235}, {"ForcedVentilation.Special", 3440},
                 {"HotWater.HolidayWeeks", 7575},      {"MaxHumidity.SpecialWeekdays", 9143},
                 {"Reserved3", 10605}};
  for (const auto& a : anchors) {
    const std::size_t i = find_field(L::kFields, a.name);
    // Must be an ASSERT: an index outside the table has to end the test before the next line uses
    // it on kFields.
    ASSERT_LT(i, std::size(L::kFields)) << a.name;
    EXPECT_EQ(L::kFields[i].offset, a.offset) << a.name;
  }
  EXPECT_EQ(UsageProfileRecord::count("Occupancy.Monthly"), 13u);
  EXPECT_EQ(UsageProfileRecord::count("Occupancy.MonthlyTimeShare"), 12u);
  EXPECT_EQ(UsageProfileRecord::count("Reserved3"), 49u);

  UsageProfileRecord r;
  r.set_f32("Occupancy.Weekday", 55.0f, 0);  // index 0 repeats hour 24 and is stored like the others
  r.set_f32("Occupancy.Weekday", 55.0f, 24);
  r.set_u8("Occupancy.HolidayWeeks", 1, 51);  // week 52
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Weekday", 0), 55.0f);
  // Weekday[24] fills bytes 307 to 310 and Saturday starts at 311, so a course written one element
  // too far would show here.
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Saturday", 0), 0.0f);
  EXPECT_EQ(r.u8("Occupancy.HolidayWeeks", 51), 1);
  // HolidayWeeks[51] is byte 663 and HolidayWeekdays[0] is byte 664; the flag for week 52 must not
  // reach it.
  EXPECT_EQ(r.u8("Occupancy.HolidayWeekdays", 0), 0);
  EXPECT_THROW((void)r.u8("Occupancy.HolidayWeekdays", 7), std::out_of_range);
}

TEST(UsageProfileRecord, NewRecordDefaults) {
  const UsageProfileRecord r = new_usage_profile_record();
  // Compares raw bytes because the stored tag is padded with spaces to its ten bytes.
  EXPECT_EQ(std::string(r.bytes().data(), 10), "2022      ");
  EXPECT_EQ(r.text("Name"), "");
  EXPECT_EQ(r.i16("Used"), 0);
  EXPECT_FLOAT_EQ(r.f32("DesignIndoorTemperature"), 20.0f);
  EXPECT_FLOAT_EQ(r.f32("FloorAreaPerPerson"), 40.0f);
  EXPECT_FLOAT_EQ(r.f32("FreshAirPerPerson"), 25.0f);
  EXPECT_EQ(r.u8("AreaFactorInIlluminance"), 1);
  EXPECT_FLOAT_EQ(r.f32("AbsenceFactor"), 0.45f);
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerPerson"), 40.0f);

  EXPECT_EQ(r.u8("Occupancy.Method"), static_cast<uint8_t>(EntryMethod::Hourly));
  EXPECT_EQ(r.u8("CoolingSetpoint.Method"), static_cast<uint8_t>(EntryMethod::None));
  EXPECT_EQ(r.u8("MinHumidity.Method"), 3);
  EXPECT_EQ(r.u8("MaxHumidity.Method"), 3);
  EXPECT_EQ(r.u8("HotWater.Method"), 2);
  EXPECT_EQ(r.u8("HotWater.AnnualMethod"), 1);
  EXPECT_EQ(r.u8("VentilationType"), 0);

  // Calendar flags of every section.
  EXPECT_EQ(r.u8("Lighting.HolidayGiven"), 1);
  EXPECT_EQ(r.u8("Lighting.SpecialGiven"), 0);
  EXPECT_EQ(r.u8("MaxHumidity.SpecialWeekdays", 6), 1);
  EXPECT_EQ(r.u8("MaxHumidity.SpecialWeeks", 0), 0);
  EXPECT_EQ(r.u8("Occupancy.OnPublicHolidays"), 1);
  EXPECT_EQ(r.u8("Occupancy.OnSchoolHolidays"), 0);

  // Day courses, all 25 values.
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Special", 24), 70.0f);
  // The cooling method is None, yet its day course still holds usable values; the same goes for
  // the humidity limits below.
  EXPECT_FLOAT_EQ(r.f32("CoolingSetpoint.Weekday", 0), 26.0f);
  EXPECT_NEAR(r.f32("NaturalVentilation.Holiday", 12), 0.31f, 1e-6f);  // from 70 % occupancy
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Special", 12), 0.5f);
  EXPECT_FLOAT_EQ(r.f32("MaxHumidity.Sunday", 5), 100.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.Saturday", 7), 100.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.Holiday", 7), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.Special", 7), 0.0f);
  // 0.7 * 25 / 40 = 0.4375, stored as 0.438; the unrounded value would fail this comparison.
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustWeekday", 7), 0.438f);  // 70 % of 25 m3/h on 40 m2, to three decimals

  // Monthly arrays, every element.
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Monthly", 0), 70.0f);
  EXPECT_FLOAT_EQ(r.f32("Occupancy.MonthlyTimeShare", 11), 100.0f);
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Monthly", 12), 0.31f);
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.MonthlyOperation", 6), 100.0f);
  EXPECT_FLOAT_EQ(r.f32("PersonGains.MonthlyTimeShare", 6), 100.0f);
  EXPECT_FLOAT_EQ(r.f32("PersonGains.Monthly", 6), 1.05f);  // 70 % of 60 W on 40 m2
  EXPECT_FLOAT_EQ(r.f32("MinHumidity.Monthly", 6), 0.0f);

  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.RateFullOccupancy"), 0.4f);
  EXPECT_EQ(r.u8("ForcedVentilation.Balanced"), 1);
  EXPECT_EQ(r.u8("InflowAtUnderpressure"), 1);
  // The reserved block must hold zero bytes, not the spaces that pad text fields.
  for (char b : r.raw("Reserved2")) ASSERT_EQ(b, '\0');
}

TEST(UsageProfileRecord, NameFillsItsFieldExactly) {
  UsageProfileRecord r = new_usage_profile_record();
  r.set_text("Name", std::string(150, 'a'));
  // Name occupies bytes 10 to 159 and Used starts at 160, so 150 characters leave no room for a
  // terminator.
  EXPECT_EQ(std::string(r.bytes().data() + 10, 150), std::string(150, 'a'));
  EXPECT_EQ(r.i16("Used"), 0);  // nothing spilled
  r.set_text("Name", "Kancelář ťuk" + std::string(200, 'b'));
  EXPECT_TRUE(r.text("Name").starts_with("Kancelář ťuk"));
  // The limit counts CP1250 bytes, one per letter. The accessor returns UTF-8, where the accented
  // letters take two, so the text is converted back before it is measured.
  EXPECT_EQ(platform::text::cp1250_from_utf8(r.text("Name")).size(), 150u);
  r.set_text("Name", "Škola");
  // A shorter name must overwrite the rest of the longer one: 5 bytes of text, then 145 spaces.
  EXPECT_EQ(std::string(r.bytes().data() + 10 + 5, 145), std::string(145, ' '));
}

}  // namespace
}  // namespace common::records
