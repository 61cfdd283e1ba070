// source_display.h: what the source dialogs share in showing an equipment type read only and in the
// zone's own settings: numbers in their patterns, list choices by stored index, the carrier block,
// the type's changed-device setting, the location with its outside-distribution efficiency, the
// choice list lookups and the equipment-type page from the toolbar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/source_dialog.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace vbf {
class Form;
}

namespace shell {
struct ShellState;
}

namespace zonedialogs {

// The single's shortest decimal text, shown with `minDecimals`..`maxDecimals` decimals (rounded).
[[nodiscard]] std::string ShownNumber(float value, int minDecimals, int maxDecimals, char separator);
// "##0.0".
[[nodiscard]] std::string PercentText(float value, char separator);

// The stored list index chosen; one outside the list chooses nothing.
void SelectIndex(vbf::ComboBox& list, int index);

// The index of the last entry whose trimmed text equals the trimmed name exactly, -1 for none.
[[nodiscard]] int FindChoice(const vbf::ComboBox& list, std::string_view name);

// Location 0 (in the building) disables and empties the efficiency; outside enables it and proposes
// 50.0 for an empty or zero value.
void ApplyLocation(int location, vbf::Label& caption, vbf::TextBox& efficiency, vbf::Label& unit, char separator);

struct CarrierControls {
  vbf::ComboBox& carrier;
  vbf::TextBox& primaryFactor;
  vbf::TextBox& co2Factor;
  vbf::TextBox& ownName;
  vbf::Label& ownNameLabel;
};
// The carrier with its factors; the own carrier's name shows only for carrier 13.
void ShowCarrier(int carrier, float primaryFactor, float co2Factor, std::string_view ownName, const CarrierControls& c,
                 char separator);

// The fourteen energy carriers, nothing chosen.
void FillCarriers(vbf::ComboBox& list);

// The type's changed-device setting: 1 ticks and locks the box, 2 clears and locks it, 0 frees it
// with the zone's own value.
void ApplyChangedSetting(float setting, vbf::CheckBox& box);

// A heat source for heating (not for hot water only) whose type has the efficiency or factor it needs.
[[nodiscard]] bool ListsAsHeatingSource(const EquipmentRecord& r);

// The heat-source kinds of the national certificate register, index 0 "nespecifikován".
[[nodiscard]] const std::vector<std::string>& EnexHeatSourceKinds();

// The toolbar's "DT5": the equipment-type page on the type of `name` (its first type when none has
// it), with the hourglass meanwhile; true when the page was shown.
[[nodiscard]] bool OpenTypePage(vbf::Form& dialog, const DialogEnvironment& env, const std::string& name);

}  // namespace zonedialogs
