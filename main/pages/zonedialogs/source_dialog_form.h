// source_dialog_form.h: the skeleton the heating and cooling source dialogs share: the choice of one of
// the task's equipment types with the toolbar to the equipment-type page, the zone's own settings of
// the source (location, outside-distribution efficiency, changed source), the share mode with the share
// block or the main and supplementary roles, OK with its checks and Storno. A dialog adds the read-only
// display of its type's parameters and its texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/share_block.h"
#include "main/pages/zonedialogs/source_dialog.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace zonedialogs {

struct SourceDialogTexts {
  std::string frame, choiceTip, toolbarTip, menuTypes, menuClear;
  std::string location, efficiency, changed, shareFrame, rolesFrame, mainRole, extraRole;
  std::string addCaption, editCaption, addOk, editOk, addOkTip, editOkTip, addStornoTip, editStornoTip;
  std::string loadError, shareError, outputError, noSource, duplicate, stornoNotice;
  std::string helpChoice, helpShares, helpLocation, helpEfficiency, helpChanged, helpMode;
  bool complementsInEveryMode = false;  // the first share follows the others also for main and supplementary sources
};

class SourceDialogForm : public vbf::Form {
 public:
  void Present(const SourceRequest& request);
  [[nodiscard]] const std::optional<SourceChoice>& result() const { return result_; }
  [[nodiscard]] bool typePageOpened() const { return typePageOpened_; }

  vbf::Frame Frame1;
  vbf::Label Label2_2;
  vbf::ComboBox cmbZdroj;
  vbf::Toolbar Toolbar1;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::ControlArray<vbf::Label> Label3;     // 0 location, 2 efficiency, 4 share mode
  vbf::ComboBox cmbUmisteni;
  vbf::ControlArray<vbf::TextBox> txtNumb5;  // txtNumb(5): the outside-distribution efficiency
  vbf::ControlArray<vbf::Label> Label1_21;   // its unit
  vbf::CheckBox chkMenenyZdroj;
  vbf::ComboBox cmbPodil;
  vbf::Frame Frame2, Frame3;
  vbf::ControlArray<vbf::TextBox> txtNumb;   // 0..2 the shares
  vbf::ControlArray<vbf::Label> Label10, Label20, Label50, Label70;
  vbf::ControlArray<vbf::Shape> Shape3;
  vbf::PictureBox Picture1;
  vbf::CommandButton cmdOK, cmdStorno;
  vbf::CheckBox chkPouzit;
  vbf::Label lblPZT, lblVNK, lblZadZdroj;

 protected:
  SourceDialogForm(vbf::Runtime& rt, std::string name, DialogEnvironment env, SourceDialogTexts texts);
  // After the dialog's own controls exist: its geometry, the design state, the handlers.
  void Setup(const vbf::FormLayout& layout);

  virtual void InitDisplay() = 0;                                  // captions and lists of the display
  [[nodiscard]] virtual bool Lists(const EquipmentRecord& r) const = 0;
  virtual void ShowType(const EquipmentRecord& r) = 0;
  virtual void ClearDisplay() = 0;                                 // the display's own controls
  [[nodiscard]] virtual std::vector<vbf::Control*> DisplayControls() = 0;
  [[nodiscard]] virtual float NominalOutput() const = 0;           // as the display shows it

  [[nodiscard]] char separator() const { return env_.separator; }

 private:
  void InitDialogControls();
  void FillSourceList();
  void ChooseSource();
  void ClearAll();
  void Confirm();
  void Cancel();
  void ToolbarMenu(const std::string& key);
  void ShowShareRows(const SourceRequest& request);
  void InitialState();
  [[nodiscard]] bool adding() const;
  [[nodiscard]] int presentCount() const;
  void refuse(std::string_view text);

  DialogEnvironment env_;
  SourceDialogTexts texts_;
  ShareBlock shares_;
  SourceRequest request_;
  std::optional<SourceChoice> result_;
  bool typePageOpened_ = false;
  bool preselected_ = false;
};

}  // namespace zonedialogs
