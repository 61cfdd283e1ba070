// unheated_opening_choice.h: the openings of one side of an unheated space that the choice for one of
// its opaque constructions offers. The ten openings of a side come from the unheated-space page as they
// stand on it (no file is read); an opening is offered when it has a type, is not placed in another
// construction of the side, has a positive area x count and, on the exterior side, the construction's
// orientation. Rows are those of the zone's opening choice (SelectableOpening).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/pages/openings/opening_selection.h"

namespace pages::openings {

struct UnheatedOpening {
  std::string name;     // the type as the page's list shows it
  std::string comment;
  bool included = false;
  int orientation = -1;  // the orientation list index, -1 for none (exterior side only)
  float area = 0, count = 0;
};

// The rows for the openings 0..9 of a side; `orientation` is the construction's (exterior side), or
// nullopt on the interior side where orientation plays no part.
[[nodiscard]] std::vector<SelectableOpening> UnheatedOpeningRows(const std::vector<UnheatedOpening>& openings,
                                                                 const std::vector<int>& used,
                                                                 const std::vector<int>& forbidden,
                                                                 std::optional<int> orientation, char separator);

}  // namespace pages::openings
