// category_dialogs.h: the category of a new record in a catalogue (frmVyberOkr for a locality of the
// boundary-condition catalogue, frmVyberFV for a photovoltaic panel): every category of the catalogue
// window's tree that holds items, in the tree's order, the first one chosen; a new name may be typed
// ("|" refused). The answer is Combo1's text, untrimmed; "" after Storno, Esc or the close box, and
// when the tree offers no category at all (OK then counts as Storno).
#pragma once

#include <string>
#include <string_view>

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tree_view.h"

namespace dialogs {

class CategoryDialog : public vbf::Form {
 public:
  CategoryDialog(vbf::Runtime& rt, std::string name, vbf::TreeView& tree, std::string_view prompt);

  vbf::Label Label1;
  vbf::ComboBox Combo1;
  vbf::CommandButton cmdOK, cmdNavrat;

 protected:
  vbf::Label Label2;  // the note of frmVyberOkr; hidden in frmVyberFV
  bool typedFirstCategory_ = false;  // an empty tree takes a typed category (a catalogue that ships empty)

 private:
  void fillCategories();
  vbf::TreeView& tree_;
};

class frmVyberOkr : public CategoryDialog {
 public:
  frmVyberOkr(vbf::Runtime& rt, vbf::TreeView& tree);
  using CategoryDialog::Label2;
};

class frmVyberFV : public CategoryDialog {
 public:
  frmVyberFV(vbf::Runtime& rt, vbf::TreeView& tree);
};

// The exchange: placed, shown modally, Combo1's text read unchanged, unloaded.
[[nodiscard]] std::string AskCategory(CategoryDialog& dialog, const shell::ShellState& state);

}  // namespace dialogs
