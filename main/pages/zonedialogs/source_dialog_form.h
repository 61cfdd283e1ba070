// source_dialog_form.h: the choice skeleton with what the heating and cooling source dialogs add: the
// zone's own settings of a source (location, outside-distribution efficiency, changed source) and the
// share mode of the system, percentages in the share block or the first source main and the others
// supplementary.
#pragma once

#include <vector>

#include "main/pages/zonedialogs/choice_dialog_form.h"

namespace zonedialogs {

struct SourceDialogTexts : ChoiceDialogTexts {
  std::string location, efficiency, changed, rolesFrame, mainRole, extraRole, outputError;
  std::string helpLocation, helpEfficiency, helpChanged, helpMode;
  bool complementsInEveryMode = false;  // the first share follows the others also for main and supplementary sources
  bool modeMarkFollowsScreen = true;     // the mark round the share mode takes the screen's height too
  // A share mode that cannot be chosen (the system has further sources) is hidden with its caption;
  // otherwise it stays in sight, greyed.
  bool hidesFixedMode = true;
  std::vector<int> modes{19791, 19792};  // the entries of cmbPodil; the last one is main and supplementary
};

class SourceDialogForm : public ChoiceDialogForm {
 public:
  vbf::ControlArray<vbf::Shape> Shape5;      // 1 location, 2 share mode
  vbf::ControlArray<vbf::Label> Label3;      // 0 location, 2 efficiency, 4 share mode
  vbf::ComboBox cmbUmisteni;
  vbf::ControlArray<vbf::TextBox> txtNumb5;  // txtNumb(5): the outside-distribution efficiency
  vbf::ControlArray<vbf::Label> Label1_21;   // its unit
  vbf::CheckBox chkMenenyZdroj;
  vbf::ComboBox cmbPodil;
  vbf::Frame Frame3;
  vbf::ControlArray<vbf::Label> Label50, Label70;

 protected:
  SourceDialogForm(vbf::Runtime& rt, std::string name, DialogEnvironment env, const SourceDialogTexts& texts);
  void SetupSource(const vbf::FormLayout& layout);

  [[nodiscard]] virtual float NominalOutput() const = 0;  // as the display shows it
  // The frame, row captions and role labels of the main and supplementary sources.
  struct RoleRows {
    vbf::Frame& frame;
    vbf::ControlArray<vbf::Label>& captions;
    vbf::ControlArray<vbf::Label>& roles;
  };
  [[nodiscard]] virtual RoleRows Roles() { return {Frame3, Label50, Label70}; }
  virtual void ShowModeFrames(int mode);
  [[nodiscard]] int rolesMode() const { return static_cast<int>(texts_.modes.size()) - 1; }

  [[nodiscard]] std::string ShareRefusal(const std::array<float, 3>& shares, int rows) const override;
  [[nodiscard]] bool SharesInUse() const override { return cmbPodil.listIndex() == 0; }
  [[nodiscard]] bool FirstShareFollows() const override;
  void InitSettings() override;
  void PresentSettings(const SourceRequest& request, int rows, const std::string& handled) override;
  void ChoiceMade(const EquipmentRecord& r) override;
  void ChoiceCleared() override;
  void TakeSettings(SourceChoice& choice) const override;

 private:
  SourceDialogTexts texts_;
};

}  // namespace zonedialogs
