/*
 * Runs two small modal calculators that share one form: a common base builds the controls and
 * buttons, and each derived class supplies its texts, number field rules and formula. The caption
 * of lblObjem is the only carrier of the result: an edit resets it, Calculate writes it, the
 * cancel route marks it, and AskTankCalculator reads it once show returns. The caller creates the
 * dialog and passes it in, so AskTankCalculator unloads the form but does not destroy the object.
 */
#include "main/pages/servicedialogs/tank_calculator.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "common/placement/window_placement.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/servicedialogs/storage_fields.h"
#include "main/shell/shell_state.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {

using calculators::kCancelledResult;

// Panel3D1 is declared before the controls that receive its address, so it is constructed first.
// The three buttons get no container and stand on the form itself.
TankCalculator::TankCalculator(vbf::Runtime& rt, const std::string& name, char separator)
    : vbf::Form(rt, name), Panel3D1(*this, "Panel3D1"), txtNumber(*this, "txtNumber", {0, 1, 2}, &Panel3D1),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6}, &Panel3D1), lblUnit(*this, "lblUnit", {0, 1, 2, 3}, &Panel3D1),
      lblObjem(*this, "lblObjem", &Panel3D1), cmdVypocitat(*this, "cmdVypocitat"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), separator_(separator) {
  vbf::applyLayout(*this, kTankCalculatorLayout);
  lblObjem.setCaption("0");
  lblObjem.setAlignment(1);
  cmdOK.setCaption(common::str(387));
  cmdZrusit.setCaption(common::str(25));
  // An edited input discards the old result, so the label does not show a figure computed from
  // other numbers.
  for (int i = 0; i < 3; ++i) txtNumber[i].Change += [this] { lblObjem.setCaption("0"); };
  // Calculate is virtual and runs only on a click, when the derived object is complete; calling it
  // from this constructor would hit the pure virtual.
  cmdVypocitat.Click += [this] { Calculate(); };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, lblObjem);  // the close box as "Storno"
}

float TankCalculator::value(int i) const { return common::TextToNumber(txtNumber[i].text(), separator_); }

frmKapacitaNadrze::frmKapacitaNadrze(vbf::Runtime& rt, char separator)
    : TankCalculator(rt, "frmKapacitaNadrze", separator) {
  setCaption("Tepelná kapacita zásobníku s vodou");
  Label1[0].setCaption("Tento pomocný výpočet umožňuje stanovit tepelnou kapacitu zásobníku s vodou.");
  Label1[1].setCaption("Objem zásobníku:");
  Label1[2].setCaption("Minimální provozní teplota vody v zásobníku:");
  Label1[3].setCaption("Maximální přípustná teplota vody v zásobníku:");
  Label1[4].setCaption("Výsledná tepelná kapacita:");
  Label1[5].setCaption("Minimální provozní teplota je nejnižší teplotou, kterou může mít voda v zásobníku při běžném "
                       "provozu.");
  Label1[6].setCaption("Maximální přípustná teplota je maximální teplotou, kterou může mít voda v zásobníku.");
  const char* units[] = {"l", "C", "C", "kWh"};
  for (int i = 0; i < 4; ++i) lblUnit[i].setCaption(units[i]);
  cmdVypocitat.setCaption("Výpočet tepelné kapacity");
  for (int i = 0; i < 3; ++i) {
    calculators::NumberFieldRules rules;  // Enter passes; leaving writes the plain number back
    rules.leave = [this](float v) { return common::PlainNumberText(v, separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
  }
}

// Litres become m³, then kg, J/K, J and Wh. For 200 l between 40 and 90 °C: 200 kg × 4180 × 50 /
// 3600 = 11611 Wh, shown as 11.611 with the locale's separator.
void frmKapacitaNadrze::Calculate() {
  float q = value(0) / 1000.0f;
  q = q * 1000.0f;
  q = q * 4180.0f;
  q = q * (value(2) - value(1));
  q = q / 3600.0f;
  // A maximum below the minimum gives 0 instead of a negative capacity.
  if (q < 0) q = 0;
  lblObjem.setCaption(common::FormatNumberMask(q / 1000.0f, "#####0.000", separator_));
}

frmZasobnik::frmZasobnik(vbf::Runtime& rt, char separator) : TankCalculator(rt, "frmZasobnik", separator) {
  setControlBox(false);  // left through "OK (použít)" or "Storno" (Esc) only
  setCaption(common::str(9390));
  Label1[0].setCaption(common::str(9384));
  Label1[1].setCaption(common::str(9385));
  Label1[2].setCaption(common::str(9386));
  Label1[3].setCaption(common::str(9387));
  Label1[4].setCaption(common::str(9389));
  Label1[5].setVisible(false);  // no hint under the water temperature
  Label1[6].setCaption(common::str(9388));
  const char* units[] = {"l", "C", "C", "Wh/(l.d)"};
  for (int i = 0; i < 4; ++i) lblUnit[i].setCaption(units[i]);
  cmdVypocitat.setCaption(common::str(9391));
  for (int i = 0; i < 3; ++i) {
    calculators::NumberFieldRules rules;
    rules.swallowEnter = true;  // Enter moves nowhere here
    rules.leave = [this](float v) { return common::PlainNumberText(v, separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
  }
}

// Here field 1 is the warmer side and is the minuend, the reverse of frmKapacitaNadrze. For 400 l,
// 60 and 20 °C: h = 0.16 × 20 = 3.2, q = 40 × 3.2 × 24 / 400 = 7.68, shown with one decimal.
void frmZasobnik::Calculate() {
  const float volume = value(0);
  // Guards the square root and the division below; the negated comparison also stops a NaN. The
  // label keeps what it shows.
  if (!(volume > 0)) return;
  const float h = 0.16f * std::sqrt(volume);
  const float q = (value(1) - value(2)) * h * 24.0f / volume;
  lblObjem.setCaption(common::FormatNumberMask(q, "#####0.0", separator_));
}

std::optional<std::string> AskTankCalculator(TankCalculator& dialog, const std::string& volume,
                                             const std::string& pattern, const shell::ShellState* shell) {
  const char sep = dialog.separator();
  if (shell != nullptr) placement::PlaceForm(dialog, shell->placement());
  if (common::TextToNumber(volume, sep) > 0) dialog.txtNumber[0].setText(volume);
  dialog.show(true);
  std::optional<std::string> result;
  // Only the exact cancel text counts as no answer: a label still at "0" comes back as a formatted
  // zero. The caption must be read before the unload below.
  if (dialog.loaded() && dialog.lblObjem.caption() != kCancelledResult)
    result = common::FormatNumberMask(ReadNumberText(dialog.lblObjem.caption(), sep), pattern, sep);
  if (dialog.loaded()) (void)dialog.unload();
  return result;
}

}  // namespace servicedialogs
