/*
 * Turns stored equipment values into what the source dialogs show: numbers become text, stored
 * indexes become list selections, and settings decide which controls are enabled or visible. The
 * functions keep no dialog state of their own and write straight into the controls passed in. A
 * carrier list has to be filled before a carrier is shown, because an index is checked against the
 * entries present.
 */
#include "main/pages/zonedialogs/source_display.h"

#include <charconv>
#include <cmath>

#include "common/enex_kinds.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {

std::string ShownNumber(float value, int minDecimals, int maxDecimals, char separator) {
  // Infinity and NaN are shown as zero in the same pattern.
  if (!std::isfinite(value)) return pages::PatternText(0, minDecimals, maxDecimals, separator);
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double shortest = 0;
  // Reading the short text back drops the float's binary tail: 0.35f widened directly is
  // 0.34999999..., while its text "0.35" gives the double nearest 0.35.
  std::from_chars(buffer, end, shortest);
  return pages::PatternText(shortest, minDecimals, maxDecimals, separator);
}

std::string PercentText(float value, char separator) { return ShownNumber(value, 1, 1, separator); }

void SelectIndex(vbf::ComboBox& list, int index) {
  list.setListIndex(index >= 0 && index < list.listCount() ? index : -1);
}

int FindChoice(const vbf::ComboBox& list, std::string_view name) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  int found = -1;
  // No early exit, so among duplicates the later entry wins.
  for (int i = 0; i < list.listCount(); ++i)
    if (platform::text::trim_blanks(list.list(i)) == wanted) found = i;
  return found;
}

void ApplyLocation(int location, vbf::Label& caption, vbf::TextBox& efficiency, vbf::Label& unit, char separator) {
  const bool outside = location != 0;
  caption.setEnabled(outside);
  efficiency.setEnabled(outside);
  unit.setEnabled(outside);
  // Emptying here means that a later switch to outside proposes 50 again; a nonzero value already
  // typed is kept.
  if (!outside) efficiency.setText("");
  else if (common::TextToNumber(efficiency.text(), separator) == 0) efficiency.setText(pages::PatternText(50, 1, 1, separator));
}

void ShowCarrier(int carrier, float primaryFactor, float co2Factor, std::string_view ownName, const CarrierControls& c,
                 char separator) {
  SelectIndex(c.carrier, carrier);
  c.primaryFactor.setText(ShownNumber(primaryFactor, 1, 2, separator));
  c.co2Factor.setText(ShownNumber(co2Factor, 3, 3, separator));
  c.ownName.setText(platform::text::trim_blanks(ownName));
  // 13 is the last position in FillCarriers; the test uses the stored number, not the list's
  // selection.
  c.ownName.setVisible(carrier == 13);
  c.ownNameLabel.setVisible(carrier == 13);
}

void FillCarriers(vbf::ComboBox& list) {
  list.clear();
  // The order is the stored carrier index, so new entries belong at the end.
  for (int id : {8379, 8381, 8382, 9220, 8383, 8378, 8640, 8639, 15502, 15501, 15503, 17725, 17726, 17727}) list.addItem(common::str(id));
  list.setListIndex(-1);
}

void ApplyChangedSetting(float setting, vbf::CheckBox& box) {
  switch (static_cast<int>(std::nearbyint(setting))) {
    case 0: box.setEnabled(true); break;
    case 1: box.setValue(1); box.setEnabled(false); break;
    case 2: box.setValue(0); box.setEnabled(false); break;
    // Other values leave both tick and lock as they were.
    default: break;
  }
}

bool ListsAsHeatingSource(const EquipmentRecord& r) {
  if (r.i16("DeviceKind") != 0 || r.i16("HeatSourceUse") == 1) return false;
  switch (r.i16("HeatSourceType")) {
    case 0:
    case 3: return r.f32("HeatingEfficiency") > 0;
    case 1: return r.f32("HeatPumpScopHeating") > 0;
    case 2: return r.f32("ChpHeatEfficiencyHeating") > 0;
    // Other source types are listed without an efficiency check.
    default: return true;
  }
}

const std::vector<std::string>& EnexHeatSourceKinds() {
  // Built once, on the first call, so the string table must be ready by then. The leading entry
  // shifts the register's kinds by one: its element 0 is index 1 here.
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> v{common::str(15823)};
    for (std::string_view k : common::kHeatSourceEnexKinds) v.emplace_back(k);
    return v;
  }();
  return kinds;
}

bool OpenTypePage(vbf::Form& dialog, const DialogEnvironment& env, const std::string& name) {
  // Without a handler the pointer is never changed.
  if (!env.openEquipmentTypes) return false;
  dialog.runtime().setMousePointer(vbf::kHourglassPointer);
  const bool shown = env.openEquipmentTypes(EquipmentTypeNumber(EquipmentFile(env.taskBase), name));
  dialog.runtime().setMousePointer(0);
  return shown;
}

}  // namespace zonedialogs
