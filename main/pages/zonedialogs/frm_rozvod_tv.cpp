/*
 * Estimates hot-water pipe lengths in a building and lets the user correct the partial figures.
 * Calculate reads fields 0 to 3 and the loop switch, passes them to HotWaterDistributionLengths
 * and writes four lengths to fields 4 to 7 and their total to Label3. Editing an input blanks the
 * results through clearResults, while editing a partial length adds the four up again through
 * sumResults.
 */
#include "main/pages/zonedialogs/frm_rozvod_tv.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {

DistributionLengths HotWaterDistributionLengths(float l, float b, float n, float h, bool circulation) {
  DistributionLengths d;
  if (circulation) {
    d.circulationHorizontal = l * 0.0125f * b + 2.0f * l;
    d.circulationMains = l * 0.075f * b * n * h;
  }
  d.horizontal = l + l * 0.0625f * b;
  d.mains = l * 0.038f * b * n * h;
  return d;
}

frmRozvodTV::frmRozvodTV(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmRozvodTV"), Frame1(*this, "Frame1", {0, 1}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), lblUnit(*this, "lblUnit", {0, 1, 3, 4, 5, 6, 7, 8}),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7}), chkCirk(*this, "chkCirk"), Label3(*this, "Label3"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  // Fields 4 and 5 go into the circulation frame, 6 and 7 into the main one. The layout applied
  // below gives their positions relative to these frames.
  for (int i = 4; i < 8; ++i) {
    vbf::Frame& frame = Frame1[i < 6 ? 0 : 1];
    Label1[i].setContainer(&frame);
    txtNumber[i].setContainer(&frame);
    lblUnit[i].setContainer(&frame);
  }
  vbf::applyLayout(*this, kDistributionLengthLayout);
  setCaption("Výpočet délky rozvodu teplé vody");
  Label1[8].setCaption("Tento pomocný výpočet umožňuje stanovit orientační délku rozvodů teplé vody v budově v souladu "
                       "s EN ISO 15316-3-2, tab. D.1.");
  const char* labels[] = {"Půdorysná délka budovy (maximum) L,B:", "Půdorysná šířka budovy (maximum) B,B:",
                          "Počet vytápěných podlaží n,f:", "Výška podlaží h,f:"};
  for (int i = 0; i < 4; ++i) Label1[i].setCaption(labels[i]);
  for (int i = 4; i < 8; ++i)
    Label1[i].setCaption(i % 2 == 0 ? "Délka vodorovného rozvodu od zdroje tepla k hlavním potrubím rozvodu... Lv:"
                                    : "Délka hlavního potrubí rozvodu... Ls:");
  Label1[9].setCaption("Celková délka rozvodu teplé vody:");
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8}) lblUnit[i].setCaption("m");
  Frame1[0].setCaption("Cirkulační okruh:");
  Frame1[1].setCaption("Hlavní rozvod:");
  chkCirk.setCaption("v budově je cirkulační okruh");
  Label3.setCaption("");
  Label3.setAlignment(1);
  cmdVypocitat.setCaption("Vypočítat délku rozvodu");
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  for (int i = 0; i < 8; ++i) {
    calculators::NumberFieldRules rules;
    // Index 2 is the number of storeys, hence a whole number. The index is captured by value
    // because the handler runs long after the loop has ended.
    rules.leave = [this, i](float v) { return common::FormatNumberMask(v, i == 2 ? "####0" : "0.00", separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    if (i < 4) txtNumber[i].Change += [this] { clearResults(); };
    else txtNumber[i].Change += [this] { sumResults(); };
  }
  chkCirk.Click += [this] { clearResults(); };
  cmdVypocitat.Click += [this] { Calculate(); };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, Label3);  // the close box as "Storno"
}

void frmRozvodTV::clearResults() {
  for (int i = 4; i < 8; ++i) txtNumber[i].setText("");
  // Blanked last, so that a sum written by the Change handlers of the fields just cleared cannot
  // remain.
  Label3.setCaption("");
}

// A partial length corrected by the user: the total follows at once.
void frmRozvodTV::sumResults() {
  float sum = 0;
  for (int i = 4; i < 8; ++i) sum += common::TextToNumber(txtNumber[i].text(), separator_);
  Label3.setCaption(common::FormatNumberMask(sum, "0.00", separator_));
}

void frmRozvodTV::Calculate() {
  auto v = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  const DistributionLengths d = HotWaterDistributionLengths(v(0), v(1), v(2), v(3), chkCirk.value() == 1);
  // The order must match fields 4 to 7: the loop's two lengths first, then the main ones.
  const float parts[] = {d.circulationHorizontal, d.circulationMains, d.horizontal, d.mains};
  for (int i = 0; i < 4; ++i) txtNumber[4 + i].setText(common::FormatNumberMask(parts[i], "0.00", separator_));
  // Uses the unrounded lengths, whereas sumResults adds the rounded texts: four lengths of 0.004
  // give 0.02 here but 0.00 there.
  Label3.setCaption(common::FormatNumberMask(d.total(), "0.00", separator_));
}

}  // namespace zonedialogs
