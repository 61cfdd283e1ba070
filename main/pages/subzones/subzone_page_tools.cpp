// subzone_page_tools.cpp: the page's tools menu: the field help (F1), the auxiliary calculations (F2)
// of the room index and of the installed lighting power, offered while their field has the focus, and
// the options dialog, after which the page follows the option of entering the air volume.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/frm_index.h"
#include "main/calculators/frm_pn.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"

namespace pages {
namespace {

constexpr int kHelpItem = 0;
constexpr int kAuxiliaryItem = 1;
constexpr int kOptionsItem = 3;
constexpr int kLightingPowerField = 11;
constexpr int kRoomIndexField = 14;

}  // namespace

void frmFilebox33::wireTools() {
  // The page has menus of its own, so it gives them the data pages' keys itself.
  mnuPomuckyItem[kHelpItem].setShortcut("{F1}");
  vbf::Menu& auxiliary = mnuPomuckyItem[kAuxiliaryItem];
  auxiliary.setShortcut("{F2}");
  auxiliary.Click += [this] {
    if (activeControl() == &txtNumber[kRoomIndexField]) RunRoomIndexCalculator();
    if (activeControl() == &txtNumber[kLightingPowerField]) RunLightingPowerCalculator();
  };
  for (const int field : {kRoomIndexField, kLightingPowerField}) {
    txtNumber[field].GotFocus += [this] { mnuPomuckyItem[kAuxiliaryItem].setEnabled(true); };
    txtNumber[field].LostFocus += [this] {
      if (!calculating_) mnuPomuckyItem[kAuxiliaryItem].setEnabled(false);
    };
  }
  mnuPomuckyItem[kOptionsItem].Click += [this] { ShowOptions(); };
}

void frmFilebox33::RunRoomIndexCalculator() {
  const char sep = services().decimalSeparator();
  calculators::frmIndex calculator(runtime(), sep);
  shell::PlaceForm(calculator, services().shell.placement());
  calculating_ = true;
  calculator.show(true);
  calculating_ = false;
  if (const auto index = calculator.result())
    txtNumber[kRoomIndexField].setText(
        common::FormatNumberMask(common::TextToNumber(*index, sep), "###########0.00", sep));
  if (calculator.loaded()) (void)calculator.unload();
}

void frmFilebox33::RunLightingPowerCalculator() {
  const char sep = services().decimalSeparator();
  const auto number = [sep](const vbf::TextBox& box) { return common::TextToNumber(box.text(), sep); };
  calculators::frmPn calculator(runtime(), sep);
  shell::PlaceForm(calculator, services().shell.placement());
  calculator.txtNumber[0].setText(txtNumber[3].text());
  if (number(txtNumber[5]) > 0) {
    calculator.Combo4.setListIndex(5);  // the user's own constant-illuminance factor
    calculator.txtNumber[8].setText(txtNumber[5].text());
  }
  if (number(txtNum[2]) > 0 && number(txtNum[4]) > 0) {
    calculator.Combo1.setListIndex(26);  // the user's own space
    calculator.txtNumber[4].setText(txtNum[2].text());
    calculator.txtNumber[5].setText(txtNum[4].text());
  }
  if (number(txtNumber[6]) > 0) {
    calculator.Combo2.setListIndex(19);  // the user's own light source
    calculator.txtNumber[6].setText(txtNumber[6].text());
  }
  calculating_ = true;
  calculator.show(true);
  calculating_ = false;
  if (const auto power = calculator.result()) {
    txtNumber[kLightingPowerField].setText(
        common::FormatNumberMask(common::TextToNumber(*power, sep), "###########0", sep));
    // What the user changed in the estimate comes back where the page takes it.
    const auto takeBack = [&number](vbf::TextBox& own, const vbf::TextBox& estimate, float threshold) {
      if (own.enabled() && std::abs(number(estimate) - number(own)) > threshold) own.setText(estimate.text());
    };
    takeBack(txtNum[2], calculator.txtNumber[4], 0.1f);
    takeBack(txtNumber[5], calculator.txtNumber[8], 0.01f);
    takeBack(txtNumber[6], calculator.txtNumber[6], 0.01f);
  }
  if (calculator.loaded()) (void)calculator.unload();
}

void frmFilebox33::ShowOptions() {
  shell::ShowPageOptions(runtime(), services().shell);
  context_.volumeInput = services().shell.options.VolumeInput != 0;
  // The field the option takes away gets its normal width back, without its range marker; the one it
  // offers keeps its marker.
  const int taken = context_.volumeInput ? 1 : 63;
  cmdNumber[taken].setVisible(false);
  txtNumber[taken].setWidth(876);
  arrangeControls();
}

}  // namespace pages
