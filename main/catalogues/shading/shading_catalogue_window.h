// shading_catalogue_window.h: what the two shading catalogue windows share: the names in a list with
// their count, the shown entry's name and comment, the commit of edits when the user leaves the shown
// entry ("Uložit změny?", a taken name refused, a refused write reported), the deletion of the shown
// entry (never the last one), the use and the return without a choice. The windows add the inputs of
// their entries: what is shown, stored and whether it may be used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/catalogues/shading/shading_table.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shading {

// The texts that differ: the question before a deletion and the refusal of a taken name.
struct CatalogueWindowTexts {
  int deleteQuestion, nameTaken, onlyEntry1, onlyEntry2;
};

class ShadingCatalogueWindow : public vbf::Form {
 public:
  vbf::ListBox Outline1;
  vbf::Label SSPanel3;
  vbf::ControlArray<vbf::Label> Label23;
  vbf::TextBox txtNazev, tNotes;
  vbf::Frame Frame15;
  vbf::CommandButton cmdVymazat, cmdPouzit, cmdNavrat;

  // True after "Použít"; false after the return without a choice or a close by the frame.
  [[nodiscard]] bool Used() const { return used_; }
  // The name of the entry shown (empty when none is).
  [[nodiscard]] const std::string& ShownName() const { return shownName_; }
  // The entry the window shows when it loads, where the catalogue holds it; else its first entry.
  void StartOn(std::string name) { startName_ = std::move(name); }
  // Stores or discards the edits of the shown entry (the question "Uložit změny?").
  void CommitPendingEdits();
  void RebuildList(std::string_view select);
  void ShowEntry(std::string_view name);
  void DeleteEntry();

 protected:
  ShadingCatalogueWindow(vbf::Runtime& rt, shell::ShellState& state, std::string name, std::string position_key,
                         const CatalogueWindowTexts& texts);
  // Wires the shared controls and the window's loading; the derived window calls it once its controls exist.
  void wireCatalogue();
  // A user's change of a shown value (not one made by showing an entry).
  void edited() {
    if (!loading_) dirty_ = true;
  }
  [[nodiscard]] bool loading() const { return loading_; }
  [[nodiscard]] shell::ShellState& state() const { return state_; }

  [[nodiscard]] virtual ShadingTable& table() = 0;
  // The inputs of the named entry (the built-in values when there is none) into the controls.
  virtual void showInputs(std::string_view name) = 0;
  // The shown inputs stored under `name`, with that name and comment.
  virtual CatalogueWrite storeShown(std::string_view old_name, const std::string& name, const std::string& comment) = 0;
  // False (after telling the user) when the shown entry may not be used.
  virtual bool mayUse() { return true; }

 private:
  void refused();
  [[nodiscard]] bool commitEdits();
  void focusList();
  // The name among the listed ones, trimmed and in any letter case (the shown entry's stored name too).
  [[nodiscard]] bool isNameInList(std::string_view name) const;
  void leaveName();

  shell::ShellState& state_;
  std::string positionKey_;
  CatalogueWindowTexts texts_;
  std::string shownName_;
  std::string startName_;
  bool loading_ = false, dirty_ = false, used_ = false;
  bool nameChanged_ = false;  // the user edited the name of the shown entry
};

}  // namespace shading
