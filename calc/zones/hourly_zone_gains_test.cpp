// Tests of a zone's hourly gains: occupancy and appliances, lighting with daylight, tanks and fans,
// and the stop on a device whose flows do not fit its type; values worked out by hand.
#include "calc/zones/hourly_zone_gains.h"

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/unheated_space_test_support.h"

namespace calc {
namespace {

class ZoneHourGainsTest : public ::testing::Test {
 protected:
  ZoneHourGainsTest() : builder(dir.path(), "Dum"), run(builder, 1), zone(run.rc->Zones.At(1)) {
    zone.CistaPodlPlocha = 100;
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
  testing::TestRun run;
  Zone& zone;
};

// 100 m2 with people 3 W/m2 and appliances 5 W/m2: 300 W and 500 W; additional sources 50 W.
// Lighting: E_req 300 lx, 10,000 lx outside, daylight factor 2 %, no windows (tau 1): E_day 200 lx.
//   P0 = 100 * 0.05 * 300 * 1 * 0.8 / 0.8 = 1500 W; F_O 1 (F_A 0); F_D = 1 - 200/300 = 1/3:
//   500 W, of which (1 - 0.2) * 100 % = 400 W heats the zone.
// Heating tank 40 W, hot-water tank 30 W, 50 % of both count: 20 W and 15 W.
TEST_F(ZoneHourGainsTest, OccupancyAppliancesLightingAndTanks) {
  zone.CinitelDenniOsv = 2;
  zone.osv_MernyPrikonOsvetleni = 0.05f;
  zone.osv_CinitelTypuZdroju = 1;
  zone.osv_CinitelKonstOsv = 1;
  zone.osv_CinitelUdrzby = 0.8f;
  zone.osv_CinitelRizeni = 1;
  zone.osv_UcinnostSvetel = 20;
  zone.osv_ProvozBezVent = 100;
  zone.Vytapeni = true;
  zone.zisk_nadrzVyt = 1;
  zone.zisk_nadrzTV = 1;
  zone.PodilVyuzitiZisku = 50;
  zone.vyt_nadrz_hodinZtrata = 40;
  zone.tv_nadrz_hodinZtrata = 30;
  ZoneHourGainInputs hour;
  hour.people = 3;
  hour.appliances = 5;
  hour.additional = 50;
  hour.required_illuminance = 300;
  hour.external_illuminance = 10000;
  hour.heating_setpoint = 20;

  const auto g = ZoneHourGainsAndFans(*run.rc, 1, 1, hour, true);
  EXPECT_FLOAT_EQ(g.peopleGain, 300);
  EXPECT_FLOAT_EQ(g.applianceGain, 500);
  EXPECT_FLOAT_EQ(g.additionalSources, 50);
  EXPECT_NEAR(g.lightingPower, 500, 1e-3);
  EXPECT_NEAR(g.lightingGain, 400, 1e-3);
  EXPECT_FLOAT_EQ(g.heatingTankGain, 20);
  EXPECT_FLOAT_EQ(g.hotWaterTankGain, 15);
  EXPECT_NEAR(zone.osv_CinitelZavlNaSvetle, 1.0 / 3, 1e-6);
  EXPECT_EQ(zone.osv_pocetHod_VypocetCinZavlNaSvetle, 1);

  // Daylight at least the required illuminance switches the lighting off.
  hour.external_illuminance = 15000;
  EXPECT_EQ(ZoneHourGainsAndFans(*run.rc, 1, 1, hour, false).lightingPower, 0.0f);
  // The zone 0.2 K above its set point in the previous step: no heating-tank gain.
  zone.Ti_PredchoziKrok = 20.2f;
  EXPECT_EQ(ZoneHourGainsAndFans(*run.rc, 1, 1, hour, false).heatingTankGain, 0.0f);
}

// A supply and exhaust unit with 1800 W/(m3/s) splits it half to each fan; 360 m3/h each way with a
// weighting factor 1: 0.1 m3/s * 900 = 90 W per fan, only the supply fan's heat counts.
TEST_F(ZoneHourGainsTest, FansAndTheStopOnADeviceThatDoesNotFitItsType) {
  zone.NucVetrani = true;
  zone.zisk_ventilatoryIN = 1;
  zone.PodilVyuzitiZisku = 100;
  zone.vent_PocetZarizeni = 1;
  ZarizeniVZT& device = zone.vent_Zarizeni[0];
  device.Typ = 3;
  device.JmenTok_IN = device.JmenTok_OUT = 360;
  device.MernyPrikon = 1800;
  device.TypVypoctuVC = 1;
  device.VahCinitel = 1;
  ZoneHourGainInputs hour;
  hour.Vsup = hour.Vexh = 360;
  hour.supply_share = {100, 0, 0};
  hour.exhaust_share = {100, 0, 0};
  EXPECT_NEAR(ZoneHourGainsAndFans(*run.rc, 1, 1, hour, false).fanGain, 90, 1e-3);

  device.Typ = 0;  // an exhaust fan with a supply flow
  try {
    (void)ZoneHourGainsAndFans(*run.rc, 1, 1, hour, false);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "V zóně č. 1 je zadán odtahový ventilátor, přičemž pro něj buď není definován průtok odtahovaného "
              "vzduchu, nebo je pro něj zadán nenulový průtok přiváděného vzduchu.\r\n\r\nVýpočet nelze provést, "
              "opravte prosím zadání.");
  }
}

TEST(WindowLightTransmittance, AreaWeightedWithClosedShading) {
  Zone zone;
  EXPECT_EQ(WindowLightTransmittance(zone), 1.0f);  // no windows
  zone.PocetPK = 2;
  zone.PK[0].A = 3;
  zone.PK[0].sdDobaUzavreni = 2;
  zone.PK[0].sdProstupSvetla = 0.2f;
  zone.PK[1].A = 1;
  zone.PK[1].sdProstupSvetla = 0.5f;  // shading open: counts with 1
  EXPECT_FLOAT_EQ(WindowLightTransmittance(zone), (3 * 0.2f + 1) / 4);
}

}  // namespace
}  // namespace calc
