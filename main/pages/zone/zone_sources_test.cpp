// The zone page's heat sources through frmZdrojVytap: adding a second source at 70/30 (grid cells,
// tank rows, stored fields), the fourth source refused, Storno of an edit, a type that cannot be
// read, and the edit of a lone source in place.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "common/string_table.h"
#include "main/pages/servicedialogs/frm_vzt.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_list.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_source_commands.h"
#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zonedialogs/frm_nadrze.h"
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"
#include "main/pages/zonedialogs/frm_zdroj_tv.h"
#include "main/pages/zonedialogs/frm_zdroj_vlhkost.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using testing::ZonePageTask;
using zonedialogs::frmZdrojVytap;
namespace ui = vbf::ui;

class ZoneSourcesTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    zonedialogs::testing::WriteEquipmentFile(
        task.base + "DT5", {zonedialogs::testing::HeatSource("Kotel", 0, 2, 92), zonedialogs::testing::HeatSource("TC", 1, 0, 96, 8),
         zonedialogs::testing::HeatSource("Ohřívač", 0, 1, 95),
         zonedialogs::testing::ColdSource("Absorpce", 12, 0.7f, 85), zonedialogs::testing::HumidityDevice("Odvlhčovač", 1, 80),
         zonedialogs::testing::HumidityDevice("Sušič", 1, 70), zonedialogs::testing::VentilationUnit("VZT 1", 3, 1800),
         zonedialogs::testing::VentilationUnit("VZT 2", 3, 1500), zonedialogs::testing::VentilationUnit("Teplovzdušné", 4, 900)});
    auto zone = CompleteZone("Obývací pokoj");
    task.WriteZones({zone});
    page = std::make_unique<frmFilebox2>(rt, task.services(), task.context());
    page->show();
    host.idle();
    grid().setTextMatrix(5, 2, "100");
  }
  // The hot-water grid's source rows 5..7 emptied, then filled with name, mode and the two values.
  static void SetHotWaterRows(vbf::Grid& water, const std::vector<std::array<const char*, 4>>& rows) {
    for (int r = 5; r <= 7; ++r)
      for (int col = 1; col <= 24; ++col) water.setTextMatrix(r, col, "");
    for (std::size_t k = 0; k < rows.size(); ++k)
      for (int col = 1; col <= 4; ++col) water.setTextMatrix(5 + static_cast<int>(k), col, rows[k][static_cast<std::size_t>(col - 1)]);
  }
  void TearDown() override {
    if (page && page->loaded()) (void)page->unload();
  }
  vbf::Grid& grid() { return page->ctl<vbf::Grid>("grdTZB", 0); }
  // Chooses `name`, types the share of field `field` and confirms.
  void Answer(std::string name, int field, std::string share) {
    host.onModal("frmZdrojVytap", [name, field, share](vbf::Form& f) {
      auto& d = dynamic_cast<frmZdrojVytap&>(f);
      d.cmbZdroj.setListIndex(d.cmbZdroj.listCount() > 1 && d.cmbZdroj.list(1) == name ? 1 : 0);
      if (field > 0) d.txtNumb[field].setText(share);
      ui::click(d.cmdOK);
    });
  }

  ZonePageTask task;
  std::unique_ptr<frmFilebox2> page;
};

TEST_F(ZoneSourcesTest, ASecondSourceAtSeventyThirtyReachesTheGridTanksAndRecord) {
  Answer("TC", 1, "30");
  ui::chooseTab(page->SSTab3, 2);
  ui::click(page->ctl<vbf::CommandButton>("cmdPridatTZB", 0));
  EXPECT_EQ(grid().textMatrix(5, 1), "Kotel");
  EXPECT_EQ(grid().textMatrix(5, 2), "70");
  EXPECT_EQ(grid().textMatrix(6, 1), "TC");
  EXPECT_EQ(grid().textMatrix(6, 2), "30");
  EXPECT_EQ(grid().textMatrix(6, 3), "1");
  EXPECT_EQ(grid().textMatrix(6, 8), "3.2");
  EXPECT_EQ(grid().textMatrix(6, 21), "8");
  EXPECT_EQ(grid().textMatrix(6, 23), "0");
  page->StoreCurrentForm();
  const auto r = task.Zones()[0];
  EXPECT_EQ(r.text("vyt_Zdroj.Nazev", 3), "TC");
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilZdroje", 0), 70);
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilZdroje", 3), 30);
}

TEST_F(ZoneSourcesTest, AFourthSourceIsRefusedAndStornoChangesNothing) {
  grid().setTextMatrix(6, 1, "TC");
  grid().setTextMatrix(7, 1, "Třetí");
  page->StoreCurrentForm();
  host.expectMsgBox(vbf::Contains("maximálně 3 zdroje tepla"), vbf::MsgResult::OK);
  AddHeatingSource(*page, 0);
  host.onModal("frmZdrojVytap", [](vbf::Form& f) { ui::click(dynamic_cast<frmZdrojVytap&>(f).cmdStorno); });
  EditHeatingSource(*page, 0, 2);
  EXPECT_EQ(grid().textMatrix(6, 1), "TC");
  EXPECT_EQ(grid().textMatrix(7, 1), "Třetí");
}

// Heating system 3 (rows 11 to 13) with a main and a supplementary source: its add button offers the
// third one in that fixed mode, the new source the bold one; Storno writes nothing and leaves the
// systems tab on system 3; OK ends the shares 100/-100/-100 and the new row keeps the mode.
TEST_F(ZoneSourcesTest, AThirdHeatSourceOfSystemThreeJoinsAsSupplementary) {
  page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0).setListIndex(2);  // three heating systems
  const char* names[] = {"Ohřívač", "TC"};
  for (int k = 0; k < 2; ++k) {
    grid().setTextMatrix(11 + k, 1, names[k]);
    grid().setTextMatrix(11 + k, 2, k == 0 ? "100" : "-100");
    grid().setTextMatrix(11 + k, 23, "1");
  }
  grid().setTextMatrix(8, 1, "TC");  // system 2 has its source too
  grid().setTextMatrix(8, 2, "100");
  page->StoreCurrentForm();
  ui::chooseTab(page->SSTab3, 2);
  auto& systems = page->ctl<vbf::TabControl>("SSTab1", 0);
  ui::chooseTab(systems, 2);
  bool confirm = false;
  host.onModal("frmZdrojVytap", [&confirm](vbf::Form& f) {
    auto& d = dynamic_cast<frmZdrojVytap&>(f);
    EXPECT_EQ(d.caption(), "Přidání zdroje tepla na vytápění do otopné soustavy č. 3");
    EXPECT_EQ(d.cmdOK.caption(), "Použít zdroj v zóně");
    EXPECT_EQ(d.cmbPodil.listIndex(), 1);
    EXPECT_FALSE(d.cmbPodil.enabled());
    EXPECT_EQ(d.Label50[0].caption() + "|" + d.Label50[1].caption() + "|" + d.Label50[2].caption(),
              "1. zdroj:|2. zdroj:|Přidávaný zdroj:");
    EXPECT_EQ(std::string(d.Label70[0].font().bold ? "1" : "0") + (d.Label70[1].font().bold ? "1" : "0") +
                  (d.Label70[2].font().bold ? "1" : "0"),
              "001");
    if (!confirm) return ui::click(d.cmdStorno);
    for (int i = 0; i < d.cmbZdroj.listCount(); ++i)
      if (d.cmbZdroj.list(i) == "Kotel") d.cmbZdroj.setListIndex(i);
    ui::click(d.cmdOK);
  });
  auto& add = page->ctl<vbf::CommandButton>("cmdPridatTZB", 2);
  ui::click(add);
  EXPECT_EQ(systems.tab(), 2);
  EXPECT_EQ(grid().textMatrix(13, 1), "");
  EXPECT_EQ(grid().textMatrix(12, 2), "-100");
  confirm = true;
  ui::click(add);
  EXPECT_EQ(grid().textMatrix(11, 2) + "/" + grid().textMatrix(12, 2) + "/" + grid().textMatrix(13, 2), "100/-100/-100");
  EXPECT_EQ(grid().textMatrix(13, 1), "Kotel");
  EXPECT_EQ(grid().textMatrix(13, 23), "1");
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 2).itemCount(), 3);
}

TEST_F(ZoneSourcesTest, EditingTheLoneSourceRewritesItsRowAndAMissingTypeEmptiesIt) {
  page->StoreCurrentForm();
  Answer("TC", 0, "");
  EditHeatingSource(*page, 0, 1);
  EXPECT_EQ(grid().textMatrix(5, 1), "TC");
  EXPECT_EQ(grid().textMatrix(5, 2), "100");
  host.expectMsgBox(vbf::Contains("nelze načíst"), vbf::MsgResult::OK);
  LoadItemRow(*page, EquipmentKind::Heating, {"Neznámý", 1, 1});
  EXPECT_EQ(grid().textMatrix(5, 1), "");
  grid().setTextMatrix(5, 1, "Kotel");  // the zone closes with its source
}

TEST_F(ZoneSourcesTest, EditingASourceAmongOthersKeepsTheirRowsAndRewritesTheirShares) {
  // System 1: three sources, the first the main one; system 3: two at 60/40, the first outside.
  const char* names[] = {"Kotel", "TC", "Ohřívač"};
  for (int k = 0; k < 3; ++k) {
    grid().setTextMatrix(5 + k, 1, names[k]);
    grid().setTextMatrix(5 + k, 2, k == 0 ? "100" : "-100");
    grid().setTextMatrix(5 + k, 23, "1");
  }
  grid().setTextMatrix(11, 1, "Kotel"), grid().setTextMatrix(11, 2, "60"), grid().setTextMatrix(11, 16, "1");
  grid().setTextMatrix(11, 17, "85"), grid().setTextMatrix(11, 18, "1");
  grid().setTextMatrix(12, 1, "TC"), grid().setTextMatrix(12, 2, "40");
  page->StoreCurrentForm();
  host.onModal("frmZdrojVytap", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmZdrojVytap&>(f);
    EXPECT_EQ(d.Label50[0].caption() + "|" + d.Label50[1].caption() + "|" + d.Label50[2].caption(),
              "1. zdroj:|Upravovaný zdroj:|3. zdroj:");
    EXPECT_TRUE(d.Label70[1].font().bold);
    EXPECT_FALSE(d.Label70[0].font().bold);
    EXPECT_FALSE(d.cmbPodil.enabled());
    EXPECT_EQ(d.share(5).text(), "");  // inside the building
    ui::click(d.cmdOK);
  });
  EditHeatingSource(*page, 0, 2);
  EXPECT_EQ(grid().textMatrix(5, 2) + "/" + grid().textMatrix(6, 2) + "/" + grid().textMatrix(7, 2), "100/-100/-100");
  EXPECT_EQ(grid().textMatrix(6, 1) + "/" + grid().textMatrix(7, 1), "TC/Ohřívač");
  ASSERT_TRUE(page->StoreCurrentForm());  // a supplementary source's -100 is a share the zone keeps

  host.onModal("frmZdrojVytap", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmZdrojVytap&>(f);
    EXPECT_EQ(d.caption(), common::str(18479) + " 3");
    EXPECT_EQ(d.txtNumb[0].text() + "|" + d.txtNumb[1].text(), "60.0|40.0");
    EXPECT_EQ(d.share(5).text(), "85.0");
    EXPECT_EQ(d.chkMenenyZdroj.value(), 1);
    d.txtNumb[1].setText("30");
    EXPECT_EQ(d.txtNumb[0].text(), "70.0");
    ui::click(d.cmdOK);
  });
  EditHeatingSource(*page, 2, 1);
  EXPECT_EQ(grid().textMatrix(11, 2) + "/" + grid().textMatrix(12, 2), "70/30");
  EXPECT_EQ(grid().textMatrix(11, 1) + " " + grid().textMatrix(11, 16) + " " + grid().textMatrix(11, 17), "Kotel 1 85");
}

// The edit command rewrites the zone's line after the row: a source whose type went from the
// equipment file while the dialog was open leaves the system empty, and the line says so.
TEST_F(ZoneSourcesTest, AnEditedSourceThatCannotBeReadMarksTheZoneLineIncomplete) {
  page->StoreCurrentForm();
  const auto mark = [this] { return page->skeleton().list.selectedItem()->smallIcon; };
  ASSERT_EQ(mark(), std::to_string(static_cast<int>(ZoneMark::Complete)));
  host.onModal("frmZdrojVytap", [this](vbf::Form& f) {
    auto& d = dynamic_cast<frmZdrojVytap&>(f);
    d.cmbZdroj.setListIndex(0);
    zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::HeatSource("TC", 1, 0, 96, 8)});
    ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("nelze načíst"), vbf::MsgResult::OK);
  ui::chooseTab(page->SSTab3, 2);
  auto& sources = page->ctl<vbf::ListView>("lstTZB", 0);
  sources.clickItem(sources.item(1));
  ui::click(page->ctl<vbf::CommandButton>("cmdEditTZB", 0));
  EXPECT_EQ(grid().textMatrix(5, 1), "");
  EXPECT_EQ(mark(), std::to_string(static_cast<int>(ZoneMark::Incomplete)));
  grid().setTextMatrix(5, 1, "TC");  // the zone closes with its source
}

// A row is loaded from the first type whose name equals the given one once both lose their outer
// blanks, letter case counting; a trailing part of a record is no type. A failed load tells the kind's
// message and empties the row, a humidifier's load writes only its own columns, and a cooling source
// that cannot be read leaves the cold tanks' source lists alone.
TEST_F(ZoneSourcesTest, ARowIsLoadedByItsExactTrimmedNameFromTheFirstWholeRecord) {
  using zonedialogs::testing::HeatSource;
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {HeatSource(" Dvojník ", 0, 2, 81), HeatSource("Dvojník", 0, 2, 82),
                                         zonedialogs::testing::HumidityDevice("Zvlhčovač", 0, 90)});
  {
    const auto tail = HeatSource("Ocas", 0, 2, 70);
    std::ofstream out(task.base + "DT5", std::ios::binary | std::ios::app);
    out.write(tail.bytes().data(), 5000);
  }
  LoadItemRow(*page, EquipmentKind::Heating, {"  Dvojník", 1, 1});
  EXPECT_EQ(grid().textMatrix(5, 1) + "/" + grid().textMatrix(5, 4), "Dvojník/81");
  for (const char* name : {"dvojník", "Ocas"}) {
    host.expectMsgBox(vbf::Contains(common::str(18460)), vbf::MsgResult::OK);
    LoadItemRow(*page, EquipmentKind::Heating, {name, 1, 1});
    EXPECT_EQ(grid().textMatrix(5, 1) + grid().textMatrix(5, 4) + grid().textMatrix(5, 23), "") << name;
  }
  grid().setTextMatrix(5, 4, "81");
  LoadItemRow(*page, EquipmentKind::Heating, {"   ", 1, 1});  // no name: emptied without a word
  EXPECT_EQ(grid().textMatrix(5, 4), "");

  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  for (int c = 11; c <= 23; ++c) devices.setTextMatrix(4, c, "x");
  LoadItemRow(*page, EquipmentKind::Humidification, {"Zvlhčovač", 1, 1, 0, 100});
  EXPECT_EQ(devices.textMatrix(4, 3) + "/" + devices.textMatrix(4, 11) + "/" + devices.textMatrix(4, 23), "90/x/x");
  host.expectMsgBox(vbf::Contains(common::str(29934)), vbf::MsgResult::OK);
  LoadItemRow(*page, EquipmentKind::Humidification, {"Nic", 1, 1});
  EXPECT_EQ(devices.textMatrix(4, 1) + devices.textMatrix(4, 11) + devices.textMatrix(4, 23), "");

  auto& cold = page->ctl<vbf::Grid>("grdTZB", 3);
  cold.setTextMatrix(14, 1, "Chladič");
  cold.setTextMatrix(14, 2, "100");
  host.expectMsgBox(vbf::Contains(common::str(29935)), vbf::MsgResult::OK);
  LoadItemRow(*page, EquipmentKind::Cooling, {"Nic", 1, 1});
  EXPECT_EQ(cold.textMatrix(14, 1) + "/" + cold.textMatrix(14, 2) + "/" + cold.textMatrix(14, 3), "Chladič/100/");
  grid().setTextMatrix(5, 1, "Kotel");  // the zone closes with its source
}

// A cooling source's integrated heat efficiency (column 5) and its external heat source (column 9)
// belong only to the absorbing types 9 and 12, the name only when that source is external.
TEST_F(ZoneSourcesTest, ACoolingSourceRowCarriesAbsorptionHeatOnlyForAbsorbingTypes) {
  using zonedialogs::testing::ColdSource;
  const struct {
    const char* name;
    int16_t type;
    int16_t external;
    const char* column5;
    const char* column9;
  } cases[] = {{"Absorpce 9", 9, 0, "85", ""},       {"Absorpce 12", 12, 0, "85", ""},
               {"Externí 9", 9, 1, "85", "Kotel"},   {"Externí 12", 12, 1, "85", "Kotel"},
               {"Kompresor", 5, 1, "0", ""},          {"Dvojí", 12, 2, "85", ""}};
  std::vector<common::records::EquipmentRecord> types;
  for (const auto& c : cases) {
    auto r = ColdSource(c.name, c.type, 0.7f, 85);
    r.set_i16("ExternalHeatForAbsorption", c.external);
    r.set_text("ExternalHeatSourceName", "  Kotel ");
    types.push_back(r);
  }
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", types);
  auto& cold = page->ctl<vbf::Grid>("grdTZB", 3);
  for (const auto& c : cases) {
    cold.setTextMatrix(5, 9, "staré");
    LoadItemRow(*page, EquipmentKind::Cooling, {c.name, 1, 1});
    EXPECT_EQ(cold.textMatrix(5, 3), std::to_string(c.type)) << c.name;
    EXPECT_EQ(cold.textMatrix(5, 5), c.column5) << c.name;
    EXPECT_EQ(cold.textMatrix(5, 9), c.column9) << c.name;
  }
}

TEST_F(ZoneSourcesTest, ACoolingSourceOfSystemTwoFillsItsRowAndTheColdTanks) {
  page->ctl<vbf::ComboBox>("cmbPocetSoustav", 1).setListIndex(1);  // two cooling systems
  page->StoreCurrentForm();
  host.onModal("frmZdrojChlaz", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojChlaz&>(f);
    EXPECT_EQ(d.caption(), "Přidání zdroje chladu do chladícího systému č. 2");
    d.cmbZdroj.setListIndex(0);
    EXPECT_TRUE(d.txtNumber[8].visible());  // absorbing, its heat from its own source
    d.cmbUmisteni.setListIndex(1);
    ui::click(d.cmdOK);
  });
  AddCoolingSource(*page, 1);
  auto& cooling = page->ctl<vbf::Grid>("grdTZB", 3);
  EXPECT_EQ(cooling.textMatrix(8, 1), "Absorpce");
  EXPECT_EQ(cooling.textMatrix(8, 2), "100");
  EXPECT_EQ(cooling.textMatrix(8, 5), "85");
  EXPECT_EQ(cooling.textMatrix(8, 13) + "/" + cooling.textMatrix(8, 14), "1/50");
  EXPECT_EQ(cooling.textMatrix(8, 19), "0");
  EXPECT_EQ(cooling.textMatrix(14, 3), "Absorpce");  // joins the cold tanks' sources after the zone's chiller
}

// The cooling grid keeps its share mode in column 19 and the location in 13: editing the middle of
// three sources of system 3 (rows 11 to 13) in the main/supplementary mode keeps that mode fixed,
// shows an inside source without an outside efficiency and ends the shares 100/-100/-100.
TEST_F(ZoneSourcesTest, EditingTheMiddleCoolingSourceOfSystemThreeKeepsTheMainAndSupplementaryRoles) {
  page->ctl<vbf::ComboBox>("cmbPocetSoustav", 1).setListIndex(2);  // three cooling systems
  auto& cooling = page->ctl<vbf::Grid>("grdTZB", 3);
  const char* names[] = {"Chladič A", "Absorpce", "Chladič C"};
  for (int k = 0; k < 3; ++k) {
    cooling.setTextMatrix(11 + k, 1, names[k]);
    cooling.setTextMatrix(11 + k, 2, "50");
    cooling.setTextMatrix(11 + k, 13, "0");
    cooling.setTextMatrix(11 + k, 14, "70");
    cooling.setTextMatrix(11 + k, 19, "1");
  }
  page->StoreCurrentForm();
  host.onModal("frmZdrojChlaz", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojChlaz&>(f);
    EXPECT_EQ(d.caption(), "Úprava zdroje chladu v chladícím systému č. 3");
    EXPECT_EQ(d.cmdOK.caption(), "Aktualizovat zdroj chladu");
    EXPECT_EQ(d.cmbPodil.listIndex(), 1);
    EXPECT_FALSE(d.cmbPodil.enabled());
    EXPECT_TRUE(d.Label70[1].font().bold);
    EXPECT_EQ(d.txtNumb5[5].text(), "");  // inside the building
    ui::click(d.cmdOK);
  });
  EditCoolingSource(*page, 2, 2);
  EXPECT_EQ(cooling.textMatrix(11, 2) + "/" + cooling.textMatrix(12, 2) + "/" + cooling.textMatrix(13, 2), "100/-100/-100");
  EXPECT_EQ(cooling.textMatrix(12, 1) + " " + cooling.textMatrix(12, 13) + " " + cooling.textMatrix(12, 14) + " " +
                cooling.textMatrix(12, 19),
            "Absorpce 0 0 1");
  EXPECT_EQ(cooling.textMatrix(13, 1), "Chladič C");
}

// The zone record keeps a source's location as a byte whose every value but 0 means outside the
// building: a stored 2 opens the edit as outside, with its efficiency, and is written back as 1.
TEST_F(ZoneSourcesTest, AStoredLocationOtherThanZeroOrOneEditsAsOutside) {
  auto& cooling = page->ctl<vbf::Grid>("grdTZB", 3);
  cooling.setTextMatrix(5, 1, "Absorpce");
  cooling.setTextMatrix(5, 2, "100");
  cooling.setTextMatrix(5, 13, "2");
  cooling.setTextMatrix(5, 14, "65");
  cooling.setTextMatrix(5, 19, "0");
  page->StoreCurrentForm();
  host.onModal("frmZdrojChlaz", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojChlaz&>(f);
    EXPECT_EQ(d.cmbUmisteni.listIndex(), 1);
    EXPECT_EQ(d.txtNumb5[5].text(), "65.0");
    EXPECT_TRUE(d.txtNumb5[5].enabled());
    ui::click(d.cmdOK);
  });
  EditCoolingSource(*page, 0, 1);
  EXPECT_EQ(cooling.textMatrix(5, 13) + "/" + cooling.textMatrix(5, 14), "1/65");
}

TEST_F(ZoneSourcesTest, ASecondDehumidifierSplitsTheSharesAndADuplicateIsRefused) {
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  devices.setTextMatrix(7, 1, "Odvlhčovač");
  devices.setTextMatrix(7, 2, "100");
  page->StoreCurrentForm();
  host.screenInfo().dpi = 120;
  host.onModal("frmZdrojOdvlhc", [this](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojVlhkost&>(f);
    EXPECT_EQ(d.Shape5_0[0].height(), 315);  // the mark round the list follows the screen
    for (const vbf::Panel3D* panel : {&d.pnlZvlhc, &d.pnlOdvlhc}) EXPECT_EQ(panel->backColor().v, 0x80000016u);
    EXPECT_TRUE(d.pnlOdvlhc.visible());
    EXPECT_FALSE(d.pnlZvlhc.visible());
    EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10[1].caption(), "1. zařízení:|Přidávané zařízení:");
    d.cmbZdroj.setListIndex(0);  // the zone's own
    host.expectMsgBox(vbf::Contains("je již v zóně použit"), vbf::MsgResult::OK);
    ui::click(d.cmdOK);
    d.cmbZdroj.setListIndex(1);
    d.txtNumb[1].setText("40");
    ui::click(d.cmdOK);
  });
  AddDehumidificationDevice(*page);
  EXPECT_EQ(devices.textMatrix(7, 2), "60");
  EXPECT_EQ(devices.textMatrix(8, 1), "Sušič");
  EXPECT_EQ(devices.textMatrix(8, 2), "40");
  EXPECT_EQ(devices.textMatrix(8, 3) + "/" + devices.textMatrix(8, 4) + "/" + devices.textMatrix(8, 10), "70/5/1");
}

// Both humidity kinds with their three devices: editing the middle one names the other two by their
// slots, shows the stored shares and writes the boxes back to the kind's own grid rows; a fourth device
// is refused with the kind's own limit text, before any dialog opens.
TEST_F(ZoneSourcesTest, HumidityDevicesEditInTheirSlotsAndAFourthIsRefused) {
  struct Case {
    zonedialogs::HumidityPurpose purpose;
    const char* dialog;
    int firstRow;
    const char *edited, *other1, *other3, *editCaption, *editOk, *limit;
  };
  const Case cases[] = {
      {zonedialogs::HumidityPurpose::Dehumidification, "frmZdrojOdvlhc", 7, "Upravované zařízení:", "1. zařízení:",
       "3. zařízení:", "Úprava zařízení pro odvlhčování vnitřního vzduchu", "Aktualizovat zařízení",
       "V zóně mohou být maximálně 3 zařízení na odvlhčování vzduchu.\r\nDalší zařízení pro odvlhčování nelze přidat."},
      {zonedialogs::HumidityPurpose::Humidification, "frmZdrojZvlhc", 4, "Upravovaný zdroj:", "1. zdroj:", "3. zdroj:",
       "Úprava zařízení pro zvlhčování vnitřního vzduchu", "Aktualizovat zdroj",
       "V zóně mohou být maximálně 3 zdroje zvlhčování vzduchu.\r\nDalší zdroj zvlhčování nelze přidat."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const int purpose = static_cast<int>(c.purpose);
    zonedialogs::testing::WriteEquipmentFile(
        task.base + "DT5", {zonedialogs::testing::HumidityDevice("A", purpose, 80), zonedialogs::testing::HumidityDevice("B", purpose, 70),
                            zonedialogs::testing::HumidityDevice("C", purpose, 60), zonedialogs::testing::HumidityDevice("D", purpose, 50)});
    auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
    const char* names[] = {"A", "B", "C"};
    const char* shares[] = {"50", "30", "20"};
    for (int k = 0; k < 3; ++k) {
      devices.setTextMatrix(c.firstRow + k, 1, names[k]);
      devices.setTextMatrix(c.firstRow + k, 2, shares[k]);
    }
    page->StoreCurrentForm();
    host.onModal(c.dialog, [&c](vbf::Form& f) {
      auto& d = dynamic_cast<zonedialogs::frmZdrojVlhkost&>(f);
      EXPECT_EQ(d.caption(), c.editCaption);
      EXPECT_EQ(d.cmdOK.caption(), c.editOk);
      EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10[1].caption() + "|" + d.Label10[2].caption(),
                std::string(c.other1) + "|" + c.edited + "|" + c.other3);
      EXPECT_EQ(d.txtNumb[0].text() + "|" + d.txtNumb[1].text() + "|" + d.txtNumb[2].text(), "50.0|30.0|20.0");
      EXPECT_TRUE(d.txtNumb[2].visible());
      for (int i = 0; i < d.cmbZdroj.listCount(); ++i)
        if (d.cmbZdroj.list(i) == "D") d.cmbZdroj.setListIndex(i);
      d.txtNumb[0].setText("45");
      d.txtNumb[1].setText("35.5");
      d.txtNumb[2].setText("19.5");
      ui::click(d.cmdOK);
    });
    const int editedSlot = 2;
    if (c.purpose == zonedialogs::HumidityPurpose::Dehumidification) EditDehumidificationDevice(*page, editedSlot);
    else EditHumidificationDevice(*page, editedSlot);
    EXPECT_EQ(devices.textMatrix(c.firstRow, 1) + "|" + devices.textMatrix(c.firstRow + 1, 1) + "|" +
                  devices.textMatrix(c.firstRow + 2, 1),
              "A|D|C");
    EXPECT_EQ(devices.textMatrix(c.firstRow, 2) + "|" + devices.textMatrix(c.firstRow + 1, 2) + "|" +
                  devices.textMatrix(c.firstRow + 2, 2),
              "45|35.5|19.5");
    host.expectMsgBox(vbf::Text{c.limit}, vbf::MsgResult::OK);
    if (c.purpose == zonedialogs::HumidityPurpose::Dehumidification) AddDehumidificationDevice(*page);
    else AddHumidificationDevice(*page);
    for (int k = 0; k < 3; ++k) devices.setTextMatrix(c.firstRow + k, 1, "");
    page->StoreCurrentForm();
  }
}

// The humidification twin lists only humidifiers that humidify, shows the chosen one on its own panel
// with the user's own carrier named, and takes the zone's first humidifier at 100 %.
TEST_F(ZoneSourcesTest, TheHumidificationDialogListsWorkingHumidifiersAndShowsTheChosenOne) {
  auto own = zonedialogs::testing::HumidityDevice("Zvlhčovač", 0, 85);
  own.set_f32("MoistureRecoveryEfficiency", 40);
  own.set_i16("HumidityCarrier", 13);
  own.set_text("HumidityCarrierName", "Pára z výroby");
  own.set_f32("HumidityCarrierPrimaryFactor", 1.25f);
  own.set_f32("HumidityCarrierCo2Factor", 0.2f);
  own.set_f32("HumidityRatedElectricInput", 2.5f);
  zonedialogs::testing::WriteEquipmentFile(
      task.base + "DT5", {zonedialogs::testing::HumidityDevice("Nečinný", 0, 0), own,
                          zonedialogs::testing::HumidityDevice("Odvlhčovač", 1, 80), zonedialogs::testing::HumidityDevice("", 0, 50)});
  host.onModal("frmZdrojZvlhc", [this](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojVlhkost&>(f);
    ASSERT_EQ(d.cmbZdroj.listCount(), 2);
    EXPECT_EQ(d.cmbZdroj.list(0) + "|" + d.cmbZdroj.list(1), "Zvlhčovač|Zařízení č. 4");
    EXPECT_TRUE(d.pnlZvlhc.visible());
    EXPECT_FALSE(d.pnlOdvlhc.visible());
    EXPECT_FALSE(d.cmdOK.enabled());
    EXPECT_EQ(d.txtNumb[0].text(), "100.0");
    d.cmbZdroj.setListIndex(0);
    EXPECT_TRUE(d.cmdOK.enabled());
    EXPECT_EQ(d.txtNumberZvlhc[15].text() + "|" + d.txtNumberZvlhc[16].text(), "85.0|40.0");
    EXPECT_EQ(d.txtFNPE.text() + "|" + d.txtCO2.text() + "|" + d.txtNumber[18].text(), "1.25|0.200|2.5");
    EXPECT_TRUE(d.txtNazevEN.visible());
    EXPECT_EQ(d.txtNazevEN.text(), "Pára z výroby");
    d.cmbZdroj.setListIndex(-1);  // what the toolbar's clearing does
    EXPECT_FALSE(d.cmdOK.enabled());
    EXPECT_FALSE(d.txtNazevEN.visible());
    EXPECT_EQ(d.txtFNPE.text(), "");
    d.cmbZdroj.setListIndex(0);
    ui::click(d.cmdOK);
  });
  AddHumidificationDevice(*page);
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  EXPECT_EQ(devices.textMatrix(4, 1), "Zvlhčovač");
  EXPECT_EQ(devices.textMatrix(4, 2), "100");
}

TEST_F(ZoneSourcesTest, ASecondVentilationUnitTakesItsSupplyAndExtractShares) {
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  devices.setTextMatrix(1, 1, "VZT 1");
  devices.setTextMatrix(1, 2, "100");
  devices.setTextMatrix(1, 3, "100");
  page->ctl<vbf::TextBox>("txtNum", 13).setText("400");
  page->ctl<vbf::TextBox>("txtNum", 14).setText("380");
  page->StoreCurrentForm();
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    ASSERT_EQ(d.cmbZdroj.listCount(), 2);  // the warm-air fan is not offered
    d.cmbZdroj.setListIndex(1);
    d.txtNumb[1].setText("40");
    d.share(4).setText("30");
    EXPECT_EQ(d.txtNumb[0].text(), "60.0");
    EXPECT_EQ(d.Label30[1].caption(), "160.0 m3/h");
    ui::click(d.cmdOK);
  });
  AddVentilationDevice(*page);
  EXPECT_EQ(devices.textMatrix(1, 2) + "/" + devices.textMatrix(1, 3), "60/70");
  EXPECT_EQ(devices.textMatrix(2, 1) + " " + devices.textMatrix(2, 2) + "/" + devices.textMatrix(2, 3), "VZT 2 40/30");
  EXPECT_EQ(devices.textMatrix(2, 4) + "/" + devices.textMatrix(2, 6) + "/" + devices.textMatrix(2, 18), "3/1500/5");
}

TEST_F(ZoneSourcesTest, AThirdVentilationUnitSeesTheStoredSharesAndAFourthIsRefused) {
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  const char* stored[][3] = {{"VZT 1", "66.6667", "12.5"}, {"Teplovzdušné", "33.3333", "87.5"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) devices.setTextMatrix(r, c, stored[r - 1][c - 1]);
  page->StoreCurrentForm();
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    EXPECT_EQ(d.txtNumb[0].text() + "|" + d.txtNumb[1].text() + "|" + d.txtNumb[2].text(), "66.667|33.333|0");
    EXPECT_EQ(d.share(3).text() + "|" + d.share(4).text() + "|" + d.share(5).text(), "12.5|87.5|0");
    EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10[1].caption() + "|" + d.Label10[2].caption(),
              "1. zařízení:|2. zařízení:|Přidávané zařízení:");
    EXPECT_TRUE(d.share(5).visible());
    d.cmbZdroj.setListIndex(d.cmbZdroj.list(0) == "VZT 2" ? 0 : 1);
    d.txtNumb[1].setText("13.3333");
    d.txtNumb[2].setText("20");
    d.share(4).setText("37.5");
    d.share(5).setText("50");
    ui::click(d.cmdOK);
  });
  AddVentilationDevice(*page);
  EXPECT_EQ(devices.textMatrix(1, 2) + "/" + devices.textMatrix(2, 2) + "/" + devices.textMatrix(3, 2), "66.667/13.3333/20");  // slot 1 as its box shows it
  EXPECT_EQ(devices.textMatrix(1, 3) + "/" + devices.textMatrix(2, 3) + "/" + devices.textMatrix(3, 3), "12.5/37.5/50");
  EXPECT_EQ(devices.textMatrix(3, 1), "VZT 2");
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 8).itemCount(), 3);
  page->StoreCurrentForm();
  host.expectMsgBox(vbf::Contains("maximálně 3 zařízení pro dopravu vzduchu.\r\nDalší ventilační zařízení nelze přidat."),
                    vbf::MsgResult::OK);
  AddVentilationDevice(*page);
  EXPECT_EQ(devices.textMatrix(1, 1) + "|" + devices.textMatrix(3, 1), "VZT 1|VZT 2");
}

// A lone unit carries both whole flows whatever its boxes say, when it is added and when it is
// edited; editing the first of two shows the second unit's rows only and writes that row directly.
TEST_F(ZoneSourcesTest, ALoneVentilationUnitCarriesBothWholeFlows) {
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  page->StoreCurrentForm();
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10Out[3].caption(), "Přidávané zařízení:|Přidávané zařízení:");
    EXPECT_EQ(d.txtNumb[0].text() + "|" + d.share(3).text() + "|" + d.lblZadZdroj.caption(), "100.0|100.0|1");
    EXPECT_FALSE(d.txtNumb[1].visible() || d.share(4).visible());
    d.cmbZdroj.setListIndex(0);
    d.txtNumb[0].setText("70");
    d.share(3).setText("20");
    ui::click(d.cmdOK);
  });
  AddVentilationDevice(*page);
  EXPECT_EQ(devices.textMatrix(1, 1) + " " + devices.textMatrix(1, 2) + "/" + devices.textMatrix(1, 3), "VZT 1 100/100");
  page->StoreCurrentForm();
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10Out[3].caption(), "Upravované zařízení:|Upravované zařízení:");
    EXPECT_EQ(d.txtNumb[0].text() + "|" + d.share(3).text() + "|" + d.lblZadZdroj.caption(), "100.0|100.0|1");
    d.share(3).setText("0");
    ui::click(d.cmdOK);
  });
  EditVentilationDevice(*page, 1);
  EXPECT_EQ(devices.textMatrix(1, 2) + "/" + devices.textMatrix(1, 3), "100/100");

  devices.setTextMatrix(1, 2, "75"), devices.setTextMatrix(1, 3, "40");
  devices.setTextMatrix(2, 1, "VZT 2"), devices.setTextMatrix(2, 2, "25"), devices.setTextMatrix(2, 3, "60");
  devices.setTextMatrix(2, 6, "1234");  // the unit's own values stay as they were
  page->StoreCurrentForm();
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10[1].caption(), "Upravované zařízení:|2. zařízení:");
    EXPECT_TRUE(d.txtNumb[1].visible() && d.share(4).visible() && d.Label30Out[4].visible());
    EXPECT_FALSE(d.txtNumb[2].visible() || d.share(5).visible());
    d.txtNumb[1].setText("50,5");  // no number: counts as 0, and the first unit's box follows
    d.share(4).setText("100");
    ui::click(d.cmdOK);
  });
  EditVentilationDevice(*page, 1);
  EXPECT_EQ(devices.textMatrix(1, 2) + "/" + devices.textMatrix(1, 3), "100/0");
  EXPECT_EQ(devices.textMatrix(2, 1) + " " + devices.textMatrix(2, 2) + "/" + devices.textMatrix(2, 3) + " " +
                devices.textMatrix(2, 6),
            "VZT 2 0/100 1234");
}

// The edit button of the ventilation list on the middle of three units: the labels name the other
// units by their slot, the confirmed shares of the others come back in plain form, the edited unit
// keeps its slot with its changed-system flag, and the next edit opens with the flag ticked.
TEST_F(ZoneSourcesTest, EditingTheMiddleVentilationUnitRewritesTheOthersSharesAndKeepsItsFlag) {
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  const char* stored[][3] = {{"VZT 1", "50", "100"}, {"VZT 2", "33.3333", "0"}, {"Teplovzdušné", "16.6667", "0"}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) devices.setTextMatrix(r, c, stored[r - 1][c - 1]);
  devices.setTextMatrix(2, 22, "0");
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(1);  // forced ventilation shows the device list
  page->ctl<vbf::TextBox>("txtNum", 13).setText("1200");
  page->ctl<vbf::TextBox>("txtNum", 14).setText("1000");
  page->StoreCurrentForm();
  page->RefreshSourceLists();
  auto& list = page->ctl<vbf::ListView>("lstTZB", 8);
  auto& edit = page->ctl<vbf::CommandButton>("cmdEditTZB", 8);
  for (vbf::Control* c = &list; c != nullptr; c = c->container())  // its tabs chosen, as the user reaches it
    if (auto* tabs = dynamic_cast<vbf::TabControl*>(c->container()); tabs != nullptr && c->tabPage() >= 0)
      tabs->setTab(c->tabPage());
  const auto editSecond = [&] {
    ui::clickItem(list, list.item(2));
    ASSERT_TRUE(edit.enabled());
    ui::click(edit);
  };
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    EXPECT_EQ(d.caption(), "Úprava ventilačního zařízení");
    EXPECT_EQ(d.cmdOK.caption(), "Aktualizovat zařízení");
    EXPECT_EQ(d.lblPZT.caption() + "|" + d.lblZadZdroj.caption() + "|" + d.lblVNK.caption(), "3|2|VZT 2");
    EXPECT_EQ(d.lblTokIN.caption() + "|" + d.lblTokOUT.caption(), "1200|1000");
    EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10[1].caption() + "|" + d.Label10[2].caption(),
              "1. zařízení:|Upravované zařízení:|3. zařízení:");
    EXPECT_EQ(d.Label10Out[3].caption() + "|" + d.Label10Out[4].caption() + "|" + d.Label10Out[5].caption(),
              "1. zařízení:|Upravované zařízení:|3. zařízení:");
    EXPECT_EQ(d.txtNumb[1].text() + "|" + d.share(4).text(), "33.333|0.0");
    EXPECT_TRUE(d.share(5).visible() && d.txtNumb[2].visible());
    EXPECT_EQ(d.cmbZdroj.text(), "VZT 2");  // the same type again is accepted
    EXPECT_EQ(d.chkMeneneZarizeni.value(), 0);
    d.chkMeneneZarizeni.setValue(1);
    d.txtNumb[2].setText("50.0");
    d.txtNumb[1].setText("10");
    d.share(4).setText("100");
    d.share(5).setText("0");
    ui::click(d.cmdOK);
  });
  editSecond();
  EXPECT_EQ(devices.textMatrix(1, 2) + "/" + devices.textMatrix(3, 2) + "/" + devices.textMatrix(3, 3), "40/50/0");
  EXPECT_EQ(devices.textMatrix(1, 3), "0");
  EXPECT_EQ(devices.textMatrix(2, 1) + " " + devices.textMatrix(2, 2) + "/" + devices.textMatrix(2, 3) + " " +
                devices.textMatrix(2, 22),
            "VZT 2 10/100 1");
  EXPECT_EQ(list.selectedItem(), nullptr);
  EXPECT_FALSE(edit.enabled());
  EXPECT_FALSE(page->ctl<vbf::CommandButton>("cmdPridatTZB", 3).enabled());
  // Storno: the flag stored before shows ticked, and nothing is written.
  host.onModal("frmVZT", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
    EXPECT_EQ(d.chkMeneneZarizeni.value(), 1);
    d.txtNumb[1].setText("20");
    ui::click(d.cmdStorno);
  });
  editSecond();
  EXPECT_EQ(devices.textMatrix(1, 2) + "/" + devices.textMatrix(2, 2) + " " + devices.textMatrix(2, 22), "40/10 1");
  EXPECT_EQ(list.selectedItem(), nullptr);
  EXPECT_FALSE(edit.enabled());
}

TEST_F(ZoneSourcesTest, AHotWaterSourceByTemperatureRangeTakesOverFromTheFirst) {
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  water.setTextMatrix(5, 2, "1");  // the system's sources by temperature ranges
  water.setTextMatrix(5, 4, "55");
  // The zone's temperatures reach the dialog as typed, so the new last range ends exactly there.
  page->ctl<vbf::TextBox>("txtNumber", 96).setText("10");
  page->ctl<vbf::TextBox>("txtNumber", 97).setText("55.25");
  page->StoreCurrentForm();
  host.onModal("frmZdrojTV", [this](vbf::Form& f) {
    // The zone page waits with the hourglass; the dialog keeps the normal pointer.
    EXPECT_EQ(page->mousePointer(), vbf::kHourglassPointer);
    EXPECT_EQ(rt.mousePointer(), 0);
    auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
    ASSERT_EQ(d.cmbZdroj.listCount(), 2);  // the heating-only heat pump is not offered
    EXPECT_EQ(d.field(3).text() + "-" + d.field(4).text() + " " + d.field(6).text() + "-" + d.field(7).text(),
              "10-55.25 55.25-55.25");
    d.cmbZdroj.setListIndex(1);
    d.field(6).setText("35");
    EXPECT_EQ(d.field(4).text(), "35");
    ui::click(d.cmdOK);
  });
  AddHotWaterSource(*page, 0);
  EXPECT_EQ(page->mousePointer(), 0);
  EXPECT_EQ(water.textMatrix(5, 2) + "/" + water.textMatrix(5, 3) + "/" + water.textMatrix(5, 4), "1/0/35");
  EXPECT_EQ(water.textMatrix(6, 1) + " " + water.textMatrix(6, 2) + "/" + water.textMatrix(6, 3) + "/" + water.textMatrix(6, 4),
            "Ohřívač 1/0/55.25");
  EXPECT_EQ(water.textMatrix(6, 5) + "/" + water.textMatrix(6, 6) + "/" + water.textMatrix(6, 14), "0/95/95");
}

// A stored share mode the dialog's list does not have (a damaged zone) is taken as main and
// supplementary sources instead of failing the dialog.
TEST_F(ZoneSourcesTest, AHotWaterModeOutsideTheListCountsAsMainAndSupplementary) {
  auto heater = zonedialogs::testing::HeatSource("Ohřívač", 0, 1, 95);
  heater.set_f32("RatedDhwOutput", 12);
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::HeatSource("Kotel", 0, 2, 92), heater});
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  water.setTextMatrix(5, 2, "7");
  page->StoreCurrentForm();
  host.onModal("frmZdrojTV", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
    EXPECT_EQ(d.cmbPodil.listIndex(), 2);
    EXPECT_FALSE(d.cmbPodil.enabled());
    EXPECT_TRUE(d.Frame4.visible());
    EXPECT_EQ(d.Label100[1].caption(), "Přidávaný zdroj:");
    d.cmbZdroj.setListIndex(d.cmbZdroj.list(0) == "Ohřívač" ? 0 : 1);
    ui::click(d.cmdOK);
  });
  AddHotWaterSource(*page, 0);
  EXPECT_EQ(water.textMatrix(5, 3) + "/" + water.textMatrix(5, 4), "100/0");
  EXPECT_EQ(water.textMatrix(6, 1) + " " + water.textMatrix(6, 2) + "/" + water.textMatrix(6, 3) + "/" + water.textMatrix(6, 4),
            "Ohřívač 2/-100/0");
}

// Adding a hot-water source to system 1 in each share mode: the dialog is prepared by the number of
// sources and the system's stored mode (a first source may choose it; the share of a lone one is
// taken as the whole, the ranges run from the cold-water temperature over the stored upper bounds to
// the zone's hot-water temperature), and after OK the other sources' assignment values are rewritten
// and the new row gets its own with the mode.
TEST_F(ZoneSourcesTest, AddingAHotWaterSourcePreparesTheDialogByTheSystemsModeAndRewritesTheOthers) {
  auto heater = zonedialogs::testing::HeatSource("Ohřívač", 0, 1, 95);
  heater.set_f32("RatedDhwOutput", 12);  // usable among main and supplementary sources
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::HeatSource("Kotel", 0, 2, 92), heater,
                                                                zonedialogs::testing::HeatSource("Bojler", 3, 1, 99)});
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  const std::string added = common::str(18466);
  struct Case {
    const char* what;
    std::vector<std::array<const char*, 4>> rows;  // name, mode, first, second value
    std::function<void(zonedialogs::frmZdrojTV&)> answer;
    const char* after;  // mode/first/second of each row, the new one last
  };
  const Case cases[] = {
      {"first source by ranges", {},
       [&added](zonedialogs::frmZdrojTV& d) {
         EXPECT_TRUE(d.cmbPodil.enabled());
         EXPECT_TRUE(d.Shape5[2].visible());
         EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label50[0].caption() + "|" + d.Label100[0].caption(),
                   added + "|" + added + "|" + added);
         EXPECT_TRUE(d.Label110[0].font().bold);
         EXPECT_EQ(d.txtNumb[0].text(), "100.0");
         d.cmbPodil.setListIndex(1);
         EXPECT_EQ(d.field(3).text() + "-" + d.field(4).text(), "10-55");
       },
       "1/0/55"},
      {"first source by percentages takes the whole", {}, [](zonedialogs::frmZdrojTV& d) { d.txtNumb[0].setText("40"); },
       "0/100/0"},
      {"second source by percentages", {{"Kotel", "0", "60", "0"}},
       [](zonedialogs::frmZdrojTV& d) {
         EXPECT_FALSE(d.cmbPodil.enabled());
         EXPECT_FALSE(d.Shape5[2].visible());
         EXPECT_EQ(d.txtNumb[0].text() + "|" + d.txtNumb[1].text(), "100.0|0");  // the stored 60 is not read
         EXPECT_EQ(d.Label10[0].caption() + "|" + d.Label10[1].caption(), "1. zdroj:|Přidávaný zdroj:");
         d.txtNumb[1].setText("30");
         d.cmbUmisteni.setListIndex(1);
         d.field(5).setText("");  // outside, the efficiency left empty
       },
       "0/70/0 0/30/0"},
      {"third source as supplementary", {{"Kotel", "2", "100", "0"}, {"Bojler", "2", "-100", "0"}},
       [](zonedialogs::frmZdrojTV& d) {
         EXPECT_TRUE(d.Frame4.visible());
         EXPECT_EQ(d.Label100[0].caption() + "|" + d.Label100[1].caption() + "|" + d.Label100[2].caption(),
                   "1. zdroj:|2. zdroj:|Přidávaný zdroj:");
         EXPECT_EQ(std::to_string(d.Label110[0].font().bold) + std::to_string(d.Label110[1].font().bold) +
                       std::to_string(d.Label110[2].font().bold),
                   "001");
       },
       "2/100/0 2/-100/0 2/-100/0"},
      {"third source by ranges", {{"Kotel", "1", "0", "30"}, {"Bojler", "1", "0", "45"}},
       [](zonedialogs::frmZdrojTV& d) {
         EXPECT_EQ(d.field(3).text() + "-" + d.field(4).text() + " " + d.field(6).text() + "-" + d.field(7).text() + " " +
                       d.field(8).text() + "-" + d.field(9).text(),
                   "10-30.0 30.0-45.0 45.0-55");
         d.field(8).setText("50");
       },
       "1/0/30 1/0/50 1/0/55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetHotWaterRows(water, c.rows);
    // The zone's water temperatures as typed (the redisplay after a dialog shows them with a decimal).
    page->ctl<vbf::TextBox>("txtNumber", 96).setText("10");
    page->ctl<vbf::TextBox>("txtNumber", 97).setText("55");
    ASSERT_TRUE(page->StoreCurrentForm());
    host.onModal("frmZdrojTV", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
      EXPECT_EQ(d.caption(), "Přidání zdroje tepla na přípravu teplé vody do systému č. 1");
      EXPECT_EQ(d.lblPZT.caption() + "/" + d.lblZadZdroj.caption() + "/" + d.lblVNK.caption(),
                std::to_string(c.rows.size()) + "/" + std::to_string(c.rows.size() + 1) + "/");
      c.answer(d);
      d.cmbZdroj.setListIndex(zonedialogs::FindChoice(d.cmbZdroj, "Ohřívač"));
      ui::click(d.cmdOK);
      EXPECT_EQ(d.chkPouzit.value(), 1);
    });
    AddHotWaterSource(*page, 0);
    std::string after;
    for (std::size_t k = 0; k <= c.rows.size(); ++k) {
      const int r = 5 + static_cast<int>(k);
      after += (k ? " " : "") + water.textMatrix(r, 2) + "/" + water.textMatrix(r, 3) + "/" + water.textMatrix(r, 4);
    }
    EXPECT_EQ(after, c.after);
    const int row = 5 + static_cast<int>(c.rows.size());
    EXPECT_EQ(water.textMatrix(row, 1), "Ohřívač");
    // Only the second source was placed outside, its efficiency box left empty.
    EXPECT_EQ(water.textMatrix(row, 18) + "/" + water.textMatrix(row, 19), c.rows.size() == 1 ? "1/0" : "0/0");
  }
}

// Hot-water system 3 (rows 11 to 13): Storno writes nothing, and the zone comes back on the same tab
// of the systems with its lists rebuilt; a fourth source is refused before any dialog.
TEST_F(ZoneSourcesTest, AHotWaterSourceOfSystemThreeCancelledOrOneTooMany) {
  page->ctl<vbf::ComboBox>("cmbPocetSoustav", 3).setListIndex(2);  // three hot-water systems
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  const char* names[] = {"Kotel", "Ohřívač"};
  for (int k = 0; k < 2; ++k) {
    water.setTextMatrix(11 + k, 1, names[k]);
    water.setTextMatrix(11 + k, 2, "0");
    water.setTextMatrix(11 + k, 3, k == 0 ? "60" : "40");
  }
  ASSERT_TRUE(page->StoreCurrentForm());
  auto& systems = page->ctl<vbf::TabControl>("SSTab1", 4);
  systems.setTab(2);
  host.onModal("frmZdrojTV", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
    EXPECT_EQ(d.caption(), "Přidání zdroje tepla na přípravu teplé vody do systému č. 3");
    EXPECT_EQ(d.txtNumb[0].text() + "|" + d.txtNumb[1].text() + "|" + d.txtNumb[2].text(), "60.0|40.0|0");
    d.cmbZdroj.setListIndex(0);
    ui::click(d.cmdStorno);
  });
  AddHotWaterSource(*page, 2);
  EXPECT_EQ(systems.tab(), 2);
  EXPECT_EQ(water.textMatrix(11, 3) + "/" + water.textMatrix(12, 3) + "/" + water.textMatrix(13, 1), "60/40/");
  EXPECT_EQ(page->ctl<vbf::ListView>("lstTZB", 13).itemCount(), 2);

  water.setTextMatrix(13, 1, "Bojler");
  ASSERT_TRUE(page->StoreCurrentForm());
  host.expectMsgBox(vbf::Text{"V systému přípravy teplé vody mohou být maximálně 3 zdroje tepla.\r\nDalší zdroj tepla nelze přidat."},
                    vbf::Title{"Upozornění"}, vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  AddHotWaterSource(*page, 2);
  host.verifyDone();
  EXPECT_EQ(water.textMatrix(13, 1), "Bojler");
}

TEST_F(ZoneSourcesTest, EditingAHotWaterSourceEndsTheLastRangeAtTheZonesHotWaterTemperature) {
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  const char* names[] = {"Kotel", "Ohřívač"};
  const char* upper[] = {"35", "50"};
  for (int k = 0; k < 2; ++k) {
    water.setTextMatrix(5 + k, 1, names[k]);
    water.setTextMatrix(5 + k, 2, "1");
    water.setTextMatrix(5 + k, 4, upper[k]);
  }
  page->ctl<vbf::TextBox>("txtNumber", 96).setText("10");
  page->ctl<vbf::TextBox>("txtNumber", 97).setText("55");
  page->StoreCurrentForm();
  host.onModal("frmZdrojTV", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
    EXPECT_EQ(d.field(3).text() + "-" + d.field(4).text() + " " + d.field(6).text() + "-" + d.field(7).text(),
              "10-35.0 35.0-55");  // the locked last bound follows the zone, not the stored 50
    ui::click(d.cmdOK);
  });
  EditHotWaterSource(*page, 0, 2);
  EXPECT_EQ(water.textMatrix(5, 4) + "/" + water.textMatrix(6, 1) + "/" + water.textMatrix(6, 4), "35/Ohřívač/55");
}

// Editing one source of hot-water system 1 in each share mode: the lone source may change its mode
// (a range stores share 0 and the zone's hot-water temperature, the other modes 100 and 0 whatever the
// share box holds), the other sources' assignment values are rewritten from the dialog, and the
// edited row keeps the location and efficiency the dialog shows.
TEST_F(ZoneSourcesTest, EditingAHotWaterSourceRewritesTheSystemByItsShareMode) {
  auto heater = zonedialogs::testing::HeatSource("Ohřívač", 0, 1, 95);
  heater.set_f32("RatedDhwOutput", 12);  // usable among main and supplementary sources
  auto boiler = zonedialogs::testing::HeatSource("Bojler", 3, 1, 99);
  boiler.set_f32("RatedDhwOutput", 4);
  zonedialogs::testing::WriteEquipmentFile(task.base + "DT5", {zonedialogs::testing::HeatSource("Kotel", 0, 2, 92), heater, boiler});
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  page->ctl<vbf::TextBox>("txtNumber", 96).setText("10");
  page->ctl<vbf::TextBox>("txtNumber", 97).setText("55");
  struct Case {
    const char* what;
    std::vector<std::array<const char*, 4>> rows;  // name, mode, first, second value
    int edited;
    std::function<void(zonedialogs::frmZdrojTV&)> answer;
    const char* after;  // mode/first/second of each row
  };
  const Case cases[] = {
      {"lone source to ranges", {{"Ohřívač", "0", "100", "0"}}, 1,
       [](zonedialogs::frmZdrojTV& d) {
         EXPECT_TRUE(d.cmbPodil.enabled());
         d.cmbPodil.setListIndex(1);
         EXPECT_EQ(d.field(3).text() + "-" + d.field(4).text(), "10-55");
       },
       "1/0/55"},
      {"lone source keeps the whole share", {{"Ohřívač", "0", "100", "0"}}, 1, [](zonedialogs::frmZdrojTV& d) { d.txtNumb[0].setText("40"); },
       "0/100/0"},
      {"lone source to main and supplementary", {{"Ohřívač", "1", "0", "55"}}, 1,
       [](zonedialogs::frmZdrojTV& d) { d.cmbPodil.setListIndex(2); }, "2/100/0"},
      {"percentages, the second edited", {{"Kotel", "0", "60", "0"}, {"Ohřívač", "0", "40", "0"}}, 2,
       [](zonedialogs::frmZdrojTV& d) {
         EXPECT_FALSE(d.cmbPodil.enabled());
         EXPECT_EQ(d.txtNumb[0].text() + "|" + d.txtNumb[1].text(), "60.0|40.0");
         d.txtNumb[1].setText("30");
       },
       "0/70/0 0/30/0"},
      {"main and supplementary, the third edited", {{"Ohřívač", "2", "100", "0"}, {"Kotel", "2", "-100", "0"}, {"Bojler", "2", "-100", "0"}}, 3,
       [](zonedialogs::frmZdrojTV& d) {
         EXPECT_TRUE(d.Frame4.visible());
         EXPECT_EQ(std::to_string(d.Label110[0].font().bold) + std::to_string(d.Label110[1].font().bold) +
                       std::to_string(d.Label110[2].font().bold),
                   "001");
       },
       "2/100/0 2/-100/0 2/-100/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetHotWaterRows(water, c.rows);
    ASSERT_TRUE(page->StoreCurrentForm());
    host.onModal("frmZdrojTV", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
      EXPECT_EQ(d.caption(), common::str(18645) + " 1");
      EXPECT_EQ(d.cmdOK.caption(), "Aktualizovat zdroj tepla");
      c.answer(d);
      ui::click(d.cmdOK);
    });
    EditHotWaterSource(*page, 0, c.edited);
    std::string after;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      const int r = 5 + static_cast<int>(k);
      after += (k ? " " : "") + water.textMatrix(r, 2) + "/" + water.textMatrix(r, 3) + "/" + water.textMatrix(r, 4);
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(water.textMatrix(4 + c.edited, 1), c.rows[static_cast<std::size_t>(c.edited - 1)][0]);
  }
  // The location: outside with 85 % shows 85.0; moved inside, the row stores location 0 and efficiency 0.
  water.setTextMatrix(5, 18, "1");
  water.setTextMatrix(5, 19, "85");
  ASSERT_TRUE(page->StoreCurrentForm());
  host.onModal("frmZdrojTV", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmZdrojTV&>(f);
    EXPECT_EQ(d.cmbUmisteni.listIndex(), 1);
    EXPECT_EQ(d.field(5).text(), "85.0");
    d.cmbUmisteni.setListIndex(0);
    ui::click(d.cmdOK);
  });
  EditHotWaterSource(*page, 0, 1);
  EXPECT_EQ(water.textMatrix(5, 18) + "/" + water.textMatrix(5, 19), "0/0");
}

TEST_F(ZoneSourcesTest, RemovingASourceClosesTheGapAndKeepsTheSharesWhole) {
  const char* names[] = {"Kotel", "TC", "Třetí"};
  const char* shares[] = {"50", "30", "20"};
  for (int i = 0; i < 3; ++i) {
    grid().setTextMatrix(5 + i, 1, names[i]);
    grid().setTextMatrix(5 + i, 2, shares[i]);
    grid().setTextMatrix(5 + i, 23, "0");
  }
  host.expectMsgBox(vbf::Title("Odstranit zdroj tepla z otopné soustavy"), vbf::MsgResult::No);
  RemoveItem(*page, EquipmentKind::Heating, 1, 2);
  EXPECT_EQ(grid().textMatrix(6, 1), "TC");
  host.expectMsgBox(vbf::Contains("zdroj tepla 'TC' z otopné"), vbf::MsgResult::Yes);
  RemoveItem(*page, EquipmentKind::Heating, 1, 2);
  EXPECT_EQ(grid().textMatrix(5, 2) + " " + grid().textMatrix(6, 1) + "/" + grid().textMatrix(6, 2) + " [" +
                grid().textMatrix(7, 1) + "]",
            "80 Třetí/20 []");
  grid().setTextMatrix(5, 23, "1");
  host.expectMsgBox(vbf::Contains("'KOTEL'"), vbf::MsgResult::Yes);
  RemoveItem(*page, EquipmentKind::Heating, 1, 1);
  EXPECT_EQ(grid().textMatrix(5, 1) + "/" + grid().textMatrix(5, 2), "Třetí/100");
}

// The cooling grid holds the columns its rows are emptied and moved by, beyond those the zone keeps.
TEST_F(ZoneSourcesTest, RemovingACoolingSourceMovesTheNextOneUp) {
  auto& cold = page->ctl<vbf::Grid>("grdTZB", 3);
  const char* names[] = {"Chladič A", "Chladič B"};
  for (int i = 0; i < 2; ++i) {
    cold.setTextMatrix(5 + i, 1, names[i]);
    cold.setTextMatrix(5 + i, 2, i == 0 ? "60" : "40");
    cold.setTextMatrix(5 + i, 19, "0");
  }
  host.expectMsgBox(vbf::Title("Odstranit zdroj chladu z chladícího systému"), vbf::MsgResult::Yes);
  RemoveItem(*page, EquipmentKind::Cooling, 1, 1);
  EXPECT_EQ(cold.textMatrix(5, 1) + "/" + cold.textMatrix(5, 2) + " [" + cold.textMatrix(6, 1) + "]",
            "Chladič B/100 []");
}

// Through the remove buttons: what is left of a hot-water system takes its shares or temperature ranges
// by the system's mode, and the remaining ventilation device carries the whole air flow.
TEST_F(ZoneSourcesTest, RemovingAHotWaterSourceOrVentilationDeviceResharesWhatIsLeft) {
  auto& water = page->ctl<vbf::Grid>("grdTZB", 2);
  auto& air = page->ctl<vbf::Grid>("grdTZB", 1);
  page->ctl<vbf::TextBox>("txtNumber", 96).setText("10");
  page->ctl<vbf::TextBox>("txtNumber", 97).setText("55");
  page->ctl<vbf::TextBox>("txtNum", 34).setText("50");  // the zone uses hot water: its tab opens
  ui::chooseTab(page->SSTab3, 4);
  struct Case {
    const char* mode;
    std::vector<const char*> shares, upper;
    int removed;           // the selected line
    const char* expected;  // columns 3 and 4 of the rows left, "|" between rows
  };
  const Case cases[] = {
      {"0", {"60", "40"}, {"", ""}, 1, "100/55|/"},
      {"1", {"0", "0"}, {"40", "55"}, 2, "100/55|/"},
      {"0", {"50", "30", "20"}, {"", "", ""}, 2, "80/|20/"},
      {"1", {"0", "0", "0"}, {"40", "50", "55"}, 3, "0/40|0/55"},
      {"1", {"0", "0", "0"}, {"40", "50", "55"}, 1, "0/50|0/55"},
      {"2", {"100", "-100", "-100"}, {"", "", ""}, 1, "100/|-100/"},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 3; ++k) {
      const bool used = k < static_cast<int>(c.shares.size());
      water.setTextMatrix(5 + k, 1, used ? "Zdroj " + std::to_string(k + 1) : "");
      water.setTextMatrix(5 + k, 2, used ? c.mode : "");
      water.setTextMatrix(5 + k, 3, used ? c.shares[static_cast<std::size_t>(k)] : "");
      water.setTextMatrix(5 + k, 4, used ? c.upper[static_cast<std::size_t>(k)] : "");
    }
    page->RefreshSourceLists();
    vbf::ListView& list = page->ctl<vbf::ListView>("lstTZB", 11);
    ASSERT_EQ(list.itemCount(), static_cast<int>(c.shares.size()));
    ui::clickItem(list, list.item(c.removed));
    host.expectMsgBox(vbf::Title("Odstranit zdroj tepla ze systému"), vbf::MsgResult::Yes);
    ui::click(page->ctl<vbf::CommandButton>("cmdVymazatTZB", 6));
    EXPECT_EQ(water.textMatrix(5, 3) + "/" + water.textMatrix(5, 4) + "|" + water.textMatrix(6, 3) + "/" +
                  water.textMatrix(6, 4), c.expected)
        << "mode " << c.mode << ", " << c.shares.size() << " sources, line " << c.removed;
    EXPECT_EQ(water.textMatrix(7, 1), "");
    EXPECT_EQ(list.itemCount(), static_cast<int>(c.shares.size()) - 1);
    EXPECT_FALSE(page->ctl<vbf::CommandButton>("cmdVymazatTZB", 6).enabled());
  }
  for (int d = 0; d < 2; ++d) {
    air.setTextMatrix(1 + d, 1, d == 0 ? "VZT 1" : "VZT 2");
    air.setTextMatrix(1 + d, 2, d == 0 ? "70" : "30");
    air.setTextMatrix(1 + d, 3, d == 0 ? "60" : "40");
  }
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(1);  // forced ventilation shows the device list
  page->ctl<vbf::TextBox>("txtNum", 13).setText("1200");
  page->RefreshSourceLists();
  vbf::ListView& devices = page->ctl<vbf::ListView>("lstTZB", 8);
  for (vbf::Control* c = &devices; c != nullptr; c = c->container())  // its tabs chosen, as the user reaches it
    if (auto* tabs = dynamic_cast<vbf::TabControl*>(c->container()); tabs != nullptr && c->tabPage() >= 0)
      tabs->setTab(c->tabPage());
  ui::clickItem(devices, devices.item(1));
  host.expectMsgBox(vbf::Contains("zařízení 'VZT 1' ze zóny?"), vbf::MsgResult::Yes);
  ui::click(page->ctl<vbf::CommandButton>("cmdVymazatTZB", 3));
  EXPECT_EQ(air.textMatrix(1, 1) + " " + air.textMatrix(1, 2) + "/" + air.textMatrix(1, 3) + " [" + air.textMatrix(2, 1) + "]",
            "VZT 2 100/100 []");
  EXPECT_EQ(devices.itemCount(), 1);
}

// Three devices close the add command; removing one opens it again and hands it the focus; an empty
// list of forced ventilation shows its warning.
TEST_F(ZoneSourcesTest, RemovingADeviceFromAFullListReopensAndFocusesItsAddCommand) {
  auto& air = page->ctl<vbf::Grid>("grdTZB", 1);
  const char* names[] = {"VZT 1", "VZT 2", "VZT 3"};
  for (int d = 0; d < 3; ++d) {
    air.setTextMatrix(1 + d, 1, names[d]);
    air.setTextMatrix(1 + d, 2, d == 0 ? "50" : "25");
    air.setTextMatrix(1 + d, 3, d == 0 ? "50" : "25");
  }
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(1);
  page->ctl<vbf::TextBox>("txtNum", 13).setText("1200");
  vbf::ListView& devices = page->ctl<vbf::ListView>("lstTZB", 8);
  for (vbf::Control* c = &devices; c != nullptr; c = c->container())
    if (auto* tabs = dynamic_cast<vbf::TabControl*>(c->container()); tabs != nullptr && c->tabPage() >= 0)
      tabs->setTab(c->tabPage());
  page->RefreshSourceLists();
  auto& add = page->ctl<vbf::CommandButton>("cmdPridatTZB", 3);
  auto& remove = page->ctl<vbf::CommandButton>("cmdVymazatTZB", 3);
  auto* warning = page->findControl("imgWarn", 0);
  ASSERT_NE(warning, nullptr);
  ASSERT_EQ(devices.itemCount(), 3);
  EXPECT_FALSE(add.enabled());
  EXPECT_FALSE(warning->visible());
  ui::clickItem(devices, devices.item(2));
  host.expectMsgBox(vbf::Contains("'VZT 2'"), vbf::MsgResult::Yes);
  ui::click(remove);
  ASSERT_EQ(devices.itemCount(), 2);
  EXPECT_TRUE(add.enabled());
  EXPECT_EQ(page->activeControl(), &add);
  EXPECT_FALSE(remove.enabled());
  for (int left = 2; left >= 1; --left) {
    ui::clickItem(devices, devices.item(1));
    host.expectMsgBox(vbf::Contains("ze zóny?"), vbf::MsgResult::Yes);
    ui::click(remove);
  }
  EXPECT_EQ(devices.itemCount(), 0);
  EXPECT_TRUE(warning->visible());
  host.expectMsgBox(vbf::Contains("žádné zařízení na dopravu vzduchu"), vbf::MsgResult::Yes);  // on closing
}

TEST_F(ZoneSourcesTest, TankCoverageTakesTheConfirmedSharesAndFlag) {
  auto& cold = page->ctl<vbf::Grid>("grdTZB", 3);
  for (int j = 1; j <= 3; ++j) cold.setTextMatrix(18, 2 * j - 1, "Chladič " + std::to_string(j));
  cold.setTextMatrix(18, 19, "0");
  page->StoreCurrentForm();
  host.onModal("frmNadrzeChladu", [](vbf::Form& f) {
    auto& d = dynamic_cast<zonedialogs::frmNadrze&>(f);
    EXPECT_EQ(d.lblNadrz.caption(), "5");
    ui::click(d.cmdRozdelit);
    ui::click(d.cmdOK);
  });
  ui::chooseTab(page->SSTab3, 6);
  EditTankSources(*page, EquipmentKind::Cooling, 5);
  EXPECT_EQ(cold.textMatrix(18, 2) + "/" + cold.textMatrix(18, 4) + "/" + cold.textMatrix(18, 6) + "/" + cold.textMatrix(18, 19),
            "33.3/33.3/33.4/0");
  host.onModal("frmNadrzeChladu", [](vbf::Form& f) { (void)f.unload(); });  // the close box keeps the row
  EditTankSources(*page, EquipmentKind::Cooling, 5);
  EXPECT_EQ(cold.textMatrix(18, 2), "33.3");
}

}  // namespace
}  // namespace pages::zone
