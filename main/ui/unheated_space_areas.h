// unheated_space_areas.h: the opaque constructions of an unheated space whose area is their size less
// the windows and curtain-wall sections placed in them. The window-type and curtain-wall-type pages
// bring these areas up to date when their closing changed the size of such elements.
#pragma once

#include <functional>

#include "common/records/unheated_space_record.h"

namespace pages {

enum class UnheatedSide { Zone, Exterior };

// The net areas of one side. A net area below 0 is set to 0 and `goOnAtNegative` is asked: false
// stops at once (the caller leaves the record unwritten) and the function returns false.
bool UpdateUnheatedOpaqueAreas(common::records::UnheatedSpaceRecord& r, UnheatedSide side,
                               const std::function<bool()>& goOnAtNegative);

}  // namespace pages
