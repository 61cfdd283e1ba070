// zone_monthly_shares.cpp: the monthly shares of two or three systems of a kind, kept in rows 1..3 of
// the kind's hidden grid with the flag "use them" in cell (1, 13). While the flag is set the annual
// shares are the day-weighted means of the months and cannot be typed.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/frm_filebox19.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"

namespace pages::zone {
namespace {

struct ShareView {
  zonedialogs::ShareKind kind;
  int grid, count;
  std::array<int, 3> shares;  // txtNumber of the annual shares
};

constexpr ShareView kViews[] = {{zonedialogs::ShareKind::Heating, 0, 0, {47, 0, 10}},
                                {zonedialogs::ShareKind::Cooling, 3, 1, {64, 76, 82}},
                                {zonedialogs::ShareKind::HotWater, 2, 3, {29, 31, 41}}};

}  // namespace

void OpenMonthlyShares(frmFilebox2& page, int button) {
  if (button < 0 || button > 2) return;
  const ShareView& v = kViews[button];
  const char sep = page.services().decimalSeparator();
  auto& grid = page.ctl<vbf::Grid>("grdTZB", v.grid);
  auto& count = page.ctl<vbf::ComboBox>("cmbPocetSoustav", v.count);
  auto share = [&](int s) -> vbf::TextBox& { return page.ctl<vbf::TextBox>("txtNumber", v.shares[static_cast<std::size_t>(s)]); };
  const int n = count.listIndex();
  // The hourglass over the zone page while the dialog is filled and shown, the normal pointer back as
  // soon as it was confirmed or closed.
  page.setMousePointer(vbf::kHourglassPointer);
  zonedialogs::frmFilebox19 dialog(page.runtime(), sep,
                                   {v.kind, [&count] { return count.listIndex() + 1; },
                                    {share(0).text(), share(1).text(), share(2).text()},
                                    &page.services().shell});
  dialog.load();
  for (int m = 1; m <= 12; ++m) {
    for (int s = 1; s <= 3; ++s) {
      const float value = s == 3 && n != 2 ? 0.0f : common::TextToNumber(grid.textMatrix(s, m), sep);
      dialog.System(s)[m - 1].setText(common::FormatNumberMask(value, "###0.0", sep));
    }
  }
  dialog.chkVymenik.setValue(static_cast<int>(std::nearbyint(common::TextToNumber(grid.textMatrix(1, 13), sep))) == 1 ? 1 : 0);
  calculators::RememberPosition(dialog, "FB19", &page.services().shell);
  dialog.show(true);
  page.setMousePointer(0);
  if (!dialog.confirmed()) {  // closed by its close box: the zone keeps its shares
    if (dialog.loaded()) (void)dialog.unload();
    return;
  }
  const bool monthly = dialog.chkVymenik.value() == 1;
  const float annual[] = {common::TextToNumber(dialog.txtPodil1.text(), sep),
                          common::TextToNumber(dialog.txtPodil2.text(), sep),
                          common::TextToNumber(dialog.txtPodil3.text(), sep)};
  if (monthly && (annual[0] != 0 || annual[1] != 0 || annual[2] != 0)) {
    for (int s = 0; s < 3; ++s) {
      share(s).setText(common::FormatNumberMask(annual[s], "#########0.0", sep));  // each write derives the last
      if (s < 2) page.EnableWithCaption("txtNumber", v.shares[static_cast<std::size_t>(s)], false);
    }
  } else {
    page.EnableWithCaption("txtNumber", v.shares[0], true);
    if (n == 2) page.EnableWithCaption("txtNumber", v.shares[1], true);
  }
  for (int m = 1; m <= 12; ++m) {
    grid.setTextMatrix(1, m, dialog.txtZdroj1[m - 1].text());
    grid.setTextMatrix(2, m, dialog.txtZdroj2[m - 1].text());
    grid.setTextMatrix(3, m, n == 2 ? dialog.txtZdroj3[m - 1].text() : "0");
  }
  grid.setTextMatrix(1, 13, monthly ? "1" : "0");
  if (dialog.loaded()) (void)dialog.unload();
}

}  // namespace pages::zone
