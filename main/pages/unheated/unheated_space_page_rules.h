// unheated_space_page_rules.h: what the unheated-space page decides from a record or a value alone:
// the orientation a stored code shows, the blank texts of an item group, the overview row of a form
// (counts, completeness, icon, cells) and the requirement values of a code.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/unheated_space_record.h"
#include "main/pages/unheated/unheated_space_controls.h"
#include "main/shell/user_settings.h"
#include "platform/forms/list_controls.h"

namespace pages::unheated {

// The orientation list index of a stored code: records of the "2020" format map glazed 9 and 10 to 0,
// opaque 9 to 0 and 10 to 9 (ground contact); otherwise an opaque code above 9 shows 9.
[[nodiscard]] int ShownOrientation(int stored, bool opaque, bool format2020);


// A number as the grid shows it: no pattern, the locale's separator.
[[nodiscard]] std::string PlainNumber(float value, char separator);

// The texts of a blank item: control, offset (as ItemControl), and the text.
struct BlankText {
  std::string_view name;
  int offset;
  bool perGroup;
  std::string text;
};
[[nodiscard]] std::vector<BlankText> BlankItemTexts(Group group, const shell::UserSettings& options, char separator);

// The form a cleared page stores: new_unheated_space_record() with the page's blank values.
[[nodiscard]] common::records::UnheatedSpaceRecord BlankUnheatedSpaceForm(const shell::UserSettings& options);

// The overview row of a form.
struct SideCounts {
  int opaque = 0, glazed = 0;
};
struct OverviewRow {
  std::string name, method, interior, exterior, area, u, b;
  std::string icon;  // "4" complete, "16" incomplete, "18" detailed without exterior entries, "19" excluded
  bool included = true;
};
// `stored`: the row of a stored form, as the rebuilt list shows it; false: the row the current form's
// edits bring up to date, which tells no detailed space without exterior entries apart (icon 16),
// does not look at the exterior orientations and shows the approximate area and U whatever they are.
[[nodiscard]] OverviewRow OverviewOf(const common::records::UnheatedSpaceRecord& r, char separator, bool stored = true);

// What leaving an item's number field does to its value: areas, sizes, counts and required values are
// not negative, factors lie in 0..1, ground reductions and psi values keep their sign; the text then
// takes the pattern. nullopt for the fields left as typed (a type's U).
struct LeavingFieldRule {
  float lower = 0;
  std::optional<float> upper;
  bool clampLower = true;
  std::string_view pattern;
};
[[nodiscard]] std::optional<LeavingFieldRule> LeavingRule(std::string_view control, bool bridgeRow);
[[nodiscard]] float ApplyLeavingRule(const LeavingFieldRule& rule, float value);

// Leaving header field txtNumber(index): its format and whether a negative entry becomes 0.
struct HeaderLeaving {
  std::string_view pattern;
  bool negativeToZero;
};
[[nodiscard]] HeaderLeaving HeaderFieldLeaving(int index, bool constantTemperature);

// The usual limits of header field txtNumber(index) (the quantity's text id, minimum, maximum);
// nullopt for a field without them (4, the U of the approximate construction).
struct HeaderLimits {
  int textId;
  float lower, upper;
};
[[nodiscard]] std::optional<HeaderLimits> HeaderFieldLimits(int index, bool constantTemperature);

// The item tab under the pointer of an item tab strip, all tabs taken to lie in one row of equal
// width (the maximum tab width, else the strip's width shared by the tabs of a row); -1 below the
// captions or right of the last tab.
[[nodiscard]] int TabUnderPointer(vbf::Twips x, vbf::Twips y, vbf::Twips tabHeight, vbf::Twips tabMaxWidth,
                                  vbf::Twips width, int tabsPerRow, int tabs);

// U,N,20 of a requirement code, and U,rq and U,rec for the zone's design temperature; nullopt for the
// user's own codes ("IndivInput", "CoolCham11") and codes the table does not know. A curtain wall (its
// row of the hidden grid: transparent and opaque area, their U,N,20) takes its glazed share and the
// area-weighted U,N,20 of its parts; a window type of the task named `windowType` may set its own
// U,N,20 (base + "DT7" is read for it); U,N,20 is never corrected for the temperature.
struct RequirementValues {
  float un20 = 0, urq = 0, urec = 0;
};
struct CurtainWallCells {
  float areaTransparent = 0, areaOpaque = 0, un20Transparent = 0, un20Opaque = 0;
};
// The grid's four cells of a curtain-wall type as its type list holds them: the part areas with up to
// three decimals (at least one), the parts' U,N,20 with two or three.
[[nodiscard]] std::array<std::string, 4> CurtainWallCellTexts(const CurtainWallCells& cells, char separator);
[[nodiscard]] std::optional<RequirementValues> RequirementsOfCode(const std::filesystem::path& taskBase,
                                                                  std::string_view code, float theta,
                                                                  const std::optional<CurtainWallCells>& curtainWall,
                                                                  std::optional<std::string_view> windowType);

// The item (its control index: 0..9, 10..19, 30..39, 200..229) a control of the item groups belongs
// to; -1 for a control of no item.
[[nodiscard]] int ItemOfControl(std::string_view control, int index);

// The row number (CurrentRowNumber) a row control sets while it has the focus and clears when it
// leaves: the control index of its row's area field + 1 (opaque 1..10 and 201..210, openings 31..40
// and 211..220, bridges 11..20 and 221..230). nullopt for a control that sets none (the change lists,
// comments, area modes, requirement codes): the bridge and area tools must never act on a row
// because such a control has the focus.
[[nodiscard]] std::optional<int> FocusRowNumber(std::string_view control, int index);

}  // namespace pages::unheated
