// The zone page's source, device and tank lists: the lines the grids give (table cases per kind), the
// tank coverage made whole, and the page showing a zone with its lists, commands, marks and rules.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "common/carrier_factors.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_equipment_choices.h"
#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zone/zone_grid_labels.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_page_lists.h"
#include "main/pages/zone/zone_source_lists.h"
#include "main/pages/zone/zone_sources_fixture.h"
#include "main/pages/zone/zone_tank_shares.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

namespace ui = vbf::ui;

// "text|sub1|sub2…" of a line, with "*" in front of a marked one.
std::string Shown(const ListLine& line) {
  std::string s = (line.checked ? "*" : "") + line.text;
  for (const auto& item : line.subItems) s += "|" + item;
  return s;
}

std::vector<std::string> Shown(const ListLines& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(Shown(line));
  return out;
}

class SourceLinesTest : public testsupport::HeadlessTest {
 protected:
  SourceLinesTest() {
    grid.setRows(20);
    grid.setCols(30);
  }
  void Row(int row, const std::vector<std::pair<int, std::string>>& cells) {
    for (const auto& [col, text] : cells) grid.setTextMatrix(row, col, text);
  }
  vbf::Form form{rt, "frmTest"};
  vbf::Grid grid{form, "grdTZB"};
};

TEST(GridLabels, CodesOutsideTheirListsGiveNothingOrUnknown) {
  EXPECT_EQ(EnergyCarrierLabel(13), "obecný energonositel (individuální zadání)");
  EXPECT_EQ(EnergyCarrierLabel(14), "");
  EXPECT_EQ(EnergyCarrierLabel(-1), "");
  EXPECT_EQ(OrientationLabel(8), "Horizont");
  EXPECT_EQ(OrientationLabel(9), "Neznámá");
  EXPECT_EQ(CoolingSourceTypeLabel(10), "adiabatické chlazení nebo volné chlazení (free-cooling)");
  EXPECT_EQ(CoolingSourceTypeLabel(11), "obecný typ kompresorového zdroje chladu");
  EXPECT_EQ(CollectorTypeLabel(3), "vakuový trubkový s válcovým absorbérem");
  EXPECT_EQ(CollectorTypeLabel(5), "");
  EXPECT_EQ(ConstructionTypeLabel("  WallNeig22 "), "stěna mezi sousedními budovami podle ČSN 730540-2 (2022)");
  EXPECT_EQ(ConstructionTypeLabel("wallneig22"), "");
  EXPECT_EQ(CarrierShown(13, " bioplyn "), "bioplyn");
  EXPECT_EQ(CarrierShown(5, "bioplyn"), "elektřina ze sítě");
}

TEST_F(SourceLinesTest, HeatingSourcesByKindShareModeAndGaps) {
  // Rows 5 and 7 of system 1 (row 6 empty), main and supplementary; system 2 a cogeneration unit and
  // district heating with an unknown carrier; a blank name is no source.
  Row(5, {{1, " Kotel "}, {2, "100"}, {3, "0"}, {4, "92"}, {13, "0"}, {23, "1"}});
  Row(6, {{1, "   "}});
  Row(7, {{1, "TČ"}, {2, "-100"}, {3, "1"}, {8, "3.256"}, {13, "13"}, {16, "1"}, {18, "1"}, {19, " vlastní "}, {23, "1"}});
  Row(8, {{1, "KJ"}, {2, "33,333"}, {3, "2"}, {10, "85"}, {11, "30"}, {13, "1"}});
  Row(9, {{1, "SZT"}, {2, "66,7"}, {3, "3"}, {12, "97"}, {13, "99"}, {23, "0"}});
  EXPECT_EQ(Shown(HeatingSourceLines(grid, 1, '.')),
            (std::vector<std::string>{
                "*Kotel|hlavní zdroj tepla|kotel a obdoba|92.0 %|---|zemní plyn|uvnitř budovy|ne",
                "*TČ|doplňkový zdroj tepla|tepelné čerpadlo|3.26|---|vlastní|mimo budovu|ano"}));
  EXPECT_EQ(Shown(HeatingSourceLines(grid, 2, ',')),
            (std::vector<std::string>{
                "*KJ|33,3 %|kogenerační jednotka|85,0 %|30,0 %|černé uhlí|uvnitř budovy|ne",
                "*SZT|66,7 %|soustava zásobování tepelnou energií|97,0 %|---||uvnitř budovy|ne"}));
  EXPECT_TRUE(HeatingSourceLines(grid, 3, '.').empty());
}

TEST_F(SourceLinesTest, CoolingSourcesShowTheirTypesColumns) {
  Row(8, {{1, ""}});
  Row(9, {{1, "Absorpce"}, {2, "0"}, {3, "12"}, {4, "0.7"}, {5, "80"}, {10, "13"}, {19, "1"}});
  Row(10, {{1, "Free"}, {3, "10"}, {4, "9"}, {5, "9"}, {10, "5"}, {13, "2"}, {15, "1"}, {19, "0"}});
  Row(11, {{1, "Šroub"}, {2, "100"}, {3, "3"}, {4, "4.256"}, {10, "5"}});
  EXPECT_EQ(Shown(CoolingSourceLines(grid, 2, '.')),
            (std::vector<std::string>{
                "*Absorpce|doplňkový zdroj chladu|obecný typ absorpčního zdroje chladu|0.7|80.0 %||uvnitř budovy|ne",
                "*Free|0.0 %|adiabatické chlazení nebo volné chlazení (free-cooling)|--- |--- |elektřina ze sítě|mimo budovu|ano"}));
  EXPECT_EQ(Shown(CoolingSourceLines(grid, 3, '.'))[0],
            "*Šroub|100.0 %|šroubový kompresor se vzduchem chlazeným kondenzátorem|4.26|---|elektřina ze sítě|uvnitř budovy|ne");
}

TEST_F(SourceLinesTest, HotWaterRangesStartAgainInEverySystem) {
  Row(5, {{1, "TČ"}, {2, "1"}, {4, "35"}, {5, "1"}, {10, "3"}, {15, "5"}});
  Row(6, {{1, "Kotel"}, {2, "1"}, {4, "55"}, {5, "0"}, {6, "90"}, {15, "0"}});
  Row(8, {{1, "Ohřívač"}, {2, "1"}, {4, "40"}, {5, "0"}, {6, "95"}, {15, "5"}});
  Row(11, {{1, "Hlavní"}, {2, "2"}, {3, "50"}, {5, "2"}, {12, "80"}, {13, "30"}, {15, "0"}});
  Row(12, {{1, "Podíl"}, {2, "0"}, {3, "25"}, {5, "3"}, {14, "99"}, {15, "0"}});
  const auto lines = HotWaterSourceLines(grid, 10, 55, '.');
  EXPECT_EQ(Shown(lines.systems[0]),
            (std::vector<std::string>{
                "*TČ|55.6 %|10 - 35 °C|tepelné čerpadlo|3.0|---|elektřina ze sítě|uvnitř budovy|ne",
                "*Kotel|44.4 %|35 - 55 °C|kotel a obdoba|90.0 %|---|zemní plyn|uvnitř budovy|ne"}));
  EXPECT_EQ(lines.systems[1][0].subItems[0], "66.7 %");
  EXPECT_EQ(lines.systems[1][0].subItems[1], "10 - 40 °C");
  EXPECT_EQ(Shown(lines.systems[2]),
            (std::vector<std::string>{
                "*Hlavní|hlavní zdroj tepla|---|kogenerační jednotka|80.0 %|30.0 %|zemní plyn|uvnitř budovy|ne",
                "*Podíl|25.0 %|---|soustava zásobování tepelnou energií|99.0 %|---|zemní plyn|uvnitř budovy|ne"}));
  EXPECT_EQ(lines.lastShareMode, 0);
  // No rise from cold to hot water: no share, the ranges still move on.
  const auto flat = HotWaterSourceLines(grid, 55, 55, '.');
  EXPECT_EQ(flat.systems[0][0].subItems[0], "---");
  EXPECT_EQ(flat.systems[0][1].subItems[1], "35 - 55 °C");
}

TEST_F(SourceLinesTest, TankLinesAreMarkedByTheirShare) {
  Row(15, {{1, " A "}, {2, "50"}, {3, ""}, {4, "20"}, {5, "B"}, {6, "0,04"}, {7, "C"}, {8, "-5"}, {9, "D"}, {10, "x"},
           {11, "   "}, {13, "E"}, {14, ""}, {19, "1"}});
  EXPECT_EQ(Shown(TankShareLines(grid, 2, ',')),
            (std::vector<std::string>{"*A|50,0 %", "*B|0,0 %", "C|-5,0 %", "D|0,0 %", "E|0,0 %"}));
  EXPECT_TRUE(TankShareLines(grid, 1, '.').empty());
}

TEST_F(SourceLinesTest, DevicesWithWeightingFactorsAndOwnCarriers) {
  Row(1, {{1, "VZT 1"}, {2, "33.3333"}, {3, "50"}, {4, "3"}, {5, "75"}, {6, "1800"}, {7, "1"}, {9, "0.8"}, {18, "5"}, {22, "1"}});
  Row(3, {{1, "VZT 3"}, {2, "66.6667"}, {3, "50"}, {4, "7"}, {6, "1.25"}, {7, "0"}, {10, "0.5"}, {17, "0.95"}, {18, "13"},
          {21, "kogenerace"}});
  EXPECT_EQ(Shown(VentilationLines(grid, '.')),
            (std::vector<std::string>{
                "*VZT 1|33.333 %|50.0 %|přívodně odvodní VZT jednotka se 2 ventilátory pro rovnotlaké i nerovnotlaké "
                "větrání|75.0 %|1800.0 Ws/m3|0.80 (konst. hodnota)|elektřina ze sítě|ano",
                "*VZT 3|66.667 %|50.0 %||0.0 %|1.25 Ws/m3|výpočet (0.50 - 0.95)|kogenerace|ne"}));
  Row(4, {{1, "Zvlhčovač"}, {2, "100"}, {3, "95.5"}, {4, "0"}, {5, "5"}});
  Row(8, {{1, "Odvlhčovač"}, {2, "100"}, {3, "80"}, {4, "13"}, {7, " bioplyn "}});
  EXPECT_EQ(Shown(HumidifierLines(grid, '.')),
            (std::vector<std::string>{"*Zvlhčovač|100.0 %|95.5 %|0.0 %|elektřina ze sítě"}));
  EXPECT_EQ(Shown(DehumidifierLines(grid, '.')), (std::vector<std::string>{"*Odvlhčovač|100.0 %|80.0 %|bioplyn"}));
}

// Tank rows before and after the balance: (shares of the pairs, names) -> shares written, state.
TEST_F(SourceLinesTest, TankSharesAreMadeWhole) {
  struct Case {
    std::vector<std::string> names, shares;
    std::vector<std::string> expected;
    TankShareState state;
  };
  const std::array<float, 9> defaults{80, 20};
  const Case cases[] = {
      {{"A", "B"}, {"50", "49.9995"}, {"50", "49.9995"}, TankShareState::Balanced},
      {{"A", "B"}, {"50", "49.99"}, {"50.0", "50.0"}, TankShareState::Rewritten},
      {{"A", "B", "C"}, {"30", "30", "30"}, {"33.3", "33.3", "33.4"}, TankShareState::Rewritten},
      {{"A"}, {"40"}, {"100.0"}, TankShareState::Rewritten},
      {{"A", "B"}, {"0", "0"}, {"80.0", "20.0"}, TankShareState::Rewritten},
      {{"", ""}, {"30", "30"}, {"30", "30"}, TankShareState::NoSource},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < 9; ++k) {
      grid.setTextMatrix(14, static_cast<int>(2 * k + 1), k < c.names.size() ? c.names[k] : "");
      grid.setTextMatrix(14, static_cast<int>(2 * k + 2), k < c.shares.size() ? c.shares[k] : "");
    }
    EXPECT_EQ(BalanceTankShares(grid, 1, defaults, '.'), c.state) << c.shares[0];
    for (std::size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(grid.textMatrix(14, static_cast<int>(2 * k + 2)), c.expected[k]) << c.shares[0] << " pair " << k + 1;
  }
}

// Default coverage: the systems' shares weight their sources; hot water by temperature ranges.
TEST_F(SourceLinesTest, DefaultCoverageFollowsTheSystemsDemand) {
  Row(5, {{1, "A"}, {2, "100"}});
  Row(6, {{1, "X"}, {2, "-50"}});
  Row(8, {{1, "B"}, {2, "100"}});
  Row(11, {{1, "A"}, {2, "100"}});
  Row(14, {{1, "A"}, {3, "B"}, {5, "X"}});
  CoverageDemand two;
  two.systemsIndex = 1;
  two.systemShares = {80, 20, 30};
  const auto shares = DefaultCoverageShares(grid, two, '.');
  EXPECT_FLOAT_EQ(shares[0], 80);  // system 3's source A does not count with two systems
  EXPECT_FLOAT_EQ(shares[1], 20);
  EXPECT_FLOAT_EQ(shares[2], 0);  // a negative share counts as 0
  CoverageDemand one;
  one.systemShares = {10, 0, 0};  // one system takes all whatever its field holds
  EXPECT_FLOAT_EQ(DefaultCoverageShares(grid, one, '.')[0], 100);

  Row(5, {{1, "TČ"}, {2, "1"}, {4, "35"}});
  Row(6, {{1, "Kotel"}, {2, "1"}, {4, "55"}});
  Row(14, {{1, "TČ"}, {3, "Kotel"}, {5, ""}});
  CoverageDemand water;
  water.hotWater = true;
  const auto ranges = DefaultCoverageShares(grid, water, '.');
  EXPECT_NEAR(ranges[0], 55.56, 0.01);
  EXPECT_NEAR(ranges[1], 44.44, 0.01);
}

// The air lists by the ventilation box, the generators by their efficiency, blank names by number.
TEST(EquipmentChoices, AirDevicesByTheirSystemAndGeneratorsByEfficiency) {
  namespace fx = zonedialogs::testing;
  testing::ZonePageTask task;
  auto generator = [](const char* name, float efficiency) {
    auto r = common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
    r.set_text("Name", name);
    r.set_i16("DeviceKind", 4);
    r.set_f32("GeneratorEfficiency", efficiency);
    return r;
  };
  auto noFactor = fx::VentilationUnit("Bez činitele", 1, 900);
  noFactor.set_f32("ConstantControlFactor", 0);
  fx::WriteEquipmentFile(task.base + "DT5", {fx::VentilationUnit("Jednotka", 1, 1500), fx::VentilationUnit("Ventilátor", 5, 600),
                                             fx::VentilationUnit("", 3, 1200), noFactor, fx::HeatSource("Kotel", 0, 0, 90),
                                             generator("Elektrocentrála", 100), generator("Chybná", 100.5f)});
  EXPECT_EQ(AirDeviceEntries(task.base, true),
            (std::vector<std::string>{"Jednotka", "Zařízení č. 3", "všechna VZT zařízení použitá v zóně"}));
  EXPECT_EQ(AirDeviceEntries(task.base, false), (std::vector<std::string>{"Ventilátor"}));
  EXPECT_EQ(GeneratorEntries(task.base), (std::vector<std::string>{"Elektrocentrála"}));
  EXPECT_TRUE(AirDeviceEntries(task.base + "X", true).empty());  // no file: no entry, not even "all"
  // A cut-off record at the end of the file is never read: the whole records are listed as before.
  { std::ofstream(task.base + "DT5", std::ios::binary | std::ios::app) << std::string(100, 'x'); }
  EXPECT_EQ(AirDeviceEntries(task.base, false), (std::vector<std::string>{"Ventilátor"}));
  EXPECT_EQ(GeneratorEntries(task.base), (std::vector<std::string>{"Elektrocentrála"}));
  { std::ofstream(task.base + "DT5", std::ios::binary | std::ios::trunc); }
  EXPECT_TRUE(AirDeviceEntries(task.base, true).empty());  // an empty file lists nothing either
}

// A shown zone selects the generator it names, the last of two of that name; a name no longer
// among the task's generators leaves the list without a choice and without the old name.
class GeneratorChoiceTest : public testsupport::HeadlessTest {};

TEST_F(GeneratorChoiceTest, AShownZoneSelectsItsGeneratorOrNone) {
  namespace fx = zonedialogs::testing;
  auto named = [](const char* zone, const char* generator) {
    auto z = testing::CompleteZone(zone);
    z.set_text("gen_Nazev", generator);
    return z;
  };
  testing::ZonePageTask task({named("Byt", " Centrála "), named("Dílna", "Zrušená")});
  auto generator = [](const char* name, float efficiency) {
    auto r = common::records::new_equipment_record(common::NewRecordCarrierFactorsOn(std::time(nullptr)));
    r.set_text("Name", name);
    r.set_i16("DeviceKind", 4);
    r.set_f32("GeneratorEfficiency", efficiency);
    return r;
  };
  fx::WriteEquipmentFile(task.base + "DT5", {generator("Centrála", 90), generator("Jiná", 80), generator("Centrála", 95)});
  task.state.options.CheckFormsOnClose = false;
  frmFilebox2 page(rt, task.services(), task.context());
  page.show();
  host.idle();
  auto& list = page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1);
  EXPECT_EQ(list.listIndex(), 2);
  page.GoToNextForm();
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.text(), "");
  ASSERT_TRUE(page.unload());
}

class ZonePageListsTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    auto empty = testing::CompleteZone("Prázdná");
    empty.set_text("vyt_Zdroj.Nazev", "", 0);
    task.WriteZones({testing::ZoneWithSources(), empty});
    page = std::make_unique<frmFilebox2>(rt, task.services(), task.context());
    page->show();
    host.idle();
  }
  void TearDown() override {
    task.state.options.CheckFormsOnClose = false;  // the second zone has no source on purpose
    if (page && page->loaded()) (void)page->unload();
  }
  vbf::ListView& List(int i) { return page->SourceLists().list(i); }
  std::string Line(int list, int item) {
    const vbf::ListItem& it = List(list).item(item);
    std::string s = (it.checked ? "*" : "") + it.text;
    for (const auto& sub : it.subItems) s += "|" + sub;
    return s;
  }
  vbf::CommandButton& Button(const char* name, int i) { return page->ctl<vbf::CommandButton>(name, i); }
  vbf::TabControl& Tabs(int c) { return page->ctl<vbf::TabControl>("SSTab1", c); }

  testing::ZonePageTask task;
  std::unique_ptr<frmFilebox2> page;
};

TEST_F(ZonePageListsTest, AShownZoneListsItsSourcesDevicesAndTanks) {
  ASSERT_EQ(List(0).itemCount(), 2);
  EXPECT_EQ(Line(0, 1), "*Kotel|70.0 %|kotel a obdoba|92.0 %|---|zemní plyn|uvnitř budovy|ne");
  EXPECT_EQ(Line(0, 2), "*Tepelné čerpadlo|30.0 %|tepelné čerpadlo|3.25|---|elektřina ze sítě|mimo budovu|ano");
  EXPECT_EQ(List(11).item(1).subItem(1), "55.6 %");
  EXPECT_EQ(List(11).item(2).subItem(2), "35 - 55 °C");
  EXPECT_EQ(Line(19, 2), "*Volné chlazení|doplňkový zdroj chladu|adiabatické chlazení nebo volné chlazení (free-cooling)"
                         "|--- |--- |elektřina ze sítě|uvnitř budovy|ne");
  EXPECT_EQ(List(8).item(1).subItem(6), "výpočet (0.50 - 0.95)");
  EXPECT_EQ(Line(10, 1), "*Odvlhčovač|100.0 %|95.5 %|bioplyn");
  // The heating tank's 30/30 was made whole, and its tab says so; no selection, no edit or removal.
  EXPECT_EQ(Line(3, 1), "*Kotel|50.0 %");
  EXPECT_EQ(Line(3, 2), "*Tepelné čerpadlo|50.0 %");
  EXPECT_EQ(Tabs(2).tabPicture(0), ZoneSourceLists::AdjustedSharesPicture());
  EXPECT_EQ(Tabs(0).tabPicture(0), "");
  EXPECT_EQ(List(0).selectedItem(), nullptr);
  EXPECT_TRUE(Button("cmdPridatTZB", 0).enabled());
  EXPECT_FALSE(Button("cmdEditTZB", 0).enabled());
  EXPECT_FALSE(Button("cmdVymazatTZB", 0).enabled());
  // Hot water given by temperature ranges: the temperatures are fixed.
  EXPECT_FALSE(page->ctl<vbf::TextBox>("txtNumber", 96).enabled());
  // The rewritten shares go with the zone when it is stored.
  page->StoreCurrentForm();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("vyt_nadrz_PodilZdroje", 0), 50);
}

// The headers of the ventilation, humidity, cooling and cold-tank lists, and the cooling tabs: the
// system tabs stay as the count leaves them, the tanks' tabs carry their numbers.
TEST_F(ZonePageListsTest, VentilationHumidityAndCoolingListsCarryTheirHeaders) {
  const auto headers = [this](int list) {
    std::string s;
    for (int c = 1; c <= List(list).columnCount(); ++c) s += (c > 1 ? "|" : "") + List(list).column(c).text;
    return s;
  };
  EXPECT_EQ(headers(8), "Název zařízení|Podíl přívod|Podíl odtah|Typ|Účinnost ZZT|Měrný příkon|Váh. činitel|"
                        "Energonositel|Měněné zařízení");
  EXPECT_EQ(headers(9), "Název zařízení|Podíl|Účinnost zvlhčování|Účinnost ZZV|Energonositel");
  EXPECT_EQ(headers(10), "Název zařízení|Podíl|Účinnost odvlhčování|Energonositel");
  for (int list : {19, 20, 21})
    EXPECT_EQ(headers(list), "Název zdroje|Podíl|Typ|EER|Účinnost výroby energie pro absorpční chlazení|"
                             "Energonositel|Umístění|Měněný zdroj") << list;
  for (int list = 22; list <= 26; ++list) EXPECT_EQ(headers(list), "Název zdroje|Podíl zdroje na pokrytí zisku zásobníku");
  EXPECT_EQ(Tabs(1).tabCaption(2), "Třetí systém");
  EXPECT_EQ(Tabs(6).tabCaption(4), "5. zásobník");
  for (int c : {0, 1}) {
    const auto& type = page->ctl<vbf::ComboBox>("cmbTypSystemuRH", c);
    ASSERT_EQ(type.listCount(), 2);
    EXPECT_TRUE(type.list(0).starts_with("centrální (")) << type.list(0);
  }
}

TEST_F(ZonePageListsTest, ALineEnablesItsCommandsAndMarksStay) {
  ui::chooseTab(page->SSTab3, 2);
  vbf::ListView& heating = List(0);
  heating.clickItem(heating.item(2));
  EXPECT_TRUE(Button("cmdEditTZB", 0).enabled());
  EXPECT_TRUE(Button("cmdVymazatTZB", 0).enabled());
  heating.checkItem(heating.item(2));
  EXPECT_TRUE(heating.item(2).checked);
  // Removing the selected source (yes) leaves one line, its commands closed again.
  host.expectMsgBox(vbf::Contains("'TEPELNÉ ČERPADLO'"), vbf::MsgResult::Yes);
  ui::click(Button("cmdVymazatTZB", 0));
  ASSERT_EQ(heating.itemCount(), 1);
  EXPECT_EQ(heating.item(1).text, "Kotel");
  EXPECT_FALSE(Button("cmdVymazatTZB", 0).enabled());
  // The dehumidifier list's line: edit (10) and remove (5).
  List(10).clickItem(List(10).item(1));
  EXPECT_TRUE(Button("cmdEditTZB", 10).enabled());
  EXPECT_TRUE(Button("cmdVymazatTZB", 5).enabled());
}

TEST_F(ZonePageListsTest, NoSourceInTheSystemsInUseMeansNoTanksAndMarkedTabs) {
  ui::click(page->skeleton().ToolNext);  // the zone without sources
  EXPECT_EQ(List(0).itemCount(), 0);
  EXPECT_EQ(Tabs(0).tabPicture(0), ZoneSourceLists::WarningPicture());
  EXPECT_EQ(Tabs(0).tabPicture(1), "");  // a system not in use is not marked
  auto& tanks = page->ctl<vbf::ComboBox>("cmbPocetSoustav", 2);
  EXPECT_EQ(tanks.listIndex(), 0);
  EXPECT_FALSE(tanks.enabled());
  EXPECT_TRUE(page->ctl<vbf::TextBox>("txtNumber", 96).enabled());
  ui::click(page->skeleton().ToolBack);
  EXPECT_TRUE(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 2).enabled());
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 2).listIndex(), 1);
}

// The humidification tab is marked only while the zone is humidified and has no device; the device
// list's filler and the system's switch redo the mark.
TEST_F(ZonePageListsTest, HumidificationWithoutADeviceIsMarkedOnlyWhileTheZoneIsHumidified) {
  auto& devices = page->ctl<vbf::Grid>("grdTZB", 1);
  auto& humidified = page->ctl<vbf::CheckBox>("chkZvlhcovani");
  humidified.setValue(1);
  for (int r = 4; r <= 6; ++r) devices.setTextMatrix(r, 1, "");
  page->SourceLists().FillHumidifierList();
  ASSERT_EQ(List(9).itemCount(), 0);
  EXPECT_EQ(Tabs(3).tabPicture(0), ZoneSourceLists::WarningPicture());
  humidified.setValue(0);  // its system switches off with it
  EXPECT_EQ(Tabs(3).tabPicture(0), "");
  page->SourceLists().FillHumidifierList();
  EXPECT_EQ(Tabs(3).tabPicture(0), "");
  humidified.setValue(1);
  devices.setTextMatrix(4, 1, "Zvlhčovač");
  page->SourceLists().FillHumidifierList();
  EXPECT_EQ(List(9).itemCount(), 1);
  EXPECT_EQ(Tabs(3).tabPicture(0), "");
}

// Removing the last source of the heating systems in use takes the chosen tank away: the count goes to
// 0 and is closed with its caption.
TEST_F(ZonePageListsTest, RemovingTheLastSourceClosesTheTankCount) {
  ui::chooseTab(page->SSTab3, 2);
  auto& tanks = page->ctl<vbf::ComboBox>("cmbPocetSoustav", 2);
  ASSERT_EQ(tanks.listIndex(), 1);
  int clicks = 0;
  tanks.Click += [&clicks] { ++clicks; };
  vbf::ListView& heating = List(0);
  for (const char* name : {"'TEPELNÉ ČERPADLO'", "'KOTEL'"}) {
    heating.clickItem(heating.item(heating.itemCount()));
    host.expectMsgBox(vbf::Contains(name), vbf::MsgResult::Yes);
    ui::click(Button("cmdVymazatTZB", 0));
  }
  EXPECT_EQ(heating.itemCount(), 0);
  EXPECT_EQ(clicks, 1);  // one change of the count, whose own rebuild finds it at 0 already
  EXPECT_EQ(tanks.listIndex(), 0);
  EXPECT_FALSE(tanks.enabled());
  ASSERT_NE(page->CaptionOf("cmbPocetSoustav", 2), nullptr);
  EXPECT_FALSE(page->CaptionOf("cmbPocetSoustav", 2)->enabled());
  EXPECT_TRUE(Button("cmdPridatTZB", 0).enabled());
  EXPECT_EQ(Tabs(0).tabPicture(0), ZoneSourceLists::WarningPicture());
  // Sources only in a system that is not in use count for nothing.
  page->ctl<vbf::Grid>("grdTZB", 0).setTextMatrix(8, 1, "Kotel 2");
  page->SourceLists().FillHeatingLists();
  EXPECT_EQ(List(1).itemCount(), 1);
  EXPECT_FALSE(tanks.enabled());
  // The hot-water temperatures are closed with their captions while the ranges give the shares.
  ASSERT_NE(page->CaptionOf("txtNumber", 97), nullptr);
  EXPECT_FALSE(page->CaptionOf("txtNumber", 97)->enabled());
}

// A second heating system without a source is marked as soon as it is chosen.
TEST_F(ZonePageListsTest, ANewSystemWithoutSourcesIsMarked) {
  ui::chooseTab(page->SSTab3, 2);
  ui::choose(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0), 1);
  EXPECT_EQ(Tabs(0).tabPicture(0), "");
  EXPECT_EQ(Tabs(0).tabPicture(1), ZoneSourceLists::WarningPicture());
  EXPECT_TRUE(Button("cmdPridatTZB", 1).enabled());
  ui::choose(page->ctl<vbf::ComboBox>("cmbPocetSoustav", 0), 0);
  EXPECT_EQ(Tabs(0).tabPicture(1), "");
}

TEST_F(ZonePageListsTest, ATankCoveredByAllSystemsShowsItsNoteAndAListTakesTheTextCommands) {
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 0);
  grid.setTextMatrix(14, 2, "30");
  grid.setTextMatrix(14, 4, "30");
  grid.setTextMatrix(14, 19, "1");
  page->SourceLists().RefreshTankCoverage(SystemWithTanks::Heating);
  EXPECT_EQ(grid.textMatrix(14, 2), "50.0");  // still made whole
  EXPECT_EQ(Tabs(2).tabPicture(0), "");       // but the note says how the tank is covered
  EXPECT_FALSE(List(3).visible());
  EXPECT_TRUE(page->ctl<vbf::Label>("Label1", 520).visible());
  // An empty volume: the tank's tab warns.
  page->ctl<vbf::TextBox>("txtNumber", 274).setText("");
  EXPECT_EQ(Tabs(2).tabPicture(0), ZoneSourceLists::WarningPicture());
  // In a list the edit menu's text commands mean nothing.
  ui::chooseTab(page->SSTab3, 2);
  ASSERT_TRUE(List(0).setFocus());
  EXPECT_FALSE(page->skeleton().mnuUpravyItem[4].enabled());
  ASSERT_TRUE(page->ctl<vbf::TextBox>("txtNazevSoustavy", 0).setFocus());
  EXPECT_TRUE(page->skeleton().mnuUpravyItem[4].enabled());
}

}  // namespace
}  // namespace pages::zone
