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
#include "platform/forms/runtime.h"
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
    const std::string_view name = row.control;
    auto& box = ctl<vbf::TextBox>(name, i);
    if (name == "txtNumber") {
      box.LostFocus += [this, i] { leaveNumber(i); };
    } else {
      box.LostFocus += [this, name, i] { leaveMonth(name, i); };
    }
    box.Change += [this, name, i] {
      showMarker(name, i, false);
      if (name == "txtAtypZisk" && !loading_) furtherGainsUnwritten_ = true;
    };
    ctl<vbf::Panel3D>(LimitMarkerOf(name), i).Click += [this, name, i] { explainMarker(name, i); };
  }
  // A hot-water tank above 400 l has the reference loss of a large tank, any other one of a small tank.
  constexpr std::pair<int, int> kTankReferenceLoss[] = {{98, 292}, {52, 54}, {55, 57}, {58, 60}, {61, 63}};
  for (const auto& [volume, loss] : kTankReferenceLoss)
    number(volume).Change += [this, volume, loss] { setNumber(loss, numberValue(volume) > 400 ? 5 : 7, "#########0.0"); };
}

// The usual limits are not judged while a window that fills these fields is open.
bool frmFilebox2::limitsChecked() const {
  if (!services().shell.options.CheckLimits) return false;
  for (vbf::Form* form : runtime().forms())
    for (std::string_view helper : {"frmHELP", "frmObjem", "frmC", "frmPn"})
      if (form->name() == helper) return false;
  return true;
}

void frmFilebox2::leaveMonth(std::string_view name, int index) {
  const auto check = MonthlyCheckOf(name);
  if (!check) return;
  const char sep = services().decimalSeparator();
  auto& box = ctl<vbf::TextBox>(name, index);
  box.setText(FormatByPattern(common::TextToNumber(box.text(), sep), check->pattern, sep));
  // The further gains go to the zone's hourly file at once (once per entered month, not per key).
  if (name == "txtAtypZisk") writeFurtherGains();
  const auto value = static_cast<float>(common::TextToNumber(box.text(), sep));
  if (limitsChecked() && common::IsOutsideLimits(value, check->lower, check->upper)) {
    host().beep();
    showMarker(name, index, true);
  }
}

void frmFilebox2::writeFurtherGains() {
  furtherGainsUnwritten_ = false;
  if (context_.hourlyTask) WriteAdditionalGainsColumn();  // hourly data: a missing file is started
  else if (context_.writeExtraGains) context_.writeExtraGains(gatheredRecord(), CurrentForm());
}

// A month typed and not left when the zone is stored (a menu, a tool button or the close box moves on
// without leaving the field): the hourly file gets the months the stored zone holds.
void frmFilebox2::FormStored() {
  if (furtherGainsUnwritten_) writeFurtherGains();
}

vbf::TextBox& frmFilebox2::number(int index) { return ctl<vbf::TextBox>("txtNumber", index); }

float frmFilebox2::numberValue(int index) {
  return static_cast<float>(common::TextToNumber(number(index).text(), services().decimalSeparator()));
}

void frmFilebox2::setNumber(int index, double value, std::string_view pattern) {
  number(index).setText(FormatByPattern(value, pattern, services().decimalSeparator()));
}

void frmFilebox2::showLimitMarker(int index, bool on) { showMarker("txtNumber", index, on); }

void frmFilebox2::showMarker(std::string_view name, int index, bool on) {
  auto& marker = ctl<vbf::Panel3D>(LimitMarkerOf(name), index);
  if (marker.visible() == on) return;
  marker.setVisible(on);
  auto& box = ctl<vbf::TextBox>(name, index);
  box.setWidth(box.width() + (on ? -kLimitMarkerWidth : kLimitMarkerWidth));
}

void frmFilebox2::hideLimitMarkers() {
  for (const ZoneControl& row : ZoneControlTable())
    if (HasLimitMarker(row)) showMarker(row.control, row.index, false);
}

// The warning of the value's limits; the marker goes and the box takes the focus.
void frmFilebox2::explainMarker(std::string_view name, int index) {
  auto& box = ctl<vbf::TextBox>(name, index);
  if (name == "txtNumber") {
    explainLimitMarker(index);
  } else if (const auto check = MonthlyCheckOf(name)) {
    const char sep = services().decimalSeparator();
    common::CheckValueLimits(host(), common::str(check->name), static_cast<float>(common::TextToNumber(box.text(), sep)),
                             check->lower, check->upper, sep);
  }
  showMarker(name, index, false);
  if (box.enabled() && box.visible()) box.setFocus();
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
  if (limitsChecked() && common::IsOutsideLimits(value, check->lower, check->upper)) {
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
