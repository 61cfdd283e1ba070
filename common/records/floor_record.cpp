/*
 * Builds the blank ground-contact record and decides whether a record, or a whole zone, carries
 * any input. The emptiness test goes by CalcMethod first and, for the detailed method, by
 * FloorType, so values left over from another method or case do not count. The presets of a new
 * record must stay out of that test, or a blank form would pass as data.
 */
#include "common/records/floor_record.h"

#include <algorithm>

namespace common::records {

namespace {

using F32 = FloorRecord::F32;

// Inputs of each EN ISO 13370 case that make a record non-empty when above 0.
constexpr F32 kSlabInputs[] = {"SlabWallThickness", "SlabFloorResistance", "EdgeThickness",
                               "EdgeConductivity", "EdgeWidth"};
// WindSpeed is left out because new_floor_record may preset it from the task.
constexpr F32 kCrawlInputs[] = {"CrawlWallThickness", "CrawlFloorResistance", "CrawlWallResistance",
                                "CrawlBaseResistance", "CrawlFloorHeight", "CrawlBaseDepth",
                                "VentOpeningArea", "ForcedAirFlow"};
constexpr F32 kHeatedBasementInputs[] = {"HeatedBasementWallThickness", "HeatedBasementFloorResistance",
                                         "HeatedBasementWallResistance", "HeatedBasementDepth"};
// UnheatedAirChange is left out: its preset of 0.3 would make every blank case 3 record non-empty.
constexpr F32 kUnheatedBasementInputs[] = {
    "UnheatedWallThickness",       "UnheatedHeatedPartArea",      "UnheatedFloorResistance",
    "UnheatedBasementFloorResistance", "UnheatedWallResistanceBelow", "UnheatedWallResistanceAbove",
    "UnheatedAirVolume",           "UnheatedFloorHeight",         "UnheatedBasementDepth"};

// The strict comparison makes zero, negative and NaN values count as no input.
bool any_above_zero(const FloorRecord& r, std::span<const F32> fields) {
  return std::any_of(fields.begin(), fields.end(), [&](F32 f) { return r.f32(f) > 0.0f; });
}

// EdgePsi and WindShieldFactor are compared with 0 instead, so a negative value counts too: an
// EdgePsi of -0.1 is an input, a SlabWallThickness of -0.4 is not.
bool case_has_input(const FloorRecord& r) {
  switch (static_cast<FloorType>(r.i16("FloorType"))) {
    case FloorType::SlabOnGround: return any_above_zero(r, kSlabInputs) || r.f32("EdgePsi") != 0.0f;
    case FloorType::SuspendedFloor: return any_above_zero(r, kCrawlInputs) || r.f32("WindShieldFactor") != 0.0f;
    case FloorType::HeatedBasement: return any_above_zero(r, kHeatedBasementInputs);
    case FloorType::UnheatedBasement: return any_above_zero(r, kUnheatedBasementInputs);
  }
  return false;  // an unknown case adds nothing
}

}  // namespace

FloorRecord new_floor_record(float task_wind_speed) {
  FloorRecord r;  // every other Single 0; results and reserves zero bytes
  r.set_text("VersionTag", kFloorVersionTag);
  r.set_i16("CalcMethod", static_cast<int16_t>(FloorCalcMethod::Detailed));
  r.set_i16("FloorType", static_cast<int16_t>(FloorType::SlabOnGround));
  r.set_i16("Included", 1);
  r.set_text("CompositionName", "");
  r.set_text("Comment", "");
  r.set_text("TypeCode", "");
  r.set_text("WallCompositionName", "");
  r.set_text("WallTypeCode", "");
  r.set_f32("GroundConductivity", 2.0f);
  r.set_f32("GroundwaterFactor", 1.0f);
  r.set_f32("UnheatedAirChange", 0.3f);
  // Zero, negative and NaN speeds all become 0.
  r.set_f32("WindSpeed", task_wind_speed > 0.0f ? task_wind_speed : 0.0f);
  return r;
}

bool is_empty_floor_record(const FloorRecord& r) {
  switch (static_cast<FloorCalcMethod>(r.i16("CalcMethod"))) {
    case FloorCalcMethod::ReductionFactor:
      return !(r.f32("ReducedArea") > 0.0f || r.f32("ReductionFactor") != 0.0f || r.f32("ReducedU") > 0.0f);
    case FloorCalcMethod::Detailed:
      // CrawlBaseDepth 0.6 alone fills a record of FloorType 1, but leaves one of FloorType 0
      // empty.
      return !(r.f32("JunctionPsi") != 0.0f || r.f32("FloorArea") > 0.0f || r.f32("ExposedPerimeter") > 0.0f ||
               case_has_input(r));
  }
  return true;
}

// Included must be exactly 1; an empty span gives false.
bool zone_has_ground_contact_data(std::span<const FloorRecord> records) {
  return std::any_of(records.begin(), records.end(),
                     [](const FloorRecord& r) { return r.i16("Included") == 1 && !is_empty_floor_record(r); });
}

}  // namespace common::records
