// opening_requirements.h: the 2011 requirement codes of openings as the windows and new-opening pages
// offer them (codes and descriptions row for row) and what a chosen code gives: the three values of its
// table row, raised or lowered with the window type's own U,N,20 and corrected for the zone's design
// temperature, or hand entry for a cold store and for the user's own opening type.
#pragma once

#include <string_view>

#include "platform/forms/list_controls.h"

namespace pages::windows {

void FillOpeningRequirementLists(vbf::ComboBox& codes, vbf::ComboBox& descriptions);

struct OpeningRequirement {
  bool handEntry = false;  // no table values: the user types them (or computes them)
  float un20 = 0, urq = 0, urec = 0;
};

[[nodiscard]] OpeningRequirement RequirementOfCode(std::string_view task_base, std::string_view code,
                                                   std::string_view window_type, float theta);

}  // namespace pages::windows
