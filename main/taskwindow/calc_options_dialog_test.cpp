/*
 * Drives the options dialog without a screen, in the order the launch uses: load, set chkTZB,
 * adjust, show modally, then read the controls and the settings. The checks inside the modal
 * handler see the dialog after its activation rule has run, while those after run() see what the
 * launch would read. Captions are compared through their string numbers, which shows which branch
 * of a click rule was taken. The settings live in a temporary folder per test, so a test that
 * needs a stored choice writes it before the dialog is loaded.
 */
#include "main/taskwindow/calc_options_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/string_table.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

namespace ui = vbf::ui;
using common::str;

class CalcOptionsDialogTest : public testsupport::HeadlessTest {
 protected:
  std::string stored(const shell::SettingKey& key) const {
    return store.get(shell::kAppKey, key.section, key.key, "<none>");
  }
  // Loads the dialog, lets `prepare` set it up as the launch does, shows it modally with `handler`.
  void run(std::function<void(frmTypVyp&)> handler, int systems_complete = 1,
           std::function<void(frmTypVyp&)> prepare = {}) {
    // The cast is to a reference, so a form of another type under this name throws instead of
    // passing unnoticed.
    host.onModal("frmTypVyp", [handler](vbf::Form& f) { handler(dynamic_cast<frmTypVyp&>(f)); });
    dialog.emplace(rt, store);
    dialog->load();
    // Set after load(), as the launch does, so the load rules run before the flag is known and
    // activation runs after it.
    dialog->chkTZB.setValue(systems_complete);
    if (prepare) prepare(*dialog);
    dialog->show(true);
  }

  // The order matters: members are destroyed in reverse, so the dialog goes before the store it
  // refers to, and the store before its folder. The dialog outlives run() so that tests can read
  // its controls after it closes.
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path()};
  std::optional<frmTypVyp> dialog;
};

// loadValues selects optZakl, yet optPodr is found selected because activation follows the load.
// It is still selected after OK, which lets the launch go on.
TEST_F(CalcOptionsDialogTest, FirstOpeningWithoutSettings) {
  run([](frmTypVyp& d) {
    EXPECT_EQ(d.caption(), "Možnosti výpočtu a výsledného protokolu");
    EXPECT_TRUE(d.optPodr.value());
    EXPECT_FALSE(d.optZakl.value());
    EXPECT_EQ(d.Note.caption(), str(1477));
    for (const vbf::CheckBox* box : {&d.chkGrafy, &d.chkProtokolKce, &d.chkProtokolSol, &d.chkRefB, &d.chkLimit,
                                     &d.chk5uzlu})
      EXPECT_EQ(box->value(), 1) << box->name();
    for (const vbf::CheckBox* box : {&d.chkUem, &d.chkFreeFloat, &d.chkJmenVykony}) EXPECT_EQ(box->value(), 0);
    EXPECT_FALSE(d.chkLimit.enabled());
    EXPECT_FALSE(d.chk5uzlu.enabled());
    EXPECT_EQ(d.SSPanel7.caption(), str(19846));
    EXPECT_EQ(d.SSPanel8.caption(), str(19850));
    EXPECT_EQ(d.SSPanel9.caption(), str(20086));
    EXPECT_EQ(d.SSPanel2.caption(), str(19775));
    EXPECT_EQ(d.SSPanel3.caption(), str(19789));
    EXPECT_FALSE(d.chkTZB.visible());
    ui::click(d.cmdOK);
  });
  EXPECT_TRUE(dialog->optPodr.value());
  EXPECT_EQ(stored(report_keys::ReportMonthEnergies), "1");
  EXPECT_EQ(stored(report_keys::UemOnly), "0");
}

TEST_F(CalcOptionsDialogTest, OkStoresTheSixChoicesAndStornoNothing) {
  run([](frmTypVyp& d) {
    ui::click(d.chkGrafy);
    ui::chooseTab(d.SSTab1, 1);
    ui::click(d.chkFreeFloat);
    ui::click(d.chkJmenVykony);
    EXPECT_EQ(d.SSPanel2.caption(), str(19774));
    EXPECT_EQ(d.SSPanel3.caption(), str(19788));
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(stored(report_keys::ReportMonthEnergies), "0");
  EXPECT_EQ(stored(report_keys::FreeFloatCalculation), "1");
  EXPECT_EQ(stored(report_keys::UseEnergyOutput), "1");
  EXPECT_EQ(stored(report_keys::ReportAnnualBalance), "1");

  // The second opening shares the store, so it starts from what the first OK wrote. Ticking
  // chkGrafy and leaving through cmdZrusit must keep the stored "0".
  run([](frmTypVyp& d) {
    EXPECT_EQ(d.chkGrafy.value(), 0);
    EXPECT_EQ(d.chkFreeFloat.value(), 1);
    ui::click(d.chkGrafy);
    ui::click(d.cmdZrusit);
  });
  EXPECT_FALSE(dialog->optZakl.value());
  EXPECT_FALSE(dialog->optPodr.value());
  EXPECT_EQ(stored(report_keys::ReportMonthEnergies), "0");
}

// Closing through the title bar is taken as Storno: no protocol option is left selected, so the
// launch starts nothing, and no choice is stored.
TEST_F(CalcOptionsDialogTest, TheCloseBoxCancelsLikeStorno) {
  run([](frmTypVyp& d) {
    ui::click(d.chkGrafy);
    ui::click(d.optZakl);
    ui::closeBox(d);
  });
  EXPECT_FALSE(dialog->optZakl.value());
  EXPECT_FALSE(dialog->optPodr.value());
  EXPECT_EQ(stored(report_keys::ReportMonthEnergies), "<none>");
}

// The stored choice is in force from the load on. Unticking chkUem later frees chkLimit only
// because chkRefB was unticked before and chkTZB is 1.
TEST_F(CalcOptionsDialogTest, AverageTransmittanceOnlyDisablesTheCalculationSwitches) {
  ASSERT_TRUE(shell::WriteNumber(store, report_keys::UemOnly, 1));
  run([](frmTypVyp& d) {
    EXPECT_EQ(d.SSPanel8.caption(), str(19849));
    EXPECT_FALSE(d.chkJmenVykony.enabled());
    EXPECT_FALSE(d.chkFreeFloat.enabled());
    EXPECT_FALSE(d.chkLimit.enabled());
    EXPECT_EQ(d.SSPanel7.caption(), str(19846));  // the activation rule
    ui::chooseTab(d.SSTab1, 2);
    ui::click(d.chkRefB);                         // unchecked: the limit stays disabled with Uem
    EXPECT_FALSE(d.chkLimit.enabled());
    EXPECT_EQ(d.SSPanel7.caption(), str(19852));
    ui::chooseTab(d.SSTab1, 0);
    ui::click(d.chkUem);
    EXPECT_EQ(d.SSPanel8.caption(), str(19850));
    EXPECT_TRUE(d.chkJmenVykony.enabled());
    EXPECT_TRUE(d.chkLimit.enabled());
    EXPECT_EQ(d.SSPanel7.caption(), str(19847));
    ui::click(d.cmdOK);
  });
  EXPECT_EQ(stored(report_keys::UemOnly), "0");
}

TEST_F(CalcOptionsDialogTest, ReferenceBuildingAndExportLimit) {
  run([](frmTypVyp& d) {
    ui::chooseTab(d.SSTab1, 2);
    ui::click(d.chkRefB);
    EXPECT_TRUE(d.chkLimit.enabled());
    EXPECT_EQ(d.SSPanel7.caption(), str(19847));
    // The limit goes from 1 to 0 here, so that ticking chkRefB again has a value to force back to
    // 1.
    ui::click(d.chkLimit);
    EXPECT_EQ(d.SSPanel5.caption(), str(19844));
    ui::click(d.chkRefB);
    EXPECT_EQ(d.chkLimit.value(), 1);
    EXPECT_FALSE(d.chkLimit.enabled());
    EXPECT_EQ(d.SSPanel7.caption(), str(19846));
    ui::click(d.cmdOK);
  });
}

// The trailing 0 sets chkTZB to incomplete systems. The stored chkUem disables the switches during
// the load, and unticking it gives back chkFreeFloat alone.
TEST_F(CalcOptionsDialogTest, LimitedCalculationEnablesNeitherOutputsNorLimitAfterUem) {
  ASSERT_TRUE(shell::WriteNumber(store, report_keys::UemOnly, 1));
  run(
      [](frmTypVyp& d) {
        EXPECT_EQ(d.SSPanel7.caption(), str(19851));
        ui::click(d.chkUem);
        EXPECT_FALSE(d.chkJmenVykony.enabled());
        EXPECT_FALSE(d.chkLimit.enabled());
        EXPECT_TRUE(d.chkFreeFloat.enabled());
        EXPECT_EQ(d.SSPanel7.caption(), str(19851));
        ui::chooseTab(d.SSTab1, 2);
        ui::click(d.chkRefB);
        EXPECT_TRUE(d.chkLimit.enabled());
        EXPECT_EQ(d.SSPanel7.caption(), str(19852));
        ui::click(d.cmdOK);
      },
      0);
}

// The box is disabled after the load had ticked it from its default "1", so the 0 seen in the
// handler comes from activation; OK then stores it.
TEST_F(CalcOptionsDialogTest, ReactivationSelectsTheDetailedProtocolAndClearsDisabledProtocols) {
  run(
      [](frmTypVyp& d) {
        EXPECT_EQ(d.chkProtokolSol.value(), 0);
        ui::click(d.optZakl);
        EXPECT_EQ(d.Note.caption(), str(1476));
        d.Activate();  // back from another program
        EXPECT_TRUE(d.optPodr.value());
        ui::click(d.cmdOK);
      },
      1, [](frmTypVyp& d) { d.chkProtokolSol.setEnabled(false); });
  EXPECT_EQ(stored(report_keys::ReportEnergyCarriers), "0");
}

}  // namespace
}  // namespace taskwindow
