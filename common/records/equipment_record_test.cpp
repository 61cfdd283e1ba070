/*
 * Checks the blank equipment record, the version predicates and the upgrade to the current layout
 * through named field access. A record is either made by new_equipment_record with distinctive
 * factors or filled by stored_by_older_version, then read back field by field. The upgrade tests
 * put values even into fields the tagged version lacks, so an expected value shows whether the
 * upgrade overwrote a field or left it alone.
 */
#include "common/records/equipment_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

// Factors unlike any edition's, so that the test shows the record takes what it is given.
constexpr NewRecordCarrierFactors kFactors{{1.1f, 0.21f}, {2.3f, 0.87f}};

TEST(EquipmentRecord, BlankRecord) {
  const EquipmentRecord r = new_equipment_record(kFactors);
  // Read from the raw bytes because the field is 10 wide and padded with blanks, which text() does
  // not return.
  EXPECT_EQ(std::string(r.bytes().data(), 10), "v2022     ");
  EXPECT_EQ(r.text("Name"), "");
  EXPECT_EQ(r.i16("DeviceKind"), static_cast<int16_t>(EquipmentKind::HeatSource));
  EXPECT_EQ(r.i16("HeatSourceType"), 0);
  EXPECT_EQ(r.i16("HeatSourceUse"), 0);
  EXPECT_FLOAT_EQ(r.f32("HeatingEfficiency"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("DhwEfficiency"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("IntegratedHeatEfficiency"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("ConstantControlFactor"), 1.0f);
  EXPECT_EQ(r.i16("FanControlSystem"), 1);
  EXPECT_FLOAT_EQ(r.f32("HasBypass"), 1.0f);
  EXPECT_EQ(r.i16("HeatCarrier"), 0);
  EXPECT_FLOAT_EQ(r.f32("HeatCarrierPrimaryFactor"), 1.1f);
  EXPECT_FLOAT_EQ(r.f32("HeatCarrierCo2Factor"), 0.21f);
  EXPECT_EQ(r.i16("ColdCarrier"), 5);
  EXPECT_EQ(r.i16("HumidityCarrier"), 5);
  EXPECT_EQ(r.i16("FanCarrier"), 5);
  for (float primary : {r.f32("ColdCarrierPrimaryFactor"), r.f32("HumidityCarrierPrimaryFactor"),
                        r.f32("FanCarrierPrimaryFactor")})
    EXPECT_FLOAT_EQ(primary, 2.3f);
  for (float co2 : {r.f32("ColdCarrierCo2Factor"), r.f32("HumidityCarrierCo2Factor"), r.f32("FanCarrierCo2Factor")})
    EXPECT_FLOAT_EQ(co2, 0.87f);
  EXPECT_FLOAT_EQ(r.f32("GeneratorCarrier"), 13.0f);
  EXPECT_EQ(r.text("GeneratorCarrierName"), "palivo pro elektrocentrálu");
  // The generator burns an own fuel (code 13), so its factors are fixed values and do not come
  // from kFactors.
  EXPECT_FLOAT_EQ(r.f32("GeneratorCarrierPrimaryFactor"), 1.2f);
  EXPECT_FLOAT_EQ(r.f32("GeneratorCarrierCo2Factor"), 0.249f);
  EXPECT_EQ(r.text("HeatCarrierName"), "Vlastní energonositel");
  EXPECT_EQ(r.text("FanCarrierName"), "Vlastní energonositel");
  EXPECT_FLOAT_EQ(r.f32("UsePerformanceCurves"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("AvailableHeatingPower"), 0.0f);
  EXPECT_TRUE(carries_monthly_fan_powers(r));
}

TEST(EquipmentRecord, NameIsCutTo75Characters) {
  EquipmentRecord r = new_equipment_record(kFactors);
  // The cut counts characters, not UTF-8 bytes: 74 k plus the two-byte "ě" make 75, and the rest
  // is dropped.
  r.set_text("Name", std::string(74, 'k') + "ěšč" + std::string(3, 'x'));  // 80 characters
  EXPECT_EQ(r.text("Name"), std::string(74, 'k') + "ě");
  // DeviceKind begins at 85, right behind Name (10 + 75), so a write past the name's end would
  // show here.
  EXPECT_EQ(r.i16("DeviceKind"), 0);
}

TEST(EquipmentRecord, WhatEachVersionCarries) {
  struct Case {
    // The leading blank in " 2020" must not matter: the predicates compare the trimmed tag.
    std::string_view tag;
    bool rated, bypass, monthly, curves;
  };
  const Case cases[] = {
      {"v2022", true, true, true, true},      {"2020", false, false, false, false},
      {" 2020", false, false, false, false},  {"2020.4", false, false, true, false},
      {"2020.5", true, false, true, false},   {"", true, true, true, true},
  };
  for (const Case& c : cases) {
    EquipmentRecord r;
    r.set_text("VersionTag", c.tag);
    EXPECT_EQ(carries_rated_change_values(r), c.rated) << c.tag;
    EXPECT_EQ(carries_bypass(r), c.bypass) << c.tag;
    EXPECT_EQ(carries_monthly_fan_powers(r), c.monthly) << c.tag;
    EXPECT_EQ(carries_performance_curves(r), c.curves) << c.tag;
  }
}

// Fills one or more fields of each group that depends on the version, whatever the tag, so the
// same input serves versions that keep a group and versions that reset it. HasBypass is not set
// here.
EquipmentRecord stored_by_older_version(std::string_view tag) {
  EquipmentRecord r;
  r.set_text("VersionTag", tag);
  r.set_f32("SpecificFanPower", 1250.0f);
  r.set_f32("MonthlyFanPowerGiven", 1.0f);
  r.set_f32("MonthlySpecificFanPower", 700.0f, 11);
  r.set_f32("RatedHeatingCop", 3.5f);
  r.set_f32("UsePerformanceCurves", 1.0f);
  r.set_f32("DhwOutputCurve", 9.0f, 5);
  for (char& b : r.raw("Reserved1")) b = '\x11';
  return r;
}

TEST(EquipmentRecord, UpgradeOfA2020Record) {
  EquipmentRecord r = stored_by_older_version("2020");
  upgrade_equipment_record(r);
  EXPECT_EQ(r.text("VersionTag"), "v2022");
  EXPECT_FLOAT_EQ(r.f32("MonthlyFanPowerGiven"), 0.0f);
  // Month 11 held 700 before the upgrade, so 1250 there proves that the whole year is rewritten
  // from SpecificFanPower.
  for (std::size_t m = 0; m < 12; ++m) EXPECT_FLOAT_EQ(r.f32("MonthlySpecificFanPower", m), 1250.0f) << m;
  EXPECT_FLOAT_EQ(r.f32("HasBypass"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("UsePerformanceCurves"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("DhwOutputCurve", 5), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("RatedHeatingCop"), 0.0f);
  // The last of the 1,000 reserved bytes: the upgrade carries them over unchanged.
  EXPECT_EQ(r.raw("Reserved1")[999], '\x11');
  EXPECT_TRUE(carries_performance_curves(r));
}

// "2020.5" already carries the rated values and monthly fan powers, so 3.5 and 700 survive, while
// bypass and curves are filled in.
TEST(EquipmentRecord, UpgradeOfA2020_5RecordKeepsWhatItCarries) {
  EquipmentRecord r = stored_by_older_version("2020.5");
  upgrade_equipment_record(r);
  EXPECT_FLOAT_EQ(r.f32("MonthlyFanPowerGiven"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("MonthlySpecificFanPower", 11), 700.0f);
  EXPECT_FLOAT_EQ(r.f32("RatedHeatingCop"), 3.5f);
  EXPECT_FLOAT_EQ(r.f32("HasBypass"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("DhwOutputCurve", 5), 0.0f);

  // A current record is left as it is.
  EquipmentRecord current = stored_by_older_version("v2022");
  // Whole records are compared, so a change to a field not named in this test would also fail it.
  const EquipmentRecord before = current;
  upgrade_equipment_record(current);
  EXPECT_TRUE(current == before);
}

}  // namespace
}  // namespace common::records
