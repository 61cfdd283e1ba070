// Tests of the energy use of unheated spaces (lighting, forced ventilation, other electricity) in the
// evaluated and the reference building, their carrier with and without the zone's generator, the device
// check, and the monthly gains of a space with the usable share. Hand values in the comments.
#include "calc/hourly/unheated_space_results.h"

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/unheated_space_use_record.h"

namespace calc {
namespace {

namespace rec = common::records;

rec::UnheatedSpaceUseRecord Use(float included) {
  auto r = rec::new_unheated_space_use_record();
  r.set_f32("IncludeInCalculation", included);
  r.set_text("SpaceName", "Sklep");
  r.set_f32("LightingPower", 100.0f);
  r.set_f32("DaylightHours", 1000.0f);
  r.set_f32("NightHours", 500.0f);
  r.set_f32("DaylightFactor", 0.5f);
  r.set_f32("ControlFactor", 1.0f);
  r.set_f32("AbsenceFactor", 0.0f);
  r.set_f32("FloorSurface", 20.0f);
  r.set_f32("RequiredIlluminance", 100.0f);
  r.set_i16("ConsumptionDistribution", 0);
  r.set_f32("VentilationTimeShare", 150.0f);  // counts as 100 %
  r.set_text("DeviceTypeName", "Ventilátor");
  r.set_u8("DeviceKind", 0);  // exhaust fan
  r.set_f32("NominalExhaustFlow", 200.0f);
  r.set_f32("AverageExhaustFlow", 100.0f);
  r.set_f32("SpecificFanPower", 1000.0f);
  r.set_u8("FixedWeightingFactor", 1);
  r.set_f32("ControlWeightingFactor", 0.8f);
  r.set_f32("OtherElectricity", 360.0f);  // MJ per year
  return r;
}

class UnheatedSpaceResultsTest : public ElementBuilderTest {
 protected:
  void Start() {
    builder.add<rec::UnheatedSpaceUseRecordLayout>(Use(0.0f));  // not used: takes no number
    builder.add<rec::UnheatedSpaceUseRecordLayout>(Use(1.0f));
    Run(1);
    rc->task.Record = builder.task();
  }
  const UnheatedZone& Space(int k) const { return rc->buildings.UnheatedZones[static_cast<std::size_t>(k - 1)]; }
};

// Evaluated: F_O = 1 (no absence); t = 1000 * 0.5 + 500 = 1000 h; W = 1000 * 100 / 1000 = 100 kWh, even
// over the year: January 100 * 31 * 24 / 8760 = 8.4932 kWh.
// Exhaust fan: 1000 * 0.8 = 800 W s/m3; 100 / 3600 * 800 = 22.222 W for 8760 h: 194.667 kWh.
// Other: 360 MJ / 3.6 = 100 kWh; February 100 * 28 / 365 = 7.6712 kWh.
// Reference: t = 1500 h, P = 20 * 0.032 * 100 * 1.1 * 0.8 = 56.32 W, W = 84.48 kWh;
// fan 1500 * 0.7 = 1050 W s/m3: 100 / 3600 * 1050 * 8.76 = 255.5 kWh.
TEST_F(UnheatedSpaceResultsTest, LightingVentilationAndOtherEnergyOfBothBuildings) {
  Start();
  struct Case {
    int variant;
    float lighting, ventilation;
  };
  for (const Case c : {Case{1, 100.0f, 194.667f}, Case{2, 84.48f, 255.5f}}) {
    SCOPED_TRACE(c.variant);
    const auto uses = LoadUnheatedSpaceUses(*rc, c.variant);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].number, 1);
    EXPECT_EQ(uses[0].name, "Sklep");
    EXPECT_TRUE(uses[0].ventilated);
    EXPECT_EQ(uses[0].timeShare, 100.0f);
    EXPECT_NEAR(Space(1).QfuelL[0], c.lighting, 1e-3);
    EXPECT_NEAR(Space(1).QfuelF[0], c.ventilation, 1e-2);
    EXPECT_NEAR(Space(1).QfuelOther[0], 100.0f, 1e-4);
    EXPECT_NEAR(Space(1).QfuelOther[2], 7.6712f, 1e-4);
  }
  EXPECT_NEAR(Space(1).QfuelL[1], 84.48 * 31 * 24 / 8760, 1e-4);
}

// Electricity: factors 2.6 and 0.86; lighting 100 kWh -> 260 kWh primary energy.
// Generator of 25 %: losses 3 E on E = 100 + 194.667 + 100 = 394.667 kWh: 1184.0 kWh, added to the
// other energy and held as the generator's fuel; primary energy scaled by 1.1 / 2.6.
TEST_F(UnheatedSpaceResultsTest, CarrierIsGridElectricityOrTheFirstZonesGenerator) {
  Start();
  const auto uses = LoadUnheatedSpaceUses(*rc, 1);
  PrepareUnheatedZones(*rc, 1, 1, nullptr);
  EXPECT_EQ(Space(1).EnNos.Nazev, "elektřina (nevytáp. prostory)");
  EXPECT_EQ(Space(1).EnNos.KodEN, 5);
  EXPECT_NEAR(Space(1).EnNos.lt_NPrimE, 260.0f, 1e-3);

  Zone& zone = rc->Zones.At(1);
  zone.ZdrojElektriny = 1;
  zone.Elektrocentrala.Ucinnost = 25.0f;
  zone.Elektrocentrala.Energonositel = 0;
  zone.Elektrocentrala.fNPE = 1.1f;
  zone.Elektrocentrala.fCO2 = 0.2f;
  PrepareUnheatedZones(*rc, 1, 1, [](int code) { return code == 0 ? std::string("zemní plyn ") : std::string(); });
  const EN_standard& c = Space(1).EnNos;
  EXPECT_EQ(c.Nazev, "zemní plyn (nevyt. prostory)");
  EXPECT_EQ(c.KodEN, 100);
  EXPECT_NEAR(c.gen_Qfuel[0], 1184.0f, 0.05);
  EXPECT_NEAR(Space(1).QfuelOther[0], 1284.0f, 0.05);
  EXPECT_NEAR(c.lt_NPrimE, 110.0f, 1e-3);
  EXPECT_EQ(c.fNPE, 1.1f);
}

TEST_F(UnheatedSpaceResultsTest, DeviceWhoseFlowsDoNotFitItsTypeStopsTheRun) {
  auto wrong = Use(1.0f);
  wrong.set_u8("DeviceKind", 1);  // a supply unit with exhaust flows only
  builder.add<rec::UnheatedSpaceUseRecordLayout>(Use(0.0f));
  builder.add<rec::UnheatedSpaceUseRecordLayout>(wrong);
  Run(1);
  try {
    (void)LoadUnheatedSpaceUses(*rc, 1);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), UnheatedSpaceDeviceMessage(2, 1));
    EXPECT_EQ(UnheatedSpaceDeviceMessage(2, 1).rfind("V nevytápěném prostoru č. 2 je zadána přívodní VZT jednotka", 0),
              0u);
  }
}

// One record: interior wall 10 m2 of U 1 (H_iu 10 W/K), zone 20 degC and outdoors 0 degC in January,
// gain 100 W: 31 * 100 * 24 / 1000 = 74.4 kWh; a horizontal window of 2 m2, g 0.5, factors 1, under
// 20 kWh/m2: 2 * 0.5 * 0.9 * 20 = 18 kWh (no sky loss with no sky difference).
// r = 31 * b * H_sum * 24 / 1000 / (74.4 + 18) with b 0.25 and H_sum 200: 37.2 / 92.4 = 0.40260.
TEST_F(UnheatedSpaceResultsTest, MonthlyGainsAndTheirUsableShare) {
  auto space = rec::new_unheated_space_record();
  space.set_text("SpaceName", "Zádveří");
  space.set_f32("SpaceInUse", 1.0f);
  space.set_i16("CalcMethod", 1);
  space.set_f32("InternalGain", 100.0f);
  space.set_f32("ComputedFactorB", 0.25f);
  space.set_i16("OpaqueInUse_i", 1, 0);
  space.set_f32("OpaqueA_i", 10.0f, 0);
  space.set_f32("OpaqueU_i", 1.0f, 0);
  space.set_i16("GlazedInUse_e", 1, 0);
  space.set_f32("GlazedA_e", 2.0f, 0);
  space.set_f32("GlazedCount_e", 1.0f, 0);
  space.set_f32("GlazedCorrection_e", 1.0f, 0);
  space.set_f32("GlazedSolarG_e", 0.5f, 0);
  space.set_f32("GlazedShadeHorizon_e", 1.0f, 0);
  space.set_f32("GlazedShadeOverhang_e", 1.0f, 0);
  space.set_f32("GlazedShadeFins_e", 1.0f, 0);
  space.set_i16("GlazedOrientation_e", 8, 0);
  builder.add_to_zone<rec::UnheatedSpaceRecordLayout>(1, space);
  for (std::size_t m = 0; m < 12; ++m) {
    builder.task().set_f32("Te", 0.0f, m);
    builder.task().set_f32("Sol", 20.0f, m);
  }
  builder.task().set_f32("RozdilOblohy", 0.0f);
  Run(1);
  rc->task.Record = builder.task();
  rc->Zones.At(1).vyt_Ti[1] = 20.0f;
  EXPECT_NEAR(UnheatedSpaceMonthlySolar(*rc, space, 1), 18.0f, 1e-4);
  const UnheatedSpaceMonth month = UnheatedSpaceMonthlyData(*rc, 1, space, 1);
  EXPECT_NEAR(month.internal, 74.4, 1e-4);
  EXPECT_NEAR(month.solar, 18.0, 1e-4);
  EXPECT_NEAR(month.r, 37.2 / 92.4, 1e-5);
}

}  // namespace
}  // namespace calc
