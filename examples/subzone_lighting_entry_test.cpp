// The family house's lighting as a user changes it on the sub-zone page and the calculation module then
// computes it: the installed power known and typed, the maintenance factor of a new sub-zone (0,7)
// typed, once with a constant-illuminance factor F of 1 and once with F = 0,9. A factor F other than 1
// makes the page write the maintenance factor M = 2F - 1 = 0,8 over the typed one; the page derives
// the specific power from the installed power with that M and the module builds the power back with
// the stored M, so the installed power comes back whole in both runs and F alone tells them apart.
//
// Hand estimate (the family house of docs/validation.md: 136 m² floor, 150 lx, light-source factor
// 0,86, 2 920 lit hours a year, the daylight through a daylight factor of 2 % leaving 71,6 % of them):
//   installed power 841 W; the page keeps the specific power to three decimals:
//     F = 1,   M = 0,7: p = 841 / (136 × 150 × 0,86 × 0,8/0,7) = 0,04194 -> 0,042 W/(m²·lx)
//     F = 0,9, M = 0,8: p = 841 / (136 × 150 × 0,86 × 0,8/0,8) = 0,04794 -> 0,048 W/(m²·lx)
//   the module's power P0 = 136 × p × 150 × 0,86 × 0,8/M = 842,1 W in both runs;
//   lighting = P0 × F × hours × daylight share (no control, absence factor from the occupancy, 1 here)
//     F = 1:   842,1 W × 1   × 2 920 h × 0,716 = 1,76 MWh
//     F = 0,9: 842,1 W × 0,9 × 2 920 h × 0,716 = 1,58 MWh
//   so the ratio of the two runs is F = 0,9. A stored M left at the typed 0,7 beside F = 0,9 would make
//   the module's power 842,1 × 0,8/0,7 = 962 W and the ratio 0,9 × 8/7 = 1,03.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"
#include "examples/example_run_support.h"
#include "examples/page_entry_program.h"
#include "examples/page_entry_script.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/ui.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace examples::entry {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;
namespace ui = vbf::ui;

constexpr std::string_view kSubZonePage = "frmFilebox33";

struct LightingCase {
  const char* what;
  const char* constant_illuminance;  // F as typed
  float stored_maintenance;          // M the page stores
  double estimate;                   // the hand estimate of the lighting, MWh a year
};

// The task window of the copy, opened as from the list of recent tasks.
taskwindow::MDIchildHestu& OpenTaskWindow(vbf::ScriptedHost& host, PageEntryProgram& program,
                                          const fs::path& task_file) {
  program.state().tasks.openTaskByPath(task_file.string());
  host.idle();
  for (int slot = 1; slot <= program.wiring().slots().upper_bound(); ++slot) {
    auto* w = program.wiring().windows().window(slot);
    if (w != nullptr && w->taskBase().find("RodinnyDum") != std::string::npos) return *w;
  }
  throw std::runtime_error("no window for " + task_file.string());
}

// Zone 1's page from the task window's tree, its sub-zone edited: the maintenance factor of a new
// sub-zone, the installed power known and typed, then F; the pages closed by their close boxes.
void EnterLighting(vbf::ScriptedHost& host, taskwindow::MDIchildHestu& window, const LightingCase& c) {
  const std::vector<Entry> entries = {{kSubZonePage, "txtNumber", 224, "0,7"},
                                      {kSubZonePage, "cmbPrikon", -1, "#1"},
                                      {kSubZonePage, "txtNumber", 11, "841"},
                                      {kSubZonePage, "txtNumber", 5, c.constant_illuminance}};
  host.onModal(std::string(kSubZonePage), [&host, &entries](vbf::Form& f) {
    EnterPage(host, f, entries, "txtKomentar");
    host.expectMsgBox(vbf::Title("Zavřít okno"), vbf::MsgResult::Yes);
    ui::closeBox(f);
  });
  host.onModal("frmFilebox2", [&host](vbf::Form& f) {
    auto& zones = dynamic_cast<pages::zone::frmFilebox2&>(f);
    Reveal(zones.cmdUpravitPodzonu);
    ui::clickItem(zones.lstPodzony, zones.lstPodzony.item(1));
    ui::click(zones.cmdUpravitPodzonu);
    host.expectMsgBox(vbf::Title("Zavřít okno"), vbf::MsgResult::Yes);
    ui::closeBox(f);
  });
  vbf::Node* zone = window.TreeView1.findNode("Objem1");
  ASSERT_NE(zone, nullptr);
  window.TreeView1.setSelectedItem(zone);
  window.TreeView1_DblClick();
  host.idle();
}

// The case entered through the pages of the program into a copy of the family house, the task
// prepared and computed as the task window computes it: the lighting's delivered energy, MWh a year.
std::optional<double> ComputedLighting(const LightingCase& c) {
  testsupport::TempDir dir;
  std::string base;
  {
    vbf::ScriptedHost host([](const std::string& m) { ADD_FAILURE() << m; });
    vbf::Runtime rt(host);
    PageEntryProgram program(host, rt, dir.path() / "program");
    const fs::path folder = program.tasks() / "RodinnyDum";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / "RodinnyDum"))
      fs::copy_file(entry.path(), folder / entry.path().filename());
    taskwindow::MDIchildHestu& window = OpenTaskWindow(host, program, folder / "RodinnyDum.kux");
    base = window.taskBase();
    EnterLighting(host, window, c);
    (void)window.unload();
    host.idle();
    host.verifyDone();
  }
  const auto sub_zone = rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(base, 'D', 1));
  EXPECT_TRUE(sub_zone && sub_zone->size() == 1);
  if (!sub_zone || sub_zone->empty()) return std::nullopt;
  EXPECT_FLOAT_EQ(sub_zone->front().f32("MaintenanceFactor"), c.stored_maintenance);
  ScopedLocale fixed("C.UTF-8");
  EXPECT_EQ(testsupport::RunProgram({PREPARE_PATH, base}), 0);
  EXPECT_EQ(testsupport::RunProgram(ModuleArguments(base, "1", false, false)), 0);
  return EvaluatedBuildingValue(ReadFile(base + "exm"), "Lighting_Total", "QfuelL_Annual");
}

TEST(SubZoneLighting, AConstantIlluminanceFactorScalesTheComputedLightingByItself) {
  // Each run within the band of its hand estimate (docs/validation.md gives lighting ±25 %).
  const LightingCase cases[] = {{"F = 1", "1", 0.7f, 1.76}, {"F = 0,9", "0,9", 0.8f, 1.58}};
  std::vector<double> lighting;
  for (const LightingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> computed = ComputedLighting(c);
    ASSERT_TRUE(computed.has_value()) << "no lighting energy in the results";
    EXPECT_NEAR(*computed, c.estimate, c.estimate * 0.25);
    lighting.push_back(*computed);
  }
  // The ratio is F itself, within the rounding of the results.
  EXPECT_NEAR(lighting[1] / lighting[0], 0.9, 0.005) << lighting[1] << " / " << lighting[0];
}

}  // namespace
}  // namespace examples::entry
