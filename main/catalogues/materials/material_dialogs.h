// material_dialogs.h: the two small dialogs of the material catalogue's commands. frmFindList lists
// the materials a search found with their conductivity and diffusion factor in three lists that stay
// at the same position; frmVyberKat asks for the category of a new own material.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/dialogs/category_dialogs.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace materials {

class frmFindList : public vbf::Form {
 public:
  explicit frmFindList(vbf::Runtime& rt);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::ComboBox Combo1, cmbLambda, cmbMi;
  vbf::ControlArray<vbf::Shape> Shape5;  // thin frames around the three lists
  vbf::CommandButton cmdOK, cmdNavrat;
};

struct FoundMaterial {
  std::string name, lambda, mu;
};

// One hit is chosen without the list; several are offered (the count in the caption, the first
// selected). The chosen name, or nullopt after Storno or the close box.
[[nodiscard]] std::optional<std::string> ChooseFoundMaterial(vbf::Runtime& rt, const shell::ShellState& state,
                                                             const std::vector<FoundMaterial>& found);

class frmVyberKat : public dialogs::CategoryDialog {
 public:
  frmVyberKat(vbf::Runtime& rt, vbf::TreeView& own_tree);
};

// The category of a new material ("" after Storno); `preset` is shown as the text when given.
[[nodiscard]] std::string AskMaterialCategory(vbf::Runtime& rt, const shell::ShellState& state,
                                              vbf::TreeView& own_tree, const std::optional<std::string>& preset);

}  // namespace materials
