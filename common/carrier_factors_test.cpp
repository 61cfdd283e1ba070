/*
 * Checks the carrier table and its look-ups on both sides of 1 September 2024: the choice of
 * edition from a date, the factors by code, the stored factor against the one in force, the
 * factors of a new equipment record and the headings. The expected numbers are written out here
 * and not taken from the table, so a change of a factor there must be repeated here.
 */
#include "common/carrier_factors.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// The last day of the old edition and the first day of the new one are tested as a pair, so a
// limit shifted by one day fails.
TEST(CarrierFactors, TheAmendedAnnexHoldsFromTheFirstOfSeptember2024) {
  EXPECT_EQ(FactorEditionOn(2024, 8, 31), FactorEdition::kDecree2020);
  EXPECT_EQ(FactorEditionOn(2024, 9, 1), FactorEdition::kAmended2024);
  EXPECT_EQ(FactorEditionOn(2021, 12, 31), FactorEdition::kDecree2020);
  EXPECT_EQ(FactorEditionOn(2026, 1, 1), FactorEdition::kAmended2024);

  // The task's processing date decides; a field that holds no date falls back to today.
  std::tm day{};
  // Months count from 0, so 5 is June. Noon keeps the calendar day the same even if mktime shifts
  // the hour for summer time. The year 2023 lies in the old edition, so an amended result below
  // can come only from the typed text.
  day.tm_year = 2023 - 1900, day.tm_mon = 5, day.tm_mday = 15, day.tm_hour = 12;
  const std::time_t in_2023 = std::mktime(&day);
  EXPECT_EQ(FactorEditionOfTaskDate("31. 8. 2024", in_2023), FactorEdition::kDecree2020);
  EXPECT_EQ(FactorEditionOfTaskDate("1.9.2024", in_2023), FactorEdition::kAmended2024);
  EXPECT_EQ(FactorEditionOfTaskDate("", in_2023), FactorEdition::kDecree2020);
  EXPECT_EQ(FactorEditionOfTaskDate("zítra", in_2023), FactorEdition::kDecree2020);
  // With the fallback day moved to 2026, a text that holds no date must now give the amended
  // edition.
  day.tm_year = 2026 - 1900;
  EXPECT_EQ(FactorEditionOfTaskDate("    ", std::mktime(&day)), FactorEdition::kAmended2024);
}

// A new equipment record starts with the gas and grid electricity of the table in force on its day.
TEST(CarrierFactors, ANewEquipmentRecordTakesTheFactorsOfItsDay) {
  std::tm day{};
  // Month 7 is August, so this is the last day of the old factors; the change below moves it to 1
  // September.
  day.tm_year = 2024 - 1900, day.tm_mon = 7, day.tm_mday = 31, day.tm_hour = 12;
  const records::NewRecordCarrierFactors before = NewRecordCarrierFactorsOn(std::mktime(&day));
  day.tm_mon = 8, day.tm_mday = 1;
  const records::NewRecordCarrierFactors after = NewRecordCarrierFactorsOn(std::mktime(&day));
  EXPECT_FLOAT_EQ(before.grid_electricity.primary, 2.6f);
  EXPECT_FLOAT_EQ(after.grid_electricity.primary, 2.1f);
  // Only the primary factor of electricity differs between the two days; gas and both CO2 factors
  // must stay equal.
  for (const auto& f : {before, after}) {
    EXPECT_FLOAT_EQ(f.natural_gas.primary, 1.0f);
    EXPECT_FLOAT_EQ(f.natural_gas.co2, 0.2f);
    EXPECT_FLOAT_EQ(f.grid_electricity.co2, kGridElectricityCo2Factor);
  }
  // Follows the factor one step further, into the field of a record built from it.
  const records::EquipmentRecord r = records::new_equipment_record(after);
  EXPECT_FLOAT_EQ(r.f32("FanCarrierPrimaryFactor"), 2.1f);
}

TEST(CarrierFactors, EachListCodeHasItsFactorInBothEditions) {
  struct Row {
    int code;
    float before, from_2024, co2;
  };
  const Row rows[] = {{0, 1.0f, 1.0f, 0.2f},   {1, 1.0f, 1.0f, 0.33f},  {2, 1.0f, 1.0f, 0.352f},
                      {3, 1.2f, 1.2f, 0.237f}, {4, 1.2f, 1.2f, 0.279f}, {5, 2.6f, 2.1f, 0.86f},
                      {6, 0.2f, 0.1f, 0},      {7, 0.1f, 0.1f, 0},      {8, 0.2f, 0.1f, 0},
                      {9, 0.9f, 0.7f, 0},      {10, 1.3f, 1.3f, 0},     {11, 1.2f, 1.2f, 0},
                      {12, 0, 0, 0}};
  for (const Row& row : rows) {
    const auto old = CarrierFactorsOfCode(row.code, FactorEdition::kDecree2020);
    const auto now = CarrierFactorsOfCode(row.code, FactorEdition::kAmended2024);
    // Stops the test before an empty result is dereferenced below, and names the code that failed.
    ASSERT_TRUE(old && now) << row.code;
    EXPECT_FLOAT_EQ(old->primary, row.before) << row.code;
    EXPECT_FLOAT_EQ(now->primary, row.from_2024) << row.code;
    EXPECT_FLOAT_EQ(old->co2, row.co2) << row.code;
    EXPECT_FLOAT_EQ(now->co2, row.co2) << row.code;
    EXPECT_EQ(old->name, now->name);
  }
  // Code 13 has no row, so the look-up must come back empty and not with zero factors.
  EXPECT_FALSE(CarrierFactorsOfCode(kOwnCarrierCode, FactorEdition::kAmended2024));
  EXPECT_FLOAT_EQ(ExportedElectricityPrimaryFactor(FactorEdition::kAmended2024), -2.1f);
  EXPECT_FLOAT_EQ(ExportedElectricityPrimaryFactor(FactorEdition::kDecree2020), -2.6f);
}

TEST(CarrierFactors, AStoredFactorGivesWayOnlyToTheAmendedTable) {
  // A task entered under the old factors: electricity stored at 2.6.
  EXPECT_FLOAT_EQ(PrimaryFactorInForce(5, 2.6f, FactorEdition::kDecree2020), 2.6f);
  EXPECT_FLOAT_EQ(PrimaryFactorInForce(5, 2.6f, FactorEdition::kAmended2024), 2.1f);
  // A second code makes sure that the replacement is not limited to electricity.
  EXPECT_FLOAT_EQ(PrimaryFactorInForce(9, 0.9f, FactorEdition::kAmended2024), 0.7f);
  // The old edition never rewrites what was stored, even a factor that is not the table's.
  EXPECT_FLOAT_EQ(PrimaryFactorInForce(5, 2.5f, FactorEdition::kDecree2020), 2.5f);
  // The user's own carrier keeps the factor entered.
  EXPECT_FLOAT_EQ(PrimaryFactorInForce(kOwnCarrierCode, 1.7f, FactorEdition::kAmended2024), 1.7f);
}

// The headings must show a decimal comma and keep the zero of a whole factor, as in 1,0.
TEST(CarrierFactors, TheReferenceHeadingsFollowTheFactor) {
  EXPECT_EQ(ReferenceCarrierHeading(0, FactorEdition::kDecree2020), "ref. energonositel 1 (f,pN=1,0)");
  EXPECT_EQ(ReferenceCarrierHeading(5, FactorEdition::kDecree2020), "ref. energonositel 2 (f,pN=2,6)");
  EXPECT_EQ(ReferenceCarrierHeading(0, FactorEdition::kAmended2024), "ref. energonositel 1 (f,pN=1,0)");
  EXPECT_EQ(ReferenceCarrierHeading(5, FactorEdition::kAmended2024), "ref. energonositel 2 (f,pN=2,1)");
}

}  // namespace
}  // namespace common
