// The humidity, heating, hot-water and cooling sections and the heat capacity of a shown zone: what each
// control, grid cell, list and tab picture holds after a zone has been shown, also when the zone
// before held the same switches.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_page_test_base.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using testing::CompleteZone;

class ZoneRecordDisplayTest : public testing::ZonePageTestBase {
 protected:
  vbf::TextBox& Box(const char* name, int index) { return page->ctl<vbf::TextBox>(name, index); }
  std::string Picture(int tabs, int tab) {
    return std::filesystem::path(page->ctl<vbf::TabControl>("SSTab1", tabs).tabPicture(tab)).filename().string();
  }
  void ShowZone(int n) {
    while (page->CurrentForm() < n) page->GoToNextForm();
  }
};

TEST_F(ZoneRecordDisplayTest, HumidityFlagsAndValuesFollowEveryShownZone) {
  auto humid = CompleteZone("Bazén");
  humid.set_u8("Zvlhcovani", 1);
  humid.set_f32("hum_RH", 40, 0);
  for (std::size_t m = 1; m <= 12; ++m) humid.set_f32("hum_RH", 40, m);
  humid.set_u8("Odvlhcovani", 1);
  humid.set_text("dehum_Zarizeni.Nazev", "Odvlhčovač", 0);
  humid.set_u8("dehum_Zarizeni.Energonositel", 13, 0);
  humid.set_text("dehum_Zarizeni.VlastniEN", "Vlastní nosič", 0);
  humid.set_u8("dehum_Zarizeni.KondOdvlhc", 1, 0);
  auto humid2 = humid;
  humid2.set_text("Nazev", "Bazén 2");
  auto dry = CompleteZone("Byt");
  for (std::size_t d = 0; d < 3; ++d) dry.set_text("vent_Zarizeni.Nazev", "Jednotka " + std::to_string(d + 1), d);
  task.WriteZones({humid, humid2, dry});
  OpenPage();
  for (int zone : {1, 2}) {
    if (zone == 2) ShowZone(2);
    EXPECT_EQ(page->ctl<vbf::CheckBox>("chkRH", 0).value(), 1) << zone;
    EXPECT_TRUE(page->ctl<vbf::TabControl>("SSTab1", 3).tabEnabled(0)) << zone;
    EXPECT_FALSE(page->coverPanel("pnlRHPlus").visible()) << zone;
    EXPECT_EQ(Box("txtNum", 18).text(), "40.0") << zone;
    EXPECT_EQ(Box("txtNumber", 34).text(), "40.0") << zone;
    EXPECT_EQ(page->ctl<vbf::Grid>("grdRH").textMatrix(1, 4), "40") << zone;
    // Humidified with no device: the list stays empty and its page carries the warning.
    EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 9).itemCount(), 0) << zone;
    EXPECT_FALSE(Picture(3, 0).empty()) << zone;
    // The closing Byte and the carrier code of a dehumidifier are kept apart.
    auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
    EXPECT_EQ(devices.textMatrix(7, 4), "13") << zone;
    EXPECT_EQ(devices.textMatrix(7, 10), "1") << zone;
    auto& dehumidifiers = page->ctl<vbf::ListView>("lstTZB", 10);
    ASSERT_EQ(dehumidifiers.itemCount(), 1) << zone;
    std::string line = dehumidifiers.item(1).text;
    for (const std::string& sub : dehumidifiers.item(1).subItems) line += "|" + sub;
    EXPECT_NE(line.find("Vlastní nosič"), std::string::npos) << line;
  }
  ShowZone(3);
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkRH", 0).value(), 0);
  EXPECT_TRUE(page->coverPanel("pnlRHPlus").visible());
  EXPECT_TRUE(Picture(3, 0).empty());  // not humidified: never the warning
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 8).itemCount(), 3);
  EXPECT_FALSE(page->ctl<vbf::CommandButton>("cmdPridatTZB", 3).enabled());  // three devices: no more
}

TEST_F(ZoneRecordDisplayTest, HotWaterSharesTanksAndTheirSources) {
  auto one = CompleteZone("Jeden systém");
  one.set_u8("tv_PocetSoustav_idx", 0);
  one.set_u8("tv_MesicniPodily", 0);
  one.set_f32("tv_PodilSoustavy", 50, 0);  // a single system covers everything whatever is stored
  auto three = CompleteZone("Tři systémy");
  three.set_u8("tv_PocetSoustav_idx", 2);
  three.set_u8("tv_MesicniPodily", 1);
  const float yearly[] = {60, 30, 10};
  for (std::size_t s = 0; s < 3; ++s) {
    three.set_f32("tv_PodilSoustavy", yearly[s], s);
    for (std::size_t m = 1; m <= 12; ++m) three.set_f32("tv_PodilSoustavy", yearly[s], s + 3 * m);
    three.set_text("tv_Zdroj.Nazev", "Kotel", s);
  }
  three.set_f32("tv_PodilSoustavy", 25, 1 + 3 * 4);  // system 2 in April
  three.set_i16("tv_StejnyRozvod", 1);
  three.set_f32("tv_DelkaRozvodu", 15, 1);
  three.set_u8("tv_nadrz_Pocet", 1);
  three.set_f32("tv_nadrz_Objem", 500, 0);
  three.set_f32("tv_nadrz_MernaZtrata_ref", 6.5f, 0);
  three.set_text("tv_nadrz_Zdroj", "Kotel", 0);
  three.set_f32("tv_nadrz_PodilZdroje", 30, 0);
  three.set_text("tv_nadrz_Zdroj", "Kotel 2", 5);
  three.set_f32("tv_nadrz_PodilZdroje", 30, 5);
  auto noSource = CompleteZone("Bez zdroje");
  noSource.set_text("tv_Zdroj.Nazev", "", 0);
  noSource.set_u8("tv_nadrz_Pocet", 2);
  noSource.set_f32("tv_nadrz_Objem", 200, 1);
  // Three systems with annual shares, an unnamed source slot that still carries numbers, and the data of
  // a tank the zone no longer counts.
  auto annual = CompleteZone("Roční podíly");
  annual.set_u8("tv_PocetSoustav_idx", 2);
  annual.set_u8("tv_MesicniPodily", 0);
  for (std::size_t s = 0; s < 3; ++s) annual.set_f32("tv_PodilSoustavy", yearly[s], s);
  annual.set_f32("tv_PodilZdroje", 40, 3);  // system 1, second slot, no name
  annual.set_f32("tv_Zdroj.fNPE", 1.2f, 3);
  annual.set_u8("tv_nadrz_Pocet", 0);
  annual.set_text("tv_nadrz_Zdroj", "Kotel", 0);
  annual.set_f32("tv_nadrz_PodilZdroje", 25, 0);
  task.WriteZones({one, three, noSource, annual});
  OpenPage();
  const auto& systems = page->ctl<vbf::TabControl>("SSTab1", 4);
  EXPECT_FALSE(systems.tabEnabled(1));
  EXPECT_FALSE(systems.tabEnabled(2));
  EXPECT_EQ(Box("txtNumber", 29).text(), "100.0");
  for (int box : {29, 31}) EXPECT_FALSE(Box("txtNumber", box).enabled()) << box;
  for (int box : {29, 31}) EXPECT_FALSE(page->CaptionOf("txtNumber", box)->enabled()) << box;

  ShowZone(2);
  EXPECT_EQ(Box("txtNumber", 29).text(), "60.0");
  EXPECT_EQ(Box("txtNumber", 31).text(), "30.0");
  EXPECT_EQ(Box("txtNumber", 41).text(), "10.0");
  for (int box : {29, 31}) EXPECT_FALSE(Box("txtNumber", box).enabled()) << box;
  // One distribution for all systems: the other systems' boxes closed, yet showing what is stored.
  EXPECT_FALSE(Box("txtNumber", 33).enabled());
  EXPECT_EQ(Box("txtNumber", 33).text(), "15.0");
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 2);
  EXPECT_EQ(grid.textMatrix(1, 13), "1");
  EXPECT_EQ(grid.textMatrix(2, 4), "25");
  EXPECT_EQ(Box("txtNumber", 292).text(), "6.5");
  EXPECT_EQ(grid.textMatrix(14, 2), "50.0");  // 30 and 30 rescaled to 100
  EXPECT_EQ(grid.textMatrix(14, 4), "50.0");

  ShowZone(3);
  auto& tanks = page->ctl<vbf::ComboBox>("cmbPocetSoustav", 4);
  EXPECT_EQ(tanks.listIndex(), 0);
  EXPECT_FALSE(tanks.enabled());
  EXPECT_EQ(grid.textMatrix(15, 1), "");  // the second tank's row keeps the stored (empty) slot

  ShowZone(4);
  for (int box : {29, 31}) {
    EXPECT_TRUE(Box("txtNumber", box).enabled()) << box;
    EXPECT_TRUE(page->CaptionOf("txtNumber", box)->enabled()) << box;
  }
  EXPECT_EQ(Box("txtNumber", 41).text(), "10.0");
  EXPECT_EQ(grid.textMatrix(6, 1), "");
  EXPECT_EQ(grid.textMatrix(6, 3), "40");
  EXPECT_EQ(grid.textMatrix(6, 16), "1.2");
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 11).itemCount(), 1);  // the unnamed slot is no source
  EXPECT_EQ(grid.textMatrix(14, 1), "Kotel");
  EXPECT_EQ(grid.textMatrix(14, 2), "25");
  task.state.options.CheckFormsOnClose = false;
}

// The last heating system in use shows what the others leave, whatever was stored for it; the share
// fields open by the number of systems unless monthly shares are given, and a tank's source shares that
// do not make 100 are rescaled.
TEST_F(ZoneRecordDisplayTest, HeatingSharesRemainderEnablingAndTankShares) {
  struct Case {
    const char* name;
    int systems;
    int monthly;
    float stored[3];
    const char* shown[3];
    bool enabled1, enabled2;
  };
  const Case cases[] = {
      {"Dvě soustavy", 2, 0, {70, 25, 5}, {"70.0", "30.0", "0.0"}, true, false},
      {"Tři soustavy", 3, 0, {50.5f, 30, 10}, {"50.5", "30.0", "19.5"}, true, true},
      {"Jedna soustava", 1, 0, {40, 30, 30}, {"100.0", "0.0", "0.0"}, false, false},
      {"Měsíční podíly", 3, 1, {12.3456f, 30, 10}, {"12.346", "30.0", "57.654"}, false, false},
  };
  std::vector<ZoneRecord> zones;
  for (const Case& c : cases) {
    auto& z = zones.emplace_back(CompleteZone(c.name));
    z.set_u8("vyt_PocetSoustav_idx", static_cast<uint8_t>(c.systems - 1));
    z.set_u8("vyt_MesicniPodily", static_cast<uint8_t>(c.monthly));
    for (std::size_t s = 0; s < 3; ++s) z.set_f32("vyt_PodilSoustavy", c.stored[s], s);
  }
  zones[0].set_f32("vyt_PodilSoustavy", 12.5f, 0 + 3 * 1);  // system 1 in January
  zones[0].set_f32("vyt_PodilSoustavy", 80, 1 + 3 * 1);     // system 2 in January
  zones[0].set_u8("vyt_nadrz_Pocet", 2);
  zones[0].set_text("vyt_nadrz_Zdroj", "Kotel", 1);  // tank 2, its first and second source
  zones[0].set_f32("vyt_nadrz_PodilZdroje", 30, 1);
  zones[0].set_text("vyt_nadrz_Zdroj", "Kotel 2", 6);
  zones[0].set_f32("vyt_nadrz_PodilZdroje", 30, 6);
  task.WriteZones(zones);
  OpenPage();
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    ShowZone(static_cast<int>(n) + 1);
    const int boxes[] = {47, 0, 10};
    for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(Box("txtNumber", boxes[s]).text(), c.shown[s]) << c.name << s;
    EXPECT_EQ(Box("txtNumber", 47).enabled(), c.enabled1) << c.name;
    EXPECT_EQ(page->CaptionOf("txtNumber", 47)->enabled(), c.enabled1) << c.name;
    EXPECT_EQ(Box("txtNumber", 0).enabled(), c.enabled2) << c.name;
    EXPECT_EQ(page->CaptionOf("txtNumber", 0)->enabled(), c.enabled2) << c.name;
    EXPECT_FALSE(Box("txtNumber", 10).enabled()) << c.name;
    if (n == 0) {
      EXPECT_EQ(grid.textMatrix(1, 1), "12.5");
      EXPECT_EQ(grid.textMatrix(2, 1), "80");
      EXPECT_EQ(grid.textMatrix(15, 2), "50.0");
      EXPECT_EQ(grid.textMatrix(15, 4), "50.0");
    }
  }
  task.state.options.CheckFormsOnClose = false;
}

TEST_F(ZoneRecordDisplayTest, CoolingSharesColdAirAndStorages) {
  auto two = CompleteZone("Dva systémy");
  two.set_u8("Chlazeni", 1);
  two.set_u8("chl_PocetSoustav_idx", 1);
  two.set_u8("chl_MesicniPodily", 0);
  two.set_f32("chl_PodilSoustavy", 70, 0);
  two.set_f32("chl_PodilSoustavy", 30, 1);
  two.set_f32("chl_PodilSoustavy", 55, 1 + 3 * 7);  // system 2 in July
  two.set_f32("chl_Distribuce", 95, 0);
  two.set_f32("chl_PrikonRegulace", 120, 0);
  two.set_text("chl_Zdroj.Nazev", "Chladič 2", 1);
  two.set_f32("chl_PrikonCerpadelZpChl", 0.125f, 0);
  two.set_u8("chl_TypSoustavy", 1);
  two.set_f32("chl_TPrivodu", 16, 0);
  two.set_f32("chl_Recirkulace", 33.33333f, 0);
  two.set_u8("chl_nadrz_Pocet", 1);
  two.set_f32("chl_nadrz_Objem", 300, 0);
  two.set_f32("chl_nadrz_MernyZisk", 0.1234f, 0);
  auto noSource = CompleteZone("Bez zdroje chladu");
  noSource.set_u8("Chlazeni", 1);
  noSource.set_text("chl_Zdroj.Nazev", "", 0);
  noSource.set_u8("chl_nadrz_Pocet", 2);
  noSource.set_f32("chl_nadrz_Objem", 200, 1);
  task.WriteZones({two, noSource});
  OpenPage();
  EXPECT_TRUE(page->ctl<vbf::TabControl>("SSTab1", 1).tabEnabled(1));
  EXPECT_FALSE(page->ctl<vbf::TabControl>("SSTab1", 1).tabEnabled(2));
  EXPECT_EQ(Box("txtNumber", 64).text(), "70.0");
  EXPECT_EQ(Box("txtNumber", 76).text(), "30.0");
  EXPECT_TRUE(Box("txtNumber", 64).enabled());  // two systems, yearly shares: the first one is typed
  EXPECT_FALSE(Box("txtNumber", 76).enabled());
  EXPECT_EQ(Box("txtNumber", 68).text(), "95.0");
  EXPECT_EQ(Box("txtNumber", 71).text(), "120.0");
  EXPECT_EQ(Box("txtNumber", 240).text(), "0.125");
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 3);
  EXPECT_EQ(grid.textMatrix(2, 7), "55");
  EXPECT_EQ(grid.textMatrix(8, 1), "Chladič 2");  // system 2, source 1
  // Cold air with natural ventilation only: the air data show, the part of the forced ventilation does not.
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkTypSoustavy", 4).value(), 1);
  EXPECT_TRUE(Box("txtNumber", 66).visible());
  EXPECT_EQ(Box("txtNumber", 66).text(), "16.0");
  EXPECT_EQ(Box("txtNumber", 67).text(), "33.333");
  EXPECT_FALSE(page->ctl<vbf::CheckBox>("chkTypSoustavy", 5).visible());
  EXPECT_EQ(Box("txtNumber", 73).text(), "300.0");
  EXPECT_EQ(Box("txtNumber", 75).text(), "0.123");
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 5).listIndex(), 1);

  ShowZone(2);
  // No cold source in the systems in use: no cold storage, whatever the record holds.
  auto& storages = page->ctl<vbf::ComboBox>("cmbPocetSoustav", 5);
  EXPECT_EQ(storages.listIndex(), 0);
  EXPECT_FALSE(storages.enabled());
  EXPECT_FALSE(Picture(1, 0).empty());  // the system without a source carries the warning
  EXPECT_FALSE(Box("txtNumber", 66).visible());
  task.state.options.CheckFormsOnClose = false;
}

// Monthly shares lock the yearly boxes of systems 1 and 2; the part of the forced ventilation is
// shown as stored even where natural ventilation hides it; a count of storages the sources cannot
// serve shows no storage but keeps the storages' data in the grid.
TEST_F(ZoneRecordDisplayTest, CoolingMonthlyFlagStoredAirPartAndUnservedStorages) {
  auto three = CompleteZone("Tři systémy");
  three.set_u8("Chlazeni", 1);
  three.set_i16("TypVetrani", 0);
  three.set_u8("chl_PocetSoustav_idx", 2);
  three.set_u8("chl_MesicniPodily", 1);
  three.set_f32("chl_PodilSoustavy", 50, 0);
  three.set_f32("chl_PodilSoustavy", 30, 1);
  three.set_f32("chl_PodilSoustavy", 20, 2);
  three.set_u8("chl_TypSoustavy", 1);
  three.set_u8("chl_TypSoustavyVetrani", 1);
  for (int k = 0; k < 9; ++k) three.set_text("chl_Zdroj.Nazev", "", k);
  three.set_u8("chl_nadrz_Pocet", 3);
  three.set_text("chl_nadrz_Zdroj", "Chladič 1", 2);
  three.set_f32("chl_nadrz_PodilZdroje", 100, 2);
  task.WriteZones({three});
  OpenPage();
  for (int box : {64, 76}) EXPECT_FALSE(Box("txtNumber", box).enabled()) << box;
  EXPECT_EQ(Box("txtNumber", 82).text(), "20.0");
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 3);
  EXPECT_EQ(grid.textMatrix(1, 13), "1");
  auto& part = page->ctl<vbf::CheckBox>("chkTypSoustavy", 5);
  EXPECT_EQ(part.value(), 1);
  EXPECT_FALSE(part.visible());
  auto& storages = page->ctl<vbf::ComboBox>("cmbPocetSoustav", 5);
  EXPECT_EQ(storages.listIndex(), 0);
  EXPECT_FALSE(storages.enabled());
  EXPECT_EQ(grid.textMatrix(16, 1), "Chladič 1");  // storage 3, slot 1
  EXPECT_EQ(grid.textMatrix(16, 2), "100");
  task.state.options.CheckFormsOnClose = false;
}

// The unit switch of the heat capacity clears the capacity when it changes, so a shown zone gets
// its switch before its capacity.
TEST_F(ZoneRecordDisplayTest, TheHeatCapacityKeepsItsStoredValueInEitherUnit) {
  auto whole = CompleteZone("Celá");
  whole.set_u8("KapacitaNaM2", 0);
  whole.set_f32("VnitrniKapacita", 40000);
  auto per_area = CompleteZone("Na m2");
  per_area.set_u8("KapacitaNaM2", 1);
  per_area.set_f32("VnitrniKapacita", 165);
  task.WriteZones({whole, per_area});
  OpenPage();
  EXPECT_EQ(page->Label1_15.caption(), "MJ/K");
  EXPECT_EQ(Box("txtNumber", 7).text(), "40000.0");
  ShowZone(2);
  EXPECT_EQ(page->Label1_15.caption(), "kJ/(m2K)");
  EXPECT_EQ(Box("txtNumber", 7).text(), "165.0");
  task.state.options.CheckFormsOnClose = false;
}

}  // namespace
}  // namespace pages::zone
