// zone_other_hot_water.cpp: the zone's further hot-water needs (an indoor pool, other atypical uses)
// edited in frmMesCirk. The twelve monthly values [MJ] go to grdTV_VP row 4, the zone's one monthly
// hot-water energy; the pool's inputs and the chosen methods are kept in rows 5 and 6 so that the next
// opening starts from them. Column 13 of the zone's hourly file then follows at once.
#include <cmath>

#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "platform/forms/grid.h"

namespace pages::zone {
namespace {

struct PoolCell {
  int row, col;
  int field;  // txtNumber of the dialog; -1 the method, -2 the volume method, -3 the cover switch
};

constexpr int kMethod = -1, kVolumeMethod = -2, kCover = -3;
constexpr PoolCell kPoolCells[] = {{5, 1, kMethod}, {5, 2, 0},  {5, 3, 1},  {5, 4, 3},  {5, 5, 2},  {5, 6, 5},
                                   {5, 7, 4},       {5, 8, 6},  {5, 9, 7},  {5, 10, 8}, {5, 11, 9}, {5, 12, 15},
                                   {6, 1, 16},      {6, 2, 10}, {6, 3, kVolumeMethod}, {6, 4, 11}, {6, 5, 12},
                                   {6, 6, 13},      {6, 7, 14}, {6, 8, kCover}};

int Whole(const std::string& text, char sep) { return static_cast<int>(std::nearbyint(common::TextToNumber(text, sep))); }

// The kept inputs into the dialog: the volume method first (its refresh runs on the fields), the
// cover and the method last, as their handlers expect the fields filled.
void FillDialog(zonedialogs::frmMesCirk& d, const vbf::Grid& grid, char sep) {
  auto cell = [&](int field) -> std::string {
    for (const PoolCell& c : kPoolCells)
      if (c.field == field) return grid.textMatrix(c.row, c.col);
    return "";
  };
  const int volume_method = Whole(cell(kVolumeMethod), sep);
  d.cmbObjem.setListIndex(volume_method >= 0 && volume_method <= 2 ? volume_method : 0);
  for (int i = 0; i < 17; ++i) {
    const std::string text = cell(i);
    if (!text.empty()) d.txtNumber[i].setText(common::PlainNumberText(common::TextToNumber(text, sep), sep));
  }
  d.chkZakryt.setValue(Whole(cell(kCover), sep) == 1 ? 1 : 0);
  for (int m = 1; m <= 12; ++m) {
    const std::string text = grid.textMatrix(4, m);
    d.txtTe[m - 1].setText(text.empty() ? "0" : common::PlainNumberText(common::TextToNumber(text, sep), sep));
  }
  d.cmbTyp.setListIndex(Whole(cell(kMethod), sep) == 1 ? 1 : 0);
}

void TakeBack(const zonedialogs::frmMesCirk& d, vbf::Grid& grid, char sep) {
  for (int m = 1; m <= 12; ++m)
    grid.setTextMatrix(4, m, common::PlainNumberText(common::TextToNumber(d.txtTe[m - 1].text(), sep), sep));
  for (const PoolCell& c : kPoolCells) {
    std::string text;
    if (c.field == kMethod) text = std::to_string(d.cmbTyp.listIndex());
    else if (c.field == kVolumeMethod) text = std::to_string(d.cmbObjem.listIndex());
    else if (c.field == kCover) text = std::to_string(d.chkZakryt.value());
    else text = common::PlainNumberText(common::TextToNumber(d.txtNumber[c.field].text(), sep), sep);
    grid.setTextMatrix(c.row, c.col, text);
  }
}

}  // namespace

void OpenOtherHotWaterNeeds(frmFilebox2& page) {
  const char sep = page.services().decimalSeparator();
  auto& grid = page.ctl<vbf::Grid>("grdTV_VP");
  zonedialogs::frmMesCirk dialog(page.runtime(), sep);
  dialog.load();
  calculators::RememberPosition(dialog, "frmMesCirk", &page.services().shell);
  FillDialog(dialog, grid, sep);
  dialog.show(true);
  const bool taken = dialog.confirmed();  // the close box takes nothing back
  if (taken) TakeBack(dialog, grid, sep);
  if (dialog.loaded()) (void)dialog.unload();
  if (!taken) return;
  page.ShowHotWaterExtraMarker();
  page.WriteAdditionalHotWaterColumn();
}

}  // namespace pages::zone
