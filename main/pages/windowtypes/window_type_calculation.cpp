// window_type_calculation.cpp: what a change of the window-type page's fields recomputes: the areas,
// the frame geometry and width, Uw and the standard-size U (through window_u.h), the requirement
// display, the code that follows the slope, and the current entry of the overview list.
#include <cmath>

#include "common/glazing_areas.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "main/ui/number_pattern.h"
#include "main/ui/requirement_values.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

// Nested Change events end long before this; the bound only keeps a pathological cascade finite.
constexpr int kMaxCascade = 12;

bool Finite(double v) { return std::isfinite(v) && std::fabs(v) <= 3.4e38; }

const vbf::Color kNormalBack{0x80000005};
const vbf::Color kMarkedBack{0xC0C0FF};

}  // namespace

double frmFilebox23::number(int i) const {
  return common::TextToNumber(txtNumber[i].text(), services().decimalSeparator());
}

// A value that fails Finite leaves the old text standing and marks the field instead. New text can
// set off a nested NumberChanged, so other fields may differ once this returns.
void frmFilebox23::setNumber(int i, double value, int minDecimals, int maxDecimals) {
  if (!Finite(value)) {
    markOverflow(i);
    return;
  }
  txtNumber[i].setText(PatternText(value, minDecimals, maxDecimals, services().decimalSeparator()));
}

void frmFilebox23::markOverflow(int i) {
  host().beep();
  txtNumber[i].setBackColor(kMarkedBack);
}

windowtypes::WindowLayout frmFilebox23::layout() const {
  windowtypes::WindowLayout l;
  l.sashes = optWIn[0].value() ? 1 : optWIn[1].value() ? 2 : optWIn[2].value() ? 3 : 4;
  const int bars = cmbPoutec.listIndex();
  l.bars = chkPoutec.value() != 1 ? 0 : bars == 0 ? 1 : bars == 1 ? 2 : 3;  // none chosen: three
  return l;
}

int frmFilebox23::standardKind() const {
  for (int i = 0; i < 4; ++i)
    if (optTyp[i].value()) return i;
  return -1;
}

// Gathers the fields as they stand. The frame width comes from frameWidth_ instead of a field, so
// DeriveFrameGeometry or FrameWidthFromFrameArea has to run before a calculation that depends on
// it.
windowtypes::WindowUInputs frmFilebox23::uInputs() const {
  windowtypes::WindowUInputs in;
  const int type = cmbTypVypoctu.listIndex();
  in.method = type == 0 || type == 1 ? type : 2;
  in.standardKind = standardKind();
  in.w = number(0), in.h = number(1), in.slope = number(11);
  in.ag = number(3), in.ug = number(4), in.af = number(5), in.uf = number(6), in.lg = number(7), in.psi = number(8);
  in.second = chkDruhaVypln.value() == 1;
  in.ag2 = number(13), in.ug2 = number(14);
  in.variablePsi = chkParapet.value() == 1;
  in.lg2 = number(15), in.psi2 = number(16);
  in.convAg = number(9), in.convUg = number(10), in.declaredU = number(12);
  in.percent = chkProcento.value() == 1;
  in.frameDatum = number(2);
  in.frameWidth = frameWidth_;
  return in;
}

// Central handler of a changed number. With the first input method (0) it recomputes the dependent
// fields and then U; with the other two, field 20 is typed in and copied to lblUstand. The
// recomputation writes more fields and so can re-enter here, which recalculating_ counts.
void frmFilebox23::NumberChanged(int i) {
  if (recalculating_ >= kMaxCascade) return;
  ++recalculating_;
  txtNumber[i].setBackColor(kNormalBack);
  HideMarker(i);
  const int method = cmbZadaniU.listIndex();
  bool go = true;
  if ((method == 1 || method == 2) && i == 20) {
    lblUstand.setCaption(txtNumber[20].text());
  } else if (method == 0 && i != 20) {
    // Emptied first, so that an overflow or a zero dimension leaves no U from the earlier inputs.
    // The result written to field 20 later starts no new round, since this branch excludes i ==
    // 20.
    txtNumber[20].setText("");
    lblUstand.setCaption("");
    if (i <= 2) DeriveFrameGeometry();
    // areaChanged divides by width times height; a zero in either stops the round here, with field
    // 20 still empty.
    if (i == 3 || i == 9 || i == 13) go = number(0) != 0 && number(1) != 0;
    if (go && (i == 3 || i == 9 || i == 13)) areaChanged(i);
    if (go && i == 5) FrameWidthFromFrameArea();
    if (go) {
      CalculateWindowU();
      ShowStandardSizeU();
    }
  }
  if (go && (i == 0 || i == 1 || i == 20)) refreshCurrentListEntry();
  if (i == 11) applySlopeRule();
  if (go && i == 20) RefreshRequirementDisplay();
  // Every path past the increment reaches this line; a return added in between would leave the
  // count raised until changes are ignored at kMaxCascade.
  --recalculating_;
}

// Rebalances the other areas after one has changed: for a window of 1.8 m2 with 1.3 in field 3 and
// 0.2 of second glazing, the frame in field 5 becomes 0.3. Expects a non-zero window area, which
// NumberChanged checks.
void frmFilebox23::areaChanged(int i) {
  const double a = number(0) * number(1);
  const bool secondGlazing = chkDruhaVypln.value() == 1 && chkDruhaVypln.enabled();
  if (i == 3) {
    const double af = std::max(a - number(3) - (secondGlazing ? number(13) : 0.0), 0.0);
    setNumber(5, af, 2, 3);
    writeGlazingCorrection(af);
  } else if (i == 9) {
    const double af = std::max(a - number(9), 0.0);
    const double s = (a - af) / a;
    setNumber(19, s < 0 || s > 1 ? 0.7 : s, s < 0 || s > 1 ? 1 : 2, s < 0 || s > 1 ? 1 : 2);
  } else if (i == 13) {
    double ag2 = number(13);
    if (chkProcento.value() != 1) {
      // The shares are worked out before the first write, as each write can start a nested round
      // that alters the fields read here.
      const common::GlazingAreaShares shares = common::ShareAreaWithSecondGlazing(a, number(3), ag2);
      if (shares.second_glazing_changed) setNumber(13, shares.second_glazing, 2, 3);
      if (shares.glazing_changed) setNumber(3, shares.glazing, 2, 3);
      setNumber(5, shares.frame, 2, 3);
    } else if (const double ag = a - number(5) - ag2; ag >= 0) {
      // In this mode the frame area is kept and the first glazing takes the rest: 1.8 - 0.5 - 0.4
      // = 0.9. A second glazing of 1.5 would leave -0.2, so its field is emptied instead.
      setNumber(3, ag, 2, 3);
    } else {
      txtNumber[13].setText("");
    }
    writeGlazingCorrection(number(5));
  }
}

// Writes the glazed share of the window to field 19: 1.8 m2 with a frame of 0.36 gives 0.8. With
// chkPlnaVypln ticked beside the second type, field 13 is taken off too, and 0.3 stands in when
// nothing remains. No positive window area, or a share outside 0 to 1, gives 0.7.
void frmFilebox23::writeGlazingCorrection(double af) {
  const double a = number(0) * number(1);
  double s = 0;
  if (!(a > 0)) {
    s = -1;
  } else if (chkDruhaVypln.value() == 1 && chkDruhaVypln.enabled() && chkPlnaVypln.value() == 1 &&
             chkPlnaVypln.enabled()) {
    s = (a - af - number(13)) / a;
    if (!(s > 0)) s = 0.3;
  } else {
    s = (a - af) / a;
  }
  if (s < 0 || s > 1) setNumber(19, 0.7, 1, 1);
  else setNumber(19, s, 2, 2);
}

// Works from the dimensions and the frame datum in field 2 to the frame width b, and from b to
// areas and edge length. An overflow returns before any of them is written, so the numbers and
// frameWidth_ keep their last values.
void frmFilebox23::DeriveFrameGeometry() {
  const char sep = services().decimalSeparator();
  windowtypes::FrameInputs in;
  in.w = number(0), in.h = number(1), in.datum = number(2);
  in.percent = chkProcento.value() == 1;
  in.shareOfStandard = chkStand.value() == 1;
  in.standardKind = standardKind();
  in.secondGlazing = chkDruhaVypln.value() == 1;
  in.layout = layout();
  const double b = windowtypes::WindowFrameWidth(in);
  const auto g = windowtypes::LayoutGeometry(in.w, in.h, b, in.layout);
  if (!Finite(g.af) || !Finite(g.lg) || !Finite(in.w * in.h)) {
    markOverflow(2);
    return;
  }
  const double wh = in.w * in.h;
  const auto nonNegative = [this](int i, double v) {
    if (v < 0) txtNumber[i].setText("0");
    else setNumber(i, v, 2, 3);
  };
  if (chkDruhaVypln.value() == 1) {
    const double ag1 = wh - g.af - number(13);
    if (ag1 >= 0) {
      setNumber(3, ag1, 2, 3);
    } else {
      setNumber(3, wh - g.af, 2, 3);  // the second type no longer fits
      chkDruhaVypln.setValue(0);
      txtNumber[13].setText("");
    }
  } else {
    nonNegative(3, wh - g.af);
  }
  nonNegative(9, wh - g.af);
  nonNegative(5, g.af);
  nonNegative(7, g.lg);
  // Has to follow the write to field 5: that can run FrameWidthFromFrameArea, which derives
  // frameWidth_ from the rounded area, and this line puts the unrounded b back.
  frameWidth_ = b;
  lblSirka.setCaption(text(9892) + " " + PatternText(b * 1000, 0, 0, sep) + " mm");
  txtSirkaRamu.setText(PatternText(b * 1000, 0, 0, sep));
  if (cmbZadaniU.listIndex() != 0) return;
  if (!(wh > 0)) {
    setNumber(19, 0.7, 1, 1);
    return;
  }
  writeGlazingCorrection(g.af);
}

// The way back from an edited frame area to its width, for the layout now chosen. When the result
// is not finite, field 5 is marked and the earlier frameWidth_ stays in force.
void frmFilebox23::FrameWidthFromFrameArea() {
  const char sep = services().decimalSeparator();
  const double b = windowtypes::FrameWidthFromArea(number(0), number(1), number(5), layout());
  if (!Finite(b)) {
    markOverflow(5);
    return;
  }
  frameWidth_ = b;
  lblSirka.setCaption(text(9892) + " " + PatternText(b * 1000, 0, 0, sep) + " mm");
  txtSirkaRamu.setText(PatternText(b * 1000, 0, 0, sep));
}

// The result may hold no U; field 20 then keeps its text, which NumberChanged emptied beforehand.
void frmFilebox23::CalculateWindowU() {
  const auto r = windowtypes::WindowU(uInputs());
  if (r.overflow) {
    markOverflow(20);
    return;
  }
  showGlazingShareWarning(r);
  if (r.uw) setNumber(20, *r.uw, 2, 2);
}

void frmFilebox23::showGlazingShareWarning(const windowtypes::WindowUResult& u) {
  if (!u.smallGlazingShare) return;
  Label3[0].setVisible(*u.smallGlazingShare);
  Label3[1].setVisible(*u.smallGlazingShare);
}

void frmFilebox23::ShowStandardSizeU() {
  const auto u = windowtypes::StandardSizeU(uInputs());
  if (!u) return;
  lblUstand.setCaption(PatternText(*u, 2, 2, services().decimalSeparator()));
}

// Keeps the code and the standard kind in step with the slope, 45 still counting as sloped: at 30,
// WinExtVe11 becomes WinExtSl11 and optTyp[1] is chosen; at 60 both go back, the kind to
// optTyp[0]. Codes outside the two pairs stay.
void frmFilebox23::applySlopeRule() {
  const double s = number(11);
  const std::string code(platform::text::trim_blanks(Combo1_KOD.text()));
  std::string next = code;
  if (s <= 45) {
    if (code == "WinExtVe11") next = "WinExtSl11";
    if (code == "WinDoTeE11") next = "WinExtST11";
    if (!optTyp[1].value()) optTyp[1].setValue(true);
  } else {
    if (code == "WinExtSl11") next = "WinExtVe11";
    if (code == "WinExtST11") next = "WinDoTeE11";
    if (optTyp[1].value()) optTyp[0].setValue(true);
  }
  if (next == code) return;
  int p = 0;
  for (int i = 0; i < Combo1_KOD.listCount(); ++i)
    if (Combo1_KOD.list(i) == next) p = i;
  // This selection can run Combo1_KOD_Click, which corrects the slope only where it contradicts
  // the code; a code found for this slope fits it, so the two rules don't chase each other.
  Combo1_KOD.setListIndex(p);
  Combo8.setListIndex(p);
  // The code's own handling ran before the description list followed it: the list row names the new code.
  refreshCurrentListEntry();
}

void frmFilebox23::Combo1_KOD_Click() {
  const std::string code(platform::text::trim_blanks(Combo1_KOD.text()));
  const bool own = code == "IndivInput" || code == "CoolCham11";
  HideLimitsMarker(markedRequiredU());
  txtUN.setEnabled(own);
  Label2[30].setEnabled(own);
  lblTool[0].setVisible(!own);
  cmdSvetlik.setEnabled(code == "WinExtSl11" || code == "WinExtST11" || code == "IndivInput");
  const char sep = services().decimalSeparator();
  if (own) {
    txtUN.setText("");
  } else {
    common::RequiredU v{0, 0, 0};
    if (common::GetRequiredU2011(code, 0.0, v)) txtUN.setText(PatternText(v.un20, 2, 2, sep));
  }
  // What the code implies for the slope and the standard size.
  const double slope = number(11);
  // Read before the slope is written below, since that write can reach applySlopeRule and move the
  // option itself.
  const int kind = standardKind();
  // These codes raise a slope of 45 or less to 90; the two sloped ones lower anything above 45 to
  // 45. The bound is the one applySlopeRule uses, so a corrected slope does not turn the code
  // back.
  if (code == "WinExtVe11" || code == "DoorExtV11" || code == "WinDoTeE11")
    if (slope <= 45) txtNumber[11].setText(PatternText(90, 1, 1, sep));
  if ((code == "WinExtSl11" || code == "WinExtST11") && slope > 45) txtNumber[11].setText(PatternText(45, 1, 1, sep));
  if (code == "WinExtVe11" && kind != 0 && kind != 3) optTyp[0].setValue(true);
  if (code == "DoorExtV11" && kind != 2 && kind != 3) optTyp[2].setValue(true);
  if (code == "WinDoTeE11" && kind == 1) optTyp[0].setValue(true);
  if (code == "WinExtSl11" || code == "WinExtST11") optTyp[1].setValue(true);
  refreshCurrentListEntry();
  RefreshRequirementDisplay();
}

void frmFilebox23::RefreshRequirementDisplay() {
  const char sep = services().decimalSeparator();
  const float theta = common::TextToNumber(lblTim.caption(), sep);
  Label8[6].setCaption(text(19344) + PatternText(theta, 0, 0, sep) + " °C:");
  const auto values = RequirementValuesAt(Combo1_KOD.text(), common::TextToNumber(txtUN.text(), sep), theta,
                                          referenceLevel_);
  ShowRequirementValues(values, static_cast<float>(number(20)), sep, lblUrq, lblUrc, lblUref);
}

// A positive U is required, and while the type is not in use also a name that differs from the
// other rows, ignoring case and outer blanks. Width and height count for the first two input
// methods but not for the third.
bool frmFilebox23::IsTypeIncomplete() const {
  if (!(number(20) > 0)) return true;
  if (chkUsed.value() == 0) {
    const std::string own = platform::text::to_upper(platform::text::trim_blanks(txtString.text()));
    const vbf::ListView& list = skeleton().list;
    for (int n = 1; n <= list.itemCount(); ++n)
      if (n != CurrentForm() &&
          platform::text::to_upper(platform::text::trim_blanks(const_cast<vbf::ListView&>(list).item(n).text)) == own)
        return true;
  }
  const int method = cmbZadaniU.listIndex();
  return (method == 0 || method == 1) && (!(number(0) > 0) || !(number(1) > 0));
}

void frmFilebox23::refreshCurrentListEntry() {
  vbf::ListView& list = skeleton().list;
  // While a form is being shown its controls still hold parts of the form shown before: its row
  // follows once the whole form is on the page.
  if (showing_ || CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  const char sep = services().decimalSeparator();
  vbf::ListItem& item = list.item(CurrentForm());
  item.text = " " + std::string(platform::text::trim_blanks(txtString.text()));
  // Incompleteness outranks use, so a used type without U shows the attention icon.
  item.smallIcon = IsTypeIncomplete() ? kAttentionIcon : chkUsed.value() == 1 ? kUsedIcon : kTypeIcon;
  const double uw = number(20);
  item.setSubItem(1, uw > 0 ? PatternText(uw, 3, 3, sep) : "---");
  const float un20 = common::TextToNumber(txtUN.text(), sep);
  item.setSubItem(2, un20 > 0 ? PatternText(un20, 2, 2, sep) : std::string("---"));
  item.setSubItem(4, Combo8.listIndex() >= 0 ? Combo8.text() : std::string());
  const double w = number(0), h = number(1);
  item.setSubItem(3, cmbZadaniU.listIndex() != 2 && w > 0 && h > 0
                         ? PatternText(w, 2, 2, sep) + " x " + PatternText(h, 2, 2, sep) + " m"
                         : std::string("---"));
}

}  // namespace pages
