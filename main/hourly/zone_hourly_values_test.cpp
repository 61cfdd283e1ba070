#include "main/hourly/zone_hourly_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/hourly/test_sub_zone.h"

namespace main_hourly {
namespace {

using common::records::SubZoneRecord;

SubZoneRecord Lit(float floor_area, float constant_factor, int control, int emergency, float emergency_energy) {
  SubZoneRecord r = test::CountingSubZone();
  r.set_f32("InternalFloorSpace", floor_area);
  r.set_f32("ConstantIlluminanceFactor", constant_factor);
  r.set_u8("LightingControl", static_cast<uint8_t>(control));
  r.set_u8("HasEmergencyLighting", static_cast<uint8_t>(emergency));
  r.set_f32("EmergencyLightingEnergy", emergency_energy);
  return r;
}

// The lighting values of a zone are floor-area means over its included sub-zones, except the floor
// area under central or corridor control, which stays an area; the emergency lighting energy counts
// only when some included sub-zone has emergency lighting, and then as the mean over all of them.
TEST(ZoneHourlyValuesTest, LightingParametersAreFloorAreaMeansOfTheIncludedSubZones) {
  struct Case {
    int second_emergency;
    int flag;
    float energy;
  };
  for (const Case c : {Case{0, 0, 0.0f}, Case{1, 1, 3.5f}}) {
    SubZoneRecord excluded = Lit(1000, 0.1f, 2, 1, 50);
    excluded.set_i16("IncludeInCalculation", 0);
    const std::vector<SubZoneRecord> sub_zones{Lit(100, 1.0f, 1, 0, 5), Lit(300, 0.8f, 0, c.second_emergency, 3),
                                               excluded};
    auto zone = common::records::new_zone_record();
    StoreZoneHourlyValues(zone, sub_zones, platform::csv::CsvTable{});
    EXPECT_NEAR(zone.f32("osv_CinitelKonstOsv"), 0.85f, 1e-6f) << c.second_emergency;
    EXPECT_FLOAT_EQ(zone.f32("osv_DalsiParametr"), 100.0f) << c.second_emergency;
    EXPECT_EQ(zone.u8("osv_InstalNouzOsv"), c.flag);
    EXPECT_NEAR(zone.f32("osv_NouzOsv_DodE"), c.energy, 1e-6f) << c.second_emergency;
  }
}

}  // namespace
}  // namespace main_hourly
