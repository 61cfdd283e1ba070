// skeleton_layout.h: where a page built from code places the skeleton's header: the tool buttons in
// a row from the left, the position labels beside them and the add toolbar at the right.
#pragma once

#include <vector>

#include "platform/forms/form_layout.h"

namespace pages {

void PlaceSkeletonHeader(std::vector<vbf::ControlPlacement>& places, vbf::Twips addToolbarLeft);

}  // namespace pages
