/*
 * Edits twelve COP and twelve output texts and draws them as four curves. Present fills the boxes
 * and clears the accepted mark; a change in a box redraws the one chart it belongs to, and leaving
 * the box brings its value into range. OK sets the mark and hides the form, so the boxes can still
 * be read when the opener asks for result(). Indexes 0..5 and 6..11 separate the two groups of
 * points, both in the charts and in the check behind OK.
 */
#include "main/pages/servicedialogs/frm_krivka_tc.h"

#include <algorithm>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/servicedialogs/curve_chart.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {
namespace {

std::initializer_list<int> kTwelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr double kTemperatures[] = {-15, -7, -2, 2, 7, 15};

}  // namespace

frmKrivkaTC::frmKrivkaTC(vbf::Runtime& rt, char separator, int heatSourceUse)
    : vbf::Form(rt, "frmKrivkaTC"), txtCOP(*this, "txtCOP", kTwelve), txtVykon(*this, "txtVykon", kTwelve),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
      Picture1(*this, "Picture1", {0, 1, 2, 3}), chkPouzitkrivku(*this, "chkPouzitkrivku"), cmdOK(*this, "cmdOK"),
      separator_(separator), use_(heatSourceUse) {
  vbf::applyLayout(*this, kPerformanceCurvesLayout);
  setCaption(common::str(19549));
  // The position of a text is its Label1 index, so the order has to agree with the layout: 4..9
  // stand above the temperature columns, 10..13 beside the rows, 14 and 15 above the charts.
  const char* texts[] = {"Na tomto okénku lze zadat výkonové křivky tepelného čerpadla pro vytápění i pro přípravu "
                         "teplé vody.",
                         "Vytápění", "Příprava teplé vody", "Teplota venkovního vzduchu", "-15 C", "-7 C", "-2 C",
                         "+2 C", "+7 C", "+15 C", "COP [-]:", "Tepelný výkon [kW]:", "COP [-]:", "Tepelný výkon [kW]:",
                         "COP", "Výkon",
                         "Pokud zadáváte údaje pro tepelné čerpadlo typu země-voda či voda-voda, pro které výrobce "
                         "udává závislost tepelného výkonu na teplotě podloží či vody, je třeba nejprve pro každou "
                         "teplotu venkovního vzduchu určit/odhadnout, jaká teplota podloží či vody tomu odpovídá. "
                         "Příslušný COP či výkon odpovídající této teplotě se pak zadá do políček na tomto okně.",
                         "Příklad: Pro teplotu venkovního vzduchu -2 °C je odhadnuta teplota podloží +6 C. Výrobce "
                         "udává pro tuto teplotu výkon 6,2 kW - ten se pak zadá jako výkon při teplotě venkovního "
                         "vzduchu -2 C."};
  for (int i = 0; i < 18; ++i) Label1[i].setCaption(texts[i]);
  chkPouzitkrivku.setCaption(
      "použít zadané výkonové křivky při výpočtu dodané energie na vytápění a/nebo přípravu teplé vody");
  cmdOK.setCaption("OK");
  vbf::Host& host = rt.host();
  for (bool cop : {true, false}) {
    (cop ? txtCOP : txtVykon).wire([this, cop, &host](vbf::TextBox& box) {
      // The number keys of every number field (nothing pasted, one separator); Enter passes.
      calculators::WireNumberField(host, box, separator_, {false, nullptr});
      // Chart number: 0 or 2 for the quantity, plus 1 from box 6 on. A change in txtVykon(8) gives
      // 2 + 1 = 3; drawChart takes the number apart the same way.
      box.Change += [this, &box, cop] { drawChart((cop ? 0 : 2) + (box.index() < 6 ? 0 : 1)); };
      box.LostFocus += [this, &box, cop] { leave(box, cop); };
    });
  }
  cmdOK.Click += [this, &host] {
    // With the switch off, gaps are accepted. A refusal returns before the mark is set and leaves
    // the dialog open for the missing values.
    if (chkPouzitkrivku.value() == 1 && !complete()) {
      host.beep();
      host.msgBox("Výkonovou křivku nelze použít, protože pro ni nejsou zadány všechny potřebné údaje.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, "Upozornění");
      return;
    }
    accepted_ = true;
    hide();
  };
}

// The texts go in as given, without the limits of leave(). Clearing the mark makes a dialog filled
// again and then closed by its frame answer nullopt, even if an earlier round ended with OK.
void frmKrivkaTC::Present(const PerformanceCurves& curves) {
  for (int i = 0; i < 12; ++i) {
    txtCOP[i].setText(curves.cop[static_cast<std::size_t>(i)]);
    txtVykon[i].setText(curves.output[static_cast<std::size_t>(i)]);
  }
  chkPouzitkrivku.setValue(curves.use ? 1 : 0);
  accepted_ = false;
}

void frmKrivkaTC::leave(vbf::TextBox& box, bool cop) {
  float v = common::TextToNumber(box.text(), separator_);
  // The COP limits depend on the switch at the moment the box is left: with it on, 0.3 becomes 0.5
  // and 12 becomes 10; with it off, 12 stays and just negatives rise to 0. Outputs keep to 0..1000
  // either way.
  if (cop) v = chkPouzitkrivku.value() == 1 ? std::clamp(v, 0.5f, 10.0f) : std::max(v, 0.0f);
  else v = std::clamp(v, 0.0f, 1000.0f);
  box.setText(common::FormatNumberMask(v, "########0.0##", separator_));
}

bool frmKrivkaTC::complete() const {
  // Use 0 checks points 0..5, use 1 points 6..11, any other value all twelve. Both quantities of a
  // point must be above zero, so an empty box, which converts to 0, counts as missing.
  const int first = use_ == 1 ? 6 : 0, last = use_ == 0 ? 5 : 11;
  for (int i = first; i <= last; ++i)
    if (!(common::TextToNumber(txtCOP[i].text(), separator_) > 0) ||
        !(common::TextToNumber(txtVykon[i].text(), separator_) > 0))
      return false;
  return true;
}

void frmKrivkaTC::drawChart(int chart) {
  const bool cop = chart < 2;
  const int first = chart % 2 == 0 ? 0 : 6;
  std::array<double, 6> v{}, x{}, y{};
  double most = 0, least = 1e10;
  for (std::size_t k = 0; k < 6; ++k) {
    v[k] = common::TextToNumber((cop ? txtCOP : txtVykon)[first + static_cast<int>(k)].text(), separator_);
    most = std::max(most, v[k]);
    least = std::min(least, v[k]);
  }
  // Stretches the curve over 500 units: the least value lies at y = 550, the greatest at y = 50.
  // With outputs from 4 to 9 the factor is 100 and 6 lands at 350. When all six values are equal
  // the fixed factor avoids a division by zero; every difference is then 0, so the line runs flat
  // at 550.
  const double factor = most == least ? 100000 : 500 / (most - least);
  auto& canvas = Picture1[chart].canvas();
  DrawCurveChartFrame(canvas);
  for (std::size_t k = 0; k < 6; ++k) {
    // Spaced by the real temperature differences, not evenly: -15 gives 50, 2 gives 560 and 15
    // gives 950.
    x[k] = (kTemperatures[k] + 15) * 30 + 50;
    y[k] = 550 - (v[k] - least) * factor;
  }
  DrawCurve(canvas, x, y, cop ? platform::draw::rgb(0, 107, 179) : platform::draw::rgb(204, 0, 102));
}

std::optional<PerformanceCurves> frmKrivkaTC::result() const {
  if (!accepted_) return std::nullopt;
  PerformanceCurves c;
  c.use = chkPouzitkrivku.value() == 1;
  for (int i = 0; i < 12; ++i) {
    float cop = common::TextToNumber(txtCOP[i].text(), separator_);
    // Needed besides leave(), because the switch may have been turned on after the box was left.
    // It covers all twelve points, so an empty COP in the group that the use does not require
    // comes back as 0.5.
    if (c.use && cop < 0.5f) cop = 0.5f;
    const float output = std::max(common::TextToNumber(txtVykon[i].text(), separator_), 0.0f);
    c.cop[static_cast<std::size_t>(i)] = common::PlainNumberText(cop, separator_);
    c.output[static_cast<std::size_t>(i)] = common::PlainNumberText(output, separator_);
  }
  return c;
}

}  // namespace servicedialogs
