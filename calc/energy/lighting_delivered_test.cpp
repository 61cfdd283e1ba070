// Tests of the lighting and appliance electricity of a zone-hour, hand-calculated:
//   emergency lighting 2 kWh/(m²·a) on 100 m²: 1000 × 2 × 100 / 8760 = 22.831 Wh in every hour;
//   appliance gains 3.95 W/m² on 100 m²: 100 × 3.95 / 0.79 = 500 Wh;
//   lighting of the need pass 40 Wh + both: 562.831 Wh.
#include "calc/energy/lighting_delivered.h"

#include <gtest/gtest.h>

#include "calc/energy/daily_loop_test_fixture.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

// The floor area is fixed at 100 m² here because emergency lighting reads it from the record, not
// from the Zone.
ZoneRecord Record(uint8_t emergency, float emergency_kwh, uint8_t gains_only) {
  ZoneRecord r;
  r.set_u8("osv_InstalNouzOsv", emergency);
  r.set_f32("osv_NouzOsv_DodE", emergency_kwh);
  r.set_f32("CistaPodlPlocha", 100.0f);
  r.set_u8("SpotrebiceJenZisky", gains_only);
  return r;
}

// Variants 2 and 3 appear among the cases so that reading and writing are also checked in result
// blocks other than the first.
TEST(LightingDelivered, HandCalculatedHours) {
  struct Case {
    const char* what;
    int variant;
    uint8_t emergency;
    uint8_t gains_only;
    float total;
    float appliances;
  } cases[] = {
      {"lighting only", 1, 0, 1, 40.0f, 0.0f},
      {"emergency lighting", 1, 1, 1, 62.831f, 0.0f},
      {"appliances", 2, 0, 0, 540.0f, 500.0f},
      {"all three, second reference", 3, 1, 0, 562.831f, 500.0f},
  };
  for (const auto& c : cases) {
    testing::DeliveredEnergyFixture f;
    // Appliances use the Zone's own area, so it has to match the 100 m² of the record.
    f.rc->Zones.At(1).CistaPodlPlocha = 100.0f;
    // The gains are present in every case, so the gains-only flag alone decides whether the 500 Wh
    // appear.
    f.Input(1, 1, 8, 3.95f);
    f.Result(1, c.variant, 1, kLightingColumn, 40.0f);
    const LightingHour got =
        LightingDeliveredEnergy(*f.run, DeliveredZoneHour{c.variant, 1, 1, 1, 1}, Record(c.emergency, 2.0f, c.gains_only));
    EXPECT_NEAR(got.total, c.total, 0.001) << c.what;
    EXPECT_NEAR(got.appliances, c.appliances, 0.001) << c.what;
    const Zone& zone = f.rc->Zones.At(1);
    EXPECT_FLOAT_EQ(zone.akt_QfuelL, got.total) << c.what;
    // One booking for month 1 shows up in both element 0 and element 1, converted to kWh: 562.831
    // Wh becomes 0.562831.
    EXPECT_NEAR(zone.QfuelL[0], c.total / 1000, 1e-6) << c.what;
    EXPECT_NEAR(zone.QfuelL[1], c.total / 1000, 1e-6) << c.what;
    EXPECT_NEAR(zone.QfuelAppl[0], c.appliances / 1000, 1e-6) << c.what;
    EXPECT_EQ(f.Cell(1, c.variant, 0, kLightingColumn), kLightingCaption) << c.what;
    EXPECT_NEAR(std::stof(f.Cell(1, c.variant, 1, kLightingColumn)), c.total, 0.001) << c.what;
  }
}

TEST(LightingDelivered, NightHourGetsEmergencyLightingAndNoCaption) {
  testing::DeliveredEnergyFixture f;
  // Day 200, hour 3 is hour 199 · 24 + 3 = 4779 of the year. No lighting result is stored for it,
  // so emergency lighting is the whole total.
  const DeliveredZoneHour night{1, 1, 200, 3, 7};
  const LightingHour got = LightingDeliveredEnergy(*f.run, night, Record(1, 2.0f, 1));
  EXPECT_NEAR(got.total, 22.831f, 0.001);
  // The caption belongs to the first hour of the year only, so this later hour must leave row 0
  // empty.
  EXPECT_EQ(f.Cell(1, 1, 0, kLightingColumn), "");
  EXPECT_EQ(f.Cell(1, 1, HourOfYear(200, 3), kLightingColumn), "22.831");
}

}  // namespace
}  // namespace calc
