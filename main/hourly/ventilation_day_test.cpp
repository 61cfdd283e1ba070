// Tests of the ventilation day evaluator: natural and forced branches, operating share, intake rules.
#include <gtest/gtest.h>

#include <array>

#include "main/hourly/test_sub_zone.h"
#include "main/hourly/ventilation_day.h"

namespace {

using main_hourly::test::CountingSubZone;

struct Arrays {
  std::array<float, 24> natural{}, supply{}, exhaust{}, inflow{}, under{};
  main_hourly::VentilationDayArrays spans() { return {natural, supply, exhaust, inflow, under}; }
};

Arrays OwnDay(const common::records::SubZoneRecord& r, int day = 3) {
  Arrays a;
  main_hourly::AddDayValuesMultiByCalendar(r, static_cast<int16_t>(day), 1, 3, a.spans());
  return a;
}

Arrays StandardDay(const common::records::SubZoneRecord& r, int day = 3) {
  Arrays a;
  main_hourly::AddDayValuesMultiByStandardCalendar(r, static_cast<int16_t>(day), a.spans());
  return a;
}

// Forced ventilation with one constant supply and exhaust flow.
common::records::SubZoneRecord Forced(std::uint8_t type, float supply, float exhaust, float off_share) {
  auto r = CountingSubZone();
  r.set_u8("VentilationType", type);
  r.set_f32("ForcedVentilation.SupplyValues", supply, 0);
  r.set_f32("ForcedVentilation.ExhaustValues", exhaust, 0);
  r.set_f32("ForcedOperationComplement", off_share);
  r.set_f32("NaturalAirChangeOutsideForced", 0.1f);
  return r;
}

TEST(VentilationDay, NaturalConstantAndPercentProfiles) {
  auto r = CountingSubZone();
  r.set_f32("AirVolume", 200);
  r.set_f32("NaturalVentilation.Values", 0.5f, 0);
  auto a = OwnDay(r);
  for (int h = 0; h < 24; ++h) {
    EXPECT_FLOAT_EQ(a.natural[h], 100);
    EXPECT_FLOAT_EQ(a.inflow[h], 100);
    EXPECT_EQ(a.supply[h] + a.exhaust[h] + a.under[h], 0);
  }

  r.set_f32("AirVolume", 120);
  r.set_u8("NaturalVentilation.Mode", 2);
  r.set_u8("NaturalVentilation.NaturalVentilationShares", 1);
  r.set_f32("FreshAirUnit", 1.0f);
  r.set_f32("FreshAirFullUse", 30);
  r.set_f32("MaxPersons", 4);
  r.set_f32("NaturalVentilation.DayProfiles", 50, 5);  // working day, hour 6
  a = OwnDay(r);
  EXPECT_FLOAT_EQ(a.natural[5], 60);
  EXPECT_FLOAT_EQ(a.inflow[5], 60);
  EXPECT_EQ(a.natural[4], 0);
}

TEST(VentilationDay, GuardLeavesAllArrays) {
  auto r = Forced(1, 100, 100, 0);
  r.set_i16("IncludeInCalculation", 0);
  const auto a = OwnDay(r);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(a.supply[h] + a.exhaust[h] + a.inflow[h] + a.natural[h] + a.under[h], 0);
}

TEST(VentilationDay, OperatingShareIsLimited) {
  auto a = OwnDay(Forced(1, 100, 100, -20));
  EXPECT_FLOAT_EQ(a.supply[0], 100);
  EXPECT_FLOAT_EQ(a.inflow[0], 0);
  a = OwnDay(Forced(1, 100, 80, 130));
  EXPECT_FLOAT_EQ(a.supply[0], 0);
  EXPECT_FLOAT_EQ(a.exhaust[0], 0);
  EXPECT_FLOAT_EQ(a.inflow[0], 100);  // the whole supply demand comes in naturally
}

TEST(VentilationDay, NoForcedDemandGivesOffHoursAirChange) {
  const auto a = OwnDay(Forced(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(a.inflow[0], 30);  // 0.1 1/h x 300 m3
  EXPECT_EQ(a.supply[0], 0);
}

TEST(VentilationDay, UnderpressureIntake) {
  // Standard profile, exhaust fan: all exhaust comes in through openings.
  auto a = StandardDay(Forced(2, 0, 200, 0));
  EXPECT_FLOAT_EQ(a.exhaust[0], 200);
  EXPECT_EQ(a.supply[0], 0);
  EXPECT_FLOAT_EQ(a.inflow[0], 200);
  EXPECT_FLOAT_EQ(a.under[0], 200);

  // Own profile with the intake counted.
  auto own = Forced(1, 100, 150, 20);
  own.set_u8("ProfileKind", 1);
  own.set_i16("UnderpressureInfiltration", 1);
  a = OwnDay(own);
  EXPECT_FLOAT_EQ(a.supply[0], 80);
  EXPECT_FLOAT_EQ(a.exhaust[0], 120);
  EXPECT_FLOAT_EQ(a.under[0], 40);
  EXPECT_FLOAT_EQ(a.inflow[0], 60);

  // Own profile without the intake, exhaust fan: only the natural share.
  auto no_intake = Forced(2, 0, 200, 10);
  no_intake.set_u8("ProfileKind", 1);
  a = OwnDay(no_intake);
  EXPECT_EQ(a.under[0], 0);
  EXPECT_FLOAT_EQ(a.inflow[0], 20);
}

TEST(VentilationDay, DayProfilesOfTheForcedBranch) {
  auto r = Forced(1, 0, 0, 0);
  r.set_u8("ProfileKind", 1);
  r.set_u8("ForcedVentilation.Mode", 2);
  r.set_f32("ForcedVentilation.DayProfiles", 50, 0);       // supply, working day, hour 1
  r.set_f32("ForcedVentilation.ExhaustProfiles", 25, 0);   // exhaust, working day, hour 1
  r.set_f32("ForcedVentilation.ExhaustProfiles", 40, 72);  // exhaust, holiday, hour 1
  r.set_f32("NominalSupplyFlow", 200);
  r.set_f32("NominalExhaustFlow", 400);
  r.set_u8("ForcedVentilationDataType", 2);
  auto a = OwnDay(r);
  EXPECT_FLOAT_EQ(a.supply[0], 100);
  EXPECT_FLOAT_EQ(a.exhaust[0], 100);

  // Percentages of the required flow with no required flow: only the off-hours air change.
  r.set_u8("ForcedVentilationDataType", 1);
  r.set_u8("VentilationFlowMethod", 3);
  a = OwnDay(r);
  EXPECT_EQ(a.supply[0], 0);
  EXPECT_FLOAT_EQ(a.inflow[0], 30);

  // An unknown data type adds nothing at all.
  r.set_u8("ForcedVentilationDataType", 7);
  a = OwnDay(r);
  EXPECT_EQ(a.inflow[0], 0);

  // A public holiday with its flag on takes the holiday profiles, even in an atypical-2 week.
  r.set_u8("ForcedVentilationDataType", 2);
  r.set_u8("ForcedVentilation.UsePublicHolidays", 1);
  r.set_u8("ForcedVentilation.Atypical2Used", 1);
  r.set_u8("ForcedVentilation.Atypical2Weeks", 1, 0);
  r.set_u8("ForcedVentilation.Atypical2Days", 1, 0);
  Arrays h;
  main_hourly::AddDayValuesMultiByCalendar(r, 1, 1, 1, h.spans());
  EXPECT_FLOAT_EQ(h.exhaust[0], 160);
}

TEST(VentilationDay, StandardCalendarWithoutProfileAddsNothing) {
  auto r = Forced(1, 0, 0, 0);
  r.set_u8("ForcedVentilation.Mode", 2);
  r.set_u8("StandardProfileResidential", 200);
  const auto a = StandardDay(r);
  EXPECT_EQ(a.inflow[0], 0);  // not even the off-hours air change

  main_hourly::test::ProfileFolder folder([](int) { return 9; });  // exceptional operation every day
  r.set_u8("StandardProfileResidential", 0);
  r.set_u8("ForcedVentilationDataType", 0);
  r.set_f32("ForcedVentilation.ExhaustProfiles", 2, 96);  // exceptional, hour 1 [m3/h per m2]
  const auto b = StandardDay(r);
  EXPECT_FLOAT_EQ(b.exhaust[0], 200);
}

}  // namespace
