// The question about a limited calculation, asked by the task window's launch of the two-zone example:
// the launch asks it exactly when the calculation module will cut the run down to the energy needs (a
// cold-air cooling without its air device in zone 2 is one of the module's cases the first sources do
// not show), and otherwise opens the options dialog promising the complete calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "main/taskwindow/calculation_launch.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "testsupport/scoped_env.h"
#include "platform/forms/ui.h"
#include "testsupport/record_edits.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;
using common::records::ZoneRecordLayout;

class LimitedCalculationLaunchTest : public TaskWindowTest {
  // The module started by the launch must never wait for an OK, whatever display the test runs under.
  testsupport::ScopedWithoutDisplay no_display_;

 protected:
  LimitedCalculationLaunchTest() {
    state.binFolder = fs::path(CALCULATION_MODULE_PATH).parent_path().string();
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "ShowReportOptions", "-1"));
  }
  MDIchildHestu& OpenExample() {
    MDIchildHestu& window = OpenTask("DvouzonovyDum", 2);
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / "DvouzonovyDum"))
      fs::copy_file(entry.path(), tasks / entry.path().filename(), fs::copy_options::overwrite_existing);
    return window;
  }
  // The options dialog as the launch shows it; Storno, so that no module runs.
  void ExpectDialog(bool systems_complete) {
    host.onModal("frmTypVyp", [systems_complete](vbf::Form& f) {
      auto& d = dynamic_cast<frmTypVyp&>(f);
      EXPECT_EQ(d.chkTZB.value(), systems_complete ? 1 : 0);
      EXPECT_EQ(d.SSPanel7.caption(), common::str(systems_complete ? 19846 : 19851));
      EXPECT_EQ(d.chkLimit.enabled(), false);
      EXPECT_EQ(d.chkProtokolSol.enabled(), systems_complete);
      EXPECT_EQ(d.chkJmenVykony.enabled(), systems_complete);
      vbf::ui::click(d.cmdZrusit);
    });
  }
  bool ModuleRan() const { return fs::exists(tasks / "DvouzonovyDum.out") || fs::exists(tasks / "DvouzonovyDum.err"); }
};

TEST_F(LimitedCalculationLaunchTest, TheExampleAsItIsOpensTheDialogOfTheCompleteCalculation) {
  MDIchildHestu& window = OpenExample();
  EXPECT_TRUE(ZonesHaveRequiredSystems(host, window.taskBase()));
  ExpectDialog(true);
  StartCalculation(window, window.taskBase());
  host.idle();
  EXPECT_FALSE(ModuleRan());
}

TEST_F(LimitedCalculationLaunchTest, ACooledZoneWithoutItsColdAirDeviceIsAskedAbout) {
  MDIchildHestu& window = OpenExample();
  // zone 2 is cooled by its split unit: cold air ticked, no device chosen
  testsupport::EditRecords<ZoneRecordLayout>(tasks / "DvouzonovyDum.DT2",
                                             [](auto& zones) { zones.at(1).set_u8("chl_TypSoustavy", 1); });
  EXPECT_FALSE(ZonesHaveRequiredSystems(host, window.taskBase()));
  const std::string question =
      "Není možné provést kompletní výpočet a následně zpracovat PENB, protože v některé zóně nejsou zadána "
      "všechna potřebná technická zařízení.\r\nVypočítat lze pouze průměrný součinitel prostupu tepla a potřebu "
      "energie na vytápění a chlazení (bez vlivu případných zisků z akumulačních nádrží a rozvodů).\r\n\r\n"
      "Chcete takto omezený výpočet provést?";

  host.expectMsgBox(vbf::Text(question), vbf::Title("Nedostatečné zadání"), vbf::MsgResult::No);
  StartCalculation(window, window.taskBase());
  host.idle();
  EXPECT_FALSE(ModuleRan());

  host.expectMsgBox(vbf::Text(question), vbf::MsgResult::Yes);
  ExpectDialog(false);
  StartCalculation(window, window.taskBase());
  host.idle();
  EXPECT_FALSE(ModuleRan());
}

}  // namespace
}  // namespace taskwindow
