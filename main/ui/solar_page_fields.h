// solar_page_fields.h: what the per-zone solar pages (photovoltaics, collectors) share in their
// fields: the orientation list's rule over the azimuth and tilt fields, a number field held to its
// range and reformatted when it is left with the warning button of its usual limits, and the
// closing's test that the page file still equals its working copy.
#pragma once

#include <functional>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "main/ui/data_page.h"
#include "main/ui/list_marks.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
class frmVolby;
}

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
// limit check on, a value outside the usual limits gets the framework's limits marker
// (limits_marker.h).
void LeaveNumberField(DataPage& page, vbf::TextBox& box, vbf::CommandButton& warning, const NumberFieldRule& rule);
// The warning button pressed: the limits named (CheckValueLimits), the button hidden, the field back
// to its width and focused when enabled.
void PressNumberWarning(DataPage& page, vbf::TextBox& box, vbf::CommandButton& warning, const NumberFieldRule& rule,
                        std::string_view name);
// The button hidden and the field at its normal width (a change of the field, a form shown).
void HideNumberWarning(vbf::TextBox& box, vbf::CommandButton& warning);

// The framework's settings of a solar page: key "FBn", record length, fixed height, the five list
// columns (the last one's default width differs), toolbar pictures 5 and 7.
[[nodiscard]] PageTraits SolarPageTraits(std::string_view key, std::size_t record_length, vbf::Twips height,
                                         vbf::Twips last_column);

// A selection set by the page: the list's rule runs as on a click, also when the index stays the same;
// an index beyond the list leaves the list without a choice (the record keeps its code).
void SelectChoice(vbf::ComboBox& list, int index);

// A choice list cleared and filled with texts of the string table.
void FillChoiceList(vbf::ComboBox& list, std::initializer_list<int> texts);

// The overview list's name of an orientation code 0..8; 9 (azimuth entered) and unknown codes
// "Neznámá".
[[nodiscard]] std::string SolarOrientationName(int code);

// One line of a solar page's overview list: the name and one blank, the orientation, the area
// ("0.00 m2"), the count, the efficiency (its decimals and unit per page), "---" for values not above
// 0, and the mark 4 (complete) or 6.
struct SolarOverviewRow {
  std::string name;
  int orientation;
  double area, count, efficiency;
  bool complete;
};
struct SolarEfficiencyColumn {
  int decimals;
  std::string_view unit;  // " %" or ""
};
// The pictures of the rows' marks FillSolarOverviewRow gives: a complete form, an incomplete one.
inline constexpr ListMarkPicture kSolarListMarks[] = {{"4", kCompleteMarkPicture}, {"6", kIncompleteMarkPicture}};
void FillSolarOverviewRow(vbf::ListItem& item, const SolarOverviewRow& row, SolarEfficiencyColumn efficiency,
                          char decimal_separator);

// The Pomůcky menu's items after the field help: "Pomocný výpočet" (nothing on these pages), a
// separator and "Možnosti", the options window with its task-related parts disabled.
void AddSolarPageToolsMenu(DataPage& page);
// True when the zone's working copy (task stem + "_" + letter + zone in two digits + ".tst") exists and
// equals `file` byte for byte: the page closes without checks and without a production run.
[[nodiscard]] bool ZonePageFileUnchanged(const std::string& task_base, char letter, int zone,
                                         const std::string& file);

}  // namespace pages
