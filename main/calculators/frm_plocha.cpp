/*
 * Computes a net area from four dimensions and a count, and keeps the outcome in the caption of
 * lblPlocha. Input changes reset that caption to "0", calculate fills it and cancelling marks it,
 * while result() translates it for the caller. The form is only hidden by its buttons, so result()
 * can be read afterwards.
 */
#include "main/calculators/frm_plocha.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/net_area.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {

frmPlocha::frmPlocha(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmPlocha"), txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), lblPlocha(*this, "lblPlocha"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  vbf::applyLayout(*this, kNetAreaLayout);
  const common::StringTable& texts = common::strings(common::Program::Main);
  setCaption(texts.text(1147));
  // Relies on the six captions having consecutive numbers in the string table, 1148 to 1153.
  for (int i = 0; i < 6; ++i) Label1[i].setCaption(texts.text(1148 + i));
  for (int i = 6; i < 10; ++i) Label1[i].setCaption("m");
  Label1[10].setCaption("m2");
  lblPlocha.setCaption("0");
  cmdVypocitat.setCaption(texts.text(1154));
  cmdOK.setCaption(texts.text(1155));
  cmdZrusit.setCaption(texts.text(25));
  cmdZrusit.setCancel(true);
  setControlBox(false);  // a fixed tool window, left through "OK (použít)" or "Storno" (Esc) only
  for (int i = 0; i < 5; ++i) {
    NumberFieldRules rules;
    rules.swallowEnter = true;
    rules.leave = [this, i](float v) {
      // Field 4 is the count of openings and is rewritten without decimals; the dimensions get
      // two.
      return i == 4 ? pages::PatternText(v, 0, 0, separator_) : pages::PatternText(v, 2, 2, separator_);
    };
    WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    // Links the fields in a ring: from 4 the next is 0, from 0 the previous is 4. Adding 4 instead
    // of subtracting 1 keeps the index from going negative.
    WireFocusWalk(txtNumber[i], txtNumber[(i + 1) % 5], txtNumber[(i + 4) % 5]);
    txtNumber[i].Change += [this] { lblPlocha.setCaption("0"); };
  }
  cmdVypocitat.Click += [this] { calculate(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblPlocha.setCaption(kCancelledResult);
    hide();
  };
  // Ended without either button (the window manager's close): nothing taken.
  QueryUnload += [this](bool&) {
    // A hidden form has already been answered by a button, so unloading it must leave the caption
    // alone.
    if (visible()) lblPlocha.setCaption(kCancelledResult);
  };
}

void frmPlocha::calculate() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  const auto area = NetArea(number(0), number(1), number(2), number(3), number(4));
  if (!area) {
    runtime().host().beep();
    runtime().host().msgBox("Zadané rozměry nebo počet otvorů leží mimo rozsah, se kterým lze plochu spočítat.",
                            vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění");
    // After a refused computation the dialog stays open, and accepting it then hands back "0", not
    // a cancellation.
    lblPlocha.setCaption("0");
    return;
  }
  lblPlocha.setCaption(pages::PatternText(*area, 2, 2, separator_));
}

std::optional<std::string> frmPlocha::result() const {
  // A computed area cannot be mistaken for the "-100" mark, since it is written with two decimals.
  if (lblPlocha.caption() == kCancelledResult) return std::nullopt;
  std::string text = lblPlocha.caption();
  common::FixDecimalSeparator(text, separator_);
  return text;
}

}  // namespace calculators
