// layout_check_forms.cpp: the opening selection over a zone with three south windows, one of them left
// out of the calculation and one placed in the construction.
#include "main/pages/openings/layout_check_forms.h"

#include "main/pages/openings/frm_select_win_id.h"
#include "main/pages/openings/openings_fixture.h"

namespace pages::openings {
namespace {

struct CheckedDialog : OpeningsFixture, frmSelectWinID {
  explicit CheckedDialog(vbf::Runtime& rt) : frmSelectWinID(rt, pageServices, Request({7}, {})) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmSelectWinID", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<CheckedDialog>(rt);
             dialog->load();
             return dialog;
           }}};
}

}  // namespace pages::openings
