// frm_sel_hestu.h: frmSelHestu, the choice of one construction out of a task file another window has
// read: the constructions in file order, and a preview of the highlighted one's layers (number, name,
// thickness, conductivity; up to 15 rows; none past the 100th construction). OK keeps the highlighted
// item, Storno and the close box leave none.
#pragma once

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "main/catalogues/compositionimport/composition_import.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace compositionimport {

class frmSelHestu : public vbf::Form {
 public:
  frmSelHestu(vbf::Runtime& rt, std::vector<ImportedComposition> found, char decimal_separator);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;  // 0 list, 1..4 column headings, 5 preview
  vbf::ComboBox Combo1;
  vbf::Shape Shape5;
  vbf::ControlArray<vbf::Label> CV, NV, TV, LV;
  vbf::CommandButton cmdOK, cmdNavrat;

 private:
  void showPreview();
  std::vector<ImportedComposition> found_;
  char separator_;
};

// The explanation above the list for the kind of source.
[[nodiscard]] std::string SourceExplanation(SourceKind kind);

// Shows the list; the chosen record (0-based) or nullopt.
[[nodiscard]] std::optional<std::size_t> ChooseListed(vbf::Runtime& rt, char separator,
                                                      const std::function<void(vbf::Form&)>& place,
                                                      const std::vector<ImportedComposition>& found);

}  // namespace compositionimport
