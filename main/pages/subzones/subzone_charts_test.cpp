// What the sub-zone page charts, how large the design flows of a forced-ventilation schedule are and
// when its nominal flows are marked as short, from the record: the cases as tables.
#include <gtest/gtest.h>

#include <functional>

#include "common/records/sub_zone_record.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/pages/subzones/subzone_charts.h"
#include "main/pages/subzones/subzone_page_fixture.h"
#include "main/pages/subzones/subzone_profiles.h"

namespace pages::subzones {
namespace {

namespace rec = common::records;
using rec::SubZoneRecord;

// Every hour of the working day and Sunday supply courses (and of the five exhaust courses).
void FillForced(SubZoneRecord& r, float supply, float exhaust) {
  // The 72 supply entries are three courses of 24 hours, laid end to end: the working day starts
  // at 0 and the Sunday at 48. The 120 exhaust entries are five such courses. Filling them all
  // keeps a leftover value of the dwelling from becoming the largest flow.
  for (std::size_t i = 0; i < 72; ++i) r.set_f32("ForcedVentilation.DayProfiles", supply, i);
  for (std::size_t i = 0; i < 120; ++i) r.set_f32("ForcedVentilation.ExhaustProfiles", exhaust, i);
}

// Starts from the dwelling and sets hourly courses, so a case only has to fill them. The nominal
// flows differ on purpose: 50 per cent is 200 m3/h of the supply but 150 of the exhaust, so a
// mix-up of the two shows in the result.
SubZoneRecord Forced(std::uint8_t type, std::uint8_t data_type, std::uint8_t basis) {
  SubZoneRecord r = Dwelling();
  r.set_u8("VentilationType", type);
  r.set_u8("ForcedVentilation.Mode", rec::sub_zone::kHourlyProfiles);
  r.set_u8("ForcedVentilationDataType", data_type);
  r.set_u8("VentilationFlowMethod", basis);
  r.set_f32("NominalSupplyFlow", 400.0f);
  r.set_f32("NominalExhaustFlow", 300.0f);
  return r;
}

// One row of the chart table: `set` changes a fresh dwelling record, then the chart of the given
// tabs is compared. The two expected values count only where `charted` is true.
struct ChartCase {
  const char* what;
  std::function<void(SubZoneRecord&)> set;
  int tab, ventilation_tab;
  bool charted;
  float weekday_hour_8, sunday_hour_2;  // hours 8 and 2 of the two courses
};

// Each case picks different values for the course it expects and for the one it must not take, so
// a wrong source gives a wrong number and not a lucky match.
TEST(SubZoneChartsTest, TheOpenTabChartsItsCoursesInTheShownUnit) {
  // Day courses: `work` at every hour of a working day, `sunday` of a Sunday.
  const auto hourly = [](SubZoneRecord::U8 mode, SubZoneRecord::F32 courses, float work, float sunday) {
    // Captured by copy, because the returned function runs in the loop below, long after the
    // parameters of `hourly` are gone.
    return [=](SubZoneRecord& r) {
      r.set_u8(mode, rec::sub_zone::kHourlyProfiles);
      for (std::size_t h = 0; h < 24; ++h) {
        r.set_f32(courses, work, h);
        // The Sunday course follows two others of 24 hours, hence the offset of 48. The course
        // between them keeps the dwelling's values.
        r.set_f32(courses, sunday, 48 + h);
      }
    };
  };
  const ChartCase cases[] = {
      {"heating off", [](SubZoneRecord& r) { r.set_u8("Heated", 0); }, 0, 0, false, 0, 0},
      {"heating courses", hourly("HeatingSetpoint.Mode", "HeatingSetpoint.DayProfiles", 20, 16), 0, 0, true, 20, 16},
      {"cooling in months: flat at the year value",
       [](SubZoneRecord& r) {
         r.set_u8("Cooled", 1);
         r.set_u8("CoolingSetpoint.Mode", 1);
         // A decoy: in this mode the day courses are not charted, so the 30 stored for hour 8 must
         // not appear and the year value in element 0 is expected instead.
         r.set_f32("CoolingSetpoint.DayProfiles", 30.0f, 7);
         r.set_f32("CoolingSetpoint.Values", 26.0f, 0);
       },
       1, 0, true, 26, 26},
      {"humidification off", [](SubZoneRecord& r) { r.set_u8("Humidified", 0); }, 7, 0, false, 0, 0},
      {"natural shares of 1/h per person",
       [&](SubZoneRecord& r) {
         // Builds the setter and applies it at once. `hourly` is captured by reference here, which
         // holds because the table is used only inside this test.
         hourly("NaturalVentilation.Mode", "NaturalVentilation.DayProfiles", 50, 100)(r);
         r.set_u8("VentilationType", 0);
         r.set_u8("NaturalVentilation.NaturalVentilationShares", 1);
         r.set_f32("FreshAirUnit", 1.0f);
         r.set_f32("FreshAirFullUse", 30.0f);
         r.set_f32("MaxPersons", 4.0f);
         r.set_f32("Volume", 240.0f);
         // The shares are then scaled by that 1 1/h: 50 per cent on the working day gives 0.5, 100
         // per cent on Sunday gives 1.0.
         r.set_f32("AirVolumePercent", 50.0f);  // 30 x 4 / 120 = 1 1/h stands for 100 %
       },
       2, 0, true, 0.5f, 1.0f},
      {"per m2 at an air-change basis takes the floor area",
       [](SubZoneRecord& r) {
         // Replaces the whole record, so anything set before this line would be lost. The supply
         // is 2 m3/h per m2 x 120 m2 = 240; taking the exhaust course by mistake would give 120.
         r = Forced(1, 0, 0);
         FillForced(r, 2.0f, 1.0f);
       },
       2, 0, true, 240, 240},
      {"exhaust per cent of nominal",
       [](SubZoneRecord& r) {
         // Inner tab 1 is the exhaust, so 50 per cent is taken of 300 m3/h, not of the 400 of the
         // supply.
         r = Forced(1, 2, 3);
         FillForced(r, 50.0f, 50.0f);
       },
       2, 1, true, 150, 150},
      {"exhaust fan only: no supply",
       [](SubZoneRecord& r) {
         // Without a supply fan the tab still has a chart, but one of zeros, although the stored
         // supply courses hold 50.
         r = Forced(2, 2, 3);
         FillForced(r, 50.0f, 50.0f);
       },
       2, 0, true, 0, 0},
      {"operation tab", [](SubZoneRecord& r) { r = Forced(1, 2, 3); }, 2, 2, false, 0, 0},
      {"lighting flat: day and night values",
       [](SubZoneRecord& r) {
         // A flat schedule still has two levels: hour 8 takes the day value and hour 2 the night
         // value.
         r.set_u8("Lighting.Mode", 0);
         r.set_f32("Lighting.DayValues", 500.0f, 0);
         r.set_f32("Lighting.NightValues", 50.0f, 0);
       },
       5, 0, true, 500, 50},
      {"hot water spread over the year",
       [](SubZoneRecord& r) {
         // 87.6 m3 spread over 8760 hours is 0.01 m3 an hour, charted as 10 litres.
         r.set_u8("HotWater.Mode", 0);
         r.set_f32("HotWater.DrawOffSum", 365.0f);
         r.set_f32("HotWater.Values", 87.6f, 0);
       },
       9, 0, true, 10, 10},
      {"hot water without draw-offs",
       [](SubZoneRecord& r) {
         // A draw-off sum of zero must give a chart of zeros, not a division by zero and not an
         // absent chart.
         r.set_f32("HotWater.DrawOffSum", 0.0f);
         r.set_f32("HotWater.Values", 87.6f, 0);
       },
       9, 0, true, 0, 0},
      {"no such tab", [](SubZoneRecord&) {}, 10, 0, false, 0, 0},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.what);
    SubZoneRecord r = Dwelling();
    c.set(r);
    const auto chart = ProfileChartOf(r, c.tab, c.ventilation_tab);
    // Must be an ASSERT: the lines below read the chart, and a case that wrongly has none would
    // dereference an empty optional.
    ASSERT_EQ(chart.has_value(), c.charted);
    if (!chart) continue;
    // Hours are counted from 1 and the arrays from 0, so hour 8 is element 7 and hour 2 is element
    // 1.
    EXPECT_NEAR(chart->weekday[7], c.weekday_hour_8, 1e-3);
    EXPECT_NEAR(chart->sunday[1], c.sunday_hour_2, 1e-3);
  }
}

// The lighting's monthly chart follows the open inner tab: the day's months, or the night's; a
// fresh-air unit between the whole numbers is a flow per m2.
TEST(SubZoneChartsTest, TheLightingMonthsFollowTheOpenTabAndAFractionalFreshAirUnitIsPerM2) {
  SubZoneRecord r = Dwelling();
  // Element 0 of the record's values is the year and 1 to 12 are the months, while the chart's
  // months start at 0. The night value equals its month number, so months[2] must be 3; a shift by
  // one would show 2 or 4.
  for (std::size_t m = 1; m <= 12; ++m) {
    r.set_f32("Lighting.DayValues", 500.0f, m);
    r.set_f32("Lighting.NightValues", static_cast<float>(m), m);
  }
  EXPECT_FLOAT_EQ(ProfileChartOf(r, 5, 0, 0)->months[2], 500.0f);
  EXPECT_FLOAT_EQ(ProfileChartOf(r, 5, 0, 1)->months[2], 3.0f);
  r.set_u8("VentilationType", 0);
  r.set_u8("NaturalVentilation.Mode", rec::sub_zone::kHourlyProfiles);
  r.set_u8("NaturalVentilation.NaturalVentilationShares", 1);
  r.set_f32("NaturalVentilation.DayProfiles", 100.0f, 7);
  r.set_f32("FreshAirUnit", 0.5f);
  r.set_f32("FreshAirFullUse", 2.4f);  // 2,4 m3/h per m2 x 120 m2 / 288 m3 = 1 1/h
  EXPECT_NEAR(ProfileChartOf(r, 2, 0)->weekday[7], 1.0f, 1e-5);
}

// One row of the design-flow table: the change to the record and the largest supply and exhaust
// flow it must give, in m3/h.
struct FlowCase {
  const char* what;
  std::function<void(SubZoneRecord&)> set;
  float supply, exhaust;
};

TEST(SubZoneChartsTest, DesignFlowsAreTheSchedulesLargestFlows) {
  const FlowCase cases[] = {
      {"year values", [](SubZoneRecord& r) {
         r.set_u8("ForcedVentilation.Mode", 0);
         r.set_f32("ForcedVentilation.SupplyValues", 250.0f, 0);
         // A negative year flow counts as no flow, so the expected exhaust is 0 and not -5.
         r.set_f32("ForcedVentilation.ExhaustValues", -5.0f, 0);
       }, 250, 0},
      {"months", [](SubZoneRecord& r) {
         r.set_u8("ForcedVentilation.Mode", 1);
         r.set_f32("ForcedVentilation.SupplyValues", 100.0f, 1);
         // The largest month lies in the middle, so taking the first or the last one would fail.
         r.set_f32("ForcedVentilation.SupplyValues", 300.0f, 2);
         r.set_f32("ForcedVentilation.SupplyValues", 200.0f, 3);
       }, 300, 0},
      {"per cent of a required flow per m2", [](SubZoneRecord& r) {
         r.set_u8("ForcedVentilationDataType", 1);
         r.set_u8("VentilationFlowMethod", 2);
         r.set_f32("MeanFlowPerFloorSpace", 2.0f);
         r.set_f32("InternalFloorSpace", 50.0f);  // required 100 m3/h
         FillForced(r, 60.0f, 0.0f);
         // One hour above the rest decides: 80 per cent of the required 100 m3/h is 80, where the
         // other hours give 60.
         r.set_f32("ForcedVentilation.DayProfiles", 80.0f, 9);
       }, 80, 0},
      {"per cent of the required flow at the nominal basis", [](SubZoneRecord& r) {
         // With the nominal basis there is no required flow to take a share of, so both flows are
         // 0 despite courses of 60 per cent.
         r.set_u8("ForcedVentilationDataType", 1);
         r.set_u8("VentilationFlowMethod", 3);
         FillForced(r, 60.0f, 60.0f);
       }, 0, 0},
      {"per m2 at an air-change basis", [](SubZoneRecord& r) {
         r.set_u8("ForcedVentilationDataType", 0);
         r.set_u8("VentilationFlowMethod", 0);
         FillForced(r, 2.0f, 1.0f);
       }, 240, 120},
      {"an atypical course counts only while in use", [](SubZoneRecord& r) {
         FillForced(r, 50.0f, 50.0f);
         // The full share in this course would give 400 m3/h, but its use flag is not set, so the
         // supply stays at 50 per cent of 400 = 200.
         r.set_f32("ForcedVentilation.Atypical1Profile", 100.0f, 3);
       }, 200, 150},
      {"an atypical course in use", [](SubZoneRecord& r) {
         FillForced(r, 50.0f, 50.0f);
         r.set_f32("ForcedVentilation.Atypical1Profile", 100.0f, 3);
         r.set_u8("ForcedVentilation.Atypical1Used", 1);
       }, 400, 150},
      {"exhaust fan only", [](SubZoneRecord& r) {
         r.set_u8("VentilationType", 2);
         FillForced(r, 50.0f, 50.0f);
       }, 0, 150},
      {"supply fan only", [](SubZoneRecord& r) {
         r.set_u8("VentilationType", 3);
         FillForced(r, 50.0f, 50.0f);
       }, 200, 0},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The starting point is both fans with courses in per cent of the nominal flows; a case
    // changes only what it is about.
    SubZoneRecord r = Forced(1, 2, 3);
    c.set(r);
    EXPECT_NEAR(import_previous::MaxSupplyAirFlow(r), c.supply, 1e-3);
    EXPECT_NEAR(import_previous::MaxExhaustAirFlow(r), c.exhaust, 1e-3);
  }
}

struct MarkCase {
  const char* what;
  std::uint8_t type, balanced, basis;
  float supply_year, exhaust_year, nominal_supply, nominal_exhaust;
  bool marked;
};

// The mark of the operating-conditions tab: nominal flows below the schedule's year flows of 100 m3/h.
TEST(SubZoneChartsTest, TheNominalFlowsAreMarkedWhileTheyDoNotCoverTheSchedule) {
  // The first two rows enclose the tolerance: a shortfall of 0.005 m3/h passes and one of 0.02 is
  // marked. Balanced ventilation needs both flows covered, unbalanced only one. Natural
  // ventilation is not marked even with nominal flows of 0, while shares of nominal flows that are
  // 0 are marked although the schedule's own values are 0 too.
  const MarkCase cases[] = {
      {"balanced, within the tolerance", 1, 1, 0, 100, 100, 99.995f, 100, false},
      {"balanced, below it", 1, 1, 0, 100, 100, 99.98f, 100, true},
      {"unbalanced, the supply covered", 1, 0, 0, 100, 100, 100, 50, false},
      {"unbalanced, neither covered", 1, 0, 0, 100, 100, 50, 50, true},
      {"natural ventilation", 0, 1, 0, 100, 100, 0, 0, false},
      {"shares of missing nominal flows", 1, 1, 3, 0, 0, 0, 0, true},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.what);
    SubZoneRecord r = Dwelling();
    r.set_u8("VentilationType", c.type);
    r.set_u8("BalancedVentilation", c.balanced);
    r.set_u8("VentilationFlowMethod", c.basis);
    // Mode 0 makes the year values in element 0 the flows that the nominal ones are compared with.
    r.set_u8("ForcedVentilation.Mode", 0);
    r.set_f32("ForcedVentilation.SupplyValues", c.supply_year, 0);
    r.set_f32("ForcedVentilation.ExhaustValues", c.exhaust_year, 0);
    r.set_f32("NominalSupplyFlow", c.nominal_supply);
    r.set_f32("NominalExhaustFlow", c.nominal_exhaust);
    EXPECT_EQ(NominalFlowsShort(r), c.marked);
  }
}

}  // namespace
}  // namespace pages::subzones
