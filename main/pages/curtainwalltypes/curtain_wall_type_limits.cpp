// curtain_wall_type_limits.cpp: leaving a number field of the curtain-wall-type page: the component
// value a new form starts from, the field's display, the marker beside a value outside the usual
// limits of its quantity and the corrections of impossible values; the glazing options' lists.
#include <optional>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"

namespace pages {
namespace {

struct Limits {
  float lower, upper;
  int name;  // text id of the quantity as the warning names it
};

// The usual limits of txtNumber(n); nullopt for the absorptance, which is only corrected.
std::optional<Limits> LimitsOf(int n) {
  switch (n) {
    case 0: case 4: case 11: case 12: case 14: return Limits{0.1f, 10, 17349};
    case 5: return Limits{0.01f, 10, 17349};
    case 13: case 15: return Limits{0, 10, 17349};
    case 1: return Limits{0, 90, 9507};
    case 2: case 3: return Limits{0, 100, 17353};
    case 6: return Limits{0, 1, 1223};
    case 7: return Limits{0, 1, 1224};
    case 8: case 9: return Limits{0.01f, 0.2f, 17350};
    case 10: return Limits{0, 0.3f, 17351};
    case 16: case 19: case 20: case 21: return Limits{-1, 1, 1222};
    case 17: return Limits{0, 100, 9504};
    case 18: return Limits{0, 0.001f, 9505};
    case 22: case 23: case 24: case 25: case 26: case 27: return Limits{0.01f, 10, 17352};
    case 28: return Limits{0.5f, 10, 17360};
    case 29: case 30: return Limits{0, 1, 17599};
    default: return std::nullopt;
  }
}

}  // namespace

// The component value a new form starts from, when the field holds a plausible one.
void frmFilebox28::rememberDefault(int n, float v) {
  struct Remembered {
    int n;
    float common::records::CurtainWallTypeDefaults::*value;
    float lower, upper;
  };
  using D = common::records::CurtainWallTypeDefaults;
  static constexpr Remembered kRemembered[] = {
      {8, &D::mullion_width, 0, 0.2f},      {9, &D::transom_width, 0, 0.2f},     {10, &D::frame_width, 0, 0.3f},
      {11, &D::u_mullion, 0, 10},           {12, &D::u_transom, 0, 10},          {13, &D::u_frame, 0, 10},
      {14, &D::u_glazing, 0, 10},           {15, &D::u_panel, 0, 10},            {16, &D::psi_glazing_profile, -1, 1},
      {19, &D::psi_glazing_frame, -1, 1},   {20, &D::psi_frame_profile, -1, 1}, {21, &D::psi_panel_profile, -1, 1}};
  for (const Remembered& r : kRemembered)
    if (r.n == n && v > r.lower && v < r.upper) defaults_.*(r.value) = v;
}

void frmFilebox28::NumberLeft(int n) {
  const char sep = services().decimalSeparator();
  float v = common::TextToNumber(txtNumber[n].text(), sep);
  rememberDefault(n, v);
  // The tip line speaks of the field being entered.
  if (auto* tip = dynamic_cast<vbf::Label*>(findControl("pnlTip"))) tip->setCaption("");
  const char* pattern = n == 1 ? "#########0.0" : n == 18 ? "##0.000000" : "#########0.00##";
  txtNumber[n].setText(common::FormatPattern(v, pattern, sep));
  const auto limits = LimitsOf(n);
  // No marks while the help window, opened from the field, is at hand.
  bool help_open = false;
  for (const vbf::Form* f : runtime().forms()) help_open = help_open || f->name() == "frmHELP";
  if (limits && services().shell.options.CheckLimits && !help_open) {
    // Judged (and then corrected) as the field now shows the number.
    v = common::TextToNumber(txtNumber[n].text(), sep);
    (void)MarkWhenOutsideLimits(host(), marked(n), v, limitsOf(n));
  }
  if (n == 31) {
    // The absorptance is only corrected: nothing below 0, and 0.9 for a surface absorbing everything.
    if (v < 0) v = 0;
    if (v >= 1) v = 0.9f;
    txtNumber[n].setText(common::FormatPattern(v, "#########0.0##", sep));
    return;
  }
  // Quantities that cannot be negative (the linear transmittances can; the joint is only marked).
  const bool positive = n <= 15 || (n >= 22 && n <= 30);
  const bool fraction = n == 6 || n == 7 || n == 29 || n == 30;
  if (positive && v < 0) txtNumber[n].setText("0");
  else if (n == 1 && v > 90) txtNumber[n].setText("90");
  else if (fraction && v > 1) txtNumber[n].setText("1");
}

void frmFilebox28::MarkerClicked(int n) { ExplainLimits(host(), marked(n), limitsOf(n), services().decimalSeparator()); }

void frmFilebox28::HideMarker(int n) { HideLimitsMarker(marked(n)); }

MarkedField frmFilebox28::marked(int n) {
  return {txtNumber[n], cmdNumber[n], n == 18 ? vbf::Twips{1200} : vbf::Twips{780},
          n == 18 ? vbf::Twips{1065} : vbf::Twips{645}};
}

FieldLimits frmFilebox28::limitsOf(int n) const {
  const auto limits = LimitsOf(n);
  return limits ? FieldLimits{limits->lower, limits->upper, text(limits->name)} : FieldLimits{};
}

void frmFilebox28::showGlazingOptions() {
  const bool on = chkVlivDopadu.value() == 1;
  Label16[22].setEnabled(on);
  cmbPocetSkel.setEnabled(on);
  Shape5[20].setVisible(on);
  Label16[3].setEnabled(on);
  cmbTypPokoveni.setEnabled(on);
  Shape5[19].setVisible(on);
}

void frmFilebox28::RequiredULeft(int i) {
  const char sep = services().decimalSeparator();
  float v = common::TextToNumber(txtUN[i].text(), sep);
  if (!(v >= 0)) v = 0;
  txtUN[i].setText(common::FormatPattern(v, "#####0.00##", sep));
  if (!services().shell.options.CheckLimits) return;
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == "frmHELP" || f->name() == "frmUrq_Urc") return;
  (void)MarkWhenOutsideLimits(host(), {txtUN[i], cmdUN[i], 780, 645}, common::TextToNumber(txtUN[i].text(), sep),
                              {0.01f, 5, text(8342)});
}

}  // namespace pages
