// Tests of reading the zone records: the eight conditions of incomplete systems (each with the text that
// names it) as a table of cases on the record of a blank zone, the record read from a task folder, and
// the count of included zones.
#include "calc/zones/zone_record_reading.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/zones/zone_test_support.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::at_system;
using common::records::new_zone_record;

// A blank zone with every system it switches on complete: heating, cooling and hot water name a source
// in system 1, no ventilation device needed (natural ventilation).
ZoneRecord CompleteZone() {
  ZoneRecord r = new_zone_record();
  r.set_u8("Chlazeni", 1);
  r.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 0));
  r.set_text("chl_Zdroj.Nazev", "Chladič", at_system(0, 1));
  r.set_text("tv_Zdroj.Nazev", "Ohřívač", at_system(0, 2));
  r.set_f32("tv_ObjemTV", 50.0f, 0);
  return r;
}

TEST(SystemsIncompleteTest, FollowsTheEightConditions) {
  struct Case {
    const char* what;
    std::function<void(ZoneRecord&)> change;
    std::vector<int> missing;  // the texts that name what the zone lacks
  };
  const Case cases[] = {
      {"complete", [](ZoneRecord&) {}, {}},
      {"not included", [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", " ", at_system(0, 0)); r.set_u8("Zahrnout", 0); }, {}},
      {"1 heating system without source", [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", "  ", at_system(0, 0)); }, {18794}},
      {"1 second heating system without source, whatever its share",
       [](ZoneRecord& r) { r.set_u8("vyt_PocetSoustav_idx", 1); r.set_f32("vyt_PodilSoustavy", 0.0f, at_system(1, 0)); }, {18794}},
      {"1 heating off", [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", "", at_system(0, 0)); r.set_u8("Vytapeni", 0); }, {}},
      {"2 cooling system without source", [](ZoneRecord& r) { r.set_text("chl_Zdroj.Nazev", "", at_system(0, 1)); }, {18796}},
      {"3 hot water without source", [](ZoneRecord& r) { r.set_text("tv_Zdroj.Nazev", "", at_system(0, 2)); }, {18797}},
      {"3 no hot water asked (no volume)",
       [](ZoneRecord& r) { r.set_text("tv_Zdroj.Nazev", "", at_system(0, 2)); r.set_f32("tv_ObjemTV", 0.0f, 0); }, {}},
      {"3 no hot water asked (no temperature rise)",
       [](ZoneRecord& r) { r.set_text("tv_Zdroj.Nazev", "", at_system(0, 2)); r.set_f32("tv_TTeple", r.f32("tv_TStudene")); }, {}},
      {"4 mechanical ventilation without device", [](ZoneRecord& r) { r.set_i16("TypVetrani", 1); }, {18798}},
      {"4 combined ventilation without device", [](ZoneRecord& r) { r.set_i16("TypVetrani", 2); }, {18798}},
      {"4 mechanical ventilation with device",
       [](ZoneRecord& r) { r.set_i16("TypVetrani", 1); r.set_text("vent_Zarizeni.Nazev", "VZT", 2); }, {}},
      {"5 humidification without device", [](ZoneRecord& r) { r.set_u8("Zvlhcovani", 1); }, {18800}},
      {"6 dehumidification without device", [](ZoneRecord& r) { r.set_u8("Odvlhcovani", 1); }, {18801}},
      {"6 dehumidification with device",
       [](ZoneRecord& r) { r.set_u8("Odvlhcovani", 1); r.set_text("dehum_Zarizeni.Nazev", "Sušič", 1); }, {}},
      {"7 warm-air heating without air device", [](ZoneRecord& r) { r.set_u8("vyt_TypSoustavy", 1); }, {18802}},
      {"7 warm-air heating with air device",
       [](ZoneRecord& r) { r.set_u8("vyt_TypSoustavy", 1); r.set_text("vyt_TypVZT", "VZT"); }, {}},
      {"8 cold-air cooling without air device", [](ZoneRecord& r) { r.set_u8("chl_TypSoustavy", 1); }, {18803}},
      {"8 cold-air cooling without air device and a heating system without source",
       [](ZoneRecord& r) { r.set_u8("chl_TypSoustavy", 1); r.set_text("vyt_Zdroj.Nazev", "", at_system(0, 0)); },
       {18794, 18803}},
      {"8 cold-air cooling, cooling off",
       [](ZoneRecord& r) { r.set_u8("chl_TypSoustavy", 1); r.set_u8("Chlazeni", 0); }, {}},
  };
  for (const Case& c : cases) {
    ZoneRecord r = CompleteZone();
    c.change(r);
    EXPECT_EQ(MissingSystemTexts(r), c.missing) << c.what;
    EXPECT_EQ(SystemsIncomplete(r), !c.missing.empty()) << c.what;
  }
}

TEST(ZoneRecordReadingTest, PreparationSetsDefaultsAndTheAirVolume) {
  ZoneRecord r = new_zone_record();
  r.set_u8("Vytapeni", 0);
  r.set_f32("vyt_Ti", 18.0f, 4);
  r.set_f32("V", 500.0f);
  r.set_f32("ProcentoVzduchu", 0.0f);
  r.set_i16("TypZadaniTesnosti", 0);
  r.set_f32("n50", -1.0f);
  PrepareZoneRecordValues(r);
  EXPECT_EQ(r.f32("vyt_Ti", 4), 20.0f);
  EXPECT_FLOAT_EQ(r.f32("V"), 5.0f);  // a share of 0 counts as 1 %
  EXPECT_EQ(r.f32("n50"), 0.0f);
  r.set_i16("TypZadaniTesnosti", 1);
  r.set_f32("q50", 0.0f);
  r.set_f32("ProcentoVzduchu", 150.0f);
  PrepareZoneRecordValues(r);
  EXPECT_FLOAT_EQ(r.f32("q50"), 0.01f);
  EXPECT_FLOAT_EQ(r.f32("V"), 5.0f);  // 150 % is taken as 100 %
}

TEST(ZoneRecordReadingTest, ReadsTheTaskFolderAndCountsIncludedZones) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder task(dir.path(), "Dum");
  task.add(CompleteZone());
  ZoneRecord second = CompleteZone();
  second.set_i16("TypVetrani", 1);
  task.add(second);
  ZoneRecord excluded = second;
  excluded.set_u8("Zahrnout", 0);
  task.add(excluded);
  task.write();
  testing::TestRun run(task.base().string(), 3);
  EXPECT_FALSE(LoadZoneRecord(*run.rc, 1));
  EXPECT_TRUE(LoadZoneRecord(*run.rc, 2));
  EXPECT_FALSE(LoadZoneRecord(*run.rc, 3));
  EXPECT_TRUE(NoAirDeviceNamed(*run.rc, 2));
  EXPECT_FALSE(NoAirDeviceNamed(*run.rc, 3));
  CountIncludedZones(*run.rc);
  EXPECT_EQ(run.rc->zoneModel.IncludedZoneCount, 2);
}

TEST(ZoneRecordReadingTest, NoIncludedZoneOrNoFileStopsTheRun) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder task(dir.path(), "Dum");
  ZoneRecord excluded = CompleteZone();
  excluded.set_u8("Zahrnout", 0);
  task.add(excluded);
  task.write();
  testing::TestRun run(task.base().string(), 1);
  try {
    CountIncludedZones(*run.rc);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Do výpočtu není zahrnuta žádná zóna - výpočet nelze provést.");
  }
  testing::TestRun missing((dir.path() / "Jiny.").string(), 1);
  EXPECT_THROW((void)LoadZoneRecord(*missing.rc, 1), FatalError);
}

}  // namespace
}  // namespace calc
