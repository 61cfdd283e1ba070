// frm_add_fix_shad.h: frmAddFixShad, the dialog in which an envelope page asks for the name and a
// short comment of a set of fixed-shading parameters that it stores in the shading database
// "WinFixShad.mdb". The dialog neither reads nor writes the database; the page does.
#pragma once

#include <optional>
#include <string>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

// What differs between the name dialog of a fixed-shading set and that of a movable shading device
// (frmAddMovShad): the form's name (its position keys), caption, text, name label and default name.
struct ShadingNameTexts {
  std::string_view form;
  int caption, text, nameLabel, defaultName;
};
inline constexpr ShadingNameTexts kFixedShadingNames{"frmAddFixShad", 20232, 31432, 20221, 20233};
inline constexpr ShadingNameTexts kMovableShadingNames{"frmAddMovShad", 20194, 20193, 20178, 20195};

class frmAddFixShad : public vbf::Form {
 public:
  frmAddFixShad(vbf::Runtime& rt, shell::ShellState& state, const ShadingNameTexts& texts = kFixedShadingNames);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::TextBox Text1, Text2;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void leaveName();
  shell::ShellState& state_;
  const ShadingNameTexts& texts_;
};

struct ShadingSetName {
  std::string name;     // trimmed, never empty
  std::string comment;  // trimmed; a single blank when none was given
};

// The dialog placed at its remembered position and shown modally (the caller tests that its catalogue
// exists). nullopt: nothing is to be stored.
[[nodiscard]] std::optional<ShadingSetName> AskShadingSetName(vbf::Runtime& rt, shell::ShellState& state);
// The same dialog for a movable shading device.
[[nodiscard]] std::optional<ShadingSetName> AskShadingDeviceName(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace dialogs
