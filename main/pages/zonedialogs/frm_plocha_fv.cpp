/*
 * Multiplies the size and output of one panel by the number of panels and shows the total area and
 * output after every edit. The constructor sets the starting count before attaching the Change
 * handlers, so both results stay blank until the first edit. OK stores the four field texts when a
 * shell is present, and the shared result-button wiring handles the rest of OK and Storno.
 */
#include "main/pages/zonedialogs/frm_plocha_fv.h"

#include <algorithm>
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/shell/shell_state.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

// In the order of txtNumber, so the same index picks the field and its setting.
constexpr const char* kSettings[] = {"PVWidth", "PVLength", "PVOutput", "PVNumber"};

}  // namespace

frmPlochaFV::frmPlochaFV(vbf::Runtime& rt, char separator, shell::ShellState* shell)
    : vbf::Form(rt, "frmPlochaFV"), txtNumber(*this, "txtNumber", {0, 1, 2, 3}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5}), lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4, 5}),
      lblPlocha(*this, "lblPlocha"), lblkWp(*this, "lblkWp"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator), shell_(shell) {
  vbf::applyLayout(*this, kPvAreaLayout);
  setCaption("Výpočet plochy a nominálního výkonu FV systémů");
  const char* labels[] = {"Šířka 1 FV panelu:",         "Délka 1 FV panelu:",
                          "Nominální výkon 1 FV panelu:", "Celkový počet FV panelů:",
                          "Celková plocha FV systému:",   "Celkový nominální výkon FV systému:"};
  const char* units[] = {"m", "m", "Wp", "panelů", "m2", "kWp"};
  for (int i = 0; i < 6; ++i) {
    Label1[i].setCaption(labels[i]);
    lblUnit[i].setCaption(units[i]);
  }
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  txtNumber[3].setText("1");
  for (int i = 0; i < 4; ++i) {
    calculators::NumberFieldRules rules;
    // On leaving a field the panel count is shown whole and the other values with two decimals, so
    // 1.046 m becomes 1.05.
    rules.leave = [this, i](float v) { return common::FormatNumberMask(v, i == 3 ? "#####0" : "0.00", separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    // Next and previous form a ring: from field 0 the walk goes on to 1 and back to 3.
    calculators::WireFocusWalk(txtNumber[i], txtNumber[(i + 1) % 4], txtNumber[(i + 3) % 4]);
    txtNumber[i].Change += [this] {
      lblPlocha.setCaption("");
      lblkWp.setCaption("");
      ComputePvArea();
    };
  }
  lblPlocha.setCaption("");
  lblkWp.setCaption("");
  cmdOK.Click += [this] {
    // The outcome of each save is deliberately dropped, so a failed write does not stop OK.
    if (shell_ != nullptr)
      for (int i = 0; i < 4; ++i) (void)shell_->store.save("Kalorin2023OXA", "Settings", kSettings[i], txtNumber[i].text());
  };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, lblPlocha);  // the close box as "Storno"
}

void frmPlochaFV::ComputePvArea() {
  const auto value = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  // The count as a 16-bit whole number, a half to the even neighbour; beyond the range it is held at its ends.
  const float count = std::clamp(std::nearbyint(value(3)), -32768.0f, 32767.0f);
  // Ten panels of 1 m by 1.7 m with 400 Wp each give 17.0 m2 and 4.0 kWp.
  const float area = count * value(0) * value(1);
  const float output = count * value(2) / 1000.0f;
  lblPlocha.setCaption(common::FormatNumberMask(area, "####0.0##", separator_));
  lblkWp.setCaption(common::FormatNumberMask(output, "####0.0##", separator_));
}

}  // namespace zonedialogs
