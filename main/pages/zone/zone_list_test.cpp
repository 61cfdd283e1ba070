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

TEST(ZoneListTest, MarksOfRecords) {
  struct Case {
    const char* what;
    std::function<void(ZoneRecord&)> change;
    ZoneMark mark;
  };
  const Case cases[] = {
      {"complete", [](ZoneRecord&) {}, ZoneMark::Complete},
      {"excluded", [](ZoneRecord& r) { r.set_u8("Zahrnout", 0); }, ZoneMark::Excluded},
      {"floor above reference area", [](ZoneRecord& r) { r.set_f32("CistaPodlPlocha", 130); }, ZoneMark::Error},
      {"the same excluded", [](ZoneRecord& r) { r.set_f32("CistaPodlPlocha", 130); r.set_u8("Zahrnout", 0); },
       ZoneMark::Excluded},
      {"second heating system without a source", [](ZoneRecord& r) { r.set_u8("vyt_PocetSoustav_idx", 1); },
       ZoneMark::Incomplete},
      {"hot water by the monthly need only",
       [](ZoneRecord& r) {
         r.set_text("tv_Zdroj.Nazev", "", 0);
         r.set_f32("tv_AtypPotreba", 5, 2);
       },
       ZoneMark::Incomplete},
      {"forced ventilation without a device", [](ZoneRecord& r) { r.set_i16("TypVetrani", 1); }, ZoneMark::Incomplete},
      {"local generator without a name", [](ZoneRecord& r) { r.set_i16("ZdrojElektriny", 1); }, ZoneMark::Incomplete},
  };
  for (const Case& c : cases) {
    auto r = CompleteZone("Byt");
    c.change(r);
    EXPECT_EQ(ClassifyZone(r, false), c.mark) << c.what;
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
