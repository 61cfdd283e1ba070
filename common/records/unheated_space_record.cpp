/*
 * Creates the blank record of an unheated space, tells whether a stored one is counted, old or
 * empty, and converts the boundary field that holds either a factor or a shifted temperature. The
 * empty-form test looks at the space's own values first and then scans the item lists of both
 * sides, stopping at the first value found.
 */
#include "common/records/unheated_space_record.h"

#include <cmath>
#include <string>

namespace common::records {

namespace unheated_space {

namespace {
constexpr float kConstantTemperatureOffset = 100000.0f;
// Lying 10,000 below the offset, the threshold leaves room for negative temperatures: −15 °C is
// stored as 99,985 and is still recognised.
constexpr float kConstantTemperatureThreshold = 90000.0f;
}  // namespace

ApproxBoundary decode_approx_factor_b(float stored) {
  // A stored 100,020 decodes to a constant 20 °C, while 0.8 comes back unchanged as factor b.
  if (stored > kConstantTemperatureThreshold) return {true, stored - kConstantTemperatureOffset};
  return {false, stored};
}

float encode_approx_factor_b(const ApproxBoundary& boundary) {
  return boundary.constant_temperature ? boundary.value + kConstantTemperatureOffset : boundary.value;
}

}  // namespace unheated_space

UnheatedSpaceRecord new_unheated_space_record() {
  UnheatedSpaceRecord r;
  // The reserved texts are left out so that they stay zero bytes.
  r.blank_all_texts({"ReservedTexts"});
  r.set_text("VersionTag", "v2023");
  // A zeroed slot would point to glazed item 0, so free slots need an explicit −1. Both sides hold
  // 100 slots, so one count serves both lists.
  for (std::size_t i = 0; i < UnheatedSpaceRecord::count("OpaqueWindows_i"); ++i) {
    r.set_i16("OpaqueWindows_i", unheated_space::kFreeWindowSlot, i);
    r.set_i16("OpaqueWindows_e", unheated_space::kFreeWindowSlot, i);
  }
  return r;
}

bool is_space_in_use(const UnheatedSpaceRecord& r) {
  // Ties go to the even neighbour, so 0.5 is not counted and 1.5 is not either.
  return std::nearbyint(r.f32("SpaceInUse")) == 1.0f;
}

bool has_previous_version_tag(const UnheatedSpaceRecord& r) {
  const std::string tag = r.text("VersionTag");
  return tag == "v2022" || tag == "2020";
}

namespace {

bool interior_items_hold_values(const UnheatedSpaceRecord& r) {
  for (std::size_t i = 0; i < unheated_space::kItems; ++i) {
    if (r.i16("OpaqueInUse_i", i) == 1 && (r.f32("OpaqueA_i", i) > 0 || r.f32("OpaqueU_i", i) > 0)) return true;
    // Area and count are multiplied, so an area with a count of 0 does not fill the form, though a
    // U-value alone does.
    if (r.i16("GlazedInUse_i", i) == 1 &&
        (r.f32("GlazedA_i", i) * r.f32("GlazedCount_i", i) > 0 || r.f32("GlazedU_i", i) > 0))
      return true;
    // Psi may be negative, hence the test against 0 and not for a positive value.
    if (r.i16("BridgeInUse_i", i) == 1 && (r.f32("BridgeL_i", i) > 0 || r.f32("BridgePsi_i", i) != 0)) return true;
  }
  return false;
}

bool exterior_items_hold_values(const UnheatedSpaceRecord& r) {
  for (std::size_t i = 0; i < unheated_space::kItems; ++i) {
    if (r.i16("OpaqueInUse_e", i) == 1 && (r.f32("OpaqueA_e", i) > 0 || r.f32("OpaqueU_e", i) > 0)) return true;
    // Unlike the interior side, a solar transmittance alone is enough here.
    if (r.i16("GlazedInUse_e", i) == 1 &&
        (r.f32("GlazedA_e", i) * r.f32("GlazedCount_e", i) > 0 || r.f32("GlazedU_e", i) > 0 ||
         r.f32("GlazedSolarG_e", i) > 0))
      return true;
    if (r.i16("BridgeInUse_e", i) == 1 && (r.f32("BridgeL_e", i) > 0 || r.f32("BridgePsi_e", i) != 0)) return true;
  }
  return false;
}

}  // namespace

bool is_form_empty(const UnheatedSpaceRecord& r) {
  // The zone air flow may be negative, so any nonzero value counts as data.
  const bool space_data = r.f32("AirVolume") > 0 || r.f32("AirChangeRate") > 0 || r.f32("ApproxA") > 0 ||
                          r.f32("ApproxU") > 0 || r.f32("ZoneAirFlow") != 0 || r.f32("ApproxFactorB") != 0;
  return !space_data && !interior_items_hold_values(r) && !exterior_items_hold_values(r);
}

}  // namespace common::records
