/*
 * Estimates a zone's heat capacity from two areas and a chosen mass class. Calculate reads the
 * fields, passes them to ApproximateHeatCapacity and writes the result into lblObjem, the label
 * that also hands it to the opener. Changing an area or clicking a class sets that label back to
 * 0, so a figure from earlier inputs is not handed over.
 */
#include "main/pages/zonedialogs/frm_kapacita.h"

#include <algorithm>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {

float HeatCapacityCoefficient(int massClass) {
  switch (massClass) {
    case 0: return 0.2f;
    case 1: return 0.075f;
    case 2: return 0.05f;
    default: return 0.03f;
  }
}

float ApproximateHeatCapacity(float envelope, float internal, int massClass) {
  // The sum is clamped, not each area: 100 and -30 count as 70, and a negative total gives 0.
  // Areas of 200 and 60 m2 in class 1 give 0.075 · 260 = 19.5 MJ/K.
  const float area = std::max(0.0f, envelope + internal);
  return HeatCapacityCoefficient(massClass) * area;
}

frmKapacita::frmKapacita(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmKapacita"), Label1(*this, "Label1", {0, 1, 2, 3, 4}), lblUnit(*this, "lblUnit", {0, 1, 2}),
      txtNumber(*this, "txtNumber", {0, 1}), Frame1(*this, "Frame1"), optKce(*this, "optKce", {0, 1, 2, 3}, &Frame1),
      lblObjem(*this, "lblObjem"), cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), separator_(separator) {
  vbf::applyLayout(*this, kApproximateCapacityLayout);
  setCaption(common::str(8039));
  Label1[0].setCaption("Plocha obalových konstrukcí zóny (bez oken):");
  Label1[1].setCaption("Plocha vnitřních konstrukcí v zóně (vnitřní stropy, příčky):");
  Label1[2].setCaption("Poznámka: Nabízená plocha vnitřních konstrukcí odpovídá 30 % z plochy obalových konstrukcí.");
  Label1[3].setCaption("Vypočtená vnitřní tepelná kapacita zóny:");
  const char* units[] = {"m2", "m2", "MJ/K"};
  for (int i = 0; i < 3; ++i) lblUnit[i].setCaption(units[i]);
  Frame1.setCaption("Převažující typ konstrukcí v zóně:");
  const char* classes[] = {"velmi hmotné (kámen, žb)", "středně hmotné (keramika)", "méně hmotné (plynosilikát)",
                           "velmi lehké (dřevostavby)"};
  for (int i = 0; i < 4; ++i) {
    optKce[i].setCaption(classes[i]);
    optKce[i].Click += [this] { lblObjem.setCaption("0"); };
  }
  optKce[2].setValue(true);
  // Set after the default class is chosen, so the form starts without a result whether or not that
  // choice raised Click.
  lblObjem.setCaption("0");
  lblObjem.setAlignment(1);
  cmdVypocitat.setCaption("Vypočítat kapacitu");
  vbf::SetFlatBorder(cmdVypocitat);
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  for (int i = 0; i < 2; ++i) {
    // Made anew for each field, because the wiring call takes it by move.
    calculators::NumberFieldRules rules;
    rules.swallowEnter = true;
    // On leaving, the area is rewritten with two decimals, 12.5 becoming 12.50 with the form's
    // separator.
    rules.leave = [this](float v) { return common::FormatNumberMask(v, "0.00", separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    txtNumber[i].Change += [this] { lblObjem.setCaption("0"); };
  }
  cmdVypocitat.Click += [this] { Calculate(); };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, lblObjem);  // the close box as "Storno"
}

void frmKapacita::Calculate() {
  // Only the first three buttons are tested; the fourth, or none chosen, keeps the lightest class.
  int chosen = 3;
  for (int i = 0; i < 3; ++i)
    if (optKce[i].value()) {
      chosen = i;
      break;
    }
  const float c = ApproximateHeatCapacity(common::TextToNumber(txtNumber[0].text(), separator_),
                                          common::TextToNumber(txtNumber[1].text(), separator_), chosen);
  lblObjem.setCaption(common::FormatNumberMask(c, "#####0.0", separator_));
}

}  // namespace zonedialogs
