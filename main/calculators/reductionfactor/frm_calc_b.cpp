/*
 * Runs the modal window that computes b for a construction from three temperatures. The caption of
 * lblObjem carries the whole outcome: Compute writes the number, an edit empties it, and
 * cancelling or closing writes the cancelled marker. The opener fills the fields, shows the
 * window, reads that caption through result() and only then unloads. The last function formats the
 * returned text for the caller's own field.
 */
#include "main/calculators/frm_csn_te.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/reductionfactor/form_layouts.h"
#include "main/calculators/reductionfactor/reduction_factor.h"
#include "main/calculators/reductionfactor/reduction_factor_dialog.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {

frmCalcB::frmCalcB(vbf::Runtime& rt, char separator, float designOutdoor)
    : vbf::Form(rt, "frmCalcB"), txtNumber(*this, "txtNumber", {0, 1, 2}), Label1(*this, "Label1", {0, 1, 2, 3, 4}),
      lblUnit(*this, "lblUnit", {0, 1, 2}), cmdTe(*this, "cmdTe"), lblObjem(*this, "lblObjem"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  using common::str;
  vbf::applyLayout(*this, kConstructionReductionFactorLayout);
  // A design temperature of -15 reads "-15,0" under the decimal comma.
  txtNumber[2].setText(common::FormatNumberMask(designOutdoor, "####0.0", separator));
  setCaption(str(7137));
  // Label1(2) captions the zone's temperature in the middle row, Label1(1) the outdoor one below it.
  Label1[0].setCaption(str(7138));
  Label1[2].setCaption(str(7139));
  Label1[1].setCaption(str(7140));
  Label1[3].setCaption(str(7142));
  Label1[4].setCaption(str(7143));
  for (int i = 0; i < 3; ++i) lblUnit[i].setCaption("°C");
  cmdVypocitat.setCaption(str(7141));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmdZrusit.setCancel(true);
  cmdTe.setCaption("?");
  cmdTe.setToolTipText(str(7144));
  vbf::SetFlatBorder(cmdTe);
  lblObjem.setAlignment(2);
  lblObjem.setCaption("");
  for (int i = 0; i < 3; ++i) {
    vbf::TextBox& box = txtNumber[i];
    WireNumberField(rt.host(), box, separator,
                    {true, [separator](float v) { return common::FormatNumberMask(v, "0.00", separator); }});
    // Adding 2 modulo 3 steps back by one, so the walk closes into a ring: box 0 gets boxes 1 and
    // 2 as its neighbours.
    WireFocusWalk(box, txtNumber[(i + 1) % 3], txtNumber[(i + 2) % 3]);
    // A result must not outlive the inputs it came from, otherwise OK could hand back a b that no
    // longer matches the fields.
    box.Change += [this] { lblObjem.setCaption(""); };
  }
  cmdVypocitat.Click += [this] { Compute(); };
  cmdOK.Click += [this] { AcceptReductionFactor(*this, lblObjem, separator_); };
  cmdZrusit.Click += [this] {
    // The marker is set before hiding, because the opener reads the caption as soon as the modal
    // show returns.
    lblObjem.setCaption(kCancelledResult);
    hide();
  };
  cmdTe.Click += [this] { PickDesignOutdoorTemperatureInto(runtime(), separator_, txtNumber[2], shellState); };
  // Closed by its box it hands back nothing, as after "Storno".
  QueryUnload += [this](bool&) {
    // A window already hidden by OK or Storno keeps its caption, so the unload that follows does
    // not turn an accepted result into a cancelled one.
    if (visible()) lblObjem.setCaption(kCancelledResult);
  };
}

void frmCalcB::Compute() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  // The construction's own side is θ0; with θu = θe the adjacent-space formula is (θ0 - θe)/(θ1 - θe).
  const auto b = TemperatureReductionFactor(number(0), number(1), number(2), number(2));
  if (b) {
    lblObjem.setCaption(common::FormatNumberMask(*b, "######0.00", separator_));
    return;
  }
  // On failure the result caption is left as it is; any edit since the last computation has
  // already emptied it.
  runtime().host().beep();
  runtime().host().msgBox(common::str(7127), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

std::optional<std::string> frmCalcB::result() const {
  // Only the marker means cancelled. An empty caption goes on and comes back as an empty string,
  // which callers must tell apart from nullopt.
  if (lblObjem.caption() == kCancelledResult) return std::nullopt;
  std::string text = lblObjem.caption();
  common::FixDecimalSeparator(text, separator_);
  return text;
}

std::optional<std::string> AskConstructionReductionFactor(vbf::Runtime& rt, char separator, float designOutdoor,
                                                          const std::string& interior, shell::ShellState& state) {
  frmCalcB dialog(rt, separator, designOutdoor);
  // The "?" button's handler reads this pointer when clicked, so it must be set before the window
  // is shown.
  dialog.shellState = &state;
  shell::RestoreFormPosition(dialog, "frmCalcB", state.placement());
  // The handler holds references to the local dialog and the state, so the unload has to happen
  // while both exist, as it does below.
  dialog.Unload += [&dialog, &state] { (void)shell::SaveFormPosition(state.store, dialog, "frmCalcB"); };
  dialog.txtNumber[0].setText(interior);
  dialog.txtNumber[1].setText(interior);
  dialog.show(true);
  // The text is copied out before unloading, while the controls still hold it.
  auto b = dialog.result();
  if (dialog.loaded()) (void)dialog.unload();
  return b;
}

std::string ReductionFactorFieldText(std::string result, char separator) {
  common::FixDecimalSeparator(result, separator);
  // Leaving early keeps an empty field empty; further on it would be parsed and shown as a number.
  if (result.empty()) return result;
  return common::FormatNumberMask(common::TextToNumber(result, separator), "#####0.00", separator);
}

}  // namespace calculators
