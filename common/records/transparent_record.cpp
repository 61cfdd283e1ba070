/*
 * Fills a blank opening record and answers questions about stored ones: whether anything was
 * entered, whether the calculation can use it, whether two ids match. The version tag steers the
 * last two functions: one only returns a sky view factor for use, the other rewrites the
 * movable-shading fields in the record. All state lives in the record passed in.
 */
#include "common/records/transparent_record.h"

#include <cmath>

#include "common/records/movable_shading_fields.h"

namespace common::records {

TransparentRecord new_transparent_record(float opening_id, bool implicit_shading) {
  TransparentRecord r;  // results and reserved blocks stay zero bytes
  r.set_text("VersionTag", kTransparentVersionTag);
  r.set_i16("IncludeInCalculation", 1);
  // Writing an empty text pads the field with spaces; left out, the field would keep its zero
  // bytes.
  r.set_text("WindowTypeName", "");
  r.set_text("Comment", "");
  r.set_text("RequirementCode", "");
  r.set_f32("TemperatureReductionFactor", 1.0f);
  r.set_i16("Orientation", static_cast<int16_t>(Orientation::East));
  r.set_i16("WindowCount", 1);
  r.set_f32("GlazingCorrectionFactor", 0.7f);
  r.set_f32("ShadingFactorBuildings", 1.0f);
  r.set_f32("ShadingFactorOverhangs", 1.0f);
  r.set_f32("ShadingFactorFins", 1.0f);
  r.set_f32("Slope", 90.0f);
  r.set_f32("SkyViewFactor", 0.5f);
  r.set_i16("DetailedObstacles", 1);
  r.set_f32("FixedObstacles", 0.0f);
  r.set_i16("ChangeKind", static_cast<int16_t>(ChangeCategory::Unchanged));
  r.set_f32("Emissivity", 0.9f);
  r.set_f32("OpeningId", opening_id);
  // Has to follow the assignments above, because it overwrites three of them.
  if (implicit_shading) {
    r.set_f32("FixedObstacles", 1.0f);
    r.set_i16("DetailedObstacles", 0);
    r.set_f32("ShadingFactorBuildings", 0.75f);
  }
  set_default_movable_shading(r);
  r.set_f32("ShutterMode", 0.0f);
  return r;
}

void set_default_movable_shading(TransparentRecord& r) {
  set_movable_shading_defaults(r, kTransparentMovableShading);
}

bool is_form_empty(const TransparentRecord& r) {
  // Negating "above 0" makes a negative or NaN value count as not entered.
  return !(r.f32("Width") > 0.0f) && !(r.f32("Height") > 0.0f) && !(r.f32("UValue") > 0.0f) &&
         !(r.f32("SolarTransmittance") > 0.0f);
}

bool is_incomplete(const TransparentRecord& r) {
  return r.i16("WindowCount") < 1 || r.i16("Orientation") == static_cast<int16_t>(Orientation::NotGiven) ||
         r.text("WindowTypeName").empty() || !(r.f32("UValue") > 0.0f) || !(r.f32("Width") > 0.0f) ||
         !(r.f32("Height") > 0.0f);
}

bool same_opening_id(float a, float b) { return std::fabs(static_cast<double>(a) - b) < 0.01; }

float effective_sky_view_factor(const TransparentRecord& r) {
  if (r.text("VersionTag") != kTransparentNoSkyViewTag) return r.f32("SkyViewFactor");
  return r.f32("Slope") == 0.0f ? 1.0f : 0.5f;
}

void derive_movable_shading_of_older_record(TransparentRecord& r) {
  // Since the tag stays old, a second call derives again and overwrites edits made to those fields
  // in between.
  if (r.text("VersionTag") == kTransparentVersionTag) return;
  derive_movable_shading_from_factor(r, kTransparentMovableShading);
}

}  // namespace common::records
