/*
 * Pins down the byte layout of a stored sub-zone record and the rules readers apply to it. Most
 * tests start from a new record, change fields by name, then check typed getters or raw bytes at
 * fixed offsets, so a moved field shows up even where setter and getter agree. The others cover
 * decisions built on those fields: emptiness, inclusion in the calculation and conversion of
 * values.
 */
#include "common/records/sub_zone_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common::records {
namespace {

TEST(SubZoneRecord, ScheduleBlockMembersSitAtTheirFileOffsets) {
  // Offsets of the block members as the hourly generation and the calculation read them.
  struct Case { std::string_view name; std::size_t offset; };
  const Case cases[] = {
      {"HeatingSetpoint.Mode", 644},          {"HeatingSetpoint.Atypical2Days", 1238},
      {"CoolingSetpoint.Atypical1Scope", 1904}, {"NaturalVentilation.NaturalVentilationShares", 1972},
      {"NaturalVentilation.DayProfiles", 1973}, {"NaturalVentilation.Atypical1Scope", 2575},
      {"ForcedVentilation.Mode", 2576},       {"ForcedVentilation.SupplyValues", 2603},
      {"ForcedVentilation.OperationShare", 2707}, {"ForcedVentilation.DayProfiles", 2759},
      {"ForcedVentilation.ExhaustProfiles", 3359}, {"ForcedVentilation.UsePublicHolidays", 3839},
      {"ForcedVentilation.SupplyMonthlyRates", 3842}, {"ForcedVentilation.ExhaustMonthlyRates", 3894},
      {"PeopleGains.PresenceShare", 3998},    {"PeopleGains.Mode", 4050},
      {"ApplianceGains.Atypical2Weeks", 5300}, {"Lighting.Mode", 5362},
      {"Lighting.DayValues", 5966},           {"Lighting.NightValues", 6018},
      {"MoistureProduction.Atypical1Profile", 6464}, {"HotWater.Mode", 6830},
      {"HotWater.DrawOffShares", 7434},       {"HotWater.AnnualTotalCopy", 7490},
      {"MinHumidity.Values", 7495},           {"MaxHumidity.Atypical1Weeks", 8590},
      {"Occupancy.Atypical1Scope", 9463},     {"UnderpressureInfiltration", 9464},
      {"ForcedOperationComplement", 9564},    {"ReservedText", 10564},
  };
  for (const Case& c : cases) {
    // An unknown name shows as an index not below the field count. This must be an ASSERT, since
    // the next line would otherwise read past the array.
    const std::size_t i = find_field(SubZoneRecordLayout::kFields, c.name);
    ASSERT_LT(i, std::size(SubZoneRecordLayout::kFields)) << c.name;
    EXPECT_EQ(SubZoneRecordLayout::kFields[i].offset, c.offset) << c.name;
  }
}

TEST(SubZoneRecord, NewRecordForAnEmptyPage) {
  const SubZoneRecord r = new_sub_zone_record();
  // Compared as raw bytes because text() drops padding: the four-character tag is followed by six
  // blanks.
  EXPECT_EQ(std::string(r.bytes().data(), 10), "2022      ");
  EXPECT_EQ(r.bytes()[10], ' ');   // Name
  EXPECT_EQ(r.bytes()[160], ' ');  // Comment
  EXPECT_EQ(r.bytes()[316], ' ');  // OwnProfileName
  EXPECT_EQ(r.i16("IncludeInCalculation"), 1);
  EXPECT_FLOAT_EQ(r.f32("AirVolume"), 0.0f);
  EXPECT_EQ(r.u8("HeatingSetpoint.Mode"), sub_zone::kOneValue);
  // Bytes 9564 to 9567 are skipped because ForcedOperationComplement sits there. The second range
  // includes ReservedText at 10564, which stays zero bytes, unlike the blank-filled texts above.
  for (std::size_t i = 9466; i < 9564; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  for (std::size_t i = 9568; i < SubZoneRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_FALSE(takes_part_in_calculation(r));
}

TEST(SubZoneRecord, ByteFieldsAndMarks) {
  SubZoneRecord r = new_sub_zone_record();
  r.set_u8("Heated", 1);
  r.set_u8("Occupancy.Atypical1Weeks", 1, 51);  // week 52
  r.set_u8("StandardProfileResidential", 200);
  EXPECT_EQ(static_cast<unsigned char>(r.bytes()[591]), 1u);
  EXPECT_EQ(r.u8("Occupancy.Atypical1Weeks", 51), 1);
  EXPECT_EQ(r.u8("Occupancy.Atypical1Days", 0), 0);  // the next member is untouched
  EXPECT_EQ(r.u8("StandardProfileResidential"), 200);  // unsigned, not -56
  EXPECT_THROW(r.set_u8("Occupancy.Atypical1Days", 1, 7), std::out_of_range);
}

TEST(SubZoneRecord, InclusionAndEmptiness) {
  SubZoneRecord r = new_sub_zone_record();
  // Sizes that are not numbers, 0 or negative are no sizes: a lone record of them is reused as blank.
  r.set_f32("AirVolume", std::numeric_limits<float>::quiet_NaN());
  r.set_f32("ReferenceFloorSpace", -1.0f);
  EXPECT_TRUE(is_form_empty(r));
  // With the floor area back at 0, the volume of 120 alone makes the form non-empty.
  r.set_f32("ReferenceFloorSpace", 0.0f);
  r.set_f32("AirVolume", 120.0f);
  EXPECT_FALSE(is_form_empty(r));
  EXPECT_FALSE(takes_part_in_calculation(r));  // the floor areas are still 0
  r.set_f32("ReferenceFloorSpace", 50.0f);
  r.set_f32("InternalFloorSpace", 42.0f);
  EXPECT_TRUE(takes_part_in_calculation(r));
  // The flag decides on its own: 0 keeps the record out although its sizes qualify.
  r.set_i16("IncludeInCalculation", 0);
  EXPECT_FALSE(takes_part_in_calculation(r));
}

TEST(SubZoneRecord, OlderRecordsShiftNonResidentialProfiles) {
  SubZoneRecord r = new_sub_zone_record();
  r.set_u8("StandardProfileNonResidential", 9);
  EXPECT_EQ(standard_profile_non_residential(r), 9);
  // The stored 9 is unchanged, but under the older tag it reads as 8. Likewise 7 reads as 6 while
  // 6 stays 6, so two stored codes give the same result.
  r.set_text("VersionTag", "2020");
  EXPECT_EQ(standard_profile_non_residential(r), 8);
  r.set_u8("StandardProfileNonResidential", 6);
  EXPECT_EQ(standard_profile_non_residential(r), 6);
  r.set_u8("StandardProfileNonResidential", 7);
  EXPECT_EQ(standard_profile_non_residential(r), 6);
}

TEST(SubZoneRecord, DerivedValuesStoredWithTheRecord) {
  SubZoneRecord r = new_sub_zone_record();
  set_hot_water_annual_total(r, 38.5f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.Values", 0), 38.5f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.AnnualTotalCopy"), 38.5f);
  // The complement is stored, 100 - 70 = 30, and reading the share gives 70 back.
  set_forced_operation_share(r, 70.0f);
  EXPECT_FLOAT_EQ(r.f32("ForcedOperationComplement"), 30.0f);
  EXPECT_FLOAT_EQ(forced_operation_share(r), 70.0f);
}

TEST(SubZoneRecord, StoredHotWaterDays) {
  // Entries are rounded to the nearest whole number, which must fit one byte: 255.6 would become
  // 256 and so yields no value, as do -1 and NaN.
  const std::pair<float, std::optional<uint8_t>> cases[] = {
      {3.6f, 4}, {7.0f, 7}, {255.4f, 255}, {255.6f, std::nullopt}, {-1.0f, std::nullopt}, {NAN, std::nullopt}};
  for (auto [entered, stored] : cases) EXPECT_EQ(stored_hot_water_days(entered), stored) << entered;
}

TEST(SubZoneRecord, NameIsCutAt150) {
  SubZoneRecord r = new_sub_zone_record();
  // Name covers bytes 10 to 159, so an uncut 151st character would land on the first byte of
  // Comment.
  r.set_text("Name", std::string(151, 'n'));
  EXPECT_EQ(r.text("Name"), std::string(150, 'n'));
  EXPECT_EQ(r.bytes()[160], ' ');  // Comment untouched
}

}  // namespace
}  // namespace common::records
