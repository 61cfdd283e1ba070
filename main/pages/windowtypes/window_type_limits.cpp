// window_type_limits.cpp: leaving a number field of the window-type page: the page defaults it
// updates, its display, the corrections of impossible values and the marker beside a value outside
// the usual limits of its quantity (a click on the marker shows the limits).
#include <algorithm>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/pages/windowtypes/frm_filebox23.h"

namespace pages {
namespace {

struct Limits {
  float lower, upper;
  int name;  // text id of the quantity as the warning names it
};

constexpr vbf::Twips kFieldWidth = 780, kMarkedWidth = 645;

// Relative difference that two single-precision values equal in decimals can show after a product
// (about two and a half units of the last place).
constexpr double kRoundingOfProduct = 3e-7;

vbf::Twips NormalWidth(int i) { return i == 18 ? 1200 : kFieldWidth; }

}  // namespace

// The usual limits of element i (the frame datum by its meaning).
static Limits LimitsOf(int i, bool framePercent) {
  switch (i) {
    case 0: return {0.1f, 10, 1219};
    case 1: return {0.1f, 10, 1220};
    case 2: return framePercent ? Limits{0, 100, 16041} : Limits{0, 0.5f, 16042};
    case 3: case 9: case 13: return {0, 10, 16043};
    case 4: case 10: case 14: return {0.1f, 10, 16044};
    case 5: return {0, 10, 16045};
    case 6: return {0.1f, 10, 16046};
    case 7: case 15: return {0, 100, 16047};
    case 8: case 16: return {-2, 2, 16048};
    case 11: return {0, 90, 9507};
    case 12: return {0.1f, 10, 16049};
    case 17: return {0, 100, 9504};
    case 18: return {0, 0.001f, 9505};
    case 19: return {0, 1, 1224};
    case 20: return {0.1f, 10, 1221};
    case 21: return {0, 1, 1223};
    default: return {0, 1, 17599};
  }
}

void frmFilebox23::NumberLeft(int i) {
  const char sep = services().decimalSeparator();
  const float v = common::TextToNumber(txtNumber[i].text(), sep);
  // The values a new form starts from follow what the user enters.
  if (i == 4 && v > 0 && v < 10) defaults_.ug = v;
  if (i == 6 && v > 0 && v < 20) defaults_.uf = v;
  if (i == 8 && v > 0 && v < 1) defaults_.psi_g = v;
  const bool percent = chkProcento.value() == 1;
  if (i == 2) {
    defaults_.frame_as_percent = percent;
    if (percent && v > 0 && v < 100) defaults_.frame_percent = v;
    if (!percent && v > 0 && v < 0.5f) defaults_.frame_width = v;
  }
  // Leaving the field leaves no tip of it behind.
  if (auto* tip = dynamic_cast<vbf::Label*>(findControl("pnlTip"))) tip->setCaption("");
  if (i == 11) txtNumber[i].setText(PatternText(v, 1, 1, sep));
  else if (i == 18) txtNumber[i].setText(PatternText(v, 6, 6, sep));
  else txtNumber[i].setText(PatternText(v, 2, 4, sep));
  if (services().shell.options.CheckLimits && !windowOpen("frmHELP"))
    (void)MarkWhenOutsideLimits(host(), marked(i), common::TextToNumber(txtNumber[i].text(), sep), limitsOf(i));
  // Values no window can have.
  double corrected = v;
  if (i == 2 && percent) corrected = std::clamp<double>(v, 0, 100);
  if (i == 3 || i == 5 || i == 7 || i == 9 || i == 13 || i == 15 || i == 17 || i == 18) corrected = std::max<double>(v, 0);
  // A glazing area above the window's area becomes that area with two decimals. The whole area typed
  // as the glazing (1,5525 on a 1,15 x 1,35 window) may lie a binary rounding above the product of the
  // two sizes: only an excess beyond that rounding is one.
  const double area = number(0) * number(1);
  const bool whole_area = (i == 3 || i == 9) && corrected - area > kRoundingOfProduct * corrected;
  if (whole_area) corrected = area;
  if (i == 11) corrected = std::clamp<double>(v, 0, 90);
  if (i == 19 || i == 21 || i == 22) corrected = std::clamp<double>(v, 0, 1);
  if (corrected != v) txtNumber[i].setText(whole_area ? common::FormatPattern(corrected, "####0.00", sep)
                                                      : PatternText(corrected, 0, i == 11 ? 1 : 4, sep));
}

void frmFilebox23::RequiredULeft() {
  const char sep = services().decimalSeparator();
  float v = common::TextToNumber(txtUN.text(), sep);
  if (!(v >= 0)) v = 0;
  txtUN.setText(common::FormatPattern(v, "#####0.00##", sep));
  if (!services().shell.options.CheckLimits || windowOpen("frmUrq_Urc") || windowOpen("frmHELP")) return;
  (void)MarkWhenOutsideLimits(host(), markedRequiredU(), common::TextToNumber(txtUN.text(), sep), requiredULimits());
}

MarkedField frmFilebox23::markedRequiredU() { return {txtUN, cmdUN, kFieldWidth, kMarkedWidth}; }

FieldLimits frmFilebox23::requiredULimits() const { return {0.01f, 5, text(8342)}; }

bool frmFilebox23::windowOpen(std::string_view form) const {
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == form) return true;
  return false;
}

void frmFilebox23::MarkerClicked(int i) {
  ExplainLimits(host(), marked(i), limitsOf(i), services().decimalSeparator());
}

void frmFilebox23::HideMarker(int i) { HideLimitsMarker(marked(i)); }

MarkedField frmFilebox23::marked(int i) {
  return {txtNumber[i], cmdNumber[i], NormalWidth(i), i == 18 ? 1065 : kMarkedWidth};
}

FieldLimits frmFilebox23::limitsOf(int i) const {
  const Limits limits = LimitsOf(i, chkProcento.value() == 1);
  return {limits.lower, limits.upper, text(limits.name)};
}

}  // namespace pages
