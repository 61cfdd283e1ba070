/*
 * Filters and formats one side's openings in a single pass. An opening's position in the input
 * vector is its id throughout, so the caller must pass the openings in page order with the blank
 * ones left in; dropping one would shift the ids after it.
 */
#include "main/pages/openings/unheated_opening_choice.h"

#include <algorithm>

#include "common/number_mask.h"
#include "platform/text/fixed_text.h"

namespace pages::openings {

std::vector<SelectableOpening> UnheatedOpeningRows(const std::vector<UnheatedOpening>& openings,
                                                   const std::vector<int>& used, const std::vector<int>& forbidden,
                                                   std::optional<int> orientation, char separator) {
  const auto holds = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  std::vector<SelectableOpening> rows;
  for (std::size_t i = 0; i < openings.size(); ++i) {
    const UnheatedOpening& o = openings[i];
    const int id = static_cast<int>(i);
    const std::string name(platform::text::trim_blanks(o.name));
    const float total = o.count * o.area;
    // The negated comparison also drops a NaN product. An opening left out of the calculation is
    // judged by its real area here: area 2 and count 1.125 give 2.25, so it is offered although
    // its row shows 0.
    if (name.empty() || holds(forbidden, id) || (orientation && o.orientation != *orientation) || !(total > 0)) continue;
    const std::string comment(platform::text::trim_blanks(o.comment));
    SelectableOpening row;
    row.included = o.included;
    row.text = comment.empty() ? name : name + " : " + comment;
    row.orientation = orientation ? OrientationName(o.orientation) : "";
    row.dimensions = common::FormatNumberMask(o.area, "0.00", separator);
    row.count = common::FormatNumberMask(o.count, "####0.0##", separator);
    row.area = common::FormatNumberMask(o.included ? total : 0.0f, "0.00", separator);
    row.id = std::to_string(id);
    row.ticked = holds(used, id);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pages::openings
