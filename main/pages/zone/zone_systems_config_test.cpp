// The zone page's systems configuration headless: the monthly shares, supply-air differences and
// further hot-water needs through their dialogs (OK and the close box), the auxiliary calculations of
// the Tools menu, the cascades of the ventilation type, the air systems, the electricity source, the
// cogeneration purposes, waste heat and the common distribution, the system names and the help topics.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <set>

#include <sys/stat.h>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/dialogs/help_window_probe.h"
#include "main/dialogs/frm_help.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/hourly/zone_hourly_test_support.h"
#include "main/pages/servicedialogs/frm_volba_c.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_page_test_base.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/frm_c.h"
#include "main/pages/zonedialogs/frm_filebox19.h"
#include "main/pages/zonedialogs/frm_kapacita.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "main/pages/zonedialogs/frm_rozvod_tv.h"
#include "main/pages/zonedialogs/frm_rozvody.h"
#include "main/pages/zonedialogs/frm_vymenik.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/error.h"
#include "platform/forms/grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using testing::ZonePageTask;
using vbf::Contains;
using vbf::Title;
using common::records::ZoneRecord;

class ZoneSystemsConfigTest : public testing::ZonePageTestBase {
 protected:
  frmFilebox2& Open() {
    task.state.DecimalPointIsDot = false;  // the Czech notation
    return OpenPage();
  }
  vbf::TextBox& Number(int i) { return page->ctl<vbf::TextBox>("txtNumber", i); }
  vbf::ComboBox& Combo(const char* name, int i = -1) { return page->ctl<vbf::ComboBox>(name, i); }
  vbf::CheckBox& Check(const char* name, int i = -1) { return page->ctl<vbf::CheckBox>(name, i); }
  void Auxiliary(int field) {
    ASSERT_TRUE(Number(field).setFocus()) << field;
    page->skeleton().mnuPomuckyItem[3].Click();
  }
};

TEST_F(ZoneSystemsConfigTest, MonthlySharesGiveDayWeightedAnnualShares) {
  Open();
  page->SSTab3.setTab(2);
  Combo("cmbPocetSoustav", 0).setListIndex(1);  // two heating systems, 50/50 by default
  host.onModal("frmFilebox19", [this](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmFilebox19&>(f);
    EXPECT_EQ(page->mousePointer(), vbf::kHourglassPointer);
    EXPECT_EQ(d.caption(), "Zadání měsíčních podílů otopných soustav na pokrytí potřeby tepla");
    EXPECT_EQ(d.txtZdroj3[4].text(), "0,0");
    for (int m = 0; m < 12; ++m) d.txtZdroj1[m].setText(m < 6 ? "100" : "0");
    d.chkVymenik.setValue(1);
    d.Confirm();
  });
  page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", 0).Click();
  EXPECT_EQ(page->mousePointer(), 0);
  EXPECT_EQ(Number(47).text(), "49,6");
  EXPECT_EQ(Number(0).text(), "50,4");
  EXPECT_FALSE(Number(47).enabled());
  EXPECT_FALSE(Number(0).enabled());
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  EXPECT_EQ(grid.textMatrix(1, 13), "1");
  EXPECT_EQ(grid.textMatrix(2, 7), "100,0");
  EXPECT_EQ(grid.textMatrix(3, 1), "0");

  // The close box of the dialog: the table, the flag and the share fields stay as they were.
  host.onModal("frmFilebox19", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmFilebox19&>(f);
    d.txtZdroj1[0].setText("10");
    d.chkVymenik.setValue(0);
    (void)d.unload();
  });
  page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", 0).Click();
  EXPECT_EQ(grid.textMatrix(1, 1), "100");
  EXPECT_EQ(grid.textMatrix(1, 13), "1");
  EXPECT_EQ(Number(47).text(), "49,6");

  // The switch cleared: the fields can be typed again and keep their values; the months stay.
  host.onModal("frmFilebox19", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmFilebox19&>(f);
    d.chkVymenik.setValue(0);
    d.Confirm();
  });
  page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", 0).Click();
  EXPECT_TRUE(Number(47).enabled());
  EXPECT_EQ(Number(47).text(), "49,6");
  EXPECT_EQ(grid.textMatrix(1, 13), "0");
  EXPECT_EQ(grid.textMatrix(1, 3), "100,0");
  page->StoreCurrentForm();
  const ZoneRecord stored = task.Zones()[0];
  EXPECT_EQ(stored.u8("vyt_MesicniPodily"), 0);
  EXPECT_FLOAT_EQ(stored.f32("vyt_PodilSoustavy", 0 + 3 * 2), 100);
}

// Three hot-water systems: the third system's months come back into row 3, the means of the first two
// close their fields and the last field is derived from them; cleared, both fields open again.
TEST_F(ZoneSystemsConfigTest, MonthlySharesOfThreeSystems) {
  Open();
  page->SSTab3.setTab(4);
  Combo("cmbPocetSoustav", 3).setListIndex(2);
  auto& heating = page->ctl<vbf::Grid>("grdTZB", 0);
  const std::string heating_flag = heating.textMatrix(1, 13), heating_january = heating.textMatrix(1, 1);
  host.onModal("frmFilebox19", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmFilebox19&>(f);
    EXPECT_EQ(d.caption(), "Zadání měsíčních podílů soustav přípravy teplé vody na pokrytí potřeby tepla");
    for (int m = 0; m < 12; ++m) {
      d.txtZdroj1[m].setText("33,33");
      d.txtZdroj2[m].setText("33,33");
    }
    d.chkVymenik.setValue(1);
    d.Confirm();
  });
  page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", 2).Click();
  EXPECT_EQ(Number(29).text(), "33,3");
  EXPECT_EQ(Number(31).text(), "33,3");
  EXPECT_EQ(Number(41).text(), "33,4");
  EXPECT_FALSE(Number(29).enabled());
  EXPECT_FALSE(Number(31).enabled());
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 2);
  EXPECT_EQ(grid.textMatrix(1, 12), "33,33");
  EXPECT_EQ(grid.textMatrix(3, 12), "33,3");
  EXPECT_EQ(grid.textMatrix(1, 13), "1");
  EXPECT_EQ(heating.textMatrix(1, 13), heating_flag);  // the heating systems keep theirs
  EXPECT_EQ(heating.textMatrix(1, 1), heating_january);

  host.onModal("frmFilebox19", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmFilebox19&>(f);
    EXPECT_EQ(d.txtZdroj3[0].text(), "33,3");
    d.chkVymenik.setValue(0);
    d.Confirm();
  });
  page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", 2).Click();
  EXPECT_TRUE(Number(29).enabled());
  EXPECT_TRUE(Number(31).enabled());
  EXPECT_EQ(Number(31).text(), "33,3");
  EXPECT_EQ(grid.textMatrix(1, 13), "0");
}

TEST_F(ZoneSystemsConfigTest, SupplyAirDifferencesAreTakenOnlyByOk) {
  Open();
  Combo("cmbTypVetrani").setListIndex(1);
  auto& grid = page->ctl<vbf::Grid>("grdVetr");
  host.onModal("frmVymenik", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmVymenik&>(f);
    EXPECT_EQ(d.txtTe[0].text(), "0,0");
    d.txtTe[0].setText("3,5");
    d.txtTe[6].setText("-2");
    d.chkVymenik.setValue(1);
    d.cmdOK.Click();
  });
  page->ctl<vbf::CommandButton>("cmdVzduch").Click();
  EXPECT_EQ(grid.textMatrix(5, 1), "3,5");
  EXPECT_EQ(grid.textMatrix(5, 7), "-2");
  EXPECT_EQ(Check("chkVymenik").value(), 1);
  EXPECT_FALSE(Check("chkVymenik").visible()) << "the switch is set in the dialog only";
  host.onModal("frmVymenik", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmVymenik&>(f);
    d.cmdPrenest.Click();
    d.chkVymenik.setValue(0);
    (void)d.unload();  // the close box
  });
  page->ctl<vbf::CommandButton>("cmdVzduch").Click();
  EXPECT_EQ(grid.textMatrix(5, 1), "3,5");
  EXPECT_EQ(Check("chkVymenik").value(), 1);
  page->StoreCurrentForm();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("IntPrirozVetraniMimoProvoz_m", 6), -2.0f);
}

TEST_F(ZoneSystemsConfigTest, FurtherHotWaterNeedsGoToTheMonthlyEnergyAndKeepThePool) {
  Open();
  host.onModal("frmMesCirk", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmMesCirk&>(f);
    d.txtNumber[0].setText("50");
    d.txtNumber[6].setText("28");
    d.txtNumber[14].setText("10");
    d.cmdOK.Click();  // the pool's months computed
  });
  page->ctl<vbf::CommandButton>("cmdMesCirk").Click();
  auto& grid = page->ctl<vbf::Grid>("grdTV_VP");
  EXPECT_GT(common::TextToNumber(grid.textMatrix(4, 1), ','), 0);
  page->StoreCurrentForm();
  ZoneRecord stored = task.Zones()[0];
  EXPECT_FLOAT_EQ(stored.f32("tv_BazenPlocha"), 50);
  EXPECT_GT(stored.f32("tv_AtypPotreba", 0), 0);

  host.onModal("frmMesCirk", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmMesCirk&>(f);
    EXPECT_EQ(d.txtNumber[0].text(), "50");  // the kept pool
    d.cmbTyp.setListIndex(1);
    for (int m = 0; m < 12; ++m) d.txtTe[m].setText(m == 0 ? "120,5" : "0");
    d.cmdOK.Click();
  });
  page->ctl<vbf::CommandButton>("cmdMesCirk").Click();
  page->StoreCurrentForm();
  stored = task.Zones()[0];
  EXPECT_FLOAT_EQ(stored.f32("tv_AtypPotreba", 0), 120.5f);
  EXPECT_FLOAT_EQ(stored.f32("tv_AtypPotreba", 1), 0);
  EXPECT_EQ(stored.i16("tv_ZpusobZadaniAtyp"), 1);
}

TEST_F(ZoneSystemsConfigTest, AuxiliaryCalculationsWriteTheFocusedField) {
  // Two opaque constructions of 12.5 and 7.5 m2.
  {
    std::ofstream s(task.base + "S01", std::ios::binary);
    for (float area : {12.5f, 7.5f}) {
      std::vector<char> record(3676, 0);
      std::memcpy(record.data() + 162, &area, sizeof area);
      s.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
  }
  Open();
  page->SSTab3.setTab(1);
  Check("chkCm").setValue(0);  // the capacity of the zone as a whole, in MJ/K
  host.onModal("frmVolbaC", [](vbf::Form& f) {
    auto& choice = dynamic_cast<servicedialogs::frmVolbaC&>(f);
    EXPECT_EQ(choice.caption(), "Volba výpočtu");
    EXPECT_EQ(choice.Frame3D1.caption(), "Typ výpočtu tepelné kapacity:");
    EXPECT_EQ(choice.optRadka[0].caption(), "přibližný");
    EXPECT_EQ(choice.optRadka[1].caption(), "přesný");
    choice.cmdOK.Click();  // the approximate method, chosen when the dialog opens
  });
  host.onModal("frmKapacita", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmKapacita&>(f);
    EXPECT_EQ(d.txtNumber[0].text(), "20,00");
    EXPECT_EQ(d.txtNumber[1].text(), "6,00");
    d.Calculate();  // 0.05 · 26
    d.cmdOK.Click();
  });
  Auxiliary(7);
  EXPECT_EQ(Number(7).text(), "1,3");

  host.onModal("frmVolbaC", [](vbf::Form& f) { dynamic_cast<servicedialogs::frmVolbaC&>(f).cmdZrusit.Click(); });
  Auxiliary(7);  // Storno: nothing computed, the value stays
  EXPECT_EQ(Number(7).text(), "1,3");

  Check("chkCm").setValue(1);
  const int beeps = host.beeps();
  Auxiliary(7);  // per m2: only a beep
  EXPECT_EQ(host.beeps(), beeps + 1);

  page->SSTab3.setTab(4);
  host.onModal("frmRozvodTV", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmRozvodTV&>(f);
    const char* inputs[] = {"20", "10", "3", "3"};
    for (int i = 0; i < 4; ++i) d.txtNumber[i].setText(inputs[i]);
    d.chkCirk.setValue(1);
    d.Calculate();
    d.cmdOK.Click();
  });
  Auxiliary(259);
  EXPECT_EQ(Number(259).text(), "278,40");
  const std::string pipe_loss = Number(260).text();
  host.onModal("frmRozvody", [](vbf::Form& f) { (void)f.unload(); });  // the close box
  Auxiliary(260);
  EXPECT_EQ(Number(260).text(), pipe_loss);
  EXPECT_EQ(CalculatorResultText("37.5", "0.00", ','), "37,50");
  EXPECT_EQ(CalculatorResultText("", "0.00", ','), "");
}

// Bad input in the helpers gets its message and leaves the zone's values: monthly shares above 100 %
// are refused, an invalid pipe gives the calculator no result to hand over, and without the material
// catalogue the layers dialog is left by its close box.
TEST_F(ZoneSystemsConfigTest, BadInputInTheHelpersLeavesTheZonesValues) {
  Open();
  page->SSTab3.setTab(2);
  Combo("cmbPocetSoustav", 0).setListIndex(1);
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  const std::string share = Number(47).text(), january = grid.textMatrix(1, 1);
  host.onModal("frmFilebox19", [this](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmFilebox19&>(f);
    d.txtZdroj1[0].setText("150");
    host.expectMsgBox(Contains("Okno nelze zavřít"), Title("Upozornění"));
    d.Confirm();
    EXPECT_FALSE(d.confirmed());
    (void)d.unload();
  });
  page->ctl<vbf::CommandButton>("cmdMesPodilZdroju", 0).Click();
  EXPECT_EQ(Number(47).text(), share);
  EXPECT_EQ(grid.textMatrix(1, 1), january);
  EXPECT_EQ(grid.textMatrix(1, 13), "0");

  page->SSTab3.setTab(4);
  Number(260).setText("120,5");
  host.onModal("frmRozvody", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmRozvody&>(f);
    d.txtNumber[1].setText("16");  // a wall of half the pipe's diameter
    d.Calculate();
    EXPECT_EQ(d.lblMa.caption(), "");
    d.cmdOK.Click();
  });
  Auxiliary(260);
  EXPECT_EQ(Number(260).text(), "120,5");

  page->SSTab3.setTab(1);
  Check("chkCm").setValue(0);
  Number(7).setText("96,2");
  host.onModal("frmVolbaC", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVolbaC&>(f);
    d.optRadka[1].setValue(true);  // the exact way, layer by layer
    d.cmdOK.Click();
  });
  host.onModal("frmC", [this](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmC&>(f);
    host.expectMsgBox(Contains("Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!"), Title("Upozornění"));
    vbf::ui::click(d.cmdKatalog[0]);
    EXPECT_TRUE(d.txtJmeno[0].text().empty());
    EXPECT_EQ(d.activeControl(), &d.cmdKatalog[0]);  // the pick ends where it began
    (void)d.unload();
  });
  Auxiliary(7);
  EXPECT_EQ(Number(7).text(), "96,2");
}

TEST_F(ZoneSystemsConfigTest, EnvelopeSumWarnsOfOldFilesAndAZeroSum) {
  ZonePageTask files;
  {
    std::ofstream s(files.base + "S01", std::ios::binary);
    std::vector<char> record(3675, 0);  // one byte short
    s.write(record.data(), static_cast<std::streamsize>(record.size()));
    std::ofstream t(files.base + "T01", std::ios::binary);
    std::vector<char> solar(3358, 0);
    const float a = 3.0f, b = 2.5f;
    std::memcpy(solar.data() + 314, &a, 4);
    std::memcpy(solar.data() + 318, &b, 4);
    t.write(solar.data(), static_cast<std::streamsize>(solar.size()));
  }
  host.expectMsgBox(Contains("ve starém, již nepodporovaném formátu"), Title("Upozornění"));
  EXPECT_FLOAT_EQ(SumZoneEnvelopeSurfaces(host, files.base, 1), 7.5f);
  host.expectMsgBox(Contains("nemůže sečíst jejich plochy"), Title("Informace"));
  EXPECT_FLOAT_EQ(SumZoneEnvelopeSurfaces(host, files.base, 2), 0.0f);
}

// What each kind of envelope record adds: a ground-contact construction the area of its method, an
// unheated space its counted separating constructions or its single area, a curtain wall its opaque
// part; a file that cannot be opened discards the whole sum.
TEST_F(ZoneSystemsConfigTest, EnvelopeSumTakesTheAreaOfEachRecordsMethod) {
  ZonePageTask files;
  const auto put = [](std::vector<char>& r, std::size_t offset, auto v) { std::memcpy(r.data() + offset, &v, sizeof v); };
  const auto write = [&files](const char* name, const std::vector<std::vector<char>>& records) {
    std::ofstream out(files.base + name, std::ios::binary);
    for (const auto& r : records) out.write(r.data(), static_cast<std::streamsize>(r.size()));
  };
  std::vector<char> detailed(5238, 0), reduced(5238, 0);
  put(detailed, 352, 40.0f);  // per EN ISO 13370: the floor area
  put(detailed, 694, 999.0f);
  put(reduced, 10, int16_t{1});
  put(reduced, 352, 999.0f);
  put(reduced, 694, 15.0f);  // with a reduction factor: the area of that method
  std::vector<char> oneByOne(23754, 0), single(23754, 0);
  put(oneByOne, 196, int16_t{1});
  put(oneByOne, 184, 999.0f);
  put(oneByOne, 2054 + 4 * 3, 8.0f);
  put(oneByOne, 534 + 2 * 3, int16_t{1});
  put(oneByOne, 2054 + 4 * 4, 999.0f);  // not counted
  put(single, 184, 6.0f);
  std::vector<char> curtain(5056, 0);
  put(curtain, 638, 2.5f);
  write("P01", {detailed, reduced});
  write("Z01", {oneByOne, single});
  write("C01", {curtain});
  EXPECT_FLOAT_EQ(SumZoneEnvelopeSurfaces(host, files.base, 1), 40 + 15 + 8 + 6 + 2.5f);

  std::vector<char> opaque(3676, 0);
  put(opaque, 162, 12.5f);
  write("S02", {opaque});
  ASSERT_EQ(::mkfifo((files.base + "C02").c_str(), 0644), 0);  // exists, but holds no records to open
  host.expectMsgBox(Contains("Soubor s daty nelze otevřít"), Title("Upozornění"));
  host.expectMsgBox(Contains("součet ploch nebyl stanoven správně"), Title("Upozornění"));
  EXPECT_FLOAT_EQ(SumZoneEnvelopeSurfaces(host, files.base, 2), 0.0f);
}

TEST_F(ZoneSystemsConfigTest, VentilationTypeDecidesTheInputsAndOptions) {
  Open();
  auto& type = Combo("cmbTypVetrani");
  // The warning beside an empty device list follows the list: shown with forced ventilation only.
  const auto& warning = page->ctl<vbf::Control>("imgWarn", 0);
  type.setListIndex(0);
  EXPECT_FALSE(warning.visible());
  type.setListIndex(1);
  EXPECT_TRUE(warning.visible());
  type.setListIndex(0);
  EXPECT_FALSE(warning.visible());
  type.setListIndex(1);
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtNum", 9).text(), "0,0");
  EXPECT_TRUE(page->ctl<vbf::Control>("cmdVzduch").visible());
  Check("chkTypSoustavy", 0).setValue(1);
  EXPECT_TRUE(Number(44).visible());
  EXPECT_TRUE(Check("chkTypSoustavy", 3).visible());
  EXPECT_EQ(Number(46).tag(), "273");
  Check("chkTypSoustavy", 3).setValue(1);
  Check("chkZvlhcovani").setValue(1);
  EXPECT_TRUE(Number(37).visible());
  EXPECT_FALSE(page->systemNotes[1]->visible());
  Combo("cmbTypSystemuRH", 0).setListIndex(0);
  page->ctl<vbf::TextBox>("txtNum", 10).setText("0,5");
  type.setListIndex(2);  // combined: the natural share and rate stay
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtNum", 10).text(), "0,5");
  type.setListIndex(0);  // natural
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtNum", 9).text(), "100,0");
  EXPECT_FALSE(page->ctl<vbf::Control>("cmdVzduch").visible());
  EXPECT_FALSE(page->ctl<vbf::Control>("txtNazevSoustavy", 3).visible());
  EXPECT_TRUE(page->systemNotes[0]->visible());  // "Zóna je větrána pouze přirozeně ..."
  EXPECT_EQ(Check("chkTypSoustavy", 3).value(), 0);
  EXPECT_FALSE(Check("chkTypSoustavy", 3).visible());
  EXPECT_EQ(Combo("cmbTypSystemuRH", 0).listIndex(), 1);  // local treatment, fixed
  EXPECT_FALSE(Combo("cmbTypSystemuRH", 0).enabled());
  type.setListIndex(1);
  EXPECT_TRUE(Combo("cmbTypSystemuRH", 0).enabled());
  EXPECT_EQ(Combo("cmbTypSystemuRH", 0).listIndex(), 1);
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtNum", 10).text(), "");
  // A humidity system switched off (with the zone's switch) keeps its central treatment through
  // natural ventilation.
  Combo("cmbTypSystemuRH", 0).setListIndex(0);
  Check("chkZvlhcovani").userClick();
  type.setListIndex(0);
  type.setListIndex(1);
  Check("chkZvlhcovani").userClick();
  EXPECT_EQ(Combo("cmbTypSystemuRH", 0).listIndex(), 0);
  Check("chkTypSoustavy", 0).setValue(0);  // the loading topics come back
  EXPECT_FALSE(Number(44).visible());
  EXPECT_EQ(Number(46).tag(), "184");
  EXPECT_EQ(Number(45).tag(), "183");
  Check("chkTypSoustavy", 4).setValue(1);
  EXPECT_EQ(Number(69).tag(), "234");
  EXPECT_EQ(Number(68).tag(), "276");
  Check("chkTypSoustavy", 4).setValue(0);
  EXPECT_EQ(Number(69).tag(), "232");
  EXPECT_EQ(Number(68).tag(), "233");
}

// A shown zone's heating: the last system in use takes what the others leave, the share fields open
// by the number of systems, the stored device is chosen again by its name and keeps its stored data,
// and a tank's coverage that does not add up is rescaled.
TEST_F(ZoneSystemsConfigTest, AShownZonesHeatingFollowsThePagesRules) {
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::VentilationUnit("Ventilátor", 4, 1.5f)});
  struct Shown {
    int count;
    std::array<float, 3> stored;
    std::array<const char*, 3> shown;
    bool first, second;
  };
  const Shown shown[] = {{1, {70, 25, 5}, {"70,0", "30,0", "0,0"}, true, false},
                         {2, {50.5f, 30, 10}, {"50,5", "30,0", "19,5"}, true, true},
                         {0, {40, 30, 30}, {"100,0", "0,0", "0,0"}, false, false}};
  std::vector<ZoneRecord> zones;
  for (const Shown& c : shown) {
    auto zone = CompleteZone("Z" + std::to_string(zones.size() + 1));
    zone.set_u8("vyt_PocetSoustav_idx", static_cast<uint8_t>(c.count));
    for (std::size_t s = 0; s < 3; ++s) zone.set_f32("vyt_PodilSoustavy", c.stored[s], s);
    zone.set_text("vyt_TypVZT", "Ventilátor");
    zone.set_f32("vyt_VZT_MernyPrikon", 2.5f);
    zones.push_back(zone);
  }
  zones[0].set_u8("vyt_TypSoustavy", 1);
  zones[0].set_u8("vyt_nadrz_Pocet", 2);
  for (std::size_t q : {0u, 1u}) {  // tank 2's two covering sources, 30 % each
    zones[0].set_text("vyt_nadrz_Zdroj", "Kotel", 1 + 5 * q);
    zones[0].set_f32("vyt_nadrz_PodilZdroje", 30, 1 + 5 * q);
  }
  task.WriteZones(zones);
  Open();
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  for (const Shown& c : shown) {
    const int zone = page->CurrentForm();
    int s = 0;
    for (int box : {47, 0, 10}) EXPECT_EQ(Number(box).text(), c.shown[static_cast<std::size_t>(s++)]) << zone << "/" << box;
    EXPECT_EQ(Number(47).enabled(), c.first) << zone;
    EXPECT_EQ(Number(0).enabled(), c.second) << zone;
    EXPECT_FALSE(Number(10).enabled()) << zone;
    EXPECT_EQ(Combo("cmbTypVZT", 0).text(), "Ventilátor") << zone;  // also with the warm air off
    EXPECT_EQ(grid.textMatrix(4, 2), "2,5") << zone;                 // the stored device data win
    if (zone == 1) {
      EXPECT_EQ(grid.textMatrix(15, 2), "50,0");
      EXPECT_EQ(grid.textMatrix(15, 4), "50,0");
    }
    if (zone < static_cast<int>(zones.size())) page->GoToNextForm();
  }
  task.state.options.CheckFormsOnClose = false;
}

TEST_F(ZoneSystemsConfigTest, AShownZonesAirDeviceIsChosenByItsNameAmongTheEquipmentTypes) {
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::VentilationUnit("Ventilátor", 4, 1.5f),
                                                             zonedialogs::testing::VentilationUnit("Ventilátor", 4, 3.0f)});
  std::vector<ZoneRecord> zones;
  for (const char* name : {"Ventilátor", "Smazaný ventilátor"}) {
    auto zone = CompleteZone("Z" + std::to_string(zones.size() + 1));
    zone.set_u8("vyt_TypSoustavy", 1);
    zone.set_text("vyt_TypVZT", name);
    zone.set_f32("vyt_VZT_MernyPrikon", 2.5f);
    zones.push_back(zone);
  }
  task.WriteZones(zones);
  Open();
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  EXPECT_EQ(Combo("cmbTypVZT", 0).listIndex(), 1);  // of two equal names the last
  page->GoToNextForm();
  EXPECT_EQ(Combo("cmbTypVZT", 0).listIndex(), -1);  // a device no longer among the types
  EXPECT_EQ(Combo("cmbTypVZT", 0).text(), "");
  EXPECT_EQ(grid.textMatrix(4, 2), "2,5");  // its stored data stay
  task.state.options.CheckFormsOnClose = false;
}

TEST_F(ZoneSystemsConfigTest, AirDeviceAndGeneratorFromTheEquipmentTypes) {
  auto unit = zonedialogs::testing::VentilationUnit("Ventilátor", 4, 1.5f);
  common::records::EquipmentRecord generator;
  generator.set_text("Name", "Elektrocentrála");
  generator.set_i16("DeviceKind", 4);
  generator.set_f32("GeneratorEfficiency", 30);
  generator.set_f32("GeneratorCarrierPrimaryFactor", 1.1f);
  generator.set_f32("GeneratorCarrierCo2Factor", 1e-8f);
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {unit, generator});
  Open();
  Combo("cmbTypVetrani").setListIndex(0);
  Check("chkTypSoustavy", 0).setValue(1);
  Combo("cmbTypVZT", 0).setListIndex(0);
  auto& heating = page->ctl<vbf::Grid>("grdTZB", 0);
  EXPECT_EQ(heating.textMatrix(4, 1), "4");
  EXPECT_EQ(heating.textMatrix(4, 2), "1,5");
  EXPECT_EQ(heating.textMatrix(4, 5), "0,6");
  {  // of two entries of one name the finder means the last
    vbf::ComboBox& list = Combo("cmbTypVZT", 1);
    for (const char* entry : {"Ventilátor", "Jiný", "Ventilátor"}) list.addItem(entry);
    EXPECT_EQ(FindListEntry(list, " Ventilátor "), list.listCount() - 1);
    EXPECT_EQ(FindListEntry(list, "ventilátor"), -1);
    list.clear();
  }
  auto& frame = page->ctl<vbf::Frame>("Frame1", 4);
  Combo("cmbVyrobaElektrinyZeSite", 0).setListIndex(1);
  EXPECT_TRUE(Combo("cmbVyrobaElektrinyZeSite", 1).enabled());
  EXPECT_TRUE(Combo("cmbVyrobaElektrinyZeSite", 1).visible());
  EXPECT_EQ(frame.height(), frmFilebox2::GeneratorFrameHeight());  // the frame holds the generator's line
  EXPECT_GT(frame.top() + frame.height(), Combo("cmbVyrobaElektrinyZeSite", 1).top() + Combo("cmbVyrobaElektrinyZeSite", 1).height());
  Combo("cmbVyrobaElektrinyZeSite", 1).setListIndex(0);
  auto& renewables = page->ctl<vbf::Grid>("grdTZB", 4);
  EXPECT_EQ(renewables.textMatrix(11, 1), "Elektrocentrála");
  EXPECT_EQ(renewables.textMatrix(11, 2), "30");
  EXPECT_EQ(renewables.textMatrix(11, 4), "1,1");
  EXPECT_EQ(renewables.textMatrix(11, 5), "1E-08");  // the standard text of a single-precision number
  Combo("cmbVyrobaElektrinyZeSite", 0).setListIndex(0);  // the grid: the generator stays, locked
  EXPECT_FALSE(Combo("cmbVyrobaElektrinyZeSite", 1).enabled());
  EXPECT_FALSE(Combo("cmbVyrobaElektrinyZeSite", 1).visible());  // the frame ends above its line
  EXPECT_LT(frame.top() + frame.height(), Combo("cmbVyrobaElektrinyZeSite", 1).top());
  EXPECT_EQ(renewables.textMatrix(11, 2), "30");

  std::filesystem::remove(task.base + "DT5");  // deleted since the lists were filled
  host.expectMsgBox(Contains("Vybraný generátor elektřiny nelze načíst"), Title("Upozornění"));
  Combo("cmbVyrobaElektrinyZeSite", 0).setListIndex(1);
  Combo("cmbVyrobaElektrinyZeSite", 1).setListIndex(-1);
  Combo("cmbVyrobaElektrinyZeSite", 1).setListIndex(0);
  EXPECT_EQ(renewables.textMatrix(11, 2), "");
  host.expectMsgBox(Contains("Vybrané ventilační zařízení nelze načíst"), Title("Upozornění"));
  Combo("cmbTypVZT", 0).setListIndex(-1);
  Combo("cmbTypVZT", 0).setListIndex(0);
  EXPECT_EQ(heating.textMatrix(4, 1), "");
}

// A chosen device is read from the equipment types by its name, not by its place in the list: of two
// types of that name the first one gives the data whatever its kind, and the entry that stands for an
// unnamed type finds no type of that name.
TEST_F(ZoneSystemsConfigTest, AChosenAirDeviceIsReadByItsNameFromTheFirstTypeOfThatName) {
  namespace fx = zonedialogs::testing;
  auto boiler = fx::HeatSource("Ventilátor", 0, 0, 90);
  boiler.set_f32("ConstantControlFactor", 0.25f);
  fx::WriteEquipmentFile(task.base + "DT5",
                         {boiler, fx::VentilationUnit("Ventilátor", 4, 1.5f), fx::VentilationUnit("", 5, 2.0f)});
  Open();
  Combo("cmbTypVetrani").setListIndex(0);
  Check("chkTypSoustavy", 0).setValue(1);
  auto& devices = Combo("cmbTypVZT", 0);
  auto& row = page->ctl<vbf::Grid>("grdTZB", 0);
  ASSERT_EQ(devices.listCount(), 2);
  ASSERT_EQ(devices.list(1), "Zařízení č. 3");
  devices.setListIndex(0);
  EXPECT_EQ(row.textMatrix(4, 1), "0");  // the boiler's fields, not the fan's
  EXPECT_EQ(row.textMatrix(4, 2), "0");
  EXPECT_EQ(row.textMatrix(4, 5), "0,25");
  host.expectMsgBox(Contains("Vybrané ventilační zařízení nelze načíst"), Title("Upozornění"));
  devices.setListIndex(1);
  for (int c = 1; c <= 17; ++c) EXPECT_EQ(row.textMatrix(4, c), "") << c;
  task.state.options.CheckFormsOnClose = false;
}

// The combined-system box refills the device list before the device row follows it, so the row of a
// device no longer offered is emptied without a message; "all devices" keeps the data of the last one.
TEST_F(ZoneSystemsConfigTest, AirDeviceRowFollowsTheCombinedSystemAndTheAllDevicesEntry) {
  auto own = zonedialogs::testing::VentilationUnit("Ventilátor", 4, 1.5f);
  auto unit = zonedialogs::testing::VentilationUnit("Jednotka", 1, 0.8f);
  unit.set_i16("FanCarrier", 3);
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {own, unit});
  Open();
  Combo("cmbTypVetrani").setListIndex(1);
  Check("chkTypSoustavy", 0).setValue(1);
  auto& devices = Combo("cmbTypVZT", 0);
  auto& row = page->ctl<vbf::Grid>("grdTZB", 0);
  devices.setListIndex(0);
  ASSERT_EQ(row.textMatrix(4, 1), "4");
  Check("chkTypSoustavy", 3).setValue(1);  // a part of the ventilation: "Ventilátor" is not offered
  EXPECT_EQ(devices.listIndex(), -1);
  for (int c = 1; c <= 17; ++c) EXPECT_EQ(row.textMatrix(4, c), "") << c;
  devices.setListIndex(0);
  ASSERT_EQ(devices.text(), "Jednotka");
  EXPECT_EQ(row.textMatrix(4, 2), "0,8");
  devices.setListIndex(devices.listCount() - 1);
  ASSERT_EQ(devices.text(), "všechna VZT zařízení použitá v zóně");
  EXPECT_EQ(row.textMatrix(4, 1), "6");
  EXPECT_EQ(row.textMatrix(4, 2), "0");
  EXPECT_EQ(row.textMatrix(4, 4), "1");   // the unit's fan control stays
  EXPECT_EQ(row.textMatrix(4, 14), "3");  // and its carrier
  task.state.options.CheckFormsOnClose = false;
}

TEST_F(ZoneSystemsConfigTest, SmallRulesOfTheSystemTabs) {
  Open();
  // Waste heat: the efficiency only while some is used.
  Combo("cmbOdpad", 0).setListIndex(0);
  Combo("cmbOdpad", 1).setListIndex(0);
  EXPECT_FALSE(Number(119).enabled());
  Combo("cmbOdpad", 1).setListIndex(2);
  EXPECT_TRUE(Number(119).enabled());
  // Back to none in the zone while the other zones still use it: enabled; none in both: the box, its
  // caption and its unit go off together and the efficiency keeps its value.
  Number(119).setText("85,0");
  Combo("cmbOdpad", 0).setListIndex(1);
  Combo("cmbOdpad", 0).setListIndex(0);
  EXPECT_TRUE(Number(119).enabled());
  const vbf::Twips efficiency_width = Number(119).width();
  page->ShowLimitMarker(119, true);  // an out-of-range efficiency goes off with its mark
  Combo("cmbOdpad", 1).setListIndex(0);
  EXPECT_FALSE(Number(119).enabled());
  EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 119).visible());
  EXPECT_EQ(Number(119).width(), efficiency_width);
  ASSERT_NE(page->CaptionOf("txtNumber", 119), nullptr);
  EXPECT_FALSE(page->CaptionOf("txtNumber", 119)->enabled());
  EXPECT_EQ(Number(119).text(), "85,0");
  // A common hot-water distribution empties and locks systems 2 and 3.
  for (int box : {33, 35, 42, 43}) Number(box).setText("12");
  Number(35).setText("0");  // already "0": ticking writes nothing there, yet its mark goes
  const vbf::Twips normal_width = Number(35).width();
  page->ShowLimitMarker(35, true);
  ASSERT_LT(Number(35).width(), normal_width);
  Check("chkStejnyRozvod").setValue(1);
  EXPECT_FALSE(page->ctl<vbf::Panel3D>("cmdNumber", 35).visible());
  EXPECT_EQ(Number(35).width(), normal_width);
  for (int box : {33, 35, 42, 43}) {
    EXPECT_EQ(Number(box).text(), "0");
    EXPECT_FALSE(Number(box).enabled());
    ASSERT_NE(page->CaptionOf("txtNumber", box), nullptr) << box;
    EXPECT_FALSE(page->CaptionOf("txtNumber", box)->enabled()) << box;
  }
  EXPECT_TRUE(Number(259).enabled());  // system 1's own distribution stays as it is
  Check("chkStejnyRozvod").setValue(0);
  EXPECT_TRUE(Number(33).enabled());
  EXPECT_TRUE(page->CaptionOf("txtNumber", 43)->enabled());
  EXPECT_EQ(Number(33).text(), "0");
  // Cogeneration purposes: each list offers what is not chosen above it.
  Combo("cmbUcelKVET", 0).setListIndex(2);  // "vytápění"
  auto& second = Combo("cmbUcelKVET", 1);
  ASSERT_EQ(second.listCount(), 5);
  EXPECT_EQ(second.list(0), "");
  EXPECT_EQ(second.list(2), "pomocné energie a větrání");
  EXPECT_EQ(Combo("cmbUcelKVET", 2).listCount(), 0);
  second.setListIndex(1);
  EXPECT_EQ(Combo("cmbUcelKVET", 2).listCount(), 4);
  Combo("cmbRozdeleni", 1).setListIndex(1);
  EXPECT_EQ(page->CaptionOf("cmbUcelKVET", 0)->caption(), "Jednak pro:");
  for (int k : {2, 3, 4}) EXPECT_EQ(page->CaptionOf("cmbUcelKVET", k)->caption(), "... a rovněž pro:") << k;
  EXPECT_EQ(page->CaptionOf("cmbUcelFV", 4)->caption(), "... a případně i pro:");  // its own distribution
  EXPECT_EQ(Combo("cmbUcelKVET", 2).listCount(), 4);  // only the captions change
  Combo("cmbRozdeleni", 0).setListIndex(1);
  EXPECT_EQ(page->CaptionOf("cmbUcelFV", 4)->caption(), "... a rovněž pro:");
  Combo("cmbRozdeleni", 1).setListIndex(0);
  EXPECT_EQ(page->CaptionOf("cmbUcelKVET", 4)->caption(), "... a případně i pro:");
  // A heating source of type 2 in a system with a share: the heating purpose is warned of.
  auto& heating = page->ctl<vbf::Grid>("grdTZB", 0);
  heating.setTextMatrix(1, 1, "100");
  heating.setTextMatrix(5, 1, "KVET");
  heating.setTextMatrix(5, 3, "2");
  host.expectMsgBox(Contains("na vytápění v zóně"), Title("OBÁLKA ZÓNY č. 1 : problém s využitím elektřiny z kogenerace"));
  Combo("cmbUcelKVET", 0).setListIndex(0);
  Combo("cmbUcelKVET", 0).setListIndex(2);
  // Without a share the system's unit does not count; hot water looks at its own grid and type column.
  heating.setTextMatrix(1, 1, "0");
  Combo("cmbUcelKVET", 0).setListIndex(0);
  Combo("cmbUcelKVET", 0).setListIndex(2);  // "vytápění" again: no warning
  auto& hot_water = page->ctl<vbf::Grid>("grdTZB", 2);
  hot_water.setTextMatrix(2, 1, "50");
  hot_water.setTextMatrix(8, 1, "KVET");
  hot_water.setTextMatrix(8, 5, "2");
  host.expectMsgBox(Contains("na přípravu teplé vody v zóně"), Title("OBÁLKA ZÓNY č. 1 : problém s využitím elektřiny z kogenerace"));
  Combo("cmbUcelKVET", 0).setListIndex(3);
  EXPECT_EQ(Combo("cmbUcelKVET", 0).text(), "přípravu teplé vody");  // the warning changes nothing
}

TEST_F(ZoneSystemsConfigTest, SystemNamesAreCleanedAndCutOnStoring) {
  Open();
  auto& name = page->ctl<vbf::TextBox>("txtNazevSoustavy", 0);
  int key = ',';
  name.KeyPress(key);
  EXPECT_EQ(key, 0);  // refused with a beep
  name.setText(std::string(60, 'x'));
  page->StoreCurrentForm();
  EXPECT_EQ(task.Zones()[0].text("vyt_NazevSoustavy", 0), std::string(50, 'x'));
  page->SSTab3.setTab(2);
  ASSERT_TRUE(name.setFocus());
  name.setText("  Kotel <hlavní>  ");
  host.expectMsgBox(Contains("nepřípustné znaky"), Title("Informace"));
  ASSERT_TRUE(Number(46).setFocus());
  EXPECT_EQ(name.text(), "Kotel hlavní");
}

// The air-device lists take no text commands while they have the focus; the other edit commands stay.
TEST_F(ZoneSystemsConfigTest, AirDeviceListsTurnTheTextCommandsOffWhileFocused) {
  Open();
  auto& items = page->skeleton().mnuUpravyItem;
  Check("chkChlazeni").setValue(1);
  for (int k : {0, 4}) {
    SCOPED_TRACE(k);
    Check("chkTypSoustavy", k).setValue(1);
    vbf::ui::chooseTab(page->SSTab3, k == 0 ? 2 : 5);
    const bool undo = items[0].enabled();
    ASSERT_TRUE(Combo("cmbTypVZT", k == 0 ? 0 : 1).setFocus());
    for (int i : {3, 4, 5}) EXPECT_FALSE(items[i].enabled()) << i;
    EXPECT_EQ(items[0].enabled(), undo);
    ASSERT_TRUE(page->ctl<vbf::TextBox>("txtString").setFocus());
    for (int i : {3, 4, 5}) EXPECT_TRUE(items[i].enabled()) << i;
  }
}

// As the user types: the comma is refused, the spaces stay until the field is left by Enter.
TEST_F(ZoneSystemsConfigTest, TypedSystemNameKeepsItsSpacesUntilEnterMovesOn) {
  Open();
  vbf::ui::chooseTab(page->SSTab3, 2);
  auto& name = page->ctl<vbf::TextBox>("txtNazevSoustavy", 0);
  vbf::ui::type(name, "  A,B  ");
  EXPECT_EQ(name.text(), "  AB  ");
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_NE(page->activeControl(), &name);
  EXPECT_EQ(name.text(), "AB");
}

// The Tag walk: every control of the page that carries a topic finds its record in the help database
// built from the shipped seeds.
TEST_F(ZoneSystemsConfigTest, EveryHelpTopicOfThePageHasItsRecord) {
  Open();
  auto db = platform::db::Database::open(KALORIN_ZONE_HELP_DB, platform::db::Access::ReadOnly);
  ASSERT_TRUE(db);
  auto rows = db->open_recordset("SELECT HelpIndex FROM help");
  ASSERT_TRUE(rows);
  std::set<int> records;
  for (; !rows->eof(); (void)rows->move_next())
    records.insert(static_cast<int>(platform::db::to_number(rows->field("HelpIndex").value()).value_or(0)));
  int tagged = 0;
  for (const vbf::Control* c : page->controls()) {
    if (c->tag().empty()) continue;
    const int topic = std::stoi(c->tag());
    ++tagged;
    EXPECT_TRUE(records.count(topic)) << c->name() << "(" << c->index() << ") topic " << topic;
  }
  EXPECT_EQ(tagged, 249);  // a control missing from the page would silently lose its help
  EXPECT_EQ(ZoneHelpTopicCount(), 108);
  EXPECT_EQ(Number(7).tag(), "13");
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtNazevSoustavy", 1).tag(), "738");
  EXPECT_EQ(Combo("cmbOdpad", 1).tag(), "800");
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtAtypZisk", 11).tag(), "8");
}

namespace pages::zone {
namespace {

// F1 in the heat capacity: its values are offered only for a capacity per m2 of floor.
TEST_F(ZoneSystemsConfigTest, HeatCapacityHelpOffersValuesOnlyPerSquareMetre) {
  ZonePageTask task;
  task.state.DecimalPointIsDot = false;
  PageServices services{task.state, task.globals, std::filesystem::path(KALORIN_ZONE_HELP_DB)};
  ZonePageContext context = task.context();
  context.storeOnClose = false;
  frmFilebox2 zone(rt, services, std::move(context));
  zone.show();
  zone.SSTab3.setTab(1);
  for (const int per_area : {0, 1}) {
    zone.ctl<vbf::CheckBox>("chkCm").setValue(per_area);
    ASSERT_TRUE(zone.ctl<vbf::TextBox>("txtNumber", 7).setFocus());
    std::size_t values = 99;
    host.onModal("frmHELP", [&values](vbf::Form& f) {
      auto& help = dynamic_cast<dialogs::frmHELP&>(f);
      values = static_cast<std::size_t>(help.lstHelp.listCount());
      help.cmdNavrat.Click();
    });
    zone.skeleton().mnuPomuckyItem[0].Click();
    if (per_area == 1) EXPECT_GT(values, 0u);
    else EXPECT_EQ(values, 0u);
  }
  (void)zone.unload();
}

}  // namespace
}  // namespace pages::zone

namespace pages::zone {
namespace {

// The device toolbars: "Vynulovat výběr zařízení" clears the choice and its row; "Přidat/upravit typ
// zařízení" stores the zone, creates a missing equipment file, opens the types on the chosen one and
// takes the list and the choice again from the types as they now are.
TEST_F(ZoneSystemsConfigTest, DeviceToolbarsClearAndEditTheTypes) {
  ZonePageContext context = task.context();
  context.storeOnClose = false;
  int opened_on = -1;
  int pointer_while_open = -1;
  std::string base = task.base;
  context.openEquipmentTypes = [this, &opened_on, &pointer_while_open, base](int32_t type) {
    opened_on = type;
    pointer_while_open = page->mousePointer();
    auto fan = zonedialogs::testing::VentilationUnit("Nový ventilátor", 5, 2.0f);
    zonedialogs::testing::WriteEquipmentFile(base + "DT5", {fan});
    return true;
  };
  task.state.DecimalPointIsDot = false;
  page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
  page->show();
  Check("chkChlazeni").setValue(1);
  Check("chkTypSoustavy", 4).setValue(1);
  ASSERT_TRUE(page->tlbTypVZT[1]);
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 3);
  grid.setTextMatrix(4, 3, "1");
  auto& toolbar = *page->tlbTypVZT[1];
  toolbar.clickMenu(toolbar.button("ADD").menu("Clear"));
  EXPECT_EQ(grid.textMatrix(4, 3), "");
  EXPECT_FALSE(std::filesystem::exists(task.base + "DT5"));
  toolbar.clickMenu(toolbar.button("ADD").menu("DT5"));
  EXPECT_EQ(opened_on, 0);  // no type of that name: the page opens on its first
  // The zone page shows the hourglass while the equipment page is over it, the arrow afterwards.
  EXPECT_EQ(pointer_while_open, vbf::kHourglassPointer);
  EXPECT_EQ(page->mousePointer(), 0);
  auto& list = Combo("cmbTypVZT", 1);
  ASSERT_EQ(list.listCount(), 1);
  EXPECT_EQ(list.list(0), "Nový ventilátor");
  list.setListIndex(0);
  EXPECT_EQ(grid.textMatrix(4, 2), "2");
  toolbar.clickMenu(toolbar.button("ADD").menu("DT5"));
  EXPECT_EQ(opened_on, 1);  // the chosen type, kept chosen afterwards
  EXPECT_EQ(list.listIndex(), 0);
  // The equipment page finds its type as it compares names: trimmed and ignoring case.
  EXPECT_EQ(zonedialogs::EquipmentTypeNumber(task.base + "DT5", "  nový VENTILÁTOR "), 1);
}

// A device renamed on the equipment page: the remembered name is no entry any more, so the name the zone
// file now holds chooses it; when the zone file still names the old device, nothing is chosen and the
// device row is emptied.
TEST_F(ZoneSystemsConfigTest, ARenamedDeviceIsChosenByTheNameTheZoneFileHolds) {
  for (const bool zone_follows : {true, false}) {
    SCOPED_TRACE(zone_follows);
    zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::VentilationUnit("Ventilátor A", 5, 2.0f)});
    ZonePageContext context = task.context();
    context.storeOnClose = false;
    context.openEquipmentTypes = [this, zone_follows](int32_t) {
      zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::VentilationUnit("Ventilátor B", 5, 3.0f)});
      if (zone_follows) {
        auto zones = task.Zones();
        zones[0].set_text("chl_TypVZT", "Ventilátor B");
        task.WriteZones(zones);
      }
      return true;
    };
    task.state.DecimalPointIsDot = false;
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    Check("chkChlazeni").setValue(1);
    Check("chkTypSoustavy", 4).setValue(1);
    auto& list = Combo("cmbTypVZT", 1);
    auto& grid = page->ctl<vbf::Grid>("grdTZB", 3);
    ASSERT_EQ(FindListEntry(list, "Ventilátor A"), 0);
    list.setListIndex(0);
    ASSERT_EQ(grid.textMatrix(4, 2), "2");
    auto& toolbar = *page->tlbTypVZT[1];
    toolbar.clickMenu(toolbar.button("ADD").menu("DT5"));
    if (zone_follows) {
      EXPECT_EQ(list.listIndex(), 0);
      EXPECT_EQ(list.text(), "Ventilátor B");
      EXPECT_EQ(grid.textMatrix(4, 2), "3");
    } else {
      EXPECT_EQ(list.listIndex(), -1);
      for (int c = 1; c <= 17; ++c) EXPECT_EQ(grid.textMatrix(4, c), "") << c;
    }
    (void)page->unload();
  }
}

}  // namespace
}  // namespace pages::zone

namespace pages::zone {
namespace {

// After the supply-air dialog the zone's hourly file has column 11 again: the outdoor temperature of
// the task's own climate data, raised by the month's difference while the differences are used.
TEST_F(ZoneSystemsConfigTest, SupplyAirDifferencesRewriteColumnEleven) {
  testsupport::TaskBuilder builder{task.tasks, "Dum"};
  builder.task().set_i16("KlimaData", 1);
  builder.add<common::records::ZoneRecordLayout>();
  builder.write();
  task.WriteZones({CompleteZone("Byt")});
  {
    std::ofstream climate(task.base.substr(0, task.base.size() - 1) + "_RKR.csv", std::ios::binary);
    climate << "den;mesic;hodina;teplota;\r\n";
    for (int r = 0; r < 8760; ++r) climate << "1;1;0;5;\r\n";
  }
  ZonePageContext context = task.context();
  context.storeOnClose = false;
  auto hourly = std::make_shared<main_hourly::HourlyZoneTask>(
      main_hourly::HourlyZoneTask{host, task.base, builder.task(), ','});
  context.hourlyTask = hourly;
  task.state.DecimalPointIsDot = false;
  page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
  page->show();
  Combo("cmbTypVetrani").setListIndex(1);
  host.onModal("frmVymenik", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmVymenik&>(f);
    d.txtTe[0].setText("3");
    d.txtTe[11].setText("-2");
    d.chkVymenik.setValue(1);
    d.cmdOK.Click();
  });
  page->ctl<vbf::CommandButton>("cmdVzduch").Click();
  platform::csv::CsvTable table;
  ASSERT_TRUE(main_hourly::LoadHourlyTable(table, hourly->hourly_file(1)));
  EXPECT_FLOAT_EQ(common::TextToNumber(table.cell(1, 11), ','), 8.0f);     // 1 January, 5 + 3
  EXPECT_FLOAT_EQ(common::TextToNumber(table.cell(4000, 11), ','), 5.0f);  // June
  EXPECT_FLOAT_EQ(common::TextToNumber(table.cell(8759, 11), ','), 3.0f);  // 31 December, 5 − 2
}

}  // namespace
}  // namespace pages::zone

// The air-treatment tab's humidity switches follow the zone's own, show their system's inputs, carry
// their help, and cannot be cleared on their own while the zone is humidified or dehumidified.
TEST_F(ZoneSystemsConfigTest, HumiditySwitchesFollowTheZoneAndShowTheirSystem) {
  struct Case {
    const char* zoneSwitch;
    int k, nameBox, caption;
    const char* topic;
  };
  Open();
  for (const Case c : {Case{"chkZvlhcovani", 0, 4, 8146, "168"}, Case{"chkOdvlhcovani", 1, 5, 18585, "755"}}) {
    SCOPED_TRACE(c.zoneSwitch);
    auto& zone = Check(c.zoneSwitch);
    auto& rh = Check("chkRH", c.k);
    EXPECT_EQ(rh.caption(), common::str(c.caption));
    EXPECT_EQ(rh.tag(), c.topic);
    zone.setValue(1);
    EXPECT_EQ(rh.value(), 1);
    EXPECT_TRUE(page->ctl<vbf::Control>("txtNazevSoustavy", c.nameBox).visible());
    // The system's box: no text commands while it has the focus; Enter moves on while it is ticked.
    vbf::ui::chooseTab(page->SSTab3, 3);
    vbf::ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 3), c.k);
    ASSERT_TRUE(rh.setFocus());
    EXPECT_FALSE(page->skeleton().mnuUpravyItem[4].enabled());
    vbf::ui::key(*page, vbf::key::Return);
    EXPECT_NE(page->activeControl(), &rh);
    EXPECT_TRUE(page->skeleton().mnuUpravyItem[4].enabled());
    // Cleared on its own while the zone still treats its air, it is ticked again with a word on where the
    // treatment is switched off: the record keeps only the zone's switch, and the calculation treats the
    // air while it is on, so the note "... není zvlhčován" would mislead.
    host.expectMsgBox(Contains(common::str(c.k == 0 ? 19735 : 19736)), Title("Upozornění"));
    rh.userClick();
    EXPECT_EQ(rh.value(), 1);
    EXPECT_EQ(zone.value(), 1);
    EXPECT_TRUE(page->ctl<vbf::Control>("txtNazevSoustavy", c.nameBox).visible());
    EXPECT_FALSE(page->systemNotes[static_cast<std::size_t>(1 + c.k)]->visible());
    page->StoreCurrentForm();
    page->ShowFormRecord(0);
    EXPECT_EQ(rh.value(), 1);
    EXPECT_TRUE(page->ctl<vbf::Control>("txtNazevSoustavy", c.nameBox).visible());
    zone.setValue(0);
    EXPECT_EQ(rh.value(), 0);
    EXPECT_FALSE(page->ctl<vbf::Control>("txtNazevSoustavy", c.nameBox).visible());
    // Its tab closes but stays on show (the other one is closed too): the switch there cannot be
    // ticked, a tick the zone record could not keep; the zone's switch opens it again.
    EXPECT_EQ(page->ctl<vbf::TabControl>("SSTab1", 3).tab(), c.k);
    EXPECT_THROW(vbf::ui::click(rh), vbf::UserActionError);
    EXPECT_EQ(rh.value(), 0);
    zone.setValue(1);
    EXPECT_TRUE(rh.enabled());
    zone.setValue(0);
  }
  // Both closed, the dehumidification tab on show: humidification opening brings its own tab forward.
  auto& humidity = page->ctl<vbf::TabControl>("SSTab1", 3);
  ASSERT_EQ(humidity.tab(), 1);
  Check("chkZvlhcovani").userClick();
  EXPECT_EQ(humidity.tab(), 0);
  Check("chkOdvlhcovani").userClick();
  EXPECT_EQ(humidity.tab(), 0);  // an open tab on show stays
}

}  // namespace
}  // namespace pages::zone

namespace pages::zone {
namespace {

// F1 through the page's key handling: on a derived box that carries no topic (the air share of the
// volume) it stores the zone and opens nothing, with no message; on a field with a topic it opens
// that topic.
TEST_F(ZoneSystemsConfigTest, F1OnAFieldWithoutATopicStoresTheZoneAndShowsNothing) {
  ZonePageTask task;
  task.state.DecimalPointIsDot = false;
  PageServices services{task.state, task.globals, std::filesystem::path(KALORIN_ZONE_HELP_DB)};
  ZonePageContext context = task.context();
  context.storeOnClose = false;
  frmFilebox2 zone(rt, services, std::move(context));
  zone.show();
  std::vector<std::string> shown;
  dialogs::NoteHelpTitles(host, shown);
  vbf::ui::type(zone.ctl<vbf::TextBox>("txtString"), "Byt v podkroví");
  auto& air_share = zone.ctl<vbf::TextBox>("txtNum", 3);
  ASSERT_TRUE(air_share.tag().empty());
  ASSERT_TRUE(air_share.setFocus());
  vbf::ui::key(zone, vbf::key::F1);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(task.Zones()[0].text("Nazev"), "Byt v podkroví");

  ASSERT_TRUE(zone.ctl<vbf::TextBox>("txtNumber", 14).setFocus());
  vbf::ui::key(zone, vbf::key::F1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Intenzita výměny vzduchu při tlakovém rozdílu 50 Pa"}));
  (void)zone.unload();
}

}  // namespace
}  // namespace pages::zone
