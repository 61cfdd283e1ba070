// The family-house example's zone given forced ventilation with a heat-recovery unit, warm-air heating
// with its fan, monthly supply-air differences, a cogeneration unit beside the boiler with the use of
// its electricity, a local generator as the electricity source and a pool's hot-water energy, each
// through its dialog as a user enters them; the page closed: the stored zone record, column 11 and
// the share columns of the hourly file are compared with what was entered.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <utility>

#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_folder.h"
#include "main/hourly/system_shares.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/hourly/zone_hourly_test_support.h"
#include "main/pages/servicedialogs/frm_vzt.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "main/pages/zonedialogs/frm_vymenik.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/pages/zonedialogs/pool_needs.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/csv/csv_table.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "tools/example_system_extensions.h"

namespace pages::zone {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using common::records::ZoneRecord;

constexpr int kBasicsTab = 0, kHeatingTab = 2, kAirTreatmentTab = 3, kProducedTab = 7;  // SSTab3
constexpr int kVentilationPage = 2, kHotWaterPage = 6;                                   // SSTab5
constexpr int kHeatingSystems = 0, kProducedEnergy = 7, kProducedUse = 8;                // SSTab1(c)
constexpr int kYearHours = 8760, kSupplyAirColumn = 11;
constexpr int kFirstSystemColumn = 16, kFirstSupplyDeviceColumn = 28, kFirstExtractDeviceColumn = 31;
// A ground heat exchanger's monthly effect on the supply air [K].
constexpr std::array<float, 12> kDifferences{6, 5, 4, 2, 0, -1, -2, -2, 0, 2, 4, 5.5f};
// A family pool of 4 × 5 m: its walls and bottom, 28 °C water under 30 °C air for 4 h a day, the
// humidity over it and the cold water it is topped up with.
constexpr std::pair<int, const char*> kPool[] = {{0, "20"},  {1, "18"},  {2, "2"},   {3, "2"},  {4, "10"},
                                                 {5, "10"},  {6, "28"},  {7, "26"},  {8, "30"}, {9, "24"},
                                                 {10, "4"},  {14, "10"}, {15, "60"}, {16, "70"}};

class ZoneAirAndElectricityScenario : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    const fs::path folder = task.tmp.path() / "example";
    fs::copy(fs::path(KALORIN_EXAMPLES_DIR) / "RodinnyDum", folder);
    task.base = (folder / "RodinnyDum.").string();
    task.zoneCount = 1;
    task.state.DecimalPointIsDot = false;
    task.state.programFolder = common::program_folder().string();
    ASSERT_TRUE(example_tasks::add_air_and_generator_types(task.base + "DT5"));
    hourly = std::make_shared<main_hourly::HourlyZoneTask>(main_hourly::HourlyZoneTask{
        host, task.base, taskstore::ReadTaskRecordForOutputs(host, task.base), ','});
    taskwindow::CheckZoneHourlyFiles(*hourly);
    ASSERT_TRUE(main_hourly::LoadHourlyTable(before, hourly->hourly_file(1)));
    task.state.options.CheckFormsOnClose = false;
    ZonePageContext context = task.context();
    context.hourlyTask = hourly;
    // As the program's page: the closing page rewrites the share columns of a changed zone.
    context.rebuildHourlyShares = [this](const ZoneRecord& r, int zone, const std::function<void(double)>& part) {
      main_hourly::WriteSystemShareColumns(*hourly, r, zone, part);
    };
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
  }
  void TearDown() override {
    if (page && page->loaded()) (void)page->unload();
    HeadlessTest::TearDown();
  }

  vbf::TabControl& Systems(int c) { return page->ctl<vbf::TabControl>("SSTab1", c); }
  vbf::ComboBox& Combo(const char* name, int i = -1) { return page->ctl<vbf::ComboBox>(name, i); }
  vbf::CheckBox& Check(const char* name, int i = -1) { return page->ctl<vbf::CheckBox>(name, i); }
  void Type(const char* name, int i, const std::string& text) { ui::type(page->ctl<vbf::TextBox>(name, i), text); }
  void ChooseText(vbf::ComboBox& list, std::string_view text) {
    for (int i = 0; i < list.listCount(); ++i)
      if (list.list(i) == text) return ui::choose(list, i);
    ADD_FAILURE() << "no entry " << text;
  }
  void Main(int tab) { ui::chooseTab(page->SSTab3, tab); }
  void Basics(int tab) {
    Main(kBasicsTab);
    ui::chooseTab(page->SSTab5, tab);
  }

  // Forced ventilation with its flows, the heat-recovery unit through its dialog.
  void EnterForcedVentilation() {
    Basics(kVentilationPage);
    ui::choose(Combo("cmbTypVetrani"), 1);
    const std::pair<int, const char*> flows[] = {{11, "250"}, {12, "250"}, {13, "160"}, {14, "160"}, {15, "100"}, {16, "0,05"}};
    for (const auto& [box, value] : flows) Type("txtNum", box, value);
    Main(kAirTreatmentTab);
    host.onModal("frmVZT", [](vbf::Form& f) {
      auto& d = dynamic_cast<servicedialogs::frmVZT&>(f);
      ASSERT_EQ(d.cmbZdroj.listCount(), 1);  // the warm-air fan moves no outdoor air
      ui::choose(d.cmbZdroj, 0);
      ui::click(d.cmdOK);
    });
    ui::click(page->ctl<vbf::CommandButton>("cmdPridatTZB", 3));
  }

  // System 1 heats with warm air moved by its own fan (not part of the ventilation).
  void EnterWarmAirHeating() {
    Main(kHeatingTab);
    ui::chooseTab(Systems(kHeatingSystems), 0);
    ui::click(Check("chkTypSoustavy", 0));
    EXPECT_EQ(Check("chkTypSoustavy", 3).value(), 0);
    ChooseText(Combo("cmbTypVZT", 0), example_tasks::kWarmAirFan);
    Type("txtNumber", 44, "45");
    Type("txtNumber", 32, "60");
  }

  // The cogeneration unit covers 30 % of system 1 beside the boiler.
  void AddCogenerationUnit() {
    host.onModal("frmZdrojVytap", [](vbf::Form& f) {
      auto& d = dynamic_cast<zonedialogs::frmZdrojVytap&>(f);
      for (int i = 0; i < d.cmbZdroj.listCount(); ++i)
        if (d.cmbZdroj.list(i) == example_tasks::kCogenerationUnit) ui::choose(d.cmbZdroj, i);
      ASSERT_EQ(d.cmbZdroj.text(), example_tasks::kCogenerationUnit);
      d.txtNumb[1].setText("30");
      ui::click(d.cmdOK);
    });
    ui::click(page->ctl<vbf::CommandButton>("cmdPridatTZB", 0));
  }

  void EnterElectricity() {
    Main(kProducedTab);
    ui::chooseTab(Systems(kProducedEnergy), 0);
    ui::chooseTab(Systems(kProducedUse), kCogenerationUsePage);
    ui::choose(Combo("cmbVyuzitiKog"), 0);  // the zone's own needs, no surplus used
    ChooseText(Combo("cmbUcelKVET", 0), "osvětlení");
    ChooseText(Combo("cmbUcelKVET", 1), "pomocné energie a větrání");
    ui::chooseTab(Systems(kProducedEnergy), 2);
    ui::choose(Combo("cmbVyrobaElektrinyZeSite", 0), 1);
    ChooseText(Combo("cmbVyrobaElektrinyZeSite", 1), example_tasks::kGenerator);
  }

  void EnterSupplyAirDifferences() {
    Basics(kVentilationPage);
    host.onModal("frmVymenik", [](vbf::Form& f) {
      auto& d = dynamic_cast<zonedialogs::frmVymenik&>(f);
      for (int m = 0; m < 12; ++m) d.txtTe[m].setText(common::PlainNumberText(kDifferences[static_cast<std::size_t>(m)], ','));
      if (d.chkVymenik.value() != 1) ui::click(d.chkVymenik);
      ui::click(d.cmdOK);
    });
    ui::click(page->ctl<vbf::CommandButton>("cmdVzduch"));
  }

  // The pool's months computed by the dialog; returns the input the months came from.
  zonedialogs::PoolInput EnterPool() {
    Basics(kHotWaterPage);
    zonedialogs::PoolInput input;
    host.onModal("frmMesCirk", [&input](vbf::Form& f) {
      auto& d = dynamic_cast<zonedialogs::frmMesCirk&>(f);
      ui::choose(d.cmbTyp, 0);
      for (const auto& [box, value] : kPool) d.txtNumber[box].setText(value);
      input = d.Input();
      ui::click(d.cmdOK);
    });
    ui::click(page->ctl<vbf::CommandButton>("cmdMesCirk"));
    return input;
  }

  testing::ZonePageTask task;
  std::shared_ptr<main_hourly::HourlyZoneTask> hourly;
  platform::csv::CsvTable before;
  std::unique_ptr<frmFilebox2> page;
};

TEST_F(ZoneAirAndElectricityScenario, EveryDialogsValuesReachTheZoneRecordAndTheHourlyFile) {
  EnterForcedVentilation();
  EnterWarmAirHeating();
  AddCogenerationUnit();
  EnterElectricity();
  EnterSupplyAirDifferences();
  const zonedialogs::PoolInput pool = EnterPool();
  host.expectMsgBox(vbf::Title("Zavřít okno"), vbf::MsgResult::Yes);  // the close box asks as "Zavřít"
  ui::closeBox(*page);
  ASSERT_FALSE(page->loaded());
  EXPECT_EQ(task.closedWith, 1);
  const ZoneRecord r = task.Zones().at(0);

  EXPECT_EQ(r.i16("TypVetrani"), 1);
  EXPECT_FLOAT_EQ(r.f32("PrutokINJmen"), 250);
  EXPECT_EQ(r.text("vent_Zarizeni.Nazev", 0), example_tasks::kVentilationUnit);
  EXPECT_EQ(r.u8("vyt_TypSoustavy"), 1);
  EXPECT_EQ(r.u8("vyt_TypSoustavyVetrani"), 0);
  EXPECT_EQ(r.text("vyt_TypVZT"), example_tasks::kWarmAirFan);
  EXPECT_EQ(r.u8("vyt_VZT_Typ"), 4);
  EXPECT_FLOAT_EQ(r.f32("vyt_VZT_MernyPrikon"), 500);
  EXPECT_FLOAT_EQ(r.f32("vyt_TPrivodu"), 45);
  EXPECT_FLOAT_EQ(r.f32("vyt_Recirkulace"), 60);
  EXPECT_EQ(r.text("vyt_Zdroj.Nazev", 3), example_tasks::kCogenerationUnit);
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilZdroje", 0), 70);
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilZdroje", 3), 30);
  EXPECT_EQ(r.u8("kvet_ZpusobVyuziti"), 0);
  EXPECT_EQ(r.text("kvet_Ucel", 0), "osvětlení");
  EXPECT_EQ(r.text("kvet_Ucel", 1), "pomocné energie a větrání");
  EXPECT_EQ(r.i16("ZdrojElektriny"), 1);
  EXPECT_EQ(r.text("gen_Nazev"), example_tasks::kGenerator);
  EXPECT_FLOAT_EQ(r.f32("gen_Ucinnost"), 28);
  EXPECT_EQ(r.u8("Vymenik"), 1);
  for (std::size_t m = 0; m < 12; ++m) EXPECT_FLOAT_EQ(r.f32("IntPrirozVetraniMimoProvoz_m", m), kDifferences[m]) << m;
  EXPECT_FLOAT_EQ(r.f32("tv_BazenPlocha"), 20);
  const auto months = zonedialogs::MonthlyPoolNeeds(pool);
  for (std::size_t m = 0; m < 12; ++m) EXPECT_NEAR(r.f32("tv_AtypPotreba", m), months[m], 0.05f) << m;
  EXPECT_GT(months[0], 0.0f);

  // The share columns: the boiler and the cogeneration unit in system 1, the unit's supply and extract air.
  platform::csv::CsvTable after;
  ASSERT_TRUE(main_hourly::LoadHourlyTable(after, hourly->hourly_file(1)));
  const std::pair<int, float> shares[] = {{kFirstSystemColumn, 100}, {kFirstSystemColumn + 1, 70}, {kFirstSystemColumn + 2, 30},
                                          {kFirstSupplyDeviceColumn, 100}, {kFirstExtractDeviceColumn, 100}};
  for (const auto& [column, share] : shares)
    for (int h : {0, 4400, kYearHours - 1})
      EXPECT_FLOAT_EQ(common::TextToNumber(after.cell(h, column), ','), share) << "column " << column << ", hour " << h;

  // Column 11: the outdoor air of each hour raised or lowered by its month's difference.
  EXPECT_NE(before.cell(0, kSupplyAirColumn), before.cell(4000, kSupplyAirColumn));  // a real climate year
  for (int h = 0; h < kYearHours; ++h) {
    const float outdoor = common::TextToNumber(before.cell(h, kSupplyAirColumn), ',');
    const float supply = common::TextToNumber(after.cell(h, kSupplyAirColumn), ',');
    ASSERT_NEAR(supply, outdoor + kDifferences[static_cast<std::size_t>(common::MonthOfHour(h + 1) - 1)], 0.051f) << "hour " << h;
  }
}

}  // namespace
}  // namespace pages::zone
