// desktop_check_air_scenario.cpp: the air and electricity scenario of the desktop check (see
// desktop_check.h), on a copy of the example whose equipment types include a heat-recovery unit, a
// warm-air fan, a cogeneration unit and a local generator: the task calculated as it is; on its zone
// page forced ventilation with the unit, warm-air heating with the fan, the cogeneration unit beside
// the boiler with the use of its electricity, the generator as the electricity source, monthly
// supply-air differences and a pool's hot-water energy; column 11 of the zone's hourly file compared
// with the outdoor air it had plus each month's difference; the task calculated again.
#include "main/desktop_check/desktop_check.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/pages/servicedialogs/frm_vzt.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "main/pages/zonedialogs/frm_vymenik.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/shell/main_window.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "platform/csv/csv_table.h"
#include "platform/forms/grid.h"
#include "platform/forms/ui.h"
#include "tools/example_system_extensions.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace kalorin {
namespace {

using namespace screen;

constexpr int kBasicsTab = 0, kHeatingTab = 2, kAirTreatmentTab = 3, kProducedTab = 7;  // SSTab3
constexpr int kTemperaturesPage = 1, kVentilationPage = 2, kHotWaterPage = 6;  // SSTab5
constexpr int kHeatingSystems = 0, kProducedEnergy = 7, kProducedUse = 8;                // SSTab1(c)
constexpr int kCogenerationUse = 2, kFurtherEnergy = 2;  // pages of SSTab1(8) and SSTab1(7)
constexpr int kYearHours = 8760, kSupplyAirColumn = 11;
// A ground heat exchanger's effect on the supply air by month [K], as typed.
constexpr const char* kDifferences[] = {"6", "5", "4", "2", "0", "-1", "-2", "-2", "0", "2", "4", "5,5"};
// The forced ventilation: nominal and mean flows [m3/h], operation [%], natural rate outside it [1/h].
constexpr std::pair<int, const char*> kFlows[] = {{11, "250"}, {12, "250"}, {13, "160"}, {14, "160"}, {15, "100"}, {16, "0,05"}};
// A family pool of 4 × 5 m: its walls and bottom, 28 °C water under 30 °C air for 4 h a day, the
// humidity over it and the cold water it is topped up with.
constexpr std::pair<int, const char*> kPool[] = {{0, "20"},  {1, "18"},  {2, "2"},   {3, "2"},  {4, "10"},
                                                 {5, "10"},  {6, "28"},  {7, "26"},  {8, "30"}, {9, "24"},
                                                 {10, "4"},  {14, "10"}, {15, "60"}, {16, "70"}};
// The equipment types the test adds to its copy of the example.
using example_tasks::kCogenerationUnit, example_tasks::kGenerator, example_tasks::kVentilationUnit,
    example_tasks::kWarmAirFan;

void ChooseText(vbf::ComboBox& list, std::string_view text) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.list(i) == text) return vbf::ui::choose(list, i);
  throw std::runtime_error("no entry " + std::string(text) + " in " + list.name());
}

// A text box as the user fills it: focus, text, leave (the next focus runs its checks).
void Enter(vbf::TextBox& box, const std::string& text) {
  (void)box.setFocus();
  box.setText(text);
}

// Every hour's supply air is the outdoor air it had plus its month's difference.
bool SupplyAirFollowsDifferences(const platform::csv::CsvTable& before, const platform::csv::CsvTable& after) {
  for (int h = 0; h < kYearHours; ++h) {
    const float outdoor = common::TextToNumber(before.cell(h, kSupplyAirColumn), ',');
    const float supply = common::TextToNumber(after.cell(h, kSupplyAirColumn), ',');
    const float difference = common::TextToNumber(kDifferences[common::MonthOfHour(h + 1) - 1], ',');
    if (!(std::fabs(supply - outdoor - difference) < 0.051f)) return false;
  }
  return true;
}

}  // namespace

std::vector<DesktopCheck::Step> DesktopCheck::airScenario(const std::filesystem::path& task) {
  auto before = std::make_shared<platform::csv::CsvTable>();
  auto hourlyFile = std::make_shared<std::filesystem::path>();
  return {
      {[this, task] { return taskWindowShown(task); },
       [this, task, before, hourlyFile] {
         auto* w = TaskWindow(runtime_, task.filename().string());
         calculateAndNote(*w, "before");
         const std::string base = w->taskBase();
         *hourlyFile = main_hourly::HourlyZoneTask{runtime_.host(), base, {}, ','}.hourly_file(1);
         if (!main_hourly::LoadHourlyTable(*before, *hourlyFile)) throw std::runtime_error("no hourly file of zone 1");
         note("supply_air_january_before", before->cell(0, kSupplyAirColumn));
         openZonePage(*w);
         platform::csv::CsvTable after;
         if (!main_hourly::LoadHourlyTable(after, *hourlyFile)) throw std::runtime_error("the hourly file of zone 1 is gone");
         note("supply_air_january_after", after.cell(0, kSupplyAirColumn));
         note("supply_air_july_after", after.cell(4400, kSupplyAirColumn));
         note("supply_air_follows_differences", SupplyAirFollowsDifferences(*before, after) ? "1" : "0");
         regenerateCalculateAndEnd(*w);
       }},
      calculationOptionsStep(),
      // The zone page, tab by tab through the screen; each dialog's press returns when it closed.
      {[this] { return ShownForm<pages::zone::frmFilebox2>(runtime_) != nullptr; },
       [this] {
         auto& page = *ShownForm<pages::zone::frmFilebox2>(runtime_);
         auto main = [&page](int tab) { ClickTab("frmFilebox2", page.SSTab3.tabCaption(tab)); };
         auto inner = [&page](int control, int tab) {
           ClickTab("frmFilebox2", page.ctl<vbf::TabControl>("SSTab1", control).tabCaption(tab));
         };
         auto basics = [&page, main](int tab) {
           main(kBasicsTab);
           ClickTab("frmFilebox2", page.SSTab5.tabCaption(tab));
         };
         basics(kTemperaturesPage);  // the set points and their informative annual averages
         Settle();
         shoot("frmFilebox2", "a0-temperatures.png");
         // Forced ventilation with its flows and the heat-recovery unit.
         basics(kVentilationPage);
         vbf::ui::choose(page.ctl<vbf::ComboBox>("cmbTypVetrani"), 1);
         for (const auto& [box, value] : kFlows) Enter(page.ctl<vbf::TextBox>("txtNum", box), value);
         Settle();
         shoot("frmFilebox2", "a1-ventilation.png");
         main(kAirTreatmentTab);
         PressButton("frmFilebox2", "cmdPridatTZB");
         note("ventilation_unit", page.ctl<vbf::Grid>("grdTZB", 1).textMatrix(1, 1));
         Settle();
         shoot("frmFilebox2", "a2b-air-treatment.png");
         // Warm-air heating of system 1, its fan apart from the ventilation; the cogeneration unit
         // beside the boiler.
         main(kHeatingTab);
         inner(kHeatingSystems, 0);
         vbf::ui::click(page.ctl<vbf::CheckBox>("chkTypSoustavy", 0));
         ChooseText(page.ctl<vbf::ComboBox>("cmbTypVZT", 0), kWarmAirFan);
         Enter(page.ctl<vbf::TextBox>("txtNumber", 44), "45");
         Enter(page.ctl<vbf::TextBox>("txtNumber", 32), "60");
         PressButton("frmFilebox2", "cmdPridatTZB");
         (void)page.ctl<vbf::TextBox>("txtNumber", 44).setFocus();
         Settle();
         shoot("frmFilebox2", "a3-warm-air.png");
         // The cogeneration electricity for lighting, then fans and pumps; the generator as the source.
         main(kProducedTab);
         inner(kProducedEnergy, 0);
         inner(kProducedUse, kCogenerationUse);
         vbf::ui::choose(page.ctl<vbf::ComboBox>("cmbVyuzitiKog"), 0);
         ChooseText(page.ctl<vbf::ComboBox>("cmbUcelKVET", 0), "osvětlení");
         ChooseText(page.ctl<vbf::ComboBox>("cmbUcelKVET", 1), "pomocné energie a větrání");
         Settle();
         shoot("frmFilebox2", "a4-cogeneration-use.png");
         inner(kProducedEnergy, kFurtherEnergy);
         vbf::ui::choose(page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 0), 1);
         ChooseText(page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1), kGenerator);
         Settle();
         shoot("frmFilebox2", "a5-generator.png");
         // The supply-air differences, then the pool.
         basics(kVentilationPage);
         PressButton("frmFilebox2", "cmdVzduch");
         basics(kHotWaterPage);
         PressButton("frmFilebox2", "cmdMesCirk");
         note("pool_january", page.ctl<vbf::Grid>("grdTV_VP").textMatrix(4, 1));
         vbf::ui::closeBox(page);
       }},
      // The heat-recovery unit, all of the air.
      {[this] { return ShownForm<servicedialogs::frmVZT>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<servicedialogs::frmVZT>(runtime_);
         ChooseText(dialog.cmbZdroj, kVentilationUnit);
         shootAndPress("frmVZT", "a2-ventilation-unit.png", "cmdOK");
       }},
      // The cogeneration unit with 30 % of the system's heat.
      {[this] { return ShownForm<zonedialogs::frmZdrojVytap>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmZdrojVytap>(runtime_);
         ChooseText(dialog.cmbZdroj, kCogenerationUnit);
         Enter(dialog.txtNumb[1], "30");
         (void)dialog.txtNumb[0].setFocus();
         shootAndPress("frmZdrojVytap", "a3b-cogeneration-source.png", "cmdOK");
       }},
      // The twelve differences, used.
      {[this] { return ShownForm<zonedialogs::frmVymenik>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmVymenik>(runtime_);
         for (int m = 0; m < 12; ++m) Enter(dialog.txtTe[m], kDifferences[m]);
         (void)dialog.txtTe[0].setFocus();
         if (dialog.chkVymenik.value() != 1) vbf::ui::click(dialog.chkVymenik);
         shootAndPress("frmVymenik", "a6-supply-air.png", "cmdOK");
       }},
      // The pool's energy computed from its parameters.
      {[this] { return ShownForm<zonedialogs::frmMesCirk>(runtime_) != nullptr; },
       [this] {
         auto& dialog = *ShownForm<zonedialogs::frmMesCirk>(runtime_);
         vbf::ui::choose(dialog.cmbTyp, 0);
         for (const auto& [box, value] : kPool) Enter(dialog.txtNumber[box], value);
         (void)dialog.txtNumber[0].setFocus();
         shootAndPress("frmMesCirk", "a7-pool.png", "cmdOK");
       }},
      calculationOptionsStep(),
  };
}

}  // namespace kalorin
