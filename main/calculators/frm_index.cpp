/*
 * Computes a room index from three typed dimensions and keeps the outcome in the caption of lblMa.
 * That caption is the only state: calculate writes the index, any change of an input resets it to
 * "0", and cancelling writes the cancelled mark. The buttons only hide the form, so the caller can
 * still ask result() before unloading it.
 */
#include "main/calculators/frm_index.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {

float RoomIndex(float length, float width, float height) {
  const float denominator = (width + length) * height;
  // The negated comparison also turns a NaN denominator into 0. Only the denominator is checked:
  // sides -2 and 6 with height 1 give -12 / 4 = -3.
  if (!(denominator > 0.0f)) return 0.0f;
  return (width * length) / denominator;
}

frmIndex::frmIndex(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmIndex"), txtNumber(*this, "txtNumber", {1, 2, 3}),
      Label3(*this, "Label3", {0, 4, 10, 11}), Label2(*this, "Label2", {2, 4, 5}), Label1(*this, "Label1", {0}),
      lblMa(*this, "lblMa"), cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), separator_(separator) {
  vbf::applyLayout(*this, kRoomIndexLayout);
  const common::StringTable& texts = common::strings(common::Program::Main);
  setCaption(texts.text(16884));
  Label3[0].setCaption(texts.text(16881));
  Label3[4].setCaption(texts.text(9349));
  Label3[10].setCaption(texts.text(9350));
  Label3[11].setCaption(texts.text(9351));
  Label1[0].setCaption(texts.text(16882));
  for (int unit : {2, 4, 5}) Label2[unit].setCaption("m");
  cmdVypocitat.setCaption(texts.text(16883));
  cmdOK.setCaption(texts.text(387));
  cmdZrusit.setCaption(texts.text(25));
  cmdZrusit.setCancel(true);
  // The design's starting room, whose index is the starting result.
  txtNumber[1].setText("4");
  txtNumber[2].setText("4");
  txtNumber[3].setText("2");
  // 4 · 4 / ((4 + 4) · 2) = 1. These texts are set before the Change handlers are attached, which
  // would reset the caption to "0".
  lblMa.setCaption("1");
  const int order[] = {1, 2, 3};
  for (int k = 0; k < 3; ++k) {
    const int i = order[k];
    NumberFieldRules rules;
    rules.swallowEnter = true;
    rules.leave = [this](float v) { return common::PlainNumberText(v, separator_); };
    WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    // Also fires when leaving a field rewrites its text, for example "2,50" to "2,5", so a result
    // never outlives the text it came from.
    txtNumber[i].Change += [this] { lblMa.setCaption("0"); };
  }
  cmdVypocitat.Click += [this] { calculate(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblMa.setCaption(kCancelledResult);
    hide();
  };
  // Closed by its frame: nothing taken, as with "Storno".
  QueryUnload += [this](bool&) {
    if (visible()) lblMa.setCaption(kCancelledResult);
  };
}

void frmIndex::calculate() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  // Always two decimals: 5, 4 and 2,15 give 20 / 19,35, shown as "1,03", and a zero height gives
  // "0,00", distinct from the "0" of a reset.
  lblMa.setCaption(pages::PatternText(RoomIndex(number(1), number(2), number(3)), 2, 2, separator_));
}

std::optional<std::string> frmIndex::result() const {
  if (lblMa.caption() == kCancelledResult) return std::nullopt;
  std::string text = lblMa.caption();
  common::FixDecimalSeparator(text, separator_);
  return text;
}

}  // namespace calculators
