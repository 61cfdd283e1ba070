#include "main/hourly/zone_hourly_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/hourly_zone_columns.h"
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

SubZoneRecord Ventilated(int type, float air_volume) {
  SubZoneRecord r = test::CountingSubZone();
  r.set_u8("VentilationType", static_cast<uint8_t>(type));
  r.set_f32("AirVolume", air_volume);
  if (type != 0) {
    r.set_f32("NominalSupplyFlow", 400);
    r.set_f32("NominalExhaustFlow", 350);
    r.set_f32("NaturalAirChangeOutsideForced", 0.5f);
  }
  return r;
}

// The ventilation values of a zone of 300 m3 of naturally ventilated air (0.8 1/h in every hour) and
// 200 m3 ventilated by a fan (400 m3/h supplied from 7 to 18 h, 350 m3/h extracted from 7 to 20 h,
// 0.5 1/h outside): the natural share and its rate only where some air is natural, the fan's means
// over its 14 operating hours a day (400 x 12 / 14 supplied, 58.33 % of the hours) only where some air
// is forced, and the rate outside operation averaged over the forced air alone (100 m3/h / 200 m3).
TEST(ZoneHourlyValuesTest, VentilationValuesByTheKindsOfTheIncludedSubZones) {
  EvaluatedColumns series;
  series[common::kNaturalAirChangeRate].assign(8760, 0.8f);
  series[common::kForcedSupplyFlow].assign(8760, 0.0f);
  series[common::kForcedExhaustFlow].assign(8760, 0.0f);
  for (int i = 0; i < 8760; ++i) {
    if (i % 24 >= 6 && i % 24 <= 17) series[common::kForcedSupplyFlow][i] = 400;
    if (i % 24 >= 6 && i % 24 <= 19) series[common::kForcedExhaustFlow][i] = 350;
  }
  const struct {
    const char* name;
    std::vector<SubZoneRecord> sub_zones;
    int type;
    float natural_share, natural_rate, supply, exhaust, mean_supply, mean_exhaust, operation, outside;
  } cases[] = {
      {"natural", {Ventilated(0, 300)}, 0, 100, 0.8f, 0, 0, 0, 0, 0, 0},
      {"both", {Ventilated(0, 300), Ventilated(1, 200)}, 2, 60, 0.8f, 400, 350, 400.0f * 12 / 14, 350, 1400.0f / 24, 0.5f},
      {"forced", {Ventilated(2, 200)}, 1, 0, 0, 400, 350, 400.0f * 12 / 14, 350, 1400.0f / 24, 0.5f},
  };
  for (const auto& c : cases) {
    auto zone = common::records::new_zone_record();
    StoreZoneHourlyValues(zone, c.sub_zones, platform::csv::CsvTable{}, &series);
    EXPECT_EQ(zone.i16("TypVetrani"), c.type) << c.name;
    EXPECT_FLOAT_EQ(zone.f32("ProcentoPrirozVetrani"), c.natural_share) << c.name;
    EXPECT_FLOAT_EQ(zone.f32("PrutokINJmen"), c.supply) << c.name;
    EXPECT_FLOAT_EQ(zone.f32("PrutokOUTJmen"), c.exhaust) << c.name;
    EXPECT_NEAR(zone.f32("IntPrirozVetraniMimoProvoz"), c.outside, 1e-4f) << c.name;
    for (std::size_t p : {0u, 1u, 2u, 12u}) {
      EXPECT_NEAR(zone.f32("IntPrirozVetrani", p), c.natural_rate, 1e-5f) << c.name << " " << p;
      EXPECT_NEAR(zone.f32("PrumPrutokIN", p), c.mean_supply, 1e-2f) << c.name << " " << p;
      EXPECT_NEAR(zone.f32("PrumPrutokOUT", p), c.mean_exhaust, 1e-2f) << c.name << " " << p;
      EXPECT_NEAR(zone.f32("PodilProvozuNucVetrani", p), c.operation, 1e-3f) << c.name << " " << p;
    }
  }
}

// A service the zone does not have (its switch anything but 1) takes the fixed means whatever its
// column holds: 0 for the set points and the minimum humidity, 100 for the maximum humidity.
TEST(ZoneHourlyValuesTest, ServicesNotSwitchedOnTakeTheirFixedMeans) {
  EvaluatedColumns series;
  for (int column : {common::kHeatingSetPoint, common::kCoolingSetPoint, common::kHumidityMinimum,
                     common::kHumidityMaximum})
    series[column].assign(8760, 42.0f);
  for (const int flag : {0, 2, 1}) {
    auto zone = common::records::new_zone_record();
    const auto value = static_cast<uint8_t>(flag);
    zone.set_u8("Vytapeni", value);
    zone.set_u8("Chlazeni", value);
    zone.set_u8("Zvlhcovani", value);
    zone.set_u8("Odvlhcovani", value);
    StoreZoneHourlyValues(zone, {Ventilated(0, 300)}, platform::csv::CsvTable{}, &series);
    const bool on = flag == 1;
    for (std::size_t p : {0u, 7u}) {
      EXPECT_FLOAT_EQ(zone.f32("vyt_Ti", p), on ? 42.0f : 0.0f) << flag;
      EXPECT_FLOAT_EQ(zone.f32("chlaz_Ti", p), on ? 42.0f : 0.0f) << flag;
      EXPECT_FLOAT_EQ(zone.f32("hum_RH", p), on ? 42.0f : 0.0f) << flag;
      EXPECT_FLOAT_EQ(zone.f32("dehum_RH", p), on ? 42.0f : 100.0f) << flag;
    }
  }
}

}  // namespace
}  // namespace main_hourly
