#include "common/records/opaque_record.h"

#include <algorithm>

namespace common::records {

namespace {
constexpr std::size_t kOpeningSlots = OpaqueRecord::count("OpeningNumbers");
constexpr float kFreeOpeningSlot = -1.0f;
}  // namespace

OpaqueRecord new_opaque_record(bool implicit_shading_walls) {
  OpaqueRecord r;  // results, Reserved1 and the reserved blocks stay zero bytes
  r.set_text("VersionTag", kOpaqueVersionTag);
  r.set_i16("IncludeInCalculation", 1);
  r.set_text("TypeName", "");
  r.set_text("RequirementCode", "");
  r.set_text("Comment", "");
  r.set_i16("SurfaceInputMethod", static_cast<int16_t>(SurfaceInputMethod::GrossLessOpenings));
  clear_opening_numbers(r);
  r.set_i16("Orientation", static_cast<int16_t>(Orientation::East));
  r.set_f32("TemperatureReductionFactor", 1.0f);
  r.set_i16("ChangeCategory", static_cast<int16_t>(ChangeCategory::Unchanged));
  r.set_f32("SolarAbsorptance", 0.6f);
  r.set_f32("ShadingFactorFh", 1.0f);
  r.set_f32("ShadingFactorFf", 1.0f);
  r.set_f32("ShadingFactorFc", 1.0f);
  r.set_f32("Slope", 90.0f);
  r.set_i16("DetailedObstacleInput", 1);
  r.set_i16("ShadedByFixedObstacles", 0);
  r.set_f32("Emissivity", 0.9f);
  r.set_f32("SkyViewFactor", 0.5f);
  if (implicit_shading_walls) {
    r.set_i16("ShadedByFixedObstacles", 1);
    r.set_i16("DetailedObstacleInput", 0);
    r.set_f32("ShadingFactorFh", 0.75f);
  }
  return r;
}

bool is_form_empty(const OpaqueRecord& r) {
  return r.f32("NetSurface") == 0.0f && r.f32("UValue") == 0.0f;
}

bool is_incomplete(const OpaqueRecord& r) {
  if (r.i16("Orientation") == static_cast<int16_t>(Orientation::NotGiven)) return true;
  return r.text("TypeName").empty() || !(r.f32("UValue") > 0.0f) || !(r.f32("NetSurface") > 0.0f);
}

std::vector<float> placed_opening_numbers(const OpaqueRecord& r) {
  std::vector<float> ids;
  for (std::size_t i = 0; i < kOpeningSlots; ++i)
    if (const float id = r.f32("OpeningNumbers", i); id > 0.0f) ids.push_back(id);
  return ids;
}

void set_opening_numbers(OpaqueRecord& r, std::span<const float> ids) {
  const std::size_t used = std::min(ids.size(), kOpeningSlots);
  for (std::size_t i = 0; i < kOpeningSlots; ++i)
    r.set_f32("OpeningNumbers", i < used ? ids[i] : kFreeOpeningSlot, i);
}

void clear_opening_numbers(OpaqueRecord& r) { set_opening_numbers(r, {}); }

float effective_sky_view_factor(const OpaqueRecord& r) {
  if (r.text("VersionTag") != kOpaqueOlderVersionTag) return r.f32("SkyViewFactor");
  return r.f32("Slope") == 0.0f ? 1.0f : 0.5f;
}

}  // namespace common::records
