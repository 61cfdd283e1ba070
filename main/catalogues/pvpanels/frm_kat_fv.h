// frm_kat_fv.h: frmKatFV, the catalogue of photovoltaic panel types (fvpanels.mdb in PvCatalogueDir):
// the panels grouped by category in a tree on the left, the shown panel's name, six values and note on
// the right. Panels are edited in place; leaving a changed panel asks whether to store it. "Přidat"
// starts a panel in a chosen category, stored by "Uložit" (a name new in its category) or dropped by
// "Neuložit"; "Vymazat" deletes the panel or its whole category.
//
// Openers: browse mode from the catalogue menus (cmdPouzit hidden, optPouzit false); use mode from
// the PV page, which reads txtLambda ("ANO" chosen, "-100" returned without a choice), txtNazev(0) and
// txtNumberFV(0..5) after the window hid itself. chkShow is 0 when the database could not be opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/catalogues/pvpanels/pv_panel_store.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"

namespace pvpanels {

class frmKatFV : public vbf::Form {
 public:
  frmKatFV(vbf::Runtime& rt, shell::ShellState& state);

  vbf::TabControl SSTab2, SSTab1;
  vbf::TreeView Outline1;
  vbf::Panel3D SSPanel3;
  vbf::ControlArray<vbf::TextBox> txtNazev;      // the name on each tab
  vbf::ControlArray<vbf::Label> lblNazev;        // "Název:" on each tab
  vbf::ControlArray<vbf::TextBox> txtNumberFV;   // the six values
  vbf::ControlArray<vbf::CommandButton> cmdNumberFV;
  vbf::ControlArray<vbf::Label> Label1;          // the six values' labels
  vbf::ControlArray<vbf::Label> lblUnit;         // their units
  vbf::TextBox tNotes;
  vbf::CommandButton cmdPouzit, cmdNavrat, cmdPridat, cmdVymazat, cmdUlozit, cmdNeulozit;
  vbf::CheckBox chkShow;
  vbf::OptionButton optPouzit;
  vbf::TextBox txtLambda;

  [[nodiscard]] bool panelChanged() const { return changed_; }
  [[nodiscard]] bool adding() const { return adding_; }
  [[nodiscard]] const std::vector<PvPanel>& panels() const { return panels_; }
  // The shown panel, nullopt when none.
  [[nodiscard]] std::optional<PvPanel> shownPanel() const;

  void StorePanel();
  void GoToPanel(const std::string& name, const std::string& category);
  [[nodiscard]] bool IsPanelNameUsed(const std::string& name, const std::string& category) const;
  void AddPanel();
  void SaveNewPanel();
  void DiscardNewPanel();
  void DeletePanel();

 private:
  void loadTexts();
  void nodeChosen(vbf::Node& node);
  void wireFields();
  void openCatalogue();
  void reload();
  void BuildPanelTree();
  void CollapseCategories();
  void showPanel(std::optional<std::size_t> index);
  [[nodiscard]] PvPanel gathered() const;
  void browsingButtons();
  void leave(const char* result);
  [[nodiscard]] bool sorted() const;
  [[nodiscard]] bool editable() const;
  void refuseWrite();
  void storeShownPanel();

  shell::ShellState& state_;
  std::optional<PvPanelStore> store_;
  std::vector<PvPanel> panels_;
  std::optional<std::size_t> current_;
  std::string currentCategory_, newCategory_, previousName_;
  bool changed_ = false, adding_ = false, showing_ = false, copyingName_ = false;
  int typedName_ = 0;  // the name field last typed into
};

}  // namespace pvpanels
