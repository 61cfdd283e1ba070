// The zone list: a record gives thirteen column texts and a mark; names used twice mark both zones.
#include "main/pages/zone/zone_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "main/pages/zone/zone_page_fixture.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using testing::CompleteZone;

TEST(ZoneListTest, ColumnsOfARecord) {
  auto r = CompleteZone("Byt");
  r.set_u8("Vytapeni", 1);
  r.set_f32("vyt_Ti", 20);
  r.set_u8("Chlazeni", 0);
  r.set_f32("tv_ObjemTV", 52.25f);
  r.set_f32("tv_TStudene", 10);
  r.set_f32("tv_TTeple", 55);
  r.set_i16("TypVetrani", 2);
  r.set_u8("fv_Vypocet", 1);
  r.set_f32("fv_Produkce", 0);  // a method without production is no solar system
  r.set_u8("Zvlhcovani", 1);
  r.set_f32("hum_RH", 35);
  const auto c = ZoneColumns(r, ',');
  const std::array<std::string, 13> expected{"obytná", "20,0 °C", "120,0 m2", "100,0 m2", "400,0 m3", "3,4",
                                             "ano (20,0 °C)", "ne", "ano (52,25 m3/a)", "kombinované", "ne",
                                             "ano (RH,min=35,0 %)", "ne"};
  EXPECT_EQ(c, expected);
  r.set_f32("tv_TTeple", 10);  // no need when the temperatures are equal
  EXPECT_EQ(ZoneColumns(r, '.')[8], "ne");
}

TEST(ZoneListTest, SolarSystemsColumnFollowsTheMethodsAndTheAnnualSums) {
  struct Case {
    uint8_t pvMethod;
    float pvAnnual;
    uint8_t collectorMethod;
    float collectorAnnual;
    bool pv, collectors;
  };
  const Case cases[] = {
      {2, 0, 0, 0, false, false},     // computed photovoltaics that produce nothing
      {0, 0, 1, 1, false, true},      // collectors entered directly with 1 kWh a year
      {2, 350, 0, 0, true, false},
      {0, 500, 0, 500, false, false},  // sums left over from a method since switched off
      {3, 10, 1, -1, false, false},
  };
  for (const Case& c : cases) {
    auto r = CompleteZone("Byt");
    r.set_u8("fv_Vypocet", c.pvMethod);
    r.set_f32("fv_Produkce", c.pvAnnual);
    r.set_u8("sk_Vypocet", c.collectorMethod);
    r.set_f32("sk_Produkce", c.collectorAnnual);
    EXPECT_EQ(ZonePvProductionPresent(r), c.pv) << int(c.pvMethod) << " " << c.pvAnnual;
    EXPECT_EQ(ZoneCollectorProductionPresent(r), c.collectors) << int(c.collectorMethod) << " " << c.collectorAnnual;
    EXPECT_EQ(ZoneColumns(r, ',')[10], c.pv || c.collectors ? "ano" : "ne");
  }
}

// The list rebuilt from the file judges every system in use; the line of the zone being edited asks
// only for one source of a kind in any of its systems, and only the annual volume makes a hot-water
// need there, so the same record may show another mark right after an edit.
TEST(ZoneListTest, MarksOfRecordsAndOfTheEditedZone) {
  struct Case {
    const char* what;
    std::function<void(ZoneRecord&)> change;
    ZoneMark mark;
    ZoneMark edited;
  };
  const Case cases[] = {
      {"complete", [](ZoneRecord&) {}, ZoneMark::Complete, ZoneMark::Complete},
      {"excluded", [](ZoneRecord& r) { r.set_u8("Zahrnout", 0); }, ZoneMark::Excluded, ZoneMark::Excluded},
      {"floor above reference area", [](ZoneRecord& r) { r.set_f32("CistaPodlPlocha", 130); }, ZoneMark::Error,
       ZoneMark::Error},
      {"the same excluded", [](ZoneRecord& r) { r.set_f32("CistaPodlPlocha", 130); r.set_u8("Zahrnout", 0); },
       ZoneMark::Excluded, ZoneMark::Excluded},
      {"second heating system without a source", [](ZoneRecord& r) { r.set_u8("vyt_PocetSoustav_idx", 1); },
       ZoneMark::Incomplete, ZoneMark::Complete},
      {"no heating source at all",
       [](ZoneRecord& r) {
         r.set_u8("vyt_PocetSoustav_idx", 1);
         for (int k = 0; k < 9; ++k) r.set_text("vyt_Zdroj.Nazev", "", k);
       },
       ZoneMark::Incomplete, ZoneMark::Incomplete},
      {"hot water by the monthly need only",
       [](ZoneRecord& r) {
         r.set_text("tv_Zdroj.Nazev", "", 0);
         r.set_f32("tv_AtypPotreba", 5, 2);
       },
       ZoneMark::Incomplete, ZoneMark::Complete},
      {"forced ventilation without a device", [](ZoneRecord& r) { r.set_i16("TypVetrani", 1); }, ZoneMark::Incomplete,
       ZoneMark::Incomplete},
      {"local generator without a name", [](ZoneRecord& r) { r.set_i16("ZdrojElektriny", 1); }, ZoneMark::Incomplete,
       ZoneMark::Incomplete},
  };
  for (const Case& c : cases) {
    auto r = CompleteZone("Byt");
    c.change(r);
    EXPECT_EQ(ClassifyZone(r, false), c.mark) << c.what;
    EXPECT_EQ(ZoneStateIcon(CheckZoneCompleteness(r), r.u8("Zahrnout") == 1, false), c.edited) << c.what;
    EXPECT_EQ(ZoneStateIcon(CheckZoneCompleteness(r), r.u8("Zahrnout") == 1, true), ZoneMark::Error) << c.what;
  }
}

TEST(ZoneListTest, NamesDifferingInCaseAndBlanksMarkBothZones) {
  const auto lines = BuildZoneLines({CompleteZone("Byt"), CompleteZone(" byt "), CompleteZone("Garáž")}, ',');
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].mark, ZoneMark::Error);
  EXPECT_EQ(lines[1].mark, ZoneMark::Error);
  EXPECT_EQ(lines[2].mark, ZoneMark::Complete);
  EXPECT_EQ(lines[1].text, " byt");
  EXPECT_TRUE(BuildZoneLines({}, ',').empty());
}

}  // namespace
}  // namespace pages::zone
