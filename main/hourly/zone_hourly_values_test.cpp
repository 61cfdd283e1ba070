#include "main/hourly/zone_hourly_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/hourly/subzone_totals.h"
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

SubZoneRecord Heated(float volume, float design_temperature, uint8_t kind) {
  SubZoneRecord r = test::CountingSubZone();
  r.set_f32("Volume", volume);
  r.set_f32("DesignInternalTemperature", design_temperature);
  r.set_u8("SubZoneKind", kind);
  return r;
}

// The zone's design temperature is that of the largest built-up volume of sub-zones whose temperatures
// lie within 0.1 K of each other (the first on a tie); excluded sub-zones do not vote. The zone is
// residential unless its other sub-zones have the larger built-up volume.
TEST(ZoneHourlyValuesTest, PrevailingTemperatureAndZoneTypeFollowTheBuiltUpVolumes) {
  using common::records::sub_zone::kNonResidential;
  using common::records::sub_zone::kResidential;
  SubZoneRecord excluded = Heated(1000, 25, kNonResidential);
  excluded.set_i16("IncludeInCalculation", 0);
  const struct {
    float second_temperature, third_volume;
    float prevailing;
    int zone_type;
  } cases[] = {
      {20.05f, 150, 20.0f, 0},  // 100 + 60 at about 20 °C outweigh 150 at 18 °C; 160 residential vs 150
      {20.1f, 150, 18.0f, 0},   // 20.1 is a group of its own: 150 at 18 °C is the largest
      {20.05f, 160, 20.0f, 0},  // 160 against 160: the first group keeps it, and a tie stays residential
      {20.05f, 170, 18.0f, 1},
  };
  for (const auto& c : cases) {
    const std::vector<SubZoneRecord> sub_zones{Heated(100, 20.0f, kResidential), Heated(60, c.second_temperature, kResidential),
                                               Heated(c.third_volume, 18.0f, kNonResidential), excluded};
    EXPECT_FLOAT_EQ(PrevailingDesignTemperature(sub_zones), c.prevailing) << c.second_temperature << " " << c.third_volume;
    auto zone = common::records::new_zone_record();
    StoreZoneTotals(zone, sub_zones, SumSubZones(sub_zones));
    EXPECT_EQ(zone.u8("TypRefZony"), c.zone_type) << c.second_temperature << " " << c.third_volume;
    EXPECT_FLOAT_EQ(zone.f32("Tim"), c.prevailing);
  }
}

}  // namespace
}  // namespace main_hourly
