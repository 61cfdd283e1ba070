/*
 * Holds the field, list and overview behaviour shared by the solar pages. Orientation codes run
 * through several parts: the same number selects the azimuth text, decides which fields are
 * enabled and picks the name in the overview. Number fields pass through LeaveNumberField, which
 * corrects the entry before marking unusual values, and PressNumberWarning explains the mark with
 * the same rule. ZonePageFileUnchanged tells a closing page whether its results need computing
 * again.
 */
#include "main/ui/solar_page_fields.h"

#include <array>
#include <utility>

#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/solar/surface_azimuth.h"
#include "common/string_table.h"
#include "main/shell/options_dialog.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/task_naming.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

// The position is the orientation code, so 2 stands for "J". The order must stay in step with
// kNames in SolarOrientationName.
constexpr std::array<std::string_view, 8> kOrientationLetters{"V", "JV", "J", "JZ", "Z", "SZ", "S", "SV"};
constexpr int kHorizontal = 8, kAzimuthEntered = 9;

void Enable(vbf::TextBox& box, vbf::Label& caption, vbf::Label& unit, bool on) {
  box.setEnabled(on);
  caption.setEnabled(on);
  unit.setEnabled(on);
}

}  // namespace

void ApplyOrientationChoice(int code, const OrientationFields& f, char separator) {
  // A negative code means that nothing is chosen; the fields then keep their texts and states.
  if (code < 0) return;
  // Both groups are first set to the state for a compass direction, so leaving the horizontal
  // choice unlocks the tilt again. The branches below change just what differs.
  Enable(f.tilt, f.tiltCaption, f.tiltUnit, true);
  Enable(f.azimuth, f.azimuthCaption, f.azimuthUnit, false);
  if (code < static_cast<int>(kOrientationLetters.size())) {
    const float azimuth = common::solar::SolarSystemAzimuth(kOrientationLetters[static_cast<std::size_t>(code)], 0);
    f.azimuth.setText(PatternText(azimuth, 1, 2, separator));
  } else if (code == kHorizontal) {
    f.azimuth.setText(PatternText(0, 1, 2, separator));
    // The tilt stays "0" when another orientation is chosen later, until a new one is set.
    f.tilt.setText("0");
    Enable(f.tilt, f.tiltCaption, f.tiltUnit, false);
  } else if (code == kAzimuthEntered) {
    // The azimuth text is kept, so the former direction's angle is the starting point for the
    // entry.
    Enable(f.azimuth, f.azimuthCaption, f.azimuthUnit, true);
  }
}

namespace {

MarkedField Marked(vbf::TextBox& box, vbf::CommandButton& warning) {
  return {box, warning, kNumberFieldWidth, kWarnedNumberFieldWidth};
}

}  // namespace

// Two kinds of bounds apply: lower and upper change the value, while usualLower and usualUpper
// lead to a marker and leave it alone. With an upper bound of 90, an entry of 95 becomes 90 before
// the usual range is tested.
void LeaveNumberField(DataPage& page, vbf::TextBox& box, vbf::CommandButton& warning, const NumberFieldRule& rule) {
  const char separator = page.services().decimalSeparator();
  double value = common::TextToNumber(box.text(), separator);
  if (rule.lower && value < *rule.lower) value = *rule.lower;
  if (rule.upper && value > *rule.upper) value = *rule.upper;
  const std::string text = PatternText(value, rule.minDecimals, rule.maxDecimals, separator);
  // The limits check below reads the number back from the box, so it judges the rounded value that
  // the user sees: with two decimals 0.996 is tested as 1.00.
  if (text != box.text()) box.setText(text);
  // The field help writes its chosen value into the field: no marker while it is open.
  if (page.services().shell.options.CheckLimits && !shell::IsFormLoaded(page.runtime(), "frmHELP"))
    (void)MarkWhenOutsideLimits(page.runtime().host(), Marked(box, warning), common::TextToNumber(box.text(), separator),
                                {rule.usualLower, rule.usualUpper, {}});
}

void PressNumberWarning(DataPage& page, vbf::TextBox& box, vbf::CommandButton& warning, const NumberFieldRule& rule,
                        std::string_view name) {
  ExplainLimits(page.runtime().host(), Marked(box, warning), {rule.usualLower, rule.usualUpper, std::string(name)},
                page.services().decimalSeparator());
}

void HideNumberWarning(vbf::TextBox& box, vbf::CommandButton& warning) { HideLimitsMarker(Marked(box, warning)); }

PageTraits SolarPageTraits(std::string_view key, std::size_t record_length, vbf::Twips height,
                           vbf::Twips last_column) {
  PageTraits t;
  t.key = key;
  t.recordLength = record_length;
  t.height = height;
  // The five widths belong to the name and the four subitems that FillSolarOverviewRow sets.
  t.listColumns = {2000, 1050, 1200, 900, last_column};
  t.position.lastFormPicture = "5";
  t.position.nextFormPicture = "7";
  return t;
}

void SelectChoice(vbf::ComboBox& list, int index) {
  // Clearing the choice first means that an index outside the list leaves nothing selected instead
  // of the previous entry.
  list.setListIndex(-1);
  if (index >= 0 && index < list.listCount()) list.setListIndex(index);
}

void FillChoiceList(vbf::ComboBox& list, std::initializer_list<int> texts) {
  list.clear();
  // The order of the ids fixes the list positions, which callers get back as the chosen index.
  for (int id : texts) list.addItem(common::str(id));
}

std::string SolarOrientationName(int code) {
  static constexpr int kNames[] = {943, 946, 942, 947, 944, 949, 941, 948, 945};
  // The table covers codes 0 to 8; an entered azimuth, code 9, falls outside it and takes the
  // general text, as does a negative code.
  return code < 0 || code > 8 ? common::str(16897) : common::str(kNames[code]);
}

void FillSolarOverviewRow(vbf::ListItem& item, const SolarOverviewRow& row, SolarEfficiencyColumn efficiency,
                          char separator) {
  const std::string lacking = "---";
  item.text = std::string(platform::text::trim_blanks(row.name)) + " ";
  item.setSubItem(1, SolarOrientationName(row.orientation));
  // Zero, negative and NaN values fail the comparison and show as dashes, here and in the next two
  // columns.
  item.setSubItem(2, row.area > 0 ? PatternText(row.area, 2, 2, separator) + " m2" : lacking);
  item.setSubItem(3, row.count > 0 ? PatternText(row.count, 0, 0, separator) : lacking);
  item.setSubItem(4, row.efficiency > 0 ? PatternText(row.efficiency, efficiency.decimals, efficiency.decimals,
                                                      separator) + std::string(efficiency.unit)
                                        : lacking);
  item.smallIcon = row.complete ? "4" : "6";
}

void AddSolarPageToolsMenu(DataPage& page) {
  PageSkeleton& s = page.skeleton();
  (void)s.addToolsItem(1, common::str(681), "{F2}");
  s.addToolsSeparators({2});
  // The handler keeps a reference to the page, so the page must live as long as its menu item.
  s.addToolsItem(3, common::str(683)).Click += [&page] { shell::ShowPageOptions(page.runtime(), page.services().shell); };
}

bool ZonePageFileUnchanged(const std::string& task_base, char letter, int zone, const std::string& file) {
  const std::string copy = taskstore::ZoneFileCopyPath(task_base, letter, zone);
  // A missing copy counts as a change, so the closing computes the sums instead of skipping them.
  return common::FileExists(copy) && common::FilesAreEqual(file, copy, true);
}

}  // namespace pages
