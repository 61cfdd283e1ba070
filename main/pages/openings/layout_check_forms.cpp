// layout_check_forms.cpp: the opening selection over a zone with three south windows, one of them left
// out of the calculation and one placed in the construction.
#include "main/pages/openings/layout_check_forms.h"

#include "main/pages/openings/frm_extract.h"
#include "main/pages/openings/frm_filebox4_redux.h"
#include "main/pages/openings/frm_sel_data.h"
#include "main/pages/openings/frm_select_win_id.h"
#include "main/pages/openings/frm_select_win_id_fb6.h"
#include "main/pages/openings/unheated_opening_choice.h"
#include "main/pages/openings/openings_fixture.h"

namespace pages::openings {
namespace {

// The fixture has to be the first base: bases are built in the order listed, and the form's
// constructor is already handed pageServices. It is also destroyed after the form that refers to
// it.
struct CheckedDialog : OpeningsFixture, frmSelectWinID {
  explicit CheckedDialog(vbf::Runtime& rt) : frmSelectWinID(rt, pageServices, Request({7}, {})) {}
};

struct CheckedNewOpening : OpeningsFixture, frmFilebox4_redux {
  explicit CheckedNewOpening(vbf::Runtime& rt)
      : frmFilebox4_redux(rt, pageServices, NewOpeningRequest{openingFile(), base(), 2, 0, &last}) {}
  float last = 12;
};

// The fixture comes first here too, as openingFile() is called for the form's constructor
// arguments.
struct CheckedExtract : OpeningsFixture, frmExtract {
  explicit CheckedExtract(vbf::Runtime& rt) : frmExtract(rt, ',', openingFile()) {}
};

}  // namespace

// Each entry pairs a form name with a function that builds the form, loads it and hands over its
// ownership. The explicit return type lets every function return its own form type as a plain
// vbf::Form pointer. Loading matters: the opening choices fill their lists only in their Load
// handlers.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmSelectWinID", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<CheckedDialog>(rt);
             dialog->load();
             return dialog;
           }},
          {"Kalorin2023", "frmExtract", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<CheckedExtract>(rt);
             dialog->load();
             dialog->txtNumber.setText("20,00");
             // Rows count from 1, so this ticks the first one. Number and tick have to be in place
             // before Calculate() runs.
             dialog->lstView.checkItem(dialog->lstView.item(1));
             dialog->Calculate();
             return dialog;
           }},
          {"Kalorin2023", "frmFilebox4_redux", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedNewOpening>(rt);
             page->load();
             // Choosing the first window type fills the page's fields from that type, so the form
             // is laid out with values in them.
             page->txtString.setListIndex(0);
             return page;
           }},
          {"Kalorin2023", "frmSelData", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // Needs no fixture, since this form takes nothing but the runtime.
             auto dialog = std::make_unique<frmSelData>(rt);
             dialog->load();
             return dialog;
           }},
          // the opening choice of an unheated space: two south windows, one left out, one placed
          {"Kalorin2023", "frmSelectWinID_FB6e", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             const std::vector<UnheatedOpening> side = {{"Okno 1200 x 1500", "garáž", true, 2, 1.8f, 2},
                                                        {"Vrata", "", false, 2, 6.25f, 1}};
             // The flag true must agree with the entry's name, as it makes the form
             // frmSelectWinID_FB6e with the orientation column. The dialog keeps the rows itself,
             // so the local side may end with this function.
             auto dialog = std::make_unique<frmSelectWinID_FB6>(rt, true, UnheatedOpeningRows(side, {1}, {}, 2, ','));
             dialog->load();
             return dialog;
           }}};
}

}  // namespace pages::openings
