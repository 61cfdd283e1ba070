// frm_sel_hestu3.h: frmSelHestu3, the choice of one or several constructions out of a task file the
// caller has read, with the layer preview of the item under the cursor, "all of them", and whether the
// imported compositions go after the last construction of the task (remembered as "ImportAfter").
// OK hides the window; Storno sets the list index to -1 first, so nothing is chosen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "main/catalogues/compositionimport/composition_import.h"
#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace compositionimport {

class frmSelHestu3 : public vbf::Form {
 public:
  frmSelHestu3(vbf::Runtime& rt, shell::SettingsStore& store, std::vector<ImportedComposition> found,
               char decimal_separator);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;  // 0 list, 1..4 column headings, 5 preview
  vbf::ListBox Combo1;
  vbf::ControlArray<vbf::Label> CV, NV, TV, LV;
  vbf::CheckBox chkAll, chkNaKonec;
  vbf::CommandButton cmdOK, cmdNavrat;

 private:
  void showPreview();
  void chooseAll();
  shell::SettingsStore& store_;
  std::vector<ImportedComposition> found_;
  char separator_;
};

struct SeveralChosen {
  std::vector<std::size_t> records;  // 0-based, in list order
  bool add_at_end = false;           // after the last construction entered so far
};

// The chosen records: every selected item, or the item at the list index when none is selected; an
// empty list when the user cancelled.
[[nodiscard]] std::vector<std::size_t> ChosenRecords(const vbf::ListBox& list);

// Shows the list over `found` (one item per record, "Konstrukce č. n" for an unnamed one); nullopt
// when nothing is chosen.
[[nodiscard]] std::optional<SeveralChosen> ChooseSeveral(vbf::Runtime& rt, shell::SettingsStore& store, char separator,
                                                         const std::function<void(vbf::Form&)>& place,
                                                         const std::vector<ImportedComposition>& found);

}  // namespace compositionimport
