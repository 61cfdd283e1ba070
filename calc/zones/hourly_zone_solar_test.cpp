// Tests of the hourly window data: a south window on a clear winter noon and at night, shutters in
// the dark, the boundary temperature by b and towards another zone.
#include "calc/zones/hourly_zone_solar.h"

#include <gtest/gtest.h>

#include "calc/zones/unheated_space_files.h"
#include "calc/zones/unheated_space_test_support.h"

namespace calc {
namespace {

class ZoneHourSolarTest : public ::testing::Test {
 protected:
  ZoneHourSolarTest() : builder(dir.path(), "Dum"), run(builder, 2), zone(run.rc->Zones.At(1)) {
    run.rc->task.SiteLatitude = 50;
    run.rc->task.SiteLongitude = 15;
    run.rc->task.SiteTimeZone = 1;
    run.rc->task.GroundAlbedo = 0.2f;
    zone.PocetPK = 2;
    zone.PK.Hold(2);  // both written below through pointers taken first
    for (auto* w : {&zone.PK[0], &zone.PK[1]}) {
      w->Typ = 2;
      w->U = 1.2f;
      w->Rsi = 0.13f;
      w->Rse = 0.04f;
      w->Sklon = 90;
      w->b = 1;
    }
    zone.PK[0].Orient = "J";
    zone.PK[1].Orient = "S";
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
  testing::TestRun run;
  Zone& zone;
  std::vector<std::array<float, 2>> seen;
  ShadingUpdate record = [this](int, int, float dif, float dir) { seen.push_back({dif, dir}); };
};

// 15 January, clock hour 12 at 15 deg E (solar noon near 12:00 CET), 300 W/m2 global: the sun stands
// about 18 deg high in the south. The south window gets beam on it, the north window none; R is
// 1/1.2 - 0.17 = 0.66333.
TEST_F(ZoneHourSolarTest, ClearWinterNoonLightsTheSouthWindowOnly) {
  ZoneHourSolar(*run.rc, 1, 1, 15, 12, 300, -2, BuiltWindowU(zone), record);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[0][1], 300.0f);  // beam near normal incidence exceeds the horizontal global
  EXPECT_GT(seen[0][0], 0.0f);
  EXPECT_EQ(seen[1][1], 0.0f);    // sun behind the north window
  EXPECT_NEAR(zone.PK[0].R, 1 / 1.2 - 0.17, 1e-5);
  EXPECT_EQ(zone.PK[0].Te, -2.0f);
}

// At night both irradiances are 0 and the shading still runs; shutters of 0.15 m2K/W make U
// 1/(1/1.2 + 0.15) = 1.01695 in the dark and give U 1.2 back in daylight.
TEST_F(ZoneHourSolarTest, NightShuttersAndBoundaryTemperatures) {
  zone.PK[0].OdporOkenic = 0.15f;
  zone.PK[1].b = 0.5f;
  zone.Ti_PredchoziKrok = 20;
  const auto built = BuiltWindowU(zone);
  ZoneHourSolar(*run.rc, 1, 1, 15, 2, 0, -10, built, record);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0][0] + seen[0][1], 0.0f);
  EXPECT_NEAR(zone.PK[0].U, 1.0 / (1 / 1.2 + 0.15), 1e-5);
  EXPECT_FLOAT_EQ(zone.PK[1].Te, 5);  // 20 - 0.5 * (20 + 10)
  ZoneHourSolar(*run.rc, 1, 1, 15, 2, 0, -10, built, record);  // a second dark hour: the same U
  EXPECT_NEAR(zone.PK[0].U, 1.0 / (1 / 1.2 + 0.15), 1e-5);
  ZoneHourSolar(*run.rc, 1, 1, 15, 12, 300, -10, built, record);
  EXPECT_FLOAT_EQ(zone.PK[0].U, 1.2f);

  zone.PK[1].Typ = 0;
  zone.PK[1].cZony1 = 1;
  zone.PK[1].cZony2 = 2;
  run.rc->Zones.At(2).Ti_PredchoziKrok = 17;
  ZoneHourSolar(*run.rc, 1, 1, 15, 12, 300, -10, built, record);
  EXPECT_FLOAT_EQ(zone.PK[1].Te, 17);
}

// A window towards an unheated space takes the hour's temperature of the record it faces (its record
// number, from 1); a record out of use, one without a temperature yet, and a directly given b do not.
TEST_F(ZoneHourSolarTest, AWindowToAnUnheatedSpaceTakesTheTemperatureOfItsRecord) {
  auto garage = testing::DetailedSpace("Garaz", 40, 0.5f);
  auto cellar = testing::DetailedSpace("Sklep", 60, 0.5f);
  garage.set_f32("SpaceTempCurrent", 5);
  cellar.set_f32("SpaceTempCurrent", 12);
  builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(1, garage);
  builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(1, cellar);
  testing::TestRun spaces(builder, 1);
  Zone& z = spaces.rc->Zones.At(1);
  z.PocetPK = 1;
  z.PK.Hold(1);
  TransparentConstruction& w = z.PK[0];
  w.Typ = 6;
  w.b = 0.5f;
  const auto te = [&](int number) {
    w.cForm = number;
    w.Te = 99;
    ZoneHourSolar(*spaces.rc, 1, 1, 15, 12, 300, -10, BuiltWindowU(z), record);
    return w.Te;
  };
  EXPECT_FLOAT_EQ(te(2), 12);
  EXPECT_FLOAT_EQ(te(1), 5);
  cellar.set_f32("SpaceTempCurrent", -2000);
  WriteUnheatedSpaceRecord(spaces.rc->options.TaskPrefix, 1, 2, cellar);
  EXPECT_FLOAT_EQ(te(2), -10);
  cellar.set_f32("SpaceTempCurrent", 12);
  cellar.set_f32("SpaceInUse", 0);
  WriteUnheatedSpaceRecord(spaces.rc->options.TaskPrefix, 1, 2, cellar);
  EXPECT_FLOAT_EQ(te(2), -10);
  w.b_PrimoZadano = true;
  EXPECT_FLOAT_EQ(te(1), 5);  // 20 - 0.5 * (20 + 10)
  EXPECT_TRUE(seen.empty());  // no sun is looked for behind an unheated space
}

// Irradiance the caller found for the hour is taken by day as it is, and the dark hour still asks the
// chain (0) whatever the caller holds.
TEST_F(ZoneHourSolarTest, DaylightIrradianceOfTheCallerIsTakenOnlyByDay) {
  const std::vector<common::solar::SurfaceHourIrradiance> daylight{{111, 222, 30}, {0, 55, 80}};
  const auto built = BuiltWindowU(zone);
  ZoneHourSolar(*run.rc, 1, 1, 15, 12, 300, -2, built, record, {}, daylight);
  ZoneHourSolar(*run.rc, 1, 1, 15, 2, 0, -2, built, record, {}, daylight);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], (std::array<float, 2>{222, 111}));
  EXPECT_EQ(seen[1], (std::array<float, 2>{55, 0}));
  EXPECT_EQ(seen[2], (std::array<float, 2>{0, 0}));
  EXPECT_EQ(seen[3], (std::array<float, 2>{0, 0}));
}

}  // namespace
}  // namespace calc
