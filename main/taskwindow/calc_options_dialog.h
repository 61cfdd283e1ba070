// calc_options_dialog.h: frmTypVyp, the modal dialog in which the user chooses, before a calculation,
// the kind of calculation protocol, the supplementary protocols and the switches of the calculation
// module. Six choices are remembered in the settings; the others start from fixed states at every
// opening. The launch loads the dialog, adjusts controls, shows it modally, reads the controls and
// unloads it; Storno leaves both protocol options unselected, which the launch takes as cancel.
#pragma once

#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"

namespace taskwindow {

// The remembered choices (section "Settings"), stored as the decimal value of their check box.
namespace report_keys {
inline constexpr shell::SettingKey ReportMonthEnergies{shell::kSettingsSection, "ReportMonthEnergies", "1"};
inline constexpr shell::SettingKey ReportAnnualBalance{shell::kSettingsSection, "ReportAnnualBalance", "1"};
inline constexpr shell::SettingKey ReportEnergyCarriers{shell::kSettingsSection, "ReportEnergyCarriers", "1"};
inline constexpr shell::SettingKey UseEnergyOutput{shell::kSettingsSection, "UseEnergyOutput", "0"};
inline constexpr shell::SettingKey FreeFloatCalculation{shell::kSettingsSection, "FreeFloatCalculation", "0"};
inline constexpr shell::SettingKey UemOnly{shell::kSettingsSection, "UemOnly", "0"};
}  // namespace report_keys

class frmTypVyp : public vbf::Form {
 public:
  frmTypVyp(vbf::Runtime& rt, shell::SettingsStore& store);

  // Protocol frame.
  vbf::Panel3D Frame3D1;
  vbf::OptionButton optZakl, optPodr;
  vbf::Panel3D Note;
  vbf::CheckBox chkGrafy;
  // Supplementary protocols.
  vbf::Frame Frame2;
  vbf::CheckBox chkProtokolKce, chkProtokolSol;
  vbf::TabControl SSTab1;
  // Tab 1: basic choices.
  vbf::CheckBox chkUem;
  vbf::Panel3D SSPanel8;
  vbf::CheckBox chk5uzlu;
  vbf::Panel3D SSPanel9, SSPanel4;
  // Tab 2: advanced choices.
  vbf::CheckBox chkFreeFloat;
  vbf::Panel3D SSPanel3;
  vbf::CheckBox chkJmenVykony;
  vbf::Panel3D SSPanel2, SSPanel10;
  // Tab 3: reference building.
  vbf::CheckBox chkRefB, chkLimit;
  vbf::Panel3D SSPanel5, SSPanel7, SSPanel6;
  vbf::CommandButton cmdOK, cmdZrusit;
  // Never visible: the launch's SystemsComplete flag (1 when every included zone has its systems).
  vbf::CheckBox chkTZB;

 private:
  void placeControls();
  void wire();
  void loadTexts();
  void loadValues();
  void activate();
  void onRefB();
  void onUem();
  void storeValues();
  bool systemsComplete() const { return chkTZB.value() == 1; }

  shell::SettingsStore& store_;
};

}  // namespace taskwindow
