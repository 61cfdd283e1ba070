// frm_change_frame.h: frmChangeFrame, the modal dialog of the quick change of frame and glazing values:
// six rows (glazing U, frame U, Psi,g, the second glazing's U and Psi,g, the declared window U), each
// a list of the values the window types hold now and a field for the value that replaces the chosen
// one, and the new g that goes with a new glazing U. The caller fills the lists, shows it and reads the
// rows; Label1(4) carries the result ("ChangeYes" or "ChangeNo"). It writes no file.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "main/ui/limits_marker.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

// The help of typical g values: the value chosen there (in the user's notation), nullopt for none.
using GValueHelp = std::function<std::optional<std::string>(const std::string& current)>;

class frmChangeFrame : public vbf::Form {
 public:
  static constexpr int kRows = 6;

  frmChangeFrame(vbf::Runtime& rt, char decimalSeparator, bool checkLimits, GValueHelp help);

  vbf::ControlArray<vbf::Frame> Frame2;
  vbf::ComboBox cmbUg1, cmbUf1, cmbPsi1, cmbUg2, cmbPsi2, cmbUw;
  vbf::ControlArray<vbf::Label> Label1, Label2, Image1;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::ControlArray<vbf::TextBox> Text1;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the marker beside a value outside its limits
  vbf::CheckBox chkG;
  vbf::CommandButton cmdHelp, cmdChange, cmdStorno;

  // The list of row k (0..5).
  [[nodiscard]] vbf::ComboBox& list(int k);
  // The caller's offer: the row's list, its current-value caption and unit enabled and its frame shown.
  void OfferRow(int k);
  [[nodiscard]] bool confirmed() const { return Label1[4].caption() == "ChangeYes"; }
  // The marker of field k clicked: the limits warning, the marker hidden.
  void MarkerClicked(int k);

 private:
  void loadTexts();
  void wireRow(int k);
  void wireG();
  void listClicked(int k);
  void fieldLeft(int k);
  void hideMarker(int k);
  void refreshChangeButton();
  void confirm();
  [[nodiscard]] float upperLimit(int k) const;
  [[nodiscard]] MarkedField marked(int k);
  [[nodiscard]] FieldLimits limitsOf(int k) const;

  char sep_;
  bool checkLimits_;
  GValueHelp help_;
};

}  // namespace pages
