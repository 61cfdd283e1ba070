// reference_protocol_dialog.h: frmSelRef, the small modal dialog in which the user confirms the building
// type and the two design temperatures before the protocol of the reference building is written. The
// caller places it, fills the temperatures, shows it modally and reads it back; OK hides it, "Storno"
// clears both building types (the cancel mark) and hides it. It computes nothing itself; the "..."
// beside the outdoor temperature takes one from the table of design temperatures by district.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace taskwindow {

class frmSelRef : public vbf::Form {
 public:
  // `shell` places the table of design outdoor temperatures opened by imgHelpTTe (null: centred).
  frmSelRef(vbf::Runtime& rt, char decimal_separator, const shell::ShellState* shell = nullptr);

  vbf::Label lblIntro;
  vbf::Label lblTe, lblTim;
  vbf::Label lblTimNote;  // what the prevailing interior temperature is
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0: design outdoor temperature, 1: interior temperature Tim
  vbf::CommandButton imgHelpTTe;
  vbf::Frame fraTyp;
  vbf::ControlArray<vbf::OptionButton> optE1;  // 0: new residential building, 1: other buildings
  vbf::CommandButton cmdOK, cmdZrus;

 private:
  void wire();
  void LoadResources();
  void PickDesignTemperature();

  char decimal_separator_;
  const shell::ShellState* shell_;
};

}  // namespace taskwindow
