#include "main/dialogs/category_dialogs.h"

#include <array>

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr std::string_view kBoundaryNote =
    "Upozornění:  Typ nově přidávaných okrajových podmínek (exteriér/interiér) se řídí podle aktuální podmínky "
    "zobrazené na záložkách vpravo.";

constexpr std::array kLayout{
    ControlPlacement{"Label1", -1, 120, 120, 5655, 255},
    ControlPlacement{"Combo1", -1, 120, 435, 5655, 315},
    ControlPlacement{"Label2", -1, 120, 870, 5655, 435},
    ControlPlacement{"cmdOK", -1, 3240, 1440, 1215, 375},
    ControlPlacement{"cmdNavrat", -1, 4560, 1440, 1215, 375},
};

}  // namespace

extern const vbf::FormLayout kCategoryDialogLayout;
const vbf::FormLayout kCategoryDialogLayout{"", 6015, 2355, kLayout};

CategoryDialog::CategoryDialog(vbf::Runtime& rt, std::string name, vbf::TreeView& tree, std::string_view prompt)
    : vbf::Form(rt, std::move(name)),
      Label1(*this, "Label1"), Combo1(*this, "Combo1"), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat"),
      Label2(*this, "Label2"), tree_(tree) {
  vbf::FormLayout layout = kCategoryDialogLayout;
  layout.form = this->name();
  vbf::applyLayout(*this, layout);
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  Load += [this, prompt = std::string(prompt)] {
    vbf::SetComboDropDownRows(Combo1, 20);
    setCaption(str(278));
    Label1.setCaption(prompt);
    cmdOK.setCaption(str(24));
    cmdNavrat.setCaption(str(25));
    fillCategories();
  };
  Combo1.KeyPress += [this](int& key) {
    if (key != '|') return;
    runtime().host().beep();
    key = 0;
  };
  // A tree without a category that holds items offers nothing to add to: OK is Storno there (unless
  // the catalogue starts empty and its first category is typed).
  cmdOK.Click += [this] {
    if (Combo1.listCount() == 0 && !typedFirstCategory_) Combo1.setText("");
    hide();
  };
  cmdNavrat.Click += [this] {
    Combo1.setText("");
    hide();
  };
}

// Every node with children, in the tree's order; the first one chosen when there is any.
void CategoryDialog::fillCategories() {
  for (int i = 1; i <= tree_.nodeCount(); ++i) {
    const vbf::Node& node = tree_.node(i);
    if (node.childCount() > 0) Combo1.addItem(node.text);
  }
  if (Combo1.listCount() > 0) Combo1.setListIndex(0);
}

frmVyberOkr::frmVyberOkr(vbf::Runtime& rt, vbf::TreeView& tree)
    : CategoryDialog(rt, "frmVyberOkr", tree, str(280)) {
  typedFirstCategory_ = true;  // an emptied catalogue takes its first category typed, or it could never fill again
  Load += [this] { Label2.setCaption(kBoundaryNote); };
}

frmVyberFV::frmVyberFV(vbf::Runtime& rt, vbf::TreeView& tree)
    : CategoryDialog(rt, "frmVyberFV", tree, str(16708)) {
  Label2.setVisible(false);
  typedFirstCategory_ = true;  // the panel catalogue ships empty: its first category is typed
}

std::string AskCategory(CategoryDialog& dialog, const shell::ShellState& state) {
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  // The close box unloads it: nothing is added.
  std::string category = dialog.loaded() ? dialog.Combo1.text() : std::string();
  if (dialog.loaded()) dialog.unload();
  return category;
}

}  // namespace dialogs
