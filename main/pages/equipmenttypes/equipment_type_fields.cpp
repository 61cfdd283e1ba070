// equipment_type_fields.cpp: the equipment-type page's number and factor boxes: what a change mirrors
// into other boxes, the reformatting, the limits marker and the clamps on leaving, the marker's
// warning, the overview row of the shown type and the weighting-factor chart.
#include <algorithm>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_rules.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/pages/servicedialogs/curve_chart.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

namespace eq = equipment;

constexpr vbf::Twips kMarkerWidth = 135;

// The usual-limits marker stays away while the help window is open (the user is reading about the
// field, not entering it).
bool HelpWindowOpen(const vbf::Runtime& rt) { return shell::IsFormLoaded(rt, "frmHELP"); }

bool ShownInList(int i) { return (i >= 0 && i <= 7) || i == 15 || i == 17 || i == 20 || i == 21 || i == 33; }

// The tip line speaks of the field being entered: leaving a number or factor box empties it.
void ClearTipLine(const vbf::Form& page) {
  if (auto* tip = dynamic_cast<vbf::Label*>(page.findControl("pnlTip"))) tip->setCaption("");
}

}  // namespace

void frmFilebox31::NumberChanged(int i) {
  cmdNumber[i].setVisible(false);
  txtNumber[i].setWidth(eq::NumberBoxWidth(i));
  if (showing_) return;
  if (i == 21 && txtNumber[21].enabled() && chkMesPrikony.value() == 0)
    for (int m = 0; m < 12; ++m) txtMesPrikon[m].setText(txtNumber[21].text());
  if (i == 22 && txtNumber[22].enabled())
    for (int k = 23; k <= 30; ++k) txtNumber[k].setText(txtNumber[22].text());
  if (i >= 23 && i <= 30) {
    if (cmbZadaniVahCinitele.listIndex() == 1) {
      DrawWeightingFactorChart(eq::kOwnControlSystem);
    } else {
      if (cmbTypSystemuVent.listIndex() == eq::kOwnControlSystem) DrawWeightingFactorChart(eq::kOwnControlSystem);
      if (i == 28) txtNumber[22].setText(txtNumber[28].text());
    }
  }
  if (ShownInList(i)) RefreshFormListRow();
}

void frmFilebox31::NumberLeft(int i) {
  ClearTipLine(*this);
  const char sep = services().decimalSeparator();
  const bool fine = i == 12 || i == 13 || i == 21 || (i >= 23 && i <= 30);
  txtNumber[i].setText(
      common::FormatNumberMask(common::TextToNumber(txtNumber[i].text(), sep), fine ? "#########0.0##" : "#########0.0#", sep));
  // The warning and the clamps judge the value as the box now shows it (1,0004 shows as 1,0: within).
  const float v = common::TextToNumber(txtNumber[i].text(), sep);
  if (services().shell.options.CheckLimits && !HelpWindowOpen(runtime()))
    if (const auto limits = eq::EquipmentFieldLimits(i); limits && common::IsOutsideLimits(v, limits->lower, limits->upper)) {
      host().beep();
      txtNumber[i].setWidth(eq::NumberBoxWidth(i) - kMarkerWidth);
      cmdNumber[i].setVisible(true);
    }
  if (i >= 22 && i <= 30 && (v < 0 || v > 1)) txtNumber[i].setText(v < 0 ? "0" : "1");
  if ((i <= 21 || i == 31 || i == 32) && v < 0) txtNumber[i].setText("0");
  if (i == 33 && (v < 0 || v > 100)) txtNumber[i].setText(v < 0 ? "0" : "100");
}

void frmFilebox31::MarkerClicked(int i) {
  const char sep = services().decimalSeparator();
  if (const auto limits = eq::EquipmentFieldLimits(i))
    common::CheckValueLimits(host(), limits->quantity, common::TextToNumber(txtNumber[i].text(), sep), limits->lower,
                             limits->upper, sep);
  cmdNumber[i].setVisible(false);
  txtNumber[i].setWidth(eq::NumberBoxWidth(i));
  if (txtNumber[i].enabled()) (void)txtNumber[i].setFocus();
}

void frmFilebox31::FactorChanged(int g, bool co2) {
  (co2 ? cmdCO2 : cmdFNPE)[g].setVisible(false);
  (co2 ? txtCO2 : txtFNPE)[g].setWidth(876);
  if (!co2) return;
  const int c = cmbEnergonositel[g].listIndex();
  if (common::TextToNumber(txtCO2[g].text(), services().decimalSeparator()) > 0) lblCZT[g].setVisible(false);
  else if (c >= 8 && c <= 10) lblCZT[g].setVisible(true);
}

void frmFilebox31::FactorLeft(int g, bool co2) {
  ClearTipLine(*this);
  const char sep = services().decimalSeparator();
  vbf::TextBox& box = (co2 ? txtCO2 : txtFNPE)[g];
  box.setText(common::FormatNumberMask(common::TextToNumber(box.text(), sep), co2 ? "#########0.000" : "#########0.0#", sep));
  const float v = common::TextToNumber(box.text(), sep);
  if (services().shell.options.CheckLimits && !HelpWindowOpen(runtime()) && common::IsOutsideLimits(v, 0, co2 ? 2.0f : 5.0f)) {
    host().beep();
    box.setWidth(876 - kMarkerWidth);
    (co2 ? cmdCO2 : cmdFNPE)[g].setVisible(true);
  }
}

void frmFilebox31::RefreshFormListRow() {
  if (showing_) return;
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  const auto r = ShownRecord();
  vbf::ListItem& item = list.item(CurrentForm());
  // A kind or sub-kind that is not chosen has no texts: the row shows none rather than those of the
  // choice before. The figure reads the boxes as they stand: a stored 3.449 shown as "3,45" gives "3,5".
  const auto texts = eq::EquipmentRowTexts(ShownRecord(true), services().decimalSeparator()).value_or(eq::RowTexts{});
  item.setSubItem(1, texts.type);
  const int kind = r.i16("DeviceKind");
  static const int kColumn[] = {2, 3, 5, 4, 6};
  if (kind >= 0 && kind <= 4)
    for (int c = 2; c <= 6; ++c) item.setSubItem(c, c == kColumn[kind] ? texts.figure : "");
  item.smallIcon = shownRowIcon(r);
}

std::string frmFilebox31::shownRowIcon(const common::records::EquipmentRecord& r) const {
  return rowNeedsAttention(r, CurrentForm()) ? "7" : r.i16("InUse") == 1 ? "9" : "4";
}

bool frmFilebox31::rowNeedsAttention(const common::records::EquipmentRecord& r, int form) const {
  if (eq::EquipmentRowLacksFigure(r)) return true;
  if (r.i16("InUse") != 0) return false;
  vbf::ListView& list = skeleton().list;
  const std::string own = TypeNameKey(r.text("Name"));
  for (int n = 1; n <= list.itemCount(); ++n)
    if (n != form && TypeNameKey(list.item(n).text) == own) return true;
  return false;
}

void frmFilebox31::DrawWeightingFactorChart(int mode) {
  std::array<float, 8> entered{};
  const char sep = services().decimalSeparator();
  for (int k = 0; k < 8; ++k) entered[static_cast<std::size_t>(k)] = common::TextToNumber(txtNumber[23 + k].text(), sep);
  const auto y = eq::ControlFactorChartPoints(mode, entered, cmbZadaniVahCinitele.listIndex() == 0);
  auto& canvas = Picture1.canvas();
  servicedialogs::DrawCurveChartFrame(canvas);
  std::array<double, 9> x{}, py{};
  for (std::size_t k = 0; k < 9; ++k) {
    x[k] = 50 + 112.5 * static_cast<double>(k);
    py[k] = 550 - 500.0 * y[k];
  }
  servicedialogs::DrawCurve(canvas, x, py, platform::draw::rgb(0, 107, 179));
}

}  // namespace pages
