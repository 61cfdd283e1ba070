// layout_check_forms.cpp: the task store's one window.
#include "main/taskstore/layout_check_forms.h"

#include "main/taskstore/frm_delete_opn.h"
#include "testsupport/layout_entry.h"

namespace taskstore {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<frmDeleteOPN>("Kalorin2023", "frmDeleteOPN")};
}

}  // namespace taskstore
