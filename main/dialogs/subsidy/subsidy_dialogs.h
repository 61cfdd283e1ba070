// subsidy_dialogs.h: the three dialogs of the state subsidy programme: the notice on the programme's
// cover sheet, with (frmSelRegXLS) or without (frmSelRegXLS2) the choice of the task with the new state
// of the building, and the specific heat losses of hot-water distribution the programme assumed
// (frmNZU6). Nothing in the system opens them; each leaves its answer in its controls for a caller:
//   frmSelRegXLS   OK: Text1 holds the path of the new-state task (never empty); Storno: Text1 "cancel"
//   frmSelRegXLS2  OK: Label1(0) unchanged; Storno: Label1(0) reads "cancel"
//   frmNZU6        OK: the chosen optRadka element (HeatLossOfRow); Storno: no element chosen
#pragma once

#include <optional>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace subsidy {

// The notice both cover-sheet dialogs show: five explanations beside two icons, OK and Storno.
class CoverSheetNotice : public vbf::Form {
 public:
  vbf::ControlArray<vbf::Label> Label1;
  vbf::PictureBox Image1, Image2;
  vbf::CommandButton cmdOK, cmdZrus;
  vbf::CommonDialog CMDialog1;

 protected:
  CoverSheetNotice(vbf::Runtime& rt, std::string name);
  void loadNoticeTexts();
};

class frmSelRegXLS : public CoverSheetNotice {
 public:
  frmSelRegXLS(vbf::Runtime& rt, const shell::ShellState& state);

  vbf::Frame Frame3;
  vbf::ControlArray<vbf::Label> Label9;
  vbf::TextBox Text1;
  vbf::CommandButton cmdCesta;

 private:
  void chooseTask();
  void confirm();
  const shell::ShellState& state_;
};

class frmSelRegXLS2 : public CoverSheetNotice {
 public:
  explicit frmSelRegXLS2(vbf::Runtime& rt);
};

class frmNZU6 : public vbf::Form {
 public:
  explicit frmNZU6(vbf::Runtime& rt);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::OptionButton> optRadka;
  vbf::ControlArray<vbf::Label> lblGroup;  // "A + C" and "B" beside the two groups of common distribution
  vbf::ControlArray<vbf::Shape> Line1;     // thin lines between the groups
  vbf::PictureBox Image1, Image2;
  vbf::CommandButton cmdOK, cmdZrusit;

  // The heat loss [Wh/(m·day)] of the chosen row; nullopt when none is chosen (Storno).
  [[nodiscard]] std::optional<double> chosenHeatLoss() const;
};

// The specific heat loss [Wh/(m·day)] of row 0..7 of frmNZU6.
[[nodiscard]] double HeatLossOfRow(int row);

}  // namespace subsidy
