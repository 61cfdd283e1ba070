/*
 * Writes the values of one construction into the texts, colours and state picture of a list item.
 * Quantities not above zero, and the size and opening count outside the gross method, appear as
 * dashes. The item is filled in place, so the same code serves a new row and one being refreshed;
 * grey is applied for an excluded construction only.
 */
#include "main/pages/opaque/opaque_list_rows.h"

#include <algorithm>
#include <cmath>

#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/ui/requirement_values.h"
#include "main/ui/solar_page_fields.h"
#include "platform/text/fixed_text.h"

namespace pages::opaque {
namespace {

const std::string kLacking = "---";
constexpr vbf::Color kExcludedText{0x00AAAAAA};  // RGB(170, 170, 170)

// A NaN compares false with > 0 and so shows dashes as well. 0.25 with 3 decimals and a comma
// becomes "0,250", with the unit appended.
std::string Positive(double v, int decimals, char separator, std::string_view unit = {}) {
  return v > 0 ? PatternText(v, decimals, decimals, separator) + std::string(unit) : kLacking;
}

std::string ChangeText(int change) {
  static constexpr int kTexts[] = {15448, 15400, 19767, 19768};
  return common::str(kTexts[change]);
}

}  // namespace

void FillOpaqueRow(vbf::ListItem& item, const OpaqueRowValues& v, int referenceLevel, double theta, char separator) {
  item.text = std::string(platform::text::trim_blanks(v.name)) + " ";
  item.setSubItem(1, SolarOrientationName(v.orientation));
  const bool sized = v.grossMethod && v.width > 0 && v.height > 0;
  item.setSubItem(2, sized ? PatternText(v.width, 1, 1, separator) + " x " + PatternText(v.height, 1, 1, separator) +
                                 " m"
                           : kLacking);
  item.setSubItem(3, v.grossMethod ? std::to_string(v.openings) : kLacking);
  item.setSubItem(4, Positive(v.net, 2, separator, " m2"));
  item.setSubItem(5, Positive(v.u, 3, separator));
  item.setSubItem(6, Positive(v.un20, 2, separator));
  item.setSubItem(7, Positive(ReferenceU(v.un20, referenceLevel, theta), 2, separator));
  item.setSubItem(8, Positive(v.urq, 2, separator));
  item.setSubItem(9, PatternText(v.b, 2, 2, separator));
  item.setSubItem(10, common::str(v.shaded ? 15400 : 15448));
  // The range check also keeps the index within the four entries of kTexts.
  if (v.change >= 0 && v.change <= 3) item.setSubItem(11, ChangeText(v.change));
  item.setSubItem(12, std::string(platform::text::trim_blanks(v.comment)));
  if (!v.included) {
    item.foreColor = kExcludedText;
    item.subItemForeColors.assign(12, kExcludedText);
  }
  // Exclusion outranks completeness: a row with u 0.25 but net 0 gets "17" while included and "16"
  // once excluded.
  const bool complete = !v.orientationMissing && !platform::text::trim_blanks(v.name).empty() && v.u > 0 && v.net > 0;
  item.smallIcon = !v.included ? "16" : complete ? "4" : "17";
}

}  // namespace pages::opaque
