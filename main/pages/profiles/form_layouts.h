// form_layouts.h: the designed geometry of the usage-profile page and its dialogs.
#pragma once

#include "platform/forms/form_layout.h"

namespace pages::profiles {

// The page: the skeleton's controls, the header, the constants frame, the quantities' tabs and their
// schedule tabs and the list, placed from the page's control tables.
[[nodiscard]] const vbf::FormLayout& ProfilePageLayout();

inline constexpr vbf::Twips kPageWidth = 17400;
inline constexpr vbf::Twips kPageHeight = 11970;
// The schedule grids: the day-type column and the 25 hour columns (0..24). An hour column is wide
// enough for the values the courses hold ("0,438", "35,556"); the grid keeps its place beside the
// calendar and scrolls through the hours.
inline constexpr vbf::Twips kGridTitleWidth = 1200;
inline constexpr vbf::Twips kGridHourWidth = 600;
inline constexpr vbf::Twips kGridRowHeight = 240;
inline constexpr vbf::Twips kGridWidth = 10440;

}  // namespace pages::profiles
