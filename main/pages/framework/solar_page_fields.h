// solar_page_fields.h: what the per-zone solar pages (photovoltaics, collectors) share in their
// fields: the orientation list's rule over the azimuth and tilt fields, a number field held to its
// range and reformatted when it is left with the warning button of its usual limits, and the
// closing's test that the page file still equals its working copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/pages/framework/data_page.h"
#include "platform/forms/buttons.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

// The azimuth and tilt fields with their labels (caption, unit).
struct OrientationFields {
  vbf::TextBox& azimuth;
  vbf::Label &azimuthCaption, &azimuthUnit;
  vbf::TextBox& tilt;
  vbf::Label &tiltCaption, &tiltUnit;
};
// The orientation list's rule: codes 0..7 (east, south-east, ..., north-east) write the azimuth of
// their compass letters ("##0.0#") into the disabled azimuth field; 8 (horizontal) writes azimuth 0
// and tilt "0" and disables the tilt; 9 (azimuth entered) enables the azimuth and keeps its text.
// Codes below 0 (no choice) change nothing.
void ApplyOrientationChoice(int code, const OrientationFields& fields, char decimal_separator);

// A number field's range, display decimals and usual limits.
struct NumberFieldRule {
  std::optional<double> lower, upper;  // held to when the field is left
  int minDecimals, maxDecimals;
  float usualLower, usualUpper;        // outside them the warning button shows
};
inline constexpr vbf::Twips kNumberFieldWidth = 780, kWarnedNumberFieldWidth = 648;

// Leaving a number field: its value held to the range and written back in its pattern; with the
// limit check on, a value outside the usual limits beeps, narrows the field and shows its button.
void LeaveNumberField(DataPage& page, vbf::TextBox& box, vbf::Control& warning, const NumberFieldRule& rule);
// The warning button pressed: the limits named (CheckValueLimits), the button hidden, the field back
// to its width and focused when enabled.
void PressNumberWarning(DataPage& page, vbf::TextBox& box, vbf::Control& warning, const NumberFieldRule& rule,
                        std::string_view name);
// The button hidden and the field at its normal width (a change of the field, a form shown).
void HideNumberWarning(vbf::TextBox& box, vbf::Control& warning);

// The Pomůcky menu's items after the field help: "Pomocný výpočet" (nothing on these pages), a
// separator and "Možnosti", the options window with its task-related parts disabled.
void AddSolarPageToolsMenu(DataPage& page);

// True when the zone's working copy (task stem + "_" + letter + zone in two digits + ".tst") exists and
// equals `file` byte for byte: the page closes without checks and without a production run.
[[nodiscard]] bool ZonePageFileUnchanged(const std::string& task_base, char letter, int zone,
                                         const std::string& file);

}  // namespace pages
