#include "main/calculators/frm_svetlik.h"

#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/skylight_requirement.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {
frmSvetlik::frmSvetlik(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmSvetlik"), txtNumber(*this, "txtNumber", {0, 1, 2}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8}), lblObjem(*this, "lblObjem"),
      cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  vbf::applyLayout(*this, kSkylightLayout);
  setCaption("Výpočet požadovaného součinitele prostupu tepla pro světlíky");
  const char* captions[] = {"Požadovaný součinitel prostupu tepla U,N,20 podle ČSN 730540-2:",
                            "Plocha průmětu světlíku:",
                            "Teplosměnná plocha světlíku:",
                            "Výsledná hodnota U,N,20:",
                            "W/(m2K)",
                            "m2",
                            "m2",
                            "W/(m2K)",
                            "Přepočet je proveden podle čl. 5.2.5 v ČSN 730540-2."};
  for (int i = 0; i < 9; ++i) Label1[i].setCaption(captions[i]);
  lblObjem.setCaption("0");
  cmdVypocitat.setCaption("Vypočítat U,N,20");
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  cmdZrusit.setCancel(true);
  txtNumber.wire([this, &rt](vbf::TextBox& box) {
    NumberFieldRules rules;
    rules.leave = [this](float v) { return pages::PatternText(v, 2, 2, separator_); };
    WireNumberField(rt.host(), box, separator_, std::move(rules));
    box.Change += [this] { lblObjem.setCaption("0"); };
  });
  cmdVypocitat.Click += [this] { calculate(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblObjem.setCaption(kCancelledResult);
    hide();
  };
  // Closed by its frame: nothing taken.
  QueryUnload += [this](bool&) {
    if (visible()) lblObjem.setCaption(kCancelledResult);
  };
}

void frmSvetlik::Preset(std::optional<float> un20) {
  txtNumber[0].setText(un20 ? pages::PatternText(*un20, 2, 2, separator_) : std::string());
  lblObjem.setCaption("0");
}

void frmSvetlik::calculate() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  lblObjem.setCaption(pages::PatternText(SkylightRequiredU(number(0), number(1), number(2)), 2, 2, separator_));
}

std::optional<float> frmSvetlik::result() const {
  if (lblObjem.caption() == kCancelledResult) return std::nullopt;
  std::string text = lblObjem.caption();
  common::FixDecimalSeparator(text, separator_);
  return common::TextToNumber(text, separator_);
}

}  // namespace calculators
