// The test of an included zone that lacks a source or device its systems need: the eight conditions,
// each with the text that names it, as a table of cases on the record of a blank zone.
#include "common/zone_required_systems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace common {
namespace {

using records::at_system;
using records::new_zone_record;
using records::ZoneRecord;

// A blank zone with every system it switches on complete: heating, cooling and hot water name a source
// in system 1, no ventilation device needed (natural ventilation).
ZoneRecord CompleteZone() {
  // The cases build on the defaults of the blank record: they expect it to be included and heated,
  // with hot water warmer than cold water.
  ZoneRecord r = new_zone_record();
  r.set_u8("Chlazeni", 1);
  // The three parts name their source in the first, second and third place of system 1 in turn, so
  // the complete zone also shows that a name in any one place is enough.
  r.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 0));
  r.set_text("chl_Zdroj.Nazev", "Chladič", at_system(0, 1));
  r.set_text("tv_Zdroj.Nazev", "Ohřívač", at_system(0, 2));
  // Without a volume the temperature rise times volume would be 0, and the case that expects 18797
  // would find nothing.
  r.set_f32("tv_ObjemTV", 50.0f, 0);
  return r;
}

// The whole list of text numbers is compared for each case, so an extra number fails as well as a
// missing one.
TEST(ZoneRequiredSystemsTest, FollowsTheEightConditions) {
  struct Case {
    const char* what;
    std::function<void(ZoneRecord&)> change;
    // The order counts in the comparison: 18794 for the heating source comes before 18803 for the
    // cooling device.
    std::vector<int> missing;  // the texts that name what the zone lacks
  };
  // Most descriptions open with the number of the condition they try. Beside the cases that expect
  // a text stand ones that expect none, such as a system switched off or a device named only in a
  // later place. In the case of the second heating system the stored count 1 means two systems;
  // the second names no source, and its share of 0 does not excuse it.
  const Case cases[] = {
      {"complete", [](ZoneRecord&) {}, {}},
      {"not included", [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", " ", at_system(0, 0)); r.set_u8("Zahrnout", 0); }, {}},
      {"1 heating system without source", [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", "  ", at_system(0, 0)); }, {18794}},
      {"1 second heating system without source, whatever its share",
       [](ZoneRecord& r) { r.set_u8("vyt_PocetSoustav_idx", 1); r.set_f32("vyt_PodilSoustavy", 0.0f, at_system(1, 0)); }, {18794}},
      {"1 heating source named in the second place only",
       [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", "", at_system(0, 0)); r.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 1)); },
       {}},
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
      {"unnamed generator of own electricity: the run is not cut down",
       [](ZoneRecord& r) { r.set_i16("ZdrojElektriny", 1); }, {}},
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
    // A fresh record for each case keeps one case's change from reaching the next.
    ZoneRecord r = CompleteZone();
    c.change(r);
    EXPECT_EQ(MissingSystemTexts(r), c.missing) << c.what;
    EXPECT_EQ(SystemsIncomplete(r), !c.missing.empty()) << c.what;
    // 18798 belongs to the ventilation condition alone, so looking for it in the expected list
    // gives the expected answer without another column in the table.
    EXPECT_EQ(LacksVentilationDevice(r), std::ranges::find(c.missing, 18798) != c.missing.end()) << c.what;
  }
}

}  // namespace
}  // namespace common
