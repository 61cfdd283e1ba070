// zone_page_number_checks.cpp: leaving a system input normalises its number, marks a value outside the
// usual limits with the field's warning marker (setting "CheckLimits") and applies the hard rules;
// any change of the text takes the marker away, a click on the marker explains it.
#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_number_checks.h"
#include "main/pages/zone/zone_system_shares.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

constexpr std::string_view kTwoDecimals = "#########0.0#", kThreeDecimals = "#########0.0##";

}  // namespace

void frmFilebox2::wireNumberChecks() {
  for (const ZoneControl& row : ZoneControlTable()) {
    if (!HasLimitMarker(row)) continue;
    const int i = row.index;
    auto& box = ctl<vbf::TextBox>("txtNumber", i);
    box.LostFocus += [this, i] { leaveNumber(i); };
    box.Change += [this, i] { showLimitMarker(i, false); };
    ctl<vbf::Panel3D>(kLimitMarker, i).Click += [this, i] { explainLimitMarker(i); };
  }
}

vbf::TextBox& frmFilebox2::number(int index) { return ctl<vbf::TextBox>("txtNumber", index); }

float frmFilebox2::numberValue(int index) {
  return static_cast<float>(common::TextToNumber(number(index).text(), services().decimalSeparator()));
}

void frmFilebox2::setNumber(int index, double value, std::string_view pattern) {
  number(index).setText(FormatByPattern(value, pattern, services().decimalSeparator()));
}

void frmFilebox2::showLimitMarker(int index, bool on) {
  auto& marker = ctl<vbf::Panel3D>(kLimitMarker, index);
  if (marker.visible() == on) return;
  marker.setVisible(on);
  auto& box = number(index);
  box.setWidth(box.width() + (on ? -kLimitMarkerWidth : kLimitMarkerWidth));
}

void frmFilebox2::hideLimitMarkers() {
  for (const ZoneControl& row : ZoneControlTable())
    if (HasLimitMarker(row)) showLimitMarker(row.index, false);
}

std::optional<NumberCheck> frmFilebox2::numberCheck(int index) {
  return NumberCheckOf(index, ctl<vbf::CheckBox>("chkCm").value() == 1);
}

void frmFilebox2::explainLimitMarker(int index) {
  const auto check = numberCheck(index);
  if (!check) return;
  common::CheckValueLimits(host(), common::str(check->name), numberValue(index), check->lower, check->upper,
                           services().decimalSeparator());
}

void frmFilebox2::leaveNumber(int index) {
  const auto check = numberCheck(index);
  if (!check) return;
  setNumber(index, numberValue(index), check->twoDecimals ? kTwoDecimals : kThreeDecimals);
  const float value = numberValue(index);
  if (services().shell.options.CheckLimits && (value < check->lower || value > check->upper)) {
    host().beep();
    showLimitMarker(index, true);
  }
  applyNumberRule(index, *check);
}

void frmFilebox2::applyNumberRule(int index, const NumberCheck& check) {
  const float value = numberValue(index);
  switch (check.rule) {
    case NumberRule::None: break;
    case NumberRule::Bounded:
    case NumberRule::Share: {
      const bool reference_loss = index == 292 || index == 54 || index == 57 || index == 60 || index == 63;
      const std::string_view pattern = check.rule == NumberRule::Share ? "##0.0" : reference_loss ? "#########0.0" : "0.0";
      if (value < check.low) setNumber(index, check.low, pattern);
      if (value > check.high) setNumber(index, check.high, pattern);
      if (check.rule == NumberRule::Share) completeSharesOfTwo(index);
      break;
    }
    case NumberRule::NonNegative:
      if (value < 0) setNumber(index, 0, "0.0");
      break;
    case NumberRule::ColdWater:
      if (numberValue(97) < value) number(96).setText(number(97).text());
      break;
    case NumberRule::HotWater:
      if (numberValue(96) > value) number(97).setText(number(96).text());
      break;
    case NumberRule::SupplyAir: {
      const float heating = static_cast<float>(
          common::TextToNumber(ctl<vbf::TextBox>("txtNum", 6).text(), services().decimalSeparator()));
      if (heating > value) {
        host().msgBox(common::str(8486), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
        setNumber(index, heating + 1, kThreeDecimals);
      }
      break;
    }
  }
}

// Three systems with the third at no share: systems 1 and 2 make up 100 (the larger one stays).
void frmFilebox2::completeSharesOfTwo(int index) {
  for (const SystemKind& kind : SystemKinds()) {
    if (std::find(kind.shares.begin(), kind.shares.end(), index) == kind.shares.end()) continue;
    if (ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).listIndex() != 2 || numberValue(kind.shares[2]) > 0) return;
    const float a = numberValue(kind.shares[0]), b = numberValue(kind.shares[1]);
    if (a > b) setNumber(kind.shares[1], 100 - a, "##0.0");
    else setNumber(kind.shares[0], 100 - b, "##0.0");
  }
}

}  // namespace pages::zone
