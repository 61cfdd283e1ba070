// unheated_use_tools.cpp: the page's tools menu: the auxiliary calculation (F2) of the lighting power,
// offered (and named in the tip panel) while the power field has the focus, through the lighting power
// estimate frmPn; the options with the task-related ones locked.
#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/frm_pn.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/unheateduse/frm_filebox13.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"

namespace pages {

void frmFilebox13::wireTools() {
  vbf::Menu& auxiliary = skeleton().addToolsItem(1, text(681), "{F2}");
  auxiliary.setEnabled(false);
  auxiliary.Click += [this] {
    if (activeControl() == &txtNumber[0]) EstimateLightingPower();
  };
  const auto tip = [this](const std::string& caption) { pnlTip.setCaption(caption); };
  txtNumber[0].GotFocus += [this, &auxiliary, tip] {
    auxiliary.setEnabled(true);
    tip(text(834));
  };
  txtNumber[0].LostFocus += [this, &auxiliary, tip] {
    if (estimating_) return;
    auxiliary.setEnabled(false);
    tip("");
  };
  skeleton().addToolsSeparators({2});
  skeleton().addToolsItem(3, text(683)).Click += [this] { shell::ShowPageOptions(runtime(), services().shell); };
}

void frmFilebox13::EstimateLightingPower() {
  const char sep = services().decimalSeparator();
  calculators::frmPn estimate(runtime(), sep);
  shell::PlaceForm(estimate, services().shell.placement());
  estimate.txtNumber[0].setText(txtNumber[6].text());
  if (common::TextToNumber(txtNumber[13].text(), sep) > 0) {
    estimate.Combo1.setListIndex(estimate.Combo1.listCount() - 1);  // the user's own space type
    estimate.txtNumber[4].setText(txtNumber[13].text());
    estimate.txtNumber[5].setText("1");
  }
  estimating_ = true;
  estimate.show(true);
  estimating_ = false;
  if (const auto power = estimate.result()) {
    txtNumber[0].setText(common::FormatNumberMask(common::TextToNumber(*power, sep), "###########0.0##", sep));
    txtNumber[6].setText(estimate.txtNumber[0].text());
    txtNumber[13].setText(estimate.txtNumber[4].text());
  }
  if (estimate.loaded()) (void)estimate.unload();
}

}  // namespace pages
