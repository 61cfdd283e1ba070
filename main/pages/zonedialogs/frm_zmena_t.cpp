/*
 * Asks for a new design temperature in a modal dialog and hands back an optional answer. The
 * constructor lays out the form, fills in the current value and wires the handlers, while the
 * buttons only record the decision in confirmed_ and hide the form. AskTemperatureChange reads the
 * answer after the modal call returns and unloads the dialog last.
 */
#include "main/pages/zonedialogs/frm_zmena_t.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {

frmZmenaT::frmZmenaT(vbf::Runtime& rt, float current, char separator)
    : vbf::Form(rt, "frmZmenaT"), lblUvod(*this, "lblUvod"), lblPozor(*this, "lblPozor"), lblNova(*this, "lblNova"),
      lblJednotka(*this, "lblJednotka"), lblPouzit(*this, "lblPouzit"), txtNumber(*this, "txtNumber"),
      chkVyt(*this, "chkVyt"), chkUN(*this, "chkUN"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  vbf::applyLayout(*this, kTemperatureChangeLayout);
  setCaption(common::str(19309));
  lblUvod.setCaption("S pomocí tohoto okénka lze změnit výchozí návrhovou vnitřní teplotu převzatou z ČSN 730331-1.");
  lblPozor.setCaption(
      "Změna normou předpokládané návrhové vnitřní teploty by se měla provádět jen výjimečně a v odůvodněných "
      "případech.");
  lblNova.setCaption("Nová návrhová vnitřní teplota:");
  lblJednotka.setCaption("C");
  lblPouzit.setCaption("Novou návrhovou vnitřní teplotu použít pro:");
  chkVyt.setCaption(common::str(19433));
  chkUN.setCaption(common::str(19432));
  chkVyt.setValue(1);
  chkUN.setValue(1);
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption("Storno");
  // As the cancel button it is also clicked by Esc, so both take the same path.
  cmdZrusit.setCancel(true);
  txtNumber.setText(common::FormatNumberMask(current, "##0.0", separator_));
  // The number keys of every number field; Enter passes, and leaving writes the number back.
  calculators::WireNumberField(rt.host(), txtNumber, separator_,
                               {false, [this](float v) { return common::FormatNumberMask(v, "###0.0", separator_); }});
  // Hiding instead of unloading keeps the text and the ticks readable for answer().
  cmdOK.Click += [this] {
    confirmed_ = true;
    hide();
  };
  cmdZrusit.Click += [this] {
    txtNumber.setText("");
    confirmed_ = false;
    hide();
  };
}

std::optional<TemperatureChange> frmZmenaT::answer() const {
  // OK on a blank field counts as no change too, so a temperature of 0 is not made up from an
  // empty text. With a comma separator "22,5" gives 22.5.
  if (!confirmed_ || platform::text::trim_blanks(txtNumber.text()).empty()) return std::nullopt;
  return TemperatureChange{common::TextToNumber(txtNumber.text(), separator_), chkVyt.value() == 1, chkUN.value() == 1};
}

std::optional<TemperatureChange> AskTemperatureChange(vbf::Runtime& rt, float current, char separator,
                                                      const placement::Placement& where) {
  frmZmenaT dialog(rt, current, separator);
  placement::PlaceForm(dialog, where);
  dialog.show(true);
  const auto result = dialog.answer();
  // The window's close box may have unloaded the dialog already, hence the test.
  if (dialog.loaded()) (void)dialog.unload();
  return result;
}

}  // namespace zonedialogs
