// unheated_space_areas.h: the opaque constructions of an unheated space whose area is their size less
// the windows and curtain-wall sections placed in them. The window-type and curtain-wall-type pages
// bring these areas up to date when their closing changed the size of such elements.
#pragma once

#include <cstddef>
#include <functional>

#include "common/records/unheated_space_record.h"

namespace pages {

enum class UnheatedSide { Zone, Exterior };

// The net areas of one side. A net area below 0 is set to 0 and `goOnAtNegative` is asked: false
// stops at once and the function returns false; `stoppedAt` (when given) then holds the construction
// asked about and its area before it was set to 0.
struct UnheatedAreaStop {
  std::size_t construction = 0;
  float areaBefore = 0;
};
bool UpdateUnheatedOpaqueAreas(common::records::UnheatedSpaceRecord& r, UnheatedSide side,
                               const std::function<bool()>& goOnAtNegative, UnheatedAreaStop* stoppedAt = nullptr);

}  // namespace pages
