// frm_sel_hestu.h: frmSelHestu, "Výběr konstrukce": the modal chooser of one construction out of a
// task, with a preview of the chosen construction's layers. The caller reads Combo1's list index
// after it is hidden: -1 after "Storno" or the close box.
#pragma once

#include <vector>

#include "main/catalogues/compositionimport/composition_import.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace compositionimport {

inline constexpr int kPreviewRows = 15;
inline constexpr int kPreviewRecords = 100;

class frmSelHestu : public vbf::Form {
 public:
  // The list holds one item per construction; the first 100 have a preview.
  frmSelHestu(vbf::Runtime& rt, const std::vector<ImportedConstruction>& constructions, char separator);

  vbf::Label Label1, lblList, lblPreview;
  vbf::ComboBox Combo1;
  vbf::ControlArray<vbf::Label> lblCol;  // č., Název materiálu, D [m], Lambda
  vbf::ControlArray<vbf::Label> lblNum, lblName, lblD, lblLa;
  vbf::CommandButton cmdOK, cmdNavrat;

 private:
  void showPreview();

  const std::vector<ImportedConstruction>& constructions_;
  char separator_;
};

}  // namespace compositionimport
