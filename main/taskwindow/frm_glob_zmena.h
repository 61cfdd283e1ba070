// frm_glob_zmena.h: frmGlobZmena, the task window's dialog of the global change of movable shading:
// one set of the device's inputs (typed, or taken from the catalogue of devices, which can also store
// them) and where to put them: every zone or one zone, windows and doors and/or curtain walls, one
// orientation or any, an area of one opening within bounds. "Provést změnu clonění" writes them
// (global_shading_change.h) and tells how many records changed; the dialog stays open until "Zavřít".
#pragma once

#include <string>

#include "main/pages/windows/movable_shading_controls.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/shell/shell_state.h"
#include "main/ui/limits_marker.h"
#include "main/taskwindow/global_shading_change.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace taskwindow {

class frmGlobZmena : public vbf::Form {
 public:
  frmGlobZmena(vbf::Runtime& rt, shell::ShellState& state, std::string task_base, int zone_count,
               pages::windows::ShadingCatalogueHooks catalogue);

  vbf::Label Label1;
  vbf::Frame Frame15, Frame16, Frame1, Frame2;
  vbf::CheckBox chkPouzitaClona, chkDetStineni, chkZaluzie45;
  vbf::ControlArray<vbf::Label> Label16;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::OptionButton> optPoloha;
  vbf::ComboBox cmbOvladani, cmbOrientace, cmbZona;
  vbf::ControlArray<vbf::CheckBox> chkTyp;
  vbf::CommandButton cmdPouzitCloneni, cmdUlozitCloneni, cmdOK, cmdZrusit;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the limit markers of the number fields
  // The frames drawn around cmbOvladani (shown while a device is present), cmbZona and cmbOrientace.
  vbf::ControlArray<vbf::Shape> Shape5;

  [[nodiscard]] pages::windows::MovableShadingInputs Inputs() const;
  [[nodiscard]] ShadingChangeScope Scope() const;
  void SetInputs(const pages::windows::MovableShadingInputs& inputs,
                 pages::windows::ShadingNumberText text = pages::windows::ShadingNumberText::TwoDecimals);
  // "Provést změnu clonění": the change, its count reported.
  void RunChange();
  // True when a change rewrote some record while the dialog was open.
  [[nodiscard]] bool Changed() const { return changed_; }

 private:
  void setTexts();
  void wire();
  void applyEnabling();
  void leaveNumber(int i);
  void wireNumbers();
  [[nodiscard]] pages::MarkedField marked(int i);

  shell::ShellState& state_;
  std::string taskBase_;
  int zoneCount_;
  pages::windows::ShadingCatalogueHooks catalogue_;
  bool changed_ = false;
};

// The task window's "Globální změny clonění výplní otvorů": the dialog shown modally; when it changed
// any record the input data count as changed (the outputs deleted, the tree and the output status
// refreshed), so no result of the old inputs is shown.
void OpenGlobalShadingChange(class MDIchildHestu& window, const pages::windows::ShadingCatalogueHooks& catalogue);

}  // namespace taskwindow
