/*
 * Fills a blank collector record and answers questions about stored ones: whether it is empty,
 * complete or able to give heat, and how its modifier curves weaken radiation at an angle. The
 * tests only read the record and differ on purpose in the fields they look at, so one cannot
 * replace another. The angle functions build on each other, with beam_incidence_modifier combining
 * two readings of incidence_angle_modifier.
 */
#include "common/records/collector_system_record.h"

#include <cmath>
#include <limits>

#include "common/records/entered_values.h"

namespace common::records {

using collector_system::kModifierCount;
using collector_system::ModifierCurve;

CollectorSystemRecord new_collector_system_record(std::string_view climate_data_name, float latitude, float albedo) {
  CollectorSystemRecord r;  // reserved fields stay zero bytes
  r.set_text("ClimateDataName", climate_data_name);
  r.set_f32("Latitude", latitude);
  r.set_f32("GroundAlbedo", albedo);
  r.set_text("CollectorName", "");
  r.set_i16("CollectorType", collector_system::kFlatGlazed);
  r.set_i16("CollectorOrientation", collector_system::kSouth);
  r.set_i16("ShadingMode", collector_system::kUnshaded);
  r.set_f32("ShadingFactor", 1.0f);
  r.set_i16("CollectorCount", 1);
  // Only the element for 0 degrees is set; the others stay 0, so a blank record does not pass
  // has_all_parameters.
  r.set_f32("LongitudinalModifiers", 1.0f, 0);
  r.set_f32("TransverseModifiers", 1.0f, 0);
  return r;
}

bool is_form_empty(const CollectorSystemRecord& r) {
  const float aperture = r.f32("CollectorAperture");
  const float eta0 = r.f32("Eta0");
  // One zero factor is enough: a count of 0 makes the record empty even with all other fields
  // filled in. Two negative factors give a positive product, which is why the signs are tested
  // separately below.
  if (static_cast<float>(r.i16("CollectorCount")) * aperture * eta0 == 0.0f) return true;
  return !(aperture > 0 || eta0 > 0 || r.f32("LossCoefficientA1") > 0 || r.f32("MeanFluidTemperature") > 0);
}

namespace {
// A positive modifier among 10..80 degrees; the ends of the curve do not count.
bool has_positive_inner_modifier(const CollectorSystemRecord& r, CollectorSystemRecord::F32 curve) {
  // Element 0 is left out because a blank record already holds 1 there and would pass as a filled
  // curve.
  for (std::size_t k = 1; k <= 8; ++k)
    if (r.f32(curve, k) > 0) return true;
  return false;
}
}  // namespace

// The collector count is not looked at here, unlike in has_production_data, which in turn ignores
// the modifier curves.
bool has_all_parameters(const CollectorSystemRecord& r) {
  if (!(r.f32("CollectorAperture") > 0 && r.f32("Eta0") > 0 && r.f32("LossCoefficientA1") > 0 &&
        r.f32("MeanFluidTemperature") > 0))
    return false;
  if (!has_positive_inner_modifier(r, "LongitudinalModifiers")) return false;
  // A flat glazed collector passes on its longitudinal curve alone; any other type needs the
  // transverse one as well.
  return r.i16("CollectorType") == collector_system::kFlatGlazed ||
         has_positive_inner_modifier(r, "TransverseModifiers");
}

bool is_complete(const CollectorSystemRecord& r) {
  return has_all_parameters(r) && !r.text("ClimateDataName").empty();
}

bool has_production_data(const CollectorSystemRecord& r) {
  return r.f32("CollectorAperture") > 0 && r.i16("CollectorCount") > 0 && r.f32("MeanFluidTemperature") > 0 &&
         r.f32("Eta0") > 0 && r.f32("LossCoefficientA1") > 0;
}

double incidence_angle_modifier(const CollectorSystemRecord& r, ModifierCurve curve, double angle_deg) {
  // These two exits also keep the index below within the curve, so they must come before it is
  // computed.
  if (angle_deg <= 0.0) return 1.0;
  if (angle_deg >= 90.0) return 0.0;
  const CollectorSystemRecord::F32 field =
      curve == ModifierCurve::Longitudinal ? CollectorSystemRecord::F32("LongitudinalModifiers")
                                           : CollectorSystemRecord::F32("TransverseModifiers");
  const double position = angle_deg / 10.0;
  const auto k = static_cast<std::size_t>(position);  // 0..8, so k + 1 stays within the curve
  const double share = position - static_cast<double>(k);
  static_assert(kModifierCount == 10);
  // At 34 degrees k is 3 and share 0.4, so stored values 0.9 and 0.8 give 0.9 x 0.6 + 0.8 x 0.4 =
  // 0.86.
  return r.f32(field, k) * (1.0 - share) + r.f32(field, k + 1) * share;
}

double beam_incidence_modifier(const CollectorSystemRecord& r, bool biaxial, double longitudinal_deg,
                               double transverse_deg) {
  const double longitudinal = incidence_angle_modifier(r, ModifierCurve::Longitudinal, longitudinal_deg);
  // Without a biaxial modifier the transverse curve and angle are not used; with one, 0.9 and 0.8
  // give 0.72.
  return biaxial ? longitudinal * incidence_angle_modifier(r, ModifierCurve::Transverse, transverse_deg) : longitudinal;
}

float stored_collector_shading_factor(float entered) { return stored_unit_factor(entered); }

std::optional<int16_t> stored_collector_count(float entered) { return stored_piece_count(entered); }

}  // namespace common::records
