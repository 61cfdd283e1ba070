// Tests of the look-ups of equipment types by name in the task's equipment file.
#include <fstream>

#include <gtest/gtest.h>

#include "calc/zones/equipment_lookup.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/equipment_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::EquipmentRecordLayout;
using Equipment = common::records::Record<EquipmentRecordLayout>;

class EquipmentLookup : public ::testing::Test {
 protected:
  // Must be declared before the builder, whose initializer reads dir.path(); members are built in
  // order of declaration.
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  // The look-ups get the bare task prefix and reach the equipment file by a suffix joined straight
  // to it, as in prefix() + "DT5" in the damaged-file test.
  std::string prefix() const { return builder.base().string(); }
  // Gives a record the newer version tag by default, so a test on old versions has to overwrite
  // it. Tests finish setting one record before adding the next and call builder.write() before the
  // first look-up.
  Equipment& add(const std::string& name) {
    auto& r = builder.add<EquipmentRecordLayout>();
    r.set_text("VersionTag", "v2022");
    r.set_text("Name", name);
    return r;
  }
};

// No equipment record is added before the write. Each look-up then answers with its empty value
// and does not throw, since an escaping FatalError would fail the test.
TEST_F(EquipmentLookup, MissingFileGivesDefaultsWithoutMessage) {
  builder.write();
  EXPECT_FALSE(FindHeatPumpCurve(prefix(), "TC", true).found);
  EXPECT_EQ(DT5SourceValue(prefix(), "TC"), 0.0f);
  EXPECT_EQ(DT5SourceValue2(prefix(), "TC", true), 0.0f);
  EXPECT_EQ(DT5ValueByName(prefix(), "TC"), 0.0f);
  EXPECT_EQ(FindHeatSourceData(prefix(), "TC").TypZdroje, 0);
}

// Of the two matching records the later one wins, so 12 replaces 10. The "kotel" record stands
// last with 99, which would come out if case were ignored. The flag of DT5SourceValue2 picks the
// output: true gives heating (24), false gives hot water (18).
TEST_F(EquipmentLookup, LastRecordOfANameWinsForTheOutputs) {
  add("Kotel").set_f32("RatedCoolingOutput", 10.0f);
  auto& later = add("  Kotel ");  // trimmed names match
  later.set_f32("RatedCoolingOutput", 12.0f);
  later.set_f32("RatedHeatingOutput", 24.0f);
  later.set_f32("RatedDhwOutput", 18.0f);
  add("kotel").set_f32("RatedCoolingOutput", 99.0f);  // case counts
  builder.write();
  EXPECT_EQ(DT5SourceValue(prefix(), "Kotel"), 12.0f);
  EXPECT_EQ(DT5SourceValue2(prefix(), "Kotel", true), 24.0f);
  EXPECT_EQ(DT5SourceValue2(prefix(), "Kotel", false), 18.0f);
  EXPECT_EQ(DT5SourceValue(prefix(), "Nic"), 0.0f);
}

TEST_F(EquipmentLookup, CurveFlagWithinOneThousandthCounts) {
  struct Case { float flag; bool found; };
  for (const Case c : {Case{1.0f, true}, Case{0.9995f, true}, Case{0.998f, false}, Case{0.0f, false}}) {
    // Each case has its own directory and builder, so the "TC" record of one case cannot answer
    // the look-up of the next.
    testsupport::TempDir d;
    testsupport::TaskBuilder b{d.path(), "Dum"};
    auto& r = b.add<EquipmentRecordLayout>();
    r.set_text("Name", "TC");
    r.set_f32("UsePerformanceCurves", c.flag);
    // The heating curves rise with the index, so a shifted point would show: cop[5] is 2 + 5 = 7
    // and output[0] is 5 + 0 = 5. The hot-water curves hold other values to tell the two uses
    // apart.
    for (std::size_t i = 0; i < 6; ++i) {
      r.set_f32("HeatingCopCurve", 2.0f + i, i);
      r.set_f32("HeatingOutputCurve", 5.0f + i, i);
      r.set_f32("DhwCopCurve", 1.5f, i);
      r.set_f32("DhwOutputCurve", 4.0f, i);
    }
    b.write();
    const HeatPumpCurve heating = FindHeatPumpCurve(b.base().string(), "TC", true);
    EXPECT_EQ(heating.found, c.found) << c.flag;
    if (!c.found) continue;
    EXPECT_EQ(heating.cop[5], 7.0f);
    EXPECT_EQ(heating.output[0], 5.0f);
    const HeatPumpCurve dhw = FindHeatPumpCurve(b.base().string(), "TC", false);
    EXPECT_EQ(dhw.cop[2], 1.5f);
    EXPECT_EQ(dhw.output[3], 4.0f);
  }
}

// The rated values stored under the tags "2020.4" (padded with blanks) and "2020" are not zero, so
// a result of 0 shows that the tag ruled them out. Only the record tagged "v2022" gives its 4.2.
TEST_F(EquipmentLookup, RatedValuesOnlyFromNewerVersions) {
  auto& old = add("TC");
  old.set_text("VersionTag", "2020.4    ");
  old.set_f32("RatedHeatingCop", 3.5f);
  add("TC2").set_f32("RatedCoolingFactor", 4.2f);
  auto& older = add("TC3");
  older.set_text("VersionTag", "2020");
  older.set_f32("RatedCoolingFactor", 3.0f);
  builder.write();
  EXPECT_EQ(DT5ValueByName(prefix(), "TC"), 0.0f);
  EXPECT_EQ(DT5ValueByName2(prefix(), "TC2"), 4.2f);
  EXPECT_EQ(DT5ValueByName2(prefix(), "TC3"), 0.0f);
}

// Unlike the output look-ups, which take the last record of a name, this one takes the first.
// Heating and hot-water values differ (90 and 85, 20 and 15), so the results show which column was
// read.
TEST_F(EquipmentLookup, HeatSourceTakesTheFirstRecordAndItsColumn) {
  auto& boiler = add("Kotel");
  boiler.set_i16("HeatSourceType", 0);
  boiler.set_i16("HeatSourceUse", 1);  // the hot-water column
  boiler.set_f32("HeatingEfficiency", 90.0f);
  boiler.set_f32("DhwEfficiency", 85.0f);
  boiler.set_f32("RatedHeatingOutput", 20.0f);
  boiler.set_f32("RatedDhwOutput", 15.0f);
  boiler.set_i16("HeatCarrier", 13);
  boiler.set_f32("HeatCarrierPrimaryFactor", 1.1f);
  boiler.set_f32("HeatCarrierCo2Factor", 0.2f);
  boiler.set_text("HeatCarrierName", "  Bioplyn ");
  add("Kotel").set_f32("DhwEfficiency", 50.0f);  // a later record of the name is not used
  auto& pump = add("TC");
  pump.set_i16("HeatSourceType", 1);
  pump.set_f32("HeatPumpScopHeating", 3.2f);
  pump.set_f32("UsePerformanceCurves", 1.0f);
  for (std::size_t i = 0; i < 6; ++i) pump.set_f32("HeatingCopCurve", 2.5f, i);
  auto& chp = add("KVET");
  chp.set_i16("HeatSourceType", 2);
  chp.set_f32("ChpHeatEfficiencyHeating", 50.0f);
  chp.set_f32("ChpElectricEfficiency", 30.0f);
  chp.set_f32("ChpElectricOutput", 8.0f);
  builder.write();

  // The name asked for is trimmed too, not just the stored one.
  const ZdrojTeplaProChlazeni b = FindHeatSourceData(prefix(), " Kotel");
  EXPECT_EQ(b.Ucinnost, 85.0f);
  EXPECT_EQ(b.TepVykon, 15.0f);
  EXPECT_EQ(b.Energonositel, 13);
  EXPECT_EQ(b.fNPE, 1.1f);
  EXPECT_EQ(b.fCO2, 0.2f);
  EXPECT_EQ(b.VlastniEN, "Bioplyn");
  const ZdrojTeplaProChlazeni p = FindHeatSourceData(prefix(), "TC");
  EXPECT_EQ(p.COP, 3.2f);
  // A heat pump is rated by its COP, so an efficiency of 0 is valid here and does not stop the
  // run.
  EXPECT_EQ(p.Ucinnost, 0.0f);
  EXPECT_TRUE(p.PouzitVykonKrivku);
  EXPECT_EQ(p.COP_VK[4], 2.5f);
  const ZdrojTeplaProChlazeni k = FindHeatSourceData(prefix(), "KVET");
  EXPECT_EQ(k.Ucinnost, 50.0f);
  EXPECT_EQ(k.Ucinnost_EE, 30.0f);
  EXPECT_EQ(k.ElektrVykon, 8.0f);
  // A blank name means no heat source: the default comes back without an exception.
  EXPECT_EQ(FindHeatSourceData(prefix(), "   ").TypZdroje, 0);
}

TEST_F(EquipmentLookup, UnusableHeatSourceStopsWithItsMessage) {
  struct Case { const char* name; int16_t kind; const char* reason; };
  auto& boiler = add("Kotel");
  boiler.set_i16("HeatSourceType", 3);
  add("TC").set_i16("HeatSourceType", 1);
  auto& chp = add("KVET");
  chp.set_i16("HeatSourceType", 2);
  // One zero is enough to stop a cogeneration unit, even with a heat efficiency of 85.
  chp.set_f32("ChpHeatEfficiencyHeating", 85.0f);  // electrical efficiency 0
  builder.write();
  for (const Case c : {Case{"Kotel", 3, "je zadána nulová účinnost výroby tepla."},
                       Case{"TC", 1, "je zadán nulový topný faktor."},
                       Case{"KVET", 2, "je zadána nulová účinnost výroby tepla a/nebo elektřiny."}}) {
    try {
      (void)FindHeatSourceData(prefix(), c.name);
      // Reached only if nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.name;
    } catch (const FatalError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Pro zdroj tepla č. ") + c.name + " " + c.reason +
                                           "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.");
    }
  }
}

TEST_F(EquipmentLookup, DamagedFileStopsWithTheInputDataMessage) {
  builder.write();
  // Replaces whatever the builder wrote. The temporary stream closes at the end of this statement,
  // so the bytes are on file before the first look-up reads it.
  std::ofstream(prefix() + "DT5", std::ios::binary) << std::string(100, 'x');  // not a whole record
  // The unary plus turns each captureless lambda into a plain function pointer; without it the
  // three would have different types and could not share one list.
  for (const auto& look_up : {+[](const std::string& p) { (void)DT5SourceValue(p, "TC"); },
                              +[](const std::string& p) { (void)FindHeatSourceData(p, "TC"); },
                              +[](const std::string& p) { (void)FindHeatPumpCurve(p, "TC", true); }}) {
    try {
      look_up(prefix());
      ADD_FAILURE() << "no stop";
    } catch (const FatalError& e) {
      EXPECT_STREQ(e.what(), kInputDataMessage);
    }
  }
}

}  // namespace
}  // namespace calc
