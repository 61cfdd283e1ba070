/*
 * Recalculates the opaque areas on one side of an unheated space as height times width less the
 * linked elements, for constructions whose entry mode is 1. The side picks one of two parallel
 * sets of record fields, and one loop then serves both. Results go straight into the record, so a
 * stop at a negative area keeps the earlier updates.
 */
#include "main/ui/unheated_space_areas.h"

#include <cmath>

namespace pages {

namespace rec = common::records;
namespace us = common::records::unheated_space;

bool UpdateUnheatedOpaqueAreas(rec::UnheatedSpaceRecord& r, UnheatedSide side,
                               const std::function<bool()>& goOnAtNegative, UnheatedAreaStop* stoppedAt) {
  using R = rec::UnheatedSpaceRecord;
  const bool zone = side == UnheatedSide::Zone;
  const R::I16 mode = zone ? R::I16("OpaqueEntryMode_i") : R::I16("OpaqueEntryMode_e");
  const R::I16 links = zone ? R::I16("OpaqueWindows_i") : R::I16("OpaqueWindows_e");
  const R::I16 inUse = zone ? R::I16("GlazedInUse_i") : R::I16("GlazedInUse_e");
  const R::F32 count = zone ? R::F32("GlazedCount_i") : R::F32("GlazedCount_e");
  const R::F32 itemArea = zone ? R::F32("GlazedA_i") : R::F32("GlazedA_e");
  const R::F32 height = zone ? R::F32("OpaqueHeight_i") : R::F32("OpaqueHeight_e");
  const R::F32 width = zone ? R::F32("OpaqueWidth_i") : R::F32("OpaqueWidth_e");
  const R::F32 area = zone ? R::F32("OpaqueA_i") : R::F32("OpaqueA_e");
  for (std::size_t c = 0; c < us::kItems; ++c) {
    if (r.i16(mode, c) != 1) continue;
    double sum = 0;
    for (std::size_t k = 0; k < us::kItems; ++k) {
      const int t = r.i16(links, us::window_slot(c, k));
      if (t < 0 || t >= static_cast<int>(us::kItems)) continue;
      const auto item = static_cast<std::size_t>(t);
      if (r.i16(inUse, item) == 1) sum += static_cast<double>(r.f32(count, item)) * r.f32(itemArea, item);
    }
    const double net = static_cast<double>(r.f32(height, c)) * r.f32(width, c) - sum;
    // Differences up to 0.001 are left alone. A 2.5 by 4 construction with two elements of 1.5
    // nets 10 - 3 = 7.
    if (!(std::fabs(r.f32(area, c) - net) > 0.001)) continue;
    if (net >= 0) {
      r.set_f32(area, static_cast<float>(net), c);
      continue;
    }
    if (stoppedAt != nullptr) *stoppedAt = {c, r.f32(area, c)};
    r.set_f32(area, 0.0f, c);
    // An empty callback stops the walk just as a false answer does.
    if (!goOnAtNegative || !goOnAtNegative()) return false;
  }
  return true;
}

}  // namespace pages
