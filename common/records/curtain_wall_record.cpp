/*
 * Builds blank curtain-wall records and answers questions about filled ones. The blank record
 * starts from fixed defaults, and the two form checks look at the wall's entered section values.
 * The zone check adds the Included flag to the emptiness check. The two functions for older
 * records choose by the stored version tag, which neither of them changes.
 */
#include "common/records/curtain_wall_record.h"

#include <algorithm>

#include "common/records/movable_shading_fields.h"

namespace common::records {

CurtainWallRecord new_curtain_wall_record(bool implicit_shading) {
  CurtainWallRecord r;  // type values, results and reserved blocks stay zero bytes
  r.set_text("VersionTag", kCurtainWallVersionTag);
  r.set_text("TypeName", "");
  r.set_i16("Included", 1);
  r.set_text("Comment", "");
  r.set_text("RequirementCode", "");
  r.set_f32("ReductionFactor", 1.0f);
  r.set_i16("ChangedConstruction", static_cast<int16_t>(ChangeCategory::Unchanged));
  r.set_i16("Orientation", static_cast<int16_t>(Orientation::East));
  r.set_f32("Slope", 90.0f);
  r.set_f32("RequiredUN20Transparent", 1.5f);
  r.set_f32("GlazingEmissivity", 0.9f);
  r.set_f32("PanelEmissivity", 0.9f);
  r.set_f32("SkyViewFactor", 0.5f);
  r.set_f32("RequiredUN20Opaque", 0.3f);
  r.set_f32("PanelAbsorptance", 0.6f);
  r.set_i16("FixedObstacles", 0);
  r.set_i16("DetailedObstacles", 1);
  r.set_f32("ShadingFactorBuildings", 1.0f);
  r.set_f32("ShadingFactorOverhangs", 1.0f);
  r.set_f32("ShadingFactorFins", 1.0f);
  r.set_f32("SectionCount", 1.0f);
  // Replaces defaults set above, so it has to come after them. DetailedObstacles drops to 0
  // because 1 means obstacles by geometry; the overhang and fin factors keep their 1.
  if (implicit_shading) {
    r.set_i16("FixedObstacles", 1);
    r.set_i16("DetailedObstacles", 0);
    r.set_f32("ShadingFactorBuildings", 0.75f);
  }
  set_default_movable_shading(r);
  r.set_f32("ShutterMode", 0.0f);
  return r;
}

void set_default_movable_shading(CurtainWallRecord& r) {
  set_movable_shading_defaults(r, kCurtainWallMovableShading);
}

bool is_form_empty(const CurtainWallRecord& r) {
  // Each test is !(x > 0), not x <= 0: every ordered comparison with NaN is false, so x <= 0 would
  // count a NaN field as filled.
  return !(r.f32("SectionArea") > 0.0f) && !(r.f32("SectionU") > 0.0f) && !(r.f32("RequiredU") > 0.0f) &&
         !(r.f32("RecommendedU") > 0.0f);
}

bool is_incomplete(const CurtainWallRecord& r) {
  return r.text("TypeName").empty() || !(r.f32("SectionU") > 0.0f) || !(r.f32("SectionWidth") > 0.0f) ||
         !(r.f32("SectionHeight") > 0.0f) || !(r.f32("SectionCount") > 0.0f) ||
         r.i16("Orientation") == static_cast<int16_t>(Orientation::NotGiven);
}

bool zone_has_curtain_wall_data(std::span<const CurtainWallRecord> records) {
  return std::any_of(records.begin(), records.end(),
                     [](const CurtainWallRecord& r) { return r.i16("Included") == 1 && !is_form_empty(r); });
}

float effective_sky_view_factor(const CurtainWallRecord& r) {
  // The tag decides, not the stored number: a "2020" record holding 0.3 with Slope 30 still gives
  // 0.5.
  if (r.text("VersionTag") != kCurtainWallNoSkyViewTag) return r.f32("SkyViewFactor");
  return r.f32("Slope") == 0.0f ? 1.0f : 0.5f;
}

void derive_movable_shading_of_older_record(CurtainWallRecord& r) {
  // Without this return, device details entered in a current record would be overwritten. An older
  // tag stays, so a repeated call derives everything again.
  if (r.text("VersionTag") == kCurtainWallVersionTag) return;
  derive_movable_shading_from_factor(r, kCurtainWallMovableShading);
}

}  // namespace common::records
