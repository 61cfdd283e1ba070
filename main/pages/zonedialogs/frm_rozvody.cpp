/*
 * Computes the daily heat loss of one metre of insulated pipe from eight fields. The constructor
 * groups the fields into three frames, fills in starting values and wires the handlers. Calculate
 * turns the texts into a PipeInput, and PipeDailyLoss either returns the loss or refuses the
 * input, which decides what lblMa shows.
 */
#include "main/pages/zonedialogs/frm_rozvody.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {

// The starting values of the dialog (32, 3, 0.22, 30, 0.04, 50, 10, 10) give an outer diameter of
// 0.092 m, a bore of 0.026 m and a loss of about 204.3 Wh per metre and day.
std::optional<float> PipeDailyLoss(const PipeInput& in) {
  const float d_pipe = in.diameterMm / 1000.0f, wall = in.wallMm / 1000.0f, insulation = in.insulationMm / 1000.0f;
  // The tests are written as "not above zero" so that a NaN is refused as well. They also keep
  // zero divisors and the logarithm of zero out of the formula below.
  if (!(in.pipeLambda > 0) || !(in.insulationLambda > 0) || !(d_pipe > 0) || !(in.outerTransfer > 0) ||
      !(insulation > 0) || !(wall > 0))
    return std::nullopt;
  const float bore = d_pipe - 2.0f * wall;
  if (!(bore > 0)) return std::nullopt;  // the logarithm of the wall term needs an inner bore
  // Insulation lies on both sides of the pipe, so its thickness counts twice.
  const float d_outer = d_pipe + 2.0f * insulation;
  // Heat passes three resistances in series: the insulation, the pipe wall and the outer surface.
  // With the starting values they are about 13.20, 0.47 and 1.09, so the insulation dominates.
  const float ul = static_cast<float>(
      3.1415 / (std::log(d_outer / d_pipe) / (2.0 * in.insulationLambda) + std::log(d_pipe / bore) / (2.0 * in.pipeLambda) +
                1.0 / (in.outerTransfer * d_outer)));
  // The temperatures are not range-checked: a medium colder than its surroundings yields a
  // negative result, a heat gain. The factor 24 turns watts into watt-hours per day.
  return (in.medium - in.ambient) * ul * 24.0f;
}

frmRozvody::frmRozvody(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmRozvody"), Frame1(*this, "Frame1", {0, 1, 2}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      lblHint(*this, "lblHint", {0, 1, 2, 3, 4}), txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7}),
      lblMa(*this, "lblMa"), cmdVypocitat(*this, "cmdVypocitat"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      separator_(separator) {
  // Frame index for fields 0 to 7: three for the pipe, two for the insulation, three for the
  // surroundings.
  static constexpr int kFrameOf[] = {0, 0, 0, 1, 1, 2, 2, 2};
  for (int i = 0; i < 8; ++i) {
    vbf::Frame& frame = Frame1[kFrameOf[i]];
    Label1[i].setContainer(&frame);
    txtNumber[i].setContainer(&frame);
    lblUnit[i].setContainer(&frame);
    if (i < 5) lblHint[i].setContainer(&frame);
  }
  vbf::applyLayout(*this, kPipeLossLayout);
  setCaption("Výpočet měrné tepelné ztráty rozvodů");
  Label1[8].setCaption("Tento pomocný výpočet umožňuje stanovit měrnou tepelnou ztrátu potrubí s izolací kruhového průřezu.");
  Frame1[0].setCaption("Parametry trubky:");
  Frame1[1].setCaption("Parametry tepelné izolace trubky:");
  Frame1[2].setCaption("Parametry prostředí a média:");
  const char* labels[] = {"Průměr trubky:", "Tloušťka stěny trubky:", "Součinitel tepelné vodivosti trubky:",
                          "Tloušťka izolace:", "Součinitel tepelné vodivosti izolace:",
                          "Průměrná teplota média v trubce:", "Průměrná teplota v prostředí kolem trubky:",
                          "Součinitel přestupu tepla na vnější straně trubky:"};
  const char* units[] = {"mm", "mm", "W/(m.K)", "mm", "W/(m.K)", "C", "C", "W/(m2.K)", "Wh/(m.d)"};
  const char* hints[] = {
      "Průměr trubek se pohybuje v závislosti na typu a materiálu zhruba od 6 do 110 mm.",
      "Tloušťka stěny trubek se pohybuje v závislosti na typu a materiálu zhruba od 1 do 18 mm.",
      "Tepelná vodivost trubek se pohybuje od cca 0,22 W/(m.K) pro plast do 372 W/(m.K) pro měď.",
      "Tloušťka tepelné izolace se obvykle pohybuje v rozmezí od 3 do 100 mm v závislosti na typu izolantu.",
      "Tepelná vodivost tepelné izolace se obvykle pohybuje v rozmezí 0,036 až 0,047 W/(m.K)."};
  for (int i = 0; i < 8; ++i) Label1[i].setCaption(labels[i]);
  for (int i = 0; i < 9; ++i) lblUnit[i].setCaption(units[i]);
  for (int i = 0; i < 5; ++i) lblHint[i].setCaption(hints[i]);
  Label1[9].setCaption("Výsledná měrná tepelná ztráta rozvodu:");
  // Entries 2 and 4 are left empty because their decimals depend on the separator; the two lines
  // after the loop fill them.
  const char* initial[] = {"32", "3", "", "30", "", "50", "10", "10"};
  for (int i = 0; i < 8; ++i) txtNumber[i].setText(initial[i]);
  txtNumber[2].setText(common::FormatNumberMask(0.22f, "0.00", separator_));
  txtNumber[4].setText(common::FormatNumberMask(0.04f, "0.000", separator_));
  lblMa.setCaption("0");
  lblMa.setAlignment(1);
  cmdVypocitat.setCaption("Vypočítat měrnou ztrátu");
  cmdOK.setCaption("OK (použít)");
  cmdZrusit.setCaption("Storno");
  for (int i = 0; i < 8; ++i) {
    calculators::NumberFieldRules rules;
    rules.swallowEnter = true;
    rules.leave = [this](float v) { return common::PlainNumberText(v, separator_); };
    calculators::WireNumberField(rt.host(), txtNumber[i], separator_, std::move(rules));
    // Drops the old result at once, so that a loss computed from earlier values does not stand
    // beside new ones.
    txtNumber[i].Change += [this] { lblMa.setCaption("0"); };
  }
  cmdVypocitat.Click += [this] { Calculate(); };
  calculators::WireResultButtons(*this, cmdOK, cmdZrusit, lblMa);  // the close box as "Storno"
}

void frmRozvody::Calculate() {
  auto v = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  // The field order is the member order of PipeInput; reordering either one would silently swap
  // quantities.
  const auto q = PipeDailyLoss({v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)});
  lblMa.setCaption(q ? common::FormatNumberMask(*q, "##########0.0", separator_) : "");
}

}  // namespace zonedialogs
