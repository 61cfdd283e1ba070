/*
 * Works out a photovoltaic efficiency in percent from a peak power coefficient and a ventilation
 * factor. Choosing a panel type fills the coefficient box; the calculation reads that box and the
 * option buttons and writes the result caption, which is the form's only output. The handlers of
 * the inputs empty that caption, so a result does not outlive the values it came from. OK and
 * cancel just hide the form, which leaves the caption readable for the caller.
 */
#include "main/pages/pv/frm_calc_fv.h"

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/ui/number_pattern.h"
#include "main/pages/pv/form_layouts.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::str;

// The peak power coefficients [W/m2] of the panel types 0..11; type 12 is entered.
constexpr const char* kCoefficients[] = {"120", "150", "180", "100", "130", "160", "40", "60", "80", "105", "95", "35"};
// One past the last index of kCoefficients, so this type must not be looked up there.
constexpr int kEnteredType = 12;
constexpr double kPerformance[] = {0.7, 0.75, 0.8};  // not, partly, fully ventilated

}  // namespace

frmCalcFV::frmCalcFV(vbf::Runtime& rt, char decimal_separator)
    : vbf::Form(rt, "frmCalcFV"), Label1(*this, "Label1", {0, 2, 3, 4, 6, 7}), Label2(*this, "Label2", {0, 1}),
      Frame1(*this, "Frame1"), Frame2(*this, "Frame2"),
      Shape5(*this, "Shape5"), cmbTyp(*this, "cmbTyp"), txtNumber(*this, "txtNumber"),
      optVetrani(*this, "optVetrani", {0, 1, 2}), lblObjem(*this, "lblObjem"), cmdVypocitat(*this, "cmdVypocitat"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), separator_(decimal_separator) {
  vbf::applyLayout(*this, kCalcFvLayout);
  setCaption(str(9821));
  const std::pair<int, int> labels[] = {{6, 9798}, {2, 9801}, {0, 9799}, {7, 9800}, {4, 9820}};
  for (const auto& [index, text] : labels) Label1[index].setCaption(str(text));
  Label1[3].setCaption(str(9821) + ":");
  Label2[0].setCaption("%");
  Label2[1].setCaption("W/m2");
  Frame1.setCaption(str(9819));
  Frame2.setCaption(str(9815));
  for (int i = 0; i < 3; ++i) optVetrani[i].setCaption(str(9816 + i));
  cmdVypocitat.setCaption(str(9822));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmbTyp.setStyle(vbf::ComboStyle::DropDownList);
  // The thirteen items take list positions 0 to 12, which have to match the order of
  // kCoefficients, followed by kEnteredType.
  for (int id = 9802; id <= 9814; ++id) cmbTyp.addItem(str(id));
  calculators::WireNumberField(rt.host(), txtNumber, separator_,
                               {false, [this](float v) { return PatternText(v, 1, 1, separator_); }});
  txtNumber.Change += [this] { lblObjem.setCaption(""); };
  cmbTyp.Click += [this] { ChooseType(cmbTyp.listIndex()); };
  for (int i = 0; i < 3; ++i) optVetrani[i].Click += [this] { lblObjem.setCaption(""); };
  cmdVypocitat.Click += [this] { Compute(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    // Replaces a computed result, so that the caller can tell cancel from OK after the form is
    // hidden.
    lblObjem.setCaption(calculators::kCancelledResult);
    hide();
  };
  Load += [this] {
    Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    optVetrani[0].setValue(true);
    // Selecting the first type runs ChooseType, which puts 120 into the coefficient box and
    // disables it.
    cmbTyp.setListIndex(0);
    lblObjem.setCaption("");
  };
}

void frmCalcFV::ChooseType(int index) {
  // A list without a selection gives a negative index, which would read before the table.
  if (index < 0) return;
  lblObjem.setCaption("");
  const bool entered = index == kEnteredType;
  txtNumber.setText(entered ? "" : kCoefficients[index]);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber), static_cast<vbf::Control*>(&Label1[0]),
                          static_cast<vbf::Control*>(&Label2[1])})
    c->setEnabled(entered);
}

void frmCalcFV::Compute() {
  double peak = common::TextToNumber(txtNumber.text(), separator_);
  // An empty, zero or negative entry counts as 35: with the first factor, 35 × 100 × 0.7 / 1000 =
  // 2.45, shown as 2,5 with a decimal comma.
  if (peak <= 0) peak = 35;
  const double f = optVetrani[0].value() ? kPerformance[0] : optVetrani[1].value() ? kPerformance[1] : kPerformance[2];
  lblObjem.setCaption(PatternText(peak * 100 * f / 1000, 1, 1, separator_));
}

}  // namespace pages
