// The zone page's renewables: the PV and collector methods with their months, the estimate from the
// zone's PV systems, direct hourly entry through column 67/68 of the zone's hourly file, the use panel
// and the priority lists of the PV electricity, and the storage values kept in the renewables grid.
#include <gtest/gtest.h>

#include <fstream>

#include "common/hourly_csv_readers.h"
#include "common/program_folder.h"
#include "common/records/collector_system_record.h"
#include "common/records/pv_system_record.h"
#include "common/string_table.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/ui/solar_month_estimate.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/pv/pv_month_estimate.h"
#include "main/pages/servicedialogs/frm_baterie_fv.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_field_units.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zonedialogs/frm_direct_pv.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using testing::ZonePageTask;
namespace ui = vbf::ui;

class ZoneRenewablesTest : public testsupport::HeadlessTest {
 protected:
  ZoneRenewablesTest() { task.state.DecimalPointIsDot = false; }
  // A dwelling zone whose PV system is given by its production (June and the year), used by order.
  static auto ZoneProducingPv() {
    auto zone = CompleteZone("Byt");
    zone.set_u8("fv_Vypocet", 1);
    zone.set_f32("fv_Produkce", 50, 6);
    zone.set_f32("fv_Produkce", 50, 0);
    zone.set_u8("fv_ZpusobVyuziti", 0);
    return zone;
  }
  frmFilebox2& Open() {
    ZonePageContext context = task.context();
    context.hourlyTask = std::make_shared<main_hourly::HourlyZoneTask>(
        main_hourly::HourlyZoneTask{host, task.base, common::records::new_task_record(2023), ','});
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    ui::chooseTab(page->SSTab3, 6);  // "Solární systémy"
    return *page;
  }
  // "Využití vyrobené energie" and on it the use of PV electricity (0) or of collector heat (1).
  void UseTab(int k) {
    ui::chooseTab(page->SSTab3, 7);
    ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 7), 0);
    ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 8), k);
  }
  vbf::TextBox& Month(const char* box, int m) { return page->ctl<vbf::TextBox>(box, m); }
  vbf::ComboBox& Combo(const char* name, int index = -1) { return page->ctl<vbf::ComboBox>(name, index); }
  std::string HourlyFile() const { return task.base.substr(0, task.base.size() - 1) + "_HodinovaData_Zona01.csv"; }
  // The direct entry dialog answered: `paste` pasted (and OK) or, when empty, Storno.
  void AnswerDirectEntry(std::string paste) {
    host.onModal("frmDirectPV", [this, paste](vbf::Form& f) {
      auto& d = static_cast<zonedialogs::frmDirectPV&>(f);
      if (paste.empty()) return ui::click(d.cmdZrusit);
      host.clipboard().setText(paste);
      ui::click(d.cmdClipboard);
      ui::click(d.cmdOK);
    });
  }

  ZonePageTask task;
  std::unique_ptr<frmFilebox2> page;
};

std::string Column(int lines, const char* value) {
  std::string text;
  for (int h = 0; h < lines; ++h) text += std::string(value) + "\r\n";
  return text;
}

TEST_F(ZoneRenewablesTest, DirectEntryReachesColumn67AndTheMonths) {
  Open();
  ui::choose(Combo("cmbVypocetFV"), 1);
  auto& button = page->ctl<vbf::CommandButton>("cmdHourCalcPV");
  EXPECT_EQ(button.caption(), "Přímé zadání produkce");
  AnswerDirectEntry(Column(8760, "1000"));  // 744 h × 1,000 Wh in January
  ui::click(button);
  EXPECT_EQ(Month("txtProdFV", 0).text(), "744,0");
  EXPECT_EQ(Month("txtProdFV", 1).text(), "672,0");
  EXPECT_EQ(page->lblProdFV->caption(), "8760,00 kWh");
  std::array<float, 8760> stored{};
  ASSERT_TRUE(common::ReadHourlyColumn(HourlyFile(), 67, stored));
  EXPECT_EQ(stored[0], 1000.0f);
  EXPECT_EQ(stored[8759], 1000.0f);
  // Reopened, the dialog shows the stored hours; Storno leaves file and months alone.
  const auto before = testing::ReadBytes(HourlyFile());
  host.onModal("frmDirectPV", [](vbf::Form& f) {
    auto& d = static_cast<zonedialogs::frmDirectPV&>(f);
    EXPECT_EQ(d.Grid1.textMatrix(1, 1), "1000");
    EXPECT_EQ(d.Grid1.textMatrix(8760, 1), "1000");
    ui::click(d.cmdZrusit);
  });
  ui::click(button);
  EXPECT_EQ(testing::ReadBytes(HourlyFile()), before);
  EXPECT_EQ(Month("txtProdFV", 0).text(), "744,0");
  ASSERT_TRUE(page->unload());
  const auto zone = task.Zones().at(0);  // stored with the zone
  EXPECT_EQ(zone.u8("fv_Vypocet"), 1);
  EXPECT_FLOAT_EQ(zone.f32("fv_Produkce", 1), 744.0f);
  EXPECT_FLOAT_EQ(zone.f32("fv_Produkce", 0), 8760.0f);
}

// The column holds the user's decimal separator; its fractions come back into the months and the dialog.
TEST_F(ZoneRenewablesTest, DirectEntryKeepsFractionsOfAWattHour) {
  Open();
  ui::choose(Combo("cmbVypocetFV"), 1);
  auto& button = page->ctl<vbf::CommandButton>("cmdHourCalcPV");
  AnswerDirectEntry(Column(8760, "0,5"));
  ui::click(button);
  EXPECT_EQ(Month("txtProdFV", 0).text(), "0,372");
  host.onModal("frmDirectPV", [](vbf::Form& f) {
    auto& d = static_cast<zonedialogs::frmDirectPV&>(f);
    EXPECT_EQ(d.Grid1.textMatrix(1, 1), "0,5");
    ui::click(d.cmdZrusit);
  });
  ui::click(button);
  (void)page->unload();
}

TEST_F(ZoneRenewablesTest, APasteOfTheWrongLineCountIsRefusedAndNothingIsWritten) {
  Open();
  ui::choose(Combo("cmbVypocetSolKol"), 1);
  for (int lines : {8759, 8761}) {
    host.onModal("frmDirectPV", [lines](vbf::Form& f) {
      auto& d = static_cast<zonedialogs::frmDirectPV&>(f);
      EXPECT_EQ(d.caption(), "Přímé zadání produkce solárních kolektorů");
      f.runtime().host().clipboard().setText(Column(lines, "5"));
      ui::click(d.cmdClipboard);
      EXPECT_EQ(d.Grid1.textMatrix(1, 1), "");  // the grid stays empty
      ui::click(d.cmdZrusit);
    });
    host.expectMsgBox(vbf::Title("Chybný počet/formát údajů"), vbf::Contains("není bohužel možné použít"),
                      vbf::MsgResult::OK);
    ui::click(page->ctl<vbf::CommandButton>("cmdHourCalcSC"));
  }
  EXPECT_FALSE(std::filesystem::exists(HourlyFile()));
  (void)page->unload();
}

// The collectors' direct entry goes into column 68 and the collector months; hours left empty are
// written as 0 and come back as 0.
TEST_F(ZoneRenewablesTest, CollectorDirectEntryReachesColumn68AndEmptyHoursBecomeZero) {
  Open();
  ui::choose(Combo("cmbVypocetSolKol"), 1);
  auto& button = page->ctl<vbf::CommandButton>("cmdHourCalcSC");
  AnswerDirectEntry(Column(8760, "1000"));
  ui::click(button);
  EXPECT_EQ(Month("txtKolektProd", 0).text(), "744,0");
  EXPECT_EQ(Month("txtKolektProd", 11).text(), "744,0");
  std::array<float, 8760> stored{};
  ASSERT_TRUE(common::ReadHourlyColumn(HourlyFile(), 68, stored));
  EXPECT_EQ(stored[8759], 1000.0f);
  EXPECT_TRUE(common::ReadHourlyColumn(HourlyFile(), 67, stored));
  EXPECT_EQ(stored[0], 0.0f) << "the PV column stays empty";

  host.onModal("frmDirectPV", [](vbf::Form& f) {
    auto& d = static_cast<zonedialogs::frmDirectPV&>(f);
    for (int h = 1; h <= 24; ++h) d.Grid1.setTextMatrix(h, 1, "");
    ui::click(d.cmdOK);
  });
  ui::click(button);
  EXPECT_EQ(Month("txtKolektProd", 0).text(), "720,0");
  host.onModal("frmDirectPV", [](vbf::Form& f) {
    auto& d = static_cast<zonedialogs::frmDirectPV&>(f);
    EXPECT_EQ(d.Grid1.textMatrix(1, 1), "0");
    EXPECT_EQ(d.Grid1.textMatrix(25, 1), "1000");
    ui::click(d.cmdZrusit);
  });
  ui::click(button);
  (void)page->unload();
}

// The climate data of a year, dark but for noon of 21 June (800 W/m2 beam, 25 °C).
void WriteClimate(const std::filesystem::path& path) {
  constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  std::ofstream out(path, std::ios::binary);
  out << "den;mesic;hodina;teplota;a;b;c;d;e;difuzni_zareni;prime_zareni;rychlost_vetru\r\n";
  for (int i = 0; i < 8760; ++i) {
    int month = 11;
    while (kDaysBefore[month] > i / 24) --month;
    const bool sun = i == 171 * 24 + 12;
    out << i / 24 - kDaysBefore[month] + 1 << ";" << month + 1 << ";" << i % 24 + 1 << ";" << (sun ? "25" : "5")
        << ";0;0;0;0;0;0;" << (sun ? "800" : "0") << ";1.5\r\n";
  }
}

TEST_F(ZoneRenewablesTest, TheComputedMethodEstimatesByTheUsersChoiceOnly) {
  std::filesystem::create_directories(task.state.programFolder);
  WriteClimate(std::filesystem::path(task.state.programFolder) / "GenClimData_Czechia.csv");
  auto panel = common::records::new_pv_system_record("Praha", 50, 0.2f);
  panel.set_f32("PanelSurface", 1), panel.set_f32("PanelEfficiency", 20), panel.set_i16("PanelCount", 10);
  panel.set_f32("PowerTemperatureCoefficient", -0.4f), panel.set_f32("AngularLossFactor", 0.01f);
  panel.set_f32("NominalOperatingTemperature", 45), panel.set_i16("Orientation", 8), panel.set_f32("PanelTilt", 0);
  panel.set_f32("InverterMaxEfficiency", 100), panel.set_f32("InverterEuroEfficiency", 100);
  panel.set_f32("DcLosses", 0), panel.set_f32("AcLosses", 0), panel.set_f32("OtherLosses", 0);
  testing::WriteBytes(task.base + "F01", {panel.bytes().begin(), panel.bytes().end()});
  auto stored = CompleteZone("Byt");
  stored.set_u8("fv_Vypocet", 2);
  for (std::size_t m = 1; m <= 12; ++m) stored.set_f32("fv_Produkce", 7, m);
  stored.set_f32("fv_Produkce", 84, 0);
  task.WriteZones({stored});
  Open();
  // A stored zone of method 2 keeps its months.
  EXPECT_EQ(Month("txtProdFV", 0).text(), "7,0");
  EXPECT_EQ(page->lblProdFV->caption(), "84,0 kWh");
  const FieldUnit* kwh = FieldUnitOf("txtProdFV", 0);  // each month carries its unit, shown with it
  ASSERT_NE(kwh, nullptr);
  const auto& unit = page->ctl<vbf::Label>(kFieldUnitLabel, FieldUnitLabelIndex(*kwh));
  EXPECT_EQ(unit.caption(), "kWh");
  EXPECT_TRUE(unit.visible());
  ui::choose(Combo("cmbVypocetFV"), 0);
  EXPECT_FALSE(Month("txtProdFV", 0).visible());
  EXPECT_FALSE(unit.visible());
  EXPECT_EQ(Month("txtProdFV", 0).text(), "7,0");  // hidden, kept
  ui::choose(Combo("cmbVypocetFV"), 2);  // the user's choice: the months from the systems
  EXPECT_EQ(Month("txtProdFV", 5).text(), "1,44");  // 10 panels × 144 W for the one sunny hour
  EXPECT_EQ(Month("txtProdFV", 0).text(), "0,00");
  EXPECT_EQ(page->lblProdFV->caption(), "1,44 kWh");
  // A systems file of the wrong length is refused with its warning: the months keep the zeros of the
  // start, in their one-decimal form.
  testing::WriteBytes(task.base + "F01", {panel.bytes().begin(), panel.bytes().end() - 1});
  host.expectMsgBox(vbf::Contains(common::str(17567)), vbf::MsgResult::OK);
  ui::choose(Combo("cmbVypocetFV"), 1);
  ui::choose(Combo("cmbVypocetFV"), 2);
  EXPECT_EQ(Month("txtProdFV", 5).text(), "0,0");
  (void)page->unload();
}

// The collectors' months from the zone's "K" file over the climate year. Hand figure of the one sunny
// hour (21 June, 800 W/m2 of beam on the horizontal, 25 °C): a horizontal flat collector of 2 m2 with
// eta0 0.8, a1 4, a2 0.01 at a mean fluid temperature of 45 °C and every modifier 1 gives
// 2 × (0.8 × 800 − 4 × 20 − 0.01 × 400) = 1,112 W; the cold dark hours give nothing, never less.
TEST_F(ZoneRenewablesTest, TheComputedCollectorMethodSumsTheZonesCollectors) {
  std::filesystem::create_directories(task.state.programFolder);
  WriteClimate(std::filesystem::path(task.state.programFolder) / "GenClimData_Czechia.csv");
  auto collector = common::records::new_collector_system_record("Praha", 50, 0.2f);
  collector.set_f32("CollectorAperture", 2), collector.set_f32("Eta0", 0.8f);
  collector.set_f32("LossCoefficientA1", 4), collector.set_f32("LossCoefficientA2", 0.01f);
  collector.set_f32("MeanFluidTemperature", 45);
  collector.set_i16("CollectorOrientation", 8), collector.set_f32("CollectorTilt", 0);
  for (std::size_t k = 0; k < 10; ++k) collector.set_f32("LongitudinalModifiers", 1, k);
  auto three = collector;
  three.set_i16("CollectorCount", 3);
  auto none = collector;
  none.set_i16("CollectorCount", 0);  // no collector: empty, whatever else it holds
  auto no_fluid = collector;
  no_fluid.set_f32("MeanFluidTemperature", 0);  // incomplete: gives nothing, as the calculation takes it
  const auto file = task.base + "K01";
  auto stored = CompleteZone("Byt");
  stored.set_u8("sk_Vypocet", 2);
  for (std::size_t m = 1; m <= 12; ++m) stored.set_f32("sk_Produkce", 4, m);
  stored.set_f32("sk_Produkce", 48, 0);
  task.WriteZones({stored});
  Open();
  EXPECT_EQ(Month("txtKolektProd", 0).text(), "4,0");  // a stored zone keeps its months
  EXPECT_EQ(page->ctl<vbf::CommandButton>("cmdHourCalcSC").caption(), "Parametry solárních kolektorů");
  // No collector file: the zeros of the start, in their one-decimal form.
  ui::choose(Combo("cmbVypocetSolKol"), 1);
  ui::choose(Combo("cmbVypocetSolKol"), 2);
  EXPECT_EQ(Month("txtKolektProd", 5).text(), "0,0");
  EXPECT_TRUE(page->collectorUseNote_->visible());
  // A file of empty records only: zeros written by the computation, with two decimals.
  testing::WriteBytes(file, {none.bytes().begin(), none.bytes().end()});
  ui::choose(Combo("cmbVypocetSolKol"), 0);
  ui::choose(Combo("cmbVypocetSolKol"), 2);
  EXPECT_EQ(Month("txtKolektProd", 5).text(), "0,00");
  // One collector, three more in a second record, the empty and the incomplete record between them:
  // 4 × 1,112 Wh in June.
  std::vector<char> bytes(collector.bytes().begin(), collector.bytes().end());
  bytes.insert(bytes.end(), none.bytes().begin(), none.bytes().end());
  bytes.insert(bytes.end(), no_fluid.bytes().begin(), no_fluid.bytes().end());
  bytes.insert(bytes.end(), three.bytes().begin(), three.bytes().end());
  testing::WriteBytes(file, bytes);
  ui::choose(Combo("cmbVypocetSolKol"), 0);
  ui::choose(Combo("cmbVypocetSolKol"), 2);
  EXPECT_EQ(Month("txtKolektProd", 5).text(), "4,45");
  for (int m : {0, 4, 6, 11}) EXPECT_EQ(Month("txtKolektProd", m).text(), "0,00") << m;
  EXPECT_EQ(page->lblProdSK->caption(), "4,45 kWh");
  EXPECT_FALSE(page->collectorUseNote_->visible());
  EXPECT_TRUE(page->HasCollectorProduction());
  // A file of the wrong length is refused with its warning; the months keep the zeros of the start.
  bytes.pop_back();
  testing::WriteBytes(file, bytes);
  host.expectMsgBox(vbf::Contains("(Kxx)"), vbf::MsgResult::OK);
  ui::choose(Combo("cmbVypocetSolKol"), 1);
  ui::choose(Combo("cmbVypocetSolKol"), 2);
  EXPECT_EQ(Month("txtKolektProd", 5).text(), "0,0");
  EXPECT_FALSE(page->HasCollectorProduction());
  (void)page->unload();
}

TEST_F(ZoneRenewablesTest, NoPvMethodHidesTheMonthsButKeepsThem) {
  Open();
  ui::choose(Combo("cmbVypocetFV"), 1);
  EXPECT_EQ(page->ctl<vbf::CommandButton>("cmdHourCalcPV").caption(), "Přímé zadání produkce");
  Month("txtProdFV", 0).setText("30");
  Month("txtProdFV", 1).setText("-10");  // a negative month lowers the total
  EXPECT_EQ(page->lblProdFV->caption(), "20,00 kWh");
  EXPECT_TRUE(page->ZoneProducesPv());
  ui::choose(Combo("cmbVypocetFV"), 0);
  EXPECT_FALSE(page->ctl<vbf::Control>("Frame1", 0).visible());
  EXPECT_FALSE(page->ctl<vbf::Control>("cmdHourCalcPV").visible());
  EXPECT_FALSE(page->ZoneProducesPv());
  Month("txtProdFV", 2).setText("5");  // no method: the total is left as it was
  EXPECT_EQ(page->lblProdFV->caption(), "20,00 kWh");
  EXPECT_EQ(Month("txtProdFV", 0).text(), "30");
  (void)page->unload();
}

TEST_F(ZoneRenewablesTest, TheUsePanelFollowsTheProductionAndThePrioritiesShrink) {
  Open();
  ui::choose(Combo("cmbVypocetFV"), 1);
  EXPECT_TRUE(page->pvUseNote_->visible());
  EXPECT_FALSE(page->ctl<vbf::CommandButton>("cmdElUseHourDistr").enabled());
  Month("txtProdFV", 3).setText("5");
  Month("txtProdFV", 4).setText("-10");  // one positive month shows the panel, the sum decides the list
  EXPECT_FALSE(page->pvUseNote_->visible());
  EXPECT_TRUE(page->ctl<vbf::CommandButton>("cmdElUseHourDistr").enabled());
  EXPECT_FALSE(page->ZoneProducesPv());
  UseTab(0);
  ui::choose(Combo("cmbVyuzitiFV"), 1);  // delivered to the grid: no priorities, no notes on them
  EXPECT_FALSE(Combo("cmbUcelFV", 0).visible());
  EXPECT_FALSE(page->pvPrimaryNote_->visible());
  EXPECT_FALSE(page->pvExportNote_->visible());
  ui::choose(Combo("cmbVyuzitiFV"), 0);
  EXPECT_TRUE(Combo("cmbUcelFV", 0).visible());
  EXPECT_TRUE(page->pvPrimaryNote_->visible());
  EXPECT_TRUE(page->pvExportNote_->caption().starts_with("Současně platí"));
  ui::choose(Combo("cmbUcelFV", 0), 2);  // "vytápění"
  auto& second = Combo("cmbUcelFV", 1);
  ASSERT_EQ(second.listCount(), 5);
  const char* rest[] = {"", "osvětlení", "pomocné energie a větrání", "přípravu teplé vody", "chlazení a úpravu vlhkosti"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(second.list(i), rest[i]) << i;
  ui::choose(second, 1);
  ui::choose(Combo("cmbUcelFV", 2), 1);
  ui::choose(Combo("cmbUcelFV", 0), 0);  // a higher priority changed: the lower ones start again
  EXPECT_EQ(Combo("cmbUcelFV", 1).listIndex(), 0);
  EXPECT_EQ(Combo("cmbUcelFV", 2).listCount(), 0);
  (void)page->unload();
}

TEST_F(ZoneRenewablesTest, StorageOfSurplusElectricityGoesThroughTheGridRow) {
  Open();
  ui::choose(Combo("cmbVypocetFV"), 1);
  Month("txtProdFV", 5).setText("100");
  auto& grid = page->ctl<vbf::Grid>("grdTZB", 4);
  grid.setTextMatrix(12, 5, "80");
  host.onModal("frmBaterieFV", [](vbf::Form& f) {
    auto& d = static_cast<servicedialogs::frmBaterieFV&>(f);
    EXPECT_EQ(d.txtNumber[2].text(), "80,0");
    ui::choose(d.cmbTyp, 1);
    d.txtNumber[0].setText("200");
    ui::click(d.cmdOK);
  });
  ui::click(page->ctl<vbf::CommandButton>("cmdElUseHourDistr"));
  EXPECT_EQ(grid.textMatrix(12, 1), "1");
  EXPECT_EQ(grid.textMatrix(12, 3), "200");
  EXPECT_EQ(grid.textMatrix(12, 5), "80,0");
  ASSERT_TRUE(page->unload());
  const auto zone = task.Zones().at(0);
  EXPECT_EQ(zone.i16("fv_TypAkumulace"), 1);
  EXPECT_FLOAT_EQ(zone.f32("fv_bat_Kapacita"), 200.0f);
  EXPECT_FLOAT_EQ(zone.f32("fv_bat_HloubkaVybiti"), 80.0f);
}

// Records of the 2020 formats held other data where the battery row now lies: those bytes never reach
// the page's record, a newer record's battery does.
// The months show three decimals and the caption the stored total; a zone shown without input keeps
// the stored bytes (no decimals cut, no total recomputed). A zone without cooling reached while the
// cooling tab is shown opens on the first tab.
TEST_F(ZoneRenewablesTest, AShownZoneKeepsItsStoredMonthsAndOpensOnAnAvailableTab) {
  auto pv = CompleteZone("FV");
  pv.set_u8("Chlazeni", 1);
  pv.set_u8("fv_Vypocet", 1);
  for (std::size_t m = 1; m <= 12; ++m) pv.set_f32("fv_Produkce", 1.23456f, m);
  pv.set_f32("fv_Produkce", 99.5f, 0);
  auto uncooled = CompleteZone("Bez chlazení");
  uncooled.set_u8("Chlazeni", 0);
  task.WriteZones({pv, uncooled});
  Open();
  EXPECT_EQ(page->lblProdFV->caption(), "99,5 kWh");
  EXPECT_EQ(Month("txtProdFV", 0).text(), "1,235");
  const auto shown = page->bufferAs<common::records::ZoneRecord>();
  EXPECT_FLOAT_EQ(shown.f32("fv_Produkce", 1), 1.23456f);
  EXPECT_FLOAT_EQ(shown.f32("fv_Produkce", 0), 99.5f);
  ui::chooseTab(page->SSTab3, 5);  // "Chladící systém"
  ASSERT_EQ(page->SSTab3.tab(), 5);
  ui::click(page->skeleton().ToolNext);
  EXPECT_FALSE(page->SSTab3.tabEnabled(5));
  EXPECT_EQ(page->SSTab3.tab(), 0);
}

TEST_F(ZoneRenewablesTest, TheBatteryRowOfA2020RecordKeepsTheBlankValues) {
  struct Case {
    std::string_view version;
    bool own;  // the record's own battery shown and kept
  };
  for (const Case c : {Case{"2020", false}, Case{"2020.1", false}, Case{"2021", true},
                       Case{common::records::kZoneRecordVersion, true}}) {
    auto stored = CompleteZone("Byt");
    stored.set_text("Verze", c.version);
    stored.set_i16("fv_TypAkumulace", 3), stored.set_f32("fv_bat_Kapacita", 123.5f);
    stored.set_text("fv_bat_Oznaceni", "AKU-7"), stored.set_f32("fv_bat_HloubkaVybiti", 55);
    stored.set_f32("fv_ObjemZasobnikuProFV", 300);
    stored.set_f32("sk_ObjemSolZasobniku", 250);  // the collector tank's row is read from every record
    task.WriteZones({stored});
    Open();
    auto& grid = page->ctl<vbf::Grid>("grdTZB", 4);
    EXPECT_EQ(grid.textMatrix(12, 1), c.own ? "3" : "0") << c.version;
    EXPECT_EQ(grid.textMatrix(12, 2), c.own ? "AKU-7" : "") << c.version;
    EXPECT_EQ(grid.textMatrix(12, 5), c.own ? "55" : "80") << c.version;
    EXPECT_EQ(grid.textMatrix(13, 3), "250") << c.version;
    const auto shown = page->bufferAs<common::records::ZoneRecord>();
    EXPECT_EQ(shown.i16("fv_TypAkumulace"), c.own ? 3 : 0) << c.version;
    EXPECT_FLOAT_EQ(shown.f32("fv_bat_Kapacita"), c.own ? 123.5f : 0) << c.version;
    EXPECT_FLOAT_EQ(shown.f32("fv_ObjemZasobnikuProFV"), c.own ? 300 : 0) << c.version;
    ASSERT_TRUE(page->unload());
    const auto zone = task.Zones().at(0);
    EXPECT_EQ(platform::text::trim_blanks(zone.text("Verze")), common::records::kZoneRecordVersion);
    EXPECT_FLOAT_EQ(zone.f32("fv_bat_HloubkaVybiti"), c.own ? 55 : 80) << c.version;
    EXPECT_FLOAT_EQ(zone.f32("sk_ObjemSolZasobniku"), 250) << c.version;
  }
}

}  // namespace
}  // namespace pages::zone

// The two-zone example house: zone 1 has a PV system; choosing "computed" fills its months from it.
namespace pages::zone {
namespace {

TEST_F(ZoneRenewablesTest, TheExampleHousesPvSystemFillsTheMonths) {
  const auto folder = task.tmp.path() / "example";
  std::filesystem::copy(std::filesystem::path(KALORIN_EXAMPLES_DIR) / "DvouzonovyDum", folder);
  task.base = (folder / "DvouzonovyDum.").string();
  task.zoneCount = 2;
  task.state.programFolder = common::program_folder().string();
  Open();
  ui::choose(Combo("cmbVypocetFV"), 0);
  ui::choose(Combo("cmbVypocetFV"), 2);
  const SolarPageTaskValues values = ReadSolarPageTaskValues(task.base);
  const auto rows = ReadSolarClimateYear(SolarPageClimateFile(task.base, values.ownLocalityClimate,
                                                              task.state.programFolder), ',');
  ASSERT_TRUE(rows);
  const auto expected = EstimateSolarMonths(task.base + "F01", pv::PvSystemKind(), *rows);
  float sum = 0;
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(Month("txtProdFV", m).text(), FormatByPattern(expected[static_cast<std::size_t>(m)], "########0.00", ','))
        << m;
    sum += expected[static_cast<std::size_t>(m)];
  }
  EXPECT_GT(sum, 100.0f);  // a real system over a real year
  EXPECT_TRUE(page->ZoneProducesPv());
  (void)page->unload();
}

}  // namespace
}  // namespace pages::zone

// Collector production: one positive month shows the use settings, the sum decides the zone list; a
// stored zone restores its PV priorities, a priority no longer offered leaves its list unchosen.
namespace pages::zone {
namespace {

TEST_F(ZoneRenewablesTest, CollectorSettingsFollowAnyPositiveMonthAndStoredPrioritiesAreRestored) {
  auto stored = ZoneProducingPv();
  stored.set_text("fv_Ucel", "vytápění", 0);
  stored.set_text("fv_Ucel", "osvětlení", 1);
  stored.set_text("fv_Ucel", "sauna", 2);  // no longer a purpose
  task.WriteZones({stored});
  Open();
  // No collector method stored: the note stands in place of every use setting.
  EXPECT_TRUE(page->collectorUseNote_->visible());
  for (int k = 0; k < 2; ++k) EXPECT_FALSE(Combo("cmbKolUcel", k).visible());
  EXPECT_FALSE(page->ctl<vbf::Control>("Frame1", 26).visible());
  EXPECT_EQ(Combo("cmbUcelFV", 0).text(), "vytápění");
  EXPECT_EQ(Combo("cmbUcelFV", 1).text(), "osvětlení");
  EXPECT_EQ(Combo("cmbUcelFV", 2).listIndex(), -1);
  EXPECT_EQ(Combo("cmbUcelFV", 2).listCount(), 4);  // the empty item and the three purposes left
  EXPECT_FALSE(page->pvUseNote_->visible());
  ui::choose(Combo("cmbVypocetSolKol"), 1);
  EXPECT_TRUE(page->collectorUseNote_->visible());  // no month produces yet
  EXPECT_FALSE(page->ctl<vbf::CommandButton>("cmdAkumulaceSK").enabled());
  EXPECT_FALSE(page->ctl<vbf::TextBox>("txtNumber", 251).enabled());
  Month("txtKolektProd", 2).setText("5");
  Month("txtKolektProd", 3).setText("-10");
  EXPECT_FALSE(page->collectorUseNote_->visible());
  EXPECT_TRUE(page->ctl<vbf::CommandButton>("cmdAkumulaceSK").enabled());
  EXPECT_TRUE(page->ctl<vbf::TextBox>("txtNumber", 251).enabled());
  EXPECT_FALSE(page->HasCollectorProduction());
  EXPECT_EQ(page->lblProdSK->caption(), "-5,00 kWh");
  ui::choose(Combo("cmbVypocetSolKol"), 0);  // hidden, kept
  EXPECT_FALSE(Month("txtKolektProd", 2).visible());
  EXPECT_FALSE(page->ctl<vbf::TextBox>("txtNumber", 251).visible());
  EXPECT_EQ(Month("txtKolektProd", 2).text(), "5");
  (void)page->unload();
}

// A stored purpose that is no longer one of the purposes is shown as no choice and is not kept, nor is
// a photovoltaic priority stored below it: the page's record holds what the lists show.
TEST_F(ZoneRenewablesTest, AnUnknownPurposeShowsNoChoice) {
  auto stored = CompleteZone("Byt");
  stored.set_text("kvet_Ucel", "vytápění", 0);
  stored.set_text("kvet_Ucel", "sauna", 1);
  stored.set_text("fv_Ucel", "sauna", 0);
  stored.set_text("fv_Ucel", "osvětlení", 1);  // below a priority that is gone: no order to continue
  task.WriteZones({stored});
  Open();
  EXPECT_EQ(Combo("cmbUcelKVET", 0).text(), "vytápění");
  EXPECT_EQ(Combo("cmbUcelKVET", 1).listIndex(), -1);
  EXPECT_EQ(Combo("cmbUcelKVET", 1).text(), "");
  EXPECT_EQ(Combo("cmbUcelKVET", 2).listCount(), 0);  // nothing is offered below no choice
  const auto r = page->bufferAs<common::records::ZoneRecord>();
  EXPECT_EQ(r.text("kvet_Ucel", 0), "vytápění");
  EXPECT_EQ(r.text("kvet_Ucel", 1), "");
  EXPECT_EQ(Combo("cmbUcelFV", 0).listIndex(), -1);
  EXPECT_EQ(Combo("cmbUcelFV", 0).text(), "");
  EXPECT_EQ(r.text("fv_Ucel", 0), "");
  EXPECT_EQ(Combo("cmbUcelFV", 1).text(), "");
  for (int k = 2; k < 5; ++k) EXPECT_EQ(Combo("cmbUcelFV", k).listCount(), 0) << k;
  EXPECT_EQ(r.text("fv_Ucel", 1), "");
  (void)page->unload();
}

// The purposes of produced electricity and the generator are chosen from their entries: what the user
// types into these lists is no entry, takes nothing and is not stored, not even a purpose already
// chosen above.
TEST_F(ZoneRenewablesTest, TheListsOfPurposesAndOfTheGeneratorTakeNoTypedText) {
  auto stored = ZoneProducingPv();
  task.WriteZones({stored});
  Open();
  UseTab(0);
  ui::choose(Combo("cmbUcelFV", 0), 2);
  ASSERT_EQ(Combo("cmbUcelFV", 0).text(), "vytápění");
  for (const char* typed : {"sauna", "vytápění", "osvětlení"}) {
    ui::type(Combo("cmbUcelFV", 1), typed);
    EXPECT_EQ(Combo("cmbUcelFV", 1).text(), "") << typed;
    EXPECT_EQ(Combo("cmbUcelFV", 2).listCount(), 0) << typed;  // no order continues below no choice
  }
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab1", 7), 2);  // "Další nastavení"
  ui::choose(Combo("cmbVyrobaElektrinyZeSite", 0), 1);
  ui::type(Combo("cmbVyrobaElektrinyZeSite", 1), "Elektrocentrála");
  EXPECT_EQ(Combo("cmbVyrobaElektrinyZeSite", 1).listIndex(), -1);
  EXPECT_EQ(Combo("cmbVyrobaElektrinyZeSite", 1).text(), "");
  page->StoreCurrentForm();
  const auto r = task.Zones()[0];
  EXPECT_EQ(r.text("fv_Ucel", 0), "vytápění");
  for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(r.text("fv_Ucel", k), "") << k;
  EXPECT_EQ(r.text("gen_Nazev", 0), "");
  task.state.options.CheckFormsOnClose = false;
  (void)page->unload();
}

// Enter leaves the solar choices only towards fields that are there to take it.
TEST_F(ZoneRenewablesTest, EnterLeavesTheSolarChoicesOnlyTowardsShownFields) {
  Open();
  auto& method = Combo("cmbVypocetSolKol");
  const struct {
    vbf::ComboBox* choice;
    bool produces;  // a month of collector heat above 0
    bool movesOn;
  } cases[] = {{&method, false, false}, {&method, true, true}, {&Combo("cmbKolUcel", 0), true, true},
               {&Combo("cmbKolUcel", 1), true, false}};
  for (const auto& c : cases) {
    ui::chooseTab(page->SSTab3, 6);
    ui::choose(method, 1);
    Month("txtKolektProd", 0).setText(c.produces ? "10" : "0");
    if (c.choice != &method) UseTab(1);
    ASSERT_TRUE(c.choice->setFocus()) << c.choice->name() << c.choice->index();
    ui::keyToActiveControl(*page, 13);
    EXPECT_EQ(page->activeControl() != c.choice, c.movesOn) << c.choice->name() << c.choice->index() << c.produces;
  }
  // The use of PV electricity moves on only towards its shown priorities; the last priority keeps Enter.
  ui::chooseTab(page->SSTab3, 6);
  ui::choose(Combo("cmbVypocetFV"), 1);
  Month("txtProdFV", 0).setText("10");
  UseTab(0);
  for (int use : {1, 0}) {
    ui::choose(Combo("cmbVyuzitiFV"), use);
    ASSERT_TRUE(Combo("cmbVyuzitiFV").setFocus());
    ui::keyToActiveControl(*page, 13);
    EXPECT_EQ(page->activeControl() != &Combo("cmbVyuzitiFV"), use == 0) << use;
  }
  ASSERT_TRUE(Combo("cmbUcelFV", 4).setFocus());
  ui::keyToActiveControl(*page, 13);
  EXPECT_EQ(page->activeControl(), &Combo("cmbUcelFV", 4));
  (void)page->unload();
}

}  // namespace
}  // namespace pages::zone

// A new zone starts delivering to the grid with no PV priority: list 0 unchosen and nothing offered
// below it, whatever order the zone shown before had.
namespace pages::zone {
namespace {

TEST_F(ZoneRenewablesTest, NewZoneAfterAnOrderHasNoPriorities) {
  auto stored = CompleteZone("Byt");
  stored.set_u8("fv_Vypocet", 1);
  stored.set_f32("fv_Produkce", 50, 6);
  stored.set_u8("fv_ZpusobVyuziti", 0);
  stored.set_text("fv_Ucel", "vytápění", 0);
  stored.set_text("fv_Ucel", "osvětlení", 1);
  task.WriteZones({stored});
  Open();
  ASSERT_EQ(Combo("cmbUcelFV", 2).listCount(), 4);
  page->AddEmptyZoneAfter();
  EXPECT_EQ(Combo("cmbVyuzitiFV").listIndex(), 1);
  EXPECT_EQ(Combo("cmbUcelFV", 0).listIndex(), -1);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(Combo("cmbUcelFV", k).listCount(), 0) << k;
  page->GatherFormControls();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(page->bufferAs<common::records::ZoneRecord>().text("fv_Ucel", k), "") << k;
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Pro zónu č. 2"), vbf::MsgResult::Yes);
  (void)page->unload();
}

}  // namespace
}  // namespace pages::zone

namespace pages::zone {
namespace {

// A blank zone added after a zone with priorities of its produced electricity offers none, also when it
// is cleared again: the first lists unchosen, the further lists without items; the blank record stores
// no purpose.
TEST_F(ZoneRenewablesTest, ABlankZoneKeepsNoPrioritiesOfTheZoneShownBefore) {
  auto stored = ZoneProducingPv();
  stored.set_text("fv_Ucel", "vytápění", 0);
  stored.set_text("fv_Ucel", "osvětlení", 1);
  stored.set_text("kvet_Ucel", "vytápění", 0);
  stored.set_text("kvet_Ucel", "osvětlení", 1);
  task.WriteZones({stored});
  Open();
  ASSERT_EQ(Combo("cmbUcelFV", 1).text(), "osvětlení");
  page->AddFormFromToolbar("Empty");
  ASSERT_EQ(page->CurrentForm(), 2);
  for (int pass = 0; pass < 2; ++pass) {  // and so it stays when the blank form is cleared once more
    SCOPED_TRACE(pass);
    if (pass == 1) page->ClearFormControls(true);
    for (const char* list : {"cmbUcelFV", "cmbUcelKVET"}) {
      EXPECT_EQ(Combo(list, 0).listIndex(), -1) << list;
      EXPECT_EQ(Combo(list, 0).text(), "") << list;
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(Combo(list, k).listCount(), 0) << list << " " << k;
    }
  }
  page->StoreCurrentForm();
  const auto blank = task.Zones()[1];
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(blank.text("fv_Ucel", k), "") << k;
    EXPECT_EQ(blank.text("kvet_Ucel", k), "") << k;
  }
  task.state.options.CheckFormsOnClose = false;
  (void)page->unload();
}

}  // namespace
}  // namespace pages::zone
