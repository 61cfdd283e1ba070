// choice_dialog_form.h: the skeleton of the zone's source and device dialogs: the choice of one of the
// task's equipment types (listed by the dialog's kind) with the toolbar to the equipment-type page, the
// read-only display of the chosen type (the dialog's own), the share block of the kind's items, OK with
// its checks and Storno. The request comes from the zone page, the confirmed choice goes back in
// result(); the close box counts as Storno.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/read_only_locks.h"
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

struct ChoiceDialogTexts {
  std::string frame, choiceLabel, choiceTip, toolbarTip, menuTypes, menuClear, shareFrame;
  std::string addCaption, editCaption, addOk, editOk, addOkTip, editOkTip, addStornoTip, editStornoTip;
  std::string addedRow, editedRow, otherRow;  // "Přidávaný zdroj:", "Upravovaný zdroj:", ". zdroj:"
  std::string loadError, shareError, noSource, duplicate, stornoNotice;
  std::string helpChoice, helpShares;
};

class ChoiceDialogForm : public vbf::Form {
 public:
  void Present(const SourceRequest& request);
  [[nodiscard]] const std::optional<SourceChoice>& result() const { return result_; }
  [[nodiscard]] bool typePageOpened() const { return typePageOpened_; }

  vbf::Frame Frame1;
  vbf::Label Label2_2;
  vbf::ComboBox cmbZdroj;
  vbf::Toolbar Toolbar1;
  vbf::ControlArray<vbf::Shape> Shape5_0;
  vbf::Frame Frame2;
  vbf::ControlArray<vbf::TextBox> txtNumb;   // 0..2 the shares
  vbf::ControlArray<vbf::Label> Label10, Label20;
  vbf::ControlArray<vbf::Shape> Shape3;
  vbf::PictureBox Picture1;
  vbf::CommandButton cmdOK, cmdStorno;
  vbf::CheckBox chkPouzit;
  vbf::Label lblPZT, lblVNK, lblZadZdroj;

 protected:
  ChoiceDialogForm(vbf::Runtime& rt, std::string name, DialogEnvironment env, const ChoiceDialogTexts& texts);
  // After the dialog's own controls exist: its geometry, the design state, the handlers.
  void Setup(const vbf::FormLayout& layout);

  virtual void InitDisplay() = 0;                                  // captions and lists of the display
  [[nodiscard]] virtual bool Lists(const EquipmentRecord& r) const = 0;
  virtual void ShowType(const EquipmentRecord& r) = 0;
  virtual void ClearDisplay() = 0;                                 // the display's own controls
  [[nodiscard]] virtual std::vector<vbf::Control*> DisplayControls() = 0;
  // The refusal of the shares (or what stands for them), "" when they pass.
  [[nodiscard]] virtual std::string ShareRefusal(const std::array<float, 3>& shares, int rows) const;
  [[nodiscard]] virtual bool SharesInUse() const { return true; }  // the pie is drawn on activation
  [[nodiscard]] virtual bool FirstShareFollows() const { return true; }
  virtual void InitSettings() {}                                   // the zone's own settings (source dialogs)
  virtual void PresentSettings(const SourceRequest&, int /*rows*/, const std::string& /*handled*/) {}
  virtual void ChoiceMade(const EquipmentRecord&) {}               // a type was shown
  virtual void ChoiceCleared() {}
  virtual void TakeSettings(SourceChoice&) const {}
  virtual void ShareChanged(int /*field*/) {}                       // after a share field's own handling
  virtual void Activated() {}                                      // after each activation's own steps
  [[nodiscard]] virtual int ShareDecimals() const { return 1; }    // of the share texts ("##0.0", "##0.0##")
  [[nodiscard]] std::string ShareText(float value) const;

  [[nodiscard]] char separator() const { return env_.separator; }
  [[nodiscard]] std::string RowCaption(const SourceRequest& request, int k) const;
  void refuse(std::string_view text);
  ShareBlock& shareBlock() { return shares_; }
  [[nodiscard]] const ShareBlock& shareBlock() const { return shares_; }
  // The display's read-only values (placed), in the order of their lock pictures, with their tool tip.
  void LockDisplay(std::vector<vbf::Control*> fields, std::string_view tip);

 private:
  void InitDialogControls();
  void FillSourceList();
  void ChooseSource();
  // Makes `index` the choice of cmbZdroj (-1 none) and shows it.
  void SelectSource(int index);
  void ShowChosenSource();
  void Confirm();
  void Cancel();
  void ToolbarMenu(const std::string& key);
  void ShowShareRows(const SourceRequest& request);
  void InitialState();
  [[nodiscard]] bool adding() const;
  [[nodiscard]] int presentCount() const;

  DialogEnvironment env_;
  ChoiceDialogTexts texts_;
  std::unique_ptr<ReadOnlyLocks> locks_;
  ShareBlock shares_;
  SourceRequest request_;
  std::optional<SourceChoice> result_;
  bool typePageOpened_ = false;
  bool preselected_ = false;
  bool positionRemembered_ = false;
};

}  // namespace zonedialogs
