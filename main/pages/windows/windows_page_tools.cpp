// windows_page_tools.cpp: the windows page's tools menu (the opening's tools) and its button of a
// catalogue detail for a junction chosen by its name.
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/calculators/required_u_request.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/number_pattern.h"
#include "main/ui/page_skeleton.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/text_helpers.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

constexpr int kJunctions[] = {3, 4, 5};             // psi of the jamb, head and sill

}  // namespace

void frmFilebox4::wireTools() {
  WireOpeningTools(skeleton().mnuPomuckyItem, handOver_, &pnlTip,
                   [](shell::frmVolby& options) { options.chkStineni.setEnabled(false); });
  ToolKatDet.setCaption("TB");
  ToolKatDet.setToolTipText(common::str(1175));
  ToolKatDet.Click += [this] { ChooseBridgeDetailTarget(); };
}

void frmFilebox4::ChooseBridgeDetailTarget() {
  frmCisloRadky dialog(runtime());
  // Loaded first: its loading numbers the rows, and the junctions' names must replace those numbers.
  dialog.load();
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.Label1.setCaption(common::str(1197));
  dialog.Label2.setCaption(common::str(1198));
  for (int i = 0; i < 10; ++i) {
    if (i < 3) dialog.optRadka[i].setCaption(common::str(1199 + i));
    else dialog.optRadka[i].setEnabled(false);
  }
  dialog.show(true);
  const int chosen = dialog.ChosenRow();
  if (dialog.loaded()) (void)dialog.unload();
  if (chosen < 1 || chosen > 3) return;
  const int field = kJunctions[chosen - 1];
  services().globals.CurrentRowNumber = static_cast<int16_t>(field + 1);
  handOver_.TakeBridgeFromCatalogue();
  if (txtNumber[field].enabled()) (void)txtNumber[field].setFocus();
}

void frmFilebox4::EnableJunctionFields(bool enabled) {
  for (int i : kJunctions) txtNumber[i].setEnabled(enabled);
  for (int i : {6, 7, 8, 9, 10, 11}) Label2[i].setEnabled(enabled);
  ToolKatDet.setEnabled(enabled);
}

}  // namespace pages
