/*
 * Multiplies three lengths by a percentage share and returns the volume as text. AskAirVolume runs
 * the whole dialog, from loading to unloading. The caption of lblObjem carries the outcome: the
 * calculation writes it, an edit resets it, and a special value in it tells the caller that the
 * user cancelled.
 */
#include "main/pages/servicedialogs/frm_objem.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/ui/number_pattern.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {

using calculators::kCancelledResult;

frmObjem::frmObjem(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmObjem"), txtNumber(*this, "txtNumber", {0, 1, 2, 3}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), lblObjem(*this, "lblObjem"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  vbf::applyLayout(*this, kAirVolumeLayout);
  const auto& texts = common::strings(common::Program::Main);
  setCaption(texts.text(459));
  setControlBox(false);  // left through "OK (použít)", "Storno" or Esc only
  const int captions[] = {460, 461, 462, 6003, 464};
  for (int i = 0; i < 5; ++i) Label1[i].setCaption(texts.text(captions[i]));
  const char* units[] = {"m", "m", "m", "%", "m3"};
  // Units sit five indexes above their captions: Label1(8) shows the % for Label1(3).
  for (int i = 0; i < 5; ++i) Label1[5 + i].setCaption(units[i]);
  txtNumber[3].setText("80");
  lblObjem.setCaption("0");
  lblObjem.setAlignment(2);
  cmdVypocitat.setCaption(texts.text(463));
  cmdOK.setCaption(texts.text(387));
  cmdZrusit.setCaption(texts.text(25));
  for (int i = 0; i < 4; ++i) {
    calculators::NumberFieldRules rules;
    rules.swallowEnter = true;
    rules.leave = [this](float v) { return pages::PatternText(v, 2, 2, separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    // An edited input makes the shown volume stale, so it drops to 0 until the next calculation.
    txtNumber[i].Change += [this] { lblObjem.setCaption("0"); };
  }
  cmdVypocitat.Click += [this] { Calculate(); };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, lblObjem);  // the close box: nothing taken
}

// 10 x 5 x 3 m at 80 % gives 150 * 0.8 = 120. An empty box counts as 0 and makes the volume 0.
void frmObjem::Calculate() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  const float share = number(3) / 100.0f;
  const float volume = number(0) * number(1) * number(2) * share;
  lblObjem.setCaption(pages::PatternText(volume, 2, 2, separator_));
}

std::optional<std::string> AskAirVolume(vbf::Runtime& rt, char separator, const placement::Placement& where) {
  frmObjem dialog(rt, separator);
  dialog.load();
  placement::PlaceForm(dialog, where);
  dialog.show(true);
  std::optional<std::string> result;
  // The caption has to be read before the unload below, and just while the form is still loaded. A
  // cancelled dialog leaves the result empty, which differs from a volume of 0.
  if (dialog.loaded() && dialog.lblObjem.caption() != kCancelledResult) {
    std::string text = dialog.lblObjem.caption();
    common::FixDecimalSeparator(text, separator);
    result = text;
  }
  if (dialog.loaded()) (void)dialog.unload();
  return result;
}

}  // namespace servicedialogs
