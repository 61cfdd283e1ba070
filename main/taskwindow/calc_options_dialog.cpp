// calc_options_dialog.cpp: the calculation and report options dialog.
#include "main/taskwindow/calc_options_dialog.h"

#include <utility>

#include "common/string_table.h"
#include "main/taskwindow/form_layouts.h"

namespace taskwindow {

namespace {
using common::str;
namespace rk = report_keys;
}  // namespace

// Each control gets the name that its row in kCalcOptionsLayout carries; chkTZB alone has no row
// and is hidden here, since it only carries a flag set by the launch. The store is kept by
// reference, so it must outlive the dialog.
frmTypVyp::frmTypVyp(vbf::Runtime& rt, shell::SettingsStore& store)
    : vbf::Form(rt, "frmTypVyp"),
      Frame3D1(*this, "Frame3D1"), optZakl(*this, "optZakl", &Frame3D1), optPodr(*this, "optPodr", &Frame3D1),
      Note(*this, "Note", &Frame3D1), chkGrafy(*this, "chkGrafy", &Frame3D1), Frame2(*this, "Frame2"),
      chkProtokolKce(*this, "chkProtokolKce", &Frame2), chkProtokolSol(*this, "chkProtokolSol", &Frame2),
      SSTab1(*this, "SSTab1"), chkUem(*this, "chkUem"), SSPanel8(*this, "SSPanel8"), chk5uzlu(*this, "chk5uzlu"),
      SSPanel9(*this, "SSPanel9"), SSPanel4(*this, "SSPanel4"), chkFreeFloat(*this, "chkFreeFloat"),
      SSPanel3(*this, "SSPanel3"), chkJmenVykony(*this, "chkJmenVykony"), SSPanel2(*this, "SSPanel2"),
      SSPanel10(*this, "SSPanel10"), chkRefB(*this, "chkRefB"), chkLimit(*this, "chkLimit"),
      SSPanel5(*this, "SSPanel5"), SSPanel7(*this, "SSPanel7"), SSPanel6(*this, "SSPanel6"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), chkTZB(*this, "chkTZB"), store_(store) {
  placeControls();
  chkTZB.setVisible(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

void frmTypVyp::placeControls() {
  SSTab1.setTabs(3);
  vbf::applyLayout(*this, kCalcOptionsLayout);  // the tab pages come with it
}

void frmTypVyp::wire() {
  // The texts come first because loadTexts gives the note panels starting captions, which the
  // click rules run by loadValues then replace to suit the restored state: SSPanel2 starts with
  // 19774 and ends with 19775 when UseEnergyOutput is 0.
  Load += [this] {
    loadTexts();
    loadValues();
  };
  Activate += [this] { activate(); };
  // The value is tested so that a Click on an option that is not selected leaves the note alone.
  optZakl.Click += [this] {
    if (optZakl.value()) Note.setCaption(str(1476));
  };
  optPodr.Click += [this] {
    if (optPodr.value()) Note.setCaption(str(1477));
  };
  chkJmenVykony.Click += [this] { SSPanel2.setCaption(str(chkJmenVykony.value() == 1 ? 19774 : 19775)); };
  chkFreeFloat.Click += [this] { SSPanel3.setCaption(str(chkFreeFloat.value() != 0 ? 19788 : 19789)); };
  chkLimit.Click += [this] { SSPanel5.setCaption(str(chkLimit.value() != 0 ? 19842 : 19844)); };
  chk5uzlu.Click += [this] { SSPanel9.setCaption(str(chk5uzlu.value() == 1 ? 20086 : 20087)); };
  chkRefB.Click += [this] { onRefB(); };
  chkUem.Click += [this] { onUem(); };
  // The dialog is hidden, not unloaded, because the launch still reads its controls after the
  // modal show returns.
  cmdOK.Click += [this] {
    storeValues();
    hide();
  };
  // Nothing is stored. With both options off, StartCalculation finds neither protocol chosen and
  // returns before it runs the module.
  cmdZrusit.Click += [this] {
    optZakl.setValue(false);
    optPodr.setValue(false);
    hide();
  };
  // Closing through the title bar means the user does not want to go on: it cancels like Storno
  // instead of leaving a protocol option selected, which would start the calculation.
  CloseBoxQuery += [this](bool&) {
    optZakl.setValue(false);
    optPodr.setValue(false);
  };
}

void frmTypVyp::loadTexts() {
  setCaption(str(1472));
  Frame3D1.setCaption(str(1473));
  optZakl.setCaption(str(1474));
  optPodr.setCaption(str(1475));
  chkGrafy.setCaption(str(16085));
  Frame2.setCaption(str(16084));
  chkProtokolKce.setCaption(str(16086));
  chkProtokolSol.setCaption(str(16087));
  SSTab1.setTabCaption(0, str(19839));
  SSTab1.setTabCaption(1, str(19840));
  SSTab1.setTabCaption(2, str(20084));
  chkUem.setCaption(str(19848));
  chk5uzlu.setCaption(str(20085));
  SSPanel4.setCaption(str(19808));
  chkFreeFloat.setCaption(str(19787));
  chkJmenVykony.setCaption(str(19776));
  SSPanel10.setCaption(str(20089));
  chkRefB.setCaption(str(19845));
  chkLimit.setCaption(str(19841));
  SSPanel6.setCaption(str(19843));
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
  Note.setCaption(str(1476));
  SSPanel2.setCaption(str(19774));
  SSPanel3.setCaption(str(19789));
  SSPanel5.setCaption(str(19842));
  SSPanel8.setCaption(str(19850));
  SSPanel9.setCaption(str(20087));
}

void frmTypVyp::loadValues() {
  optZakl.setValue(true);
  chkRefB.setValue(1);
  chkLimit.setValue(1);
  chkLimit.setEnabled(false);
  // Any nonzero stored number becomes 1, so a stored 5 ticks the box and the later comparisons
  // with 1 hold.
  const auto box = [this](const shell::SettingKey& key) { return shell::ReadInt16(store_, key) != 0 ? 1 : 0; };
  chkGrafy.setValue(box(rk::ReportMonthEnergies));
  chkProtokolKce.setValue(box(rk::ReportAnnualBalance));
  chkProtokolSol.setValue(box(rk::ReportEnergyCarriers));
  // Setting a value raises the click rule only when it changes; the rules run in any case.
  chkJmenVykony.setValue(box(rk::UseEnergyOutput));
  chkJmenVykony.Click();
  chkFreeFloat.setValue(box(rk::FreeFloatCalculation));
  chkFreeFloat.Click();
  // The rule of chkUem may disable the switches restored above but keeps their values. The launch
  // sets chkTZB only after loading, so the SSPanel7 caption chosen here is provisional until
  // activate() sets it again.
  chkUem.setValue(box(rk::UemOnly));
  chkUem.Click();
  chk5uzlu.setValue(1);
  chk5uzlu.Click();
  chk5uzlu.setEnabled(false);
}

// Runs at every activation, not just the first, so coming back to the dialog selects optPodr again
// even if the user had chosen optZakl. At the first showing it replaces the optZakl selection made
// by loadValues.
void frmTypVyp::activate() {
  optPodr.setValue(true);
  (void)optPodr.setFocus();
  // A limited launch disables chkProtokolKce without clearing it; the tick goes here, so that OK
  // stores 0 and the launch reads the protocol as not wanted.
  for (vbf::CheckBox* box : {&chkGrafy, &chkProtokolKce, &chkProtokolSol}) {
    if (!box->enabled()) box->setValue(0);
  }
  SSPanel7.setCaption(str(systemsComplete() ? 19846 : 19851));
}

// Picks one of four SSPanel7 captions from chkRefB and full. With chkTZB 1 and chkUem 0, unticking
// chkRefB shows 19847 and frees chkLimit; ticking it again shows 19846 and forces chkLimit back to
// 1, whatever the user had set.
void frmTypVyp::onRefB() {
  const bool uem = chkUem.value() == 1;
  const bool full = chkTZB.value() != 0 && !uem;
  if (chkRefB.value() == 1) {
    SSPanel7.setCaption(str(full ? 19846 : 19851));
    chkLimit.setValue(1);
    chkLimit.setEnabled(false);
  } else {
    SSPanel7.setCaption(str(full ? 19847 : 19852));
    chkLimit.setEnabled(!uem);
  }
}

// Ticking only disables the three switches; their values stay, are still stored and read, and are
// there again after unticking.
void frmTypVyp::onUem() {
  const bool reference = chkRefB.value() == 1;
  if (chkUem.value() == 1) {
    SSPanel8.setCaption(str(19849));
    for (vbf::CheckBox* box : {&chkJmenVykony, &chkFreeFloat, &chkLimit}) box->setEnabled(false);
    SSPanel7.setCaption(str(reference ? 19851 : 19852));
    return;
  }
  SSPanel8.setCaption(str(19850));
  // Without complete systems both switches keep their present enabled state, so what the launch
  // disabled stays disabled. chkLimit also stays locked while chkRefB is ticked, because onRefB
  // holds it at 1.
  if (systemsComplete()) {
    chkJmenVykony.setEnabled(true);
    if (!reference) chkLimit.setEnabled(true);
  }
  chkFreeFloat.setEnabled(true);
  if (systemsComplete()) {
    SSPanel7.setCaption(str(reference ? 19846 : 19847));
  } else {
    SSPanel7.setCaption(str(reference ? 19851 : 19852));
  }
}

// Disabled boxes are stored too, so a protocol cleared because it was unavailable starts unticked
// next time. Write results are dropped: a failed write does not keep the dialog open. chkRefB,
// chkLimit and chk5uzlu are left out because loadValues sets them to 1 at every opening.
void frmTypVyp::storeValues() {
  const std::pair<const shell::SettingKey*, const vbf::CheckBox*> values[] = {
      {&rk::ReportMonthEnergies, &chkGrafy},     {&rk::ReportAnnualBalance, &chkProtokolKce},
      {&rk::ReportEnergyCarriers, &chkProtokolSol}, {&rk::UseEnergyOutput, &chkJmenVykony},
      {&rk::FreeFloatCalculation, &chkFreeFloat}, {&rk::UemOnly, &chkUem}};
  for (const auto& [key, box] : values) (void)shell::WriteNumber(store_, *key, box->value());
}

}  // namespace taskwindow
