// construction_dialogs.h: the two small dialogs of the construction catalogue's commands.
// frmFindList2 lists the constructions a search found with their categories in two lists that stay at
// the same position; frmVyberKci asks for the category of a new own construction.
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

namespace constructions {

class frmFindList2 : public vbf::Form {
 public:
  explicit frmFindList2(vbf::Runtime& rt);

  vbf::ControlArray<vbf::Label> Label1;
  vbf::ComboBox Combo1, Combo2;
  vbf::ControlArray<vbf::Shape> Shape5;
  vbf::CommandButton cmdOK, cmdNavrat;
};

struct FoundConstruction {
  std::string name, category;
};

// One hit is taken without the list; several are offered (the count in the caption, the first
// selected). nullopt after Storno or the close box.
[[nodiscard]] std::optional<FoundConstruction> ChooseFoundConstruction(vbf::Runtime& rt, const shell::ShellState& state,
                                                                       const std::vector<FoundConstruction>& found);

// The category dialog over the own tree; a typed "|" is refused with a beep.
class frmVyberKci : public dialogs::CategoryDialog {
 public:
  frmVyberKci(vbf::Runtime& rt, vbf::TreeView& own_tree);
};

// The category of a new construction ("" after Storno).
[[nodiscard]] std::string AskConstructionCategory(vbf::Runtime& rt, const shell::ShellState& state,
                                                  vbf::TreeView& own_tree);

}  // namespace constructions
