/*
 * Exercises the blank energy-use record and the functions that judge it, largely through tables of
 * cases. The energy-use table fills a fresh record per row and then excludes it. The ventilation
 * tests build theirs with ventilated(), which gives a force-ventilated record with a named device,
 * so that cases differ in device kind and flows. Where the time share or the device name is the
 * point, the test overwrites that one field afterwards.
 */
#include "common/records/unheated_space_use_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

TEST(UnheatedSpaceUseRecord, BlankRecord) {
  const UnheatedSpaceUseRecord r = new_unheated_space_use_record();
  // Five characters of tag and five blanks fill the 10-byte field.
  EXPECT_EQ(std::string(r.bytes().data(), 10), "v2022     ");
  EXPECT_EQ(r.text("SpaceName"), "");
  EXPECT_EQ(r.bytes()[10 + 149], ' ');
  EXPECT_EQ(r.i16("Reserved160"), 0);
  EXPECT_EQ(r.i16("Reserved168"), 9);
  EXPECT_EQ(r.i16("LightingPowerKnown"), 1);
  EXPECT_FLOAT_EQ(r.f32("DaylightFactor"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ControlFactor"), 1.0f);
  EXPECT_EQ(r.i16("ConsumptionDistribution"), 2);
  EXPECT_EQ(r.i16("EmergencyLighting"), 0);
  EXPECT_FLOAT_EQ(r.f32("IncludeInCalculation"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("LightingPower"), 0.0f);
  EXPECT_EQ(r.u8("DeviceKind"), 0);
  // Last byte of the 1,196-byte block, at 419 + 1195 = 1614, just before ReservedTexts at 1615.
  EXPECT_EQ(r.raw("Reserved")[1195], '\0');
  EXPECT_TRUE(is_included_in_calculation(r));
  EXPECT_FALSE(has_energy_use_data(r));  // a blank form gives the calculation nothing
  EXPECT_EQ(check_ventilation(r), VentilationFault::None);
}

TEST(UnheatedSpaceUseRecord, InclusionAndOlderLayout) {
  UnheatedSpaceUseRecord r = new_unheated_space_use_record();
  // The two halves go to the even neighbour, 0.5 to 0 and 1.5 to 2, so neither is included,
  // although 1.4 is.
  for (auto [stored, included] : {std::pair{1.0f, true}, std::pair{0.0f, false}, std::pair{1.4f, true},
                                  std::pair{0.5f, false}, std::pair{1.5f, false}, std::pair{2.0f, false}}) {
    r.set_f32("IncludeInCalculation", stored);
    EXPECT_EQ(is_included_in_calculation(r), included) << stored;
  }
  EXPECT_FALSE(has_older_layout(r));
  r.set_text("VersionTag", " 2020");
  EXPECT_TRUE(has_older_layout(r));
}

TEST(UnheatedSpaceUseRecord, EnergyUseData) {
  using R = UnheatedSpaceUseRecord;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*fill)(R&);
    bool data;
  };
  const Case cases[] = {
      {"ventilation time", [](R& r) { r.set_f32("VentilationTimeShare", 10.0f); }, true},
      {"negative other electricity", [](R& r) { r.set_f32("OtherElectricity", -3.6f); }, true},
      {"specific lighting electricity", [](R& r) { r.set_f32("SpecificLightingElectricity", 5.0f); }, true},
      {"floor area", [](R& r) { r.set_f32("FloorSurface", 20.0f); }, true},
      {"overall floor area", [](R& r) { r.set_f32("FloorSurfaceOverall", 22.0f); }, true},
      {"lighting power", [](R& r) { r.set_f32("LightingPower", 100.0f); }, true},
      {"negative lighting power", [](R& r) { r.set_f32("LightingPower", -100.0f); }, false},
      {"lighting hours only", [](R& r) { r.set_f32("NightHours", 500.0f); }, false},
  };
  for (const Case& c : cases) {
    R r = new_unheated_space_use_record();
    c.fill(r);
    EXPECT_EQ(has_energy_use_data(r), c.data) << c.what;
    // The same filled record is switched off, showing that exclusion outweighs data that counted a
    // moment ago.
    r.set_f32("IncludeInCalculation", 0.0f);
    EXPECT_FALSE(has_energy_use_data(r)) << "excluded: " << c.what;
  }
}

// Flows come in pairs, supply before exhaust and nominal before average; swapping two arguments
// compiles silently because all four are floats.
UnheatedSpaceUseRecord ventilated(unsigned char kind, float nom_supply, float avg_supply, float nom_exhaust,
                                  float avg_exhaust) {
  UnheatedSpaceUseRecord r = new_unheated_space_use_record();
  r.set_f32("VentilationTimeShare", 50.0f);
  r.set_text("DeviceTypeName", "Ventilátor garáže");
  r.set_u8("DeviceKind", kind);
  r.set_f32("NominalSupplyFlow", nom_supply);
  r.set_f32("AverageSupplyFlow", avg_supply);
  r.set_f32("NominalExhaustFlow", nom_exhaust);
  r.set_f32("AverageExhaustFlow", avg_exhaust);
  return r;
}

TEST(UnheatedSpaceUseRecord, VentilationConsistency) {
  struct Case {
    const char* what;
    UnheatedSpaceUseRecord r;
    VentilationFault fault;
  };
  // Exhaust flows that suit kind 0 leave the blank name as the only broken rule.
  UnheatedSpaceUseRecord no_device = ventilated(0, 0, 0, 100, 80);
  no_device.set_text("DeviceTypeName", "   ");
  // A nominal 80 against an average 100 fails before the device kind is looked at. A supply of
  // 10/0 passes that comparison, and only then does kind 0 reject it.
  const Case cases[] = {
      {"exhaust fan with exhaust flows", ventilated(0, 0, 0, 100, 80), VentilationFault::None},
      {"no device named", no_device, VentilationFault::NoDevice},
      {"average above nominal", ventilated(0, 0, 0, 80, 100), VentilationFault::AverageAboveNominal},
      {"exhaust fan with a supply flow", ventilated(0, 10, 0, 100, 80), VentilationFault::FlowsDoNotFitDevice},
      {"exhaust unit without average exhaust", ventilated(2, 0, 0, 100, 0), VentilationFault::FlowsDoNotFitDevice},
      {"supply unit with supply flows", ventilated(1, 100, 60, 0, 0), VentilationFault::None},
      {"supply unit with an exhaust flow", ventilated(1, 100, 60, 5, 5), VentilationFault::FlowsDoNotFitDevice},
      {"two-fan unit, any flows", ventilated(3, 0, 0, 0, 0), VentilationFault::None},
  };
  for (const Case& c : cases) EXPECT_EQ(check_ventilation(c.r), c.fault) << c.what;

  // With a share above 0 these flows would give FlowsDoNotFitDevice, since kind 0 needs exhaust
  // flows and allows no supply; a share of 0 ends the check first.
  UnheatedSpaceUseRecord off = ventilated(0, 10, 0, 0, 0);
  off.set_f32("VentilationTimeShare", 0.0f);
  EXPECT_EQ(check_ventilation(off), VentilationFault::None);
}

TEST(UnheatedSpaceUseRecord, VentilationNeedsADeviceAndAFlowPair) {
  EXPECT_TRUE(contributes_ventilation(ventilated(0, 0, 0, 100, 80)));
  EXPECT_FALSE(contributes_ventilation(ventilated(0, 100, 0, 0, 80)));  // no complete pair
  // A record without a device name carries stale device copies; they give no ventilation.
  UnheatedSpaceUseRecord unnamed = ventilated(3, 100, 80, 100, 80);
  // Both flow pairs are complete, so the missing name alone decides; the fan power is not
  // consulted.
  unnamed.set_text("DeviceTypeName", "");
  unnamed.set_f32("SpecificFanPower", 1500.0f);
  EXPECT_FALSE(contributes_ventilation(unnamed));
}

}  // namespace
}  // namespace common::records
