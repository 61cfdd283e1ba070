#include "common/records/sub_zone_record.h"

#include <cmath>
#include <string>

namespace common::records {

SubZoneRecord new_sub_zone_record() {
  SubZoneRecord r;  // reserved areas and every number stay zero
  r.set_text("VersionTag", sub_zone::kVersionTag);
  r.set_text("Name", "");
  r.set_text("Comment", "");
  r.set_text("OwnProfileName", "");
  r.set_i16("IncludeInCalculation", 1);
  return r;
}

bool is_form_empty(const SubZoneRecord& r) {
  // A size counts only when it is greater than 0: a damaged value (not a number) is no size either.
  return !(r.f32("AirVolume") > 0) && !(r.f32("ReferenceFloorSpace") > 0) && !(r.f32("InternalFloorSpace") > 0);
}

bool takes_part_in_calculation(const SubZoneRecord& r) {
  return r.i16("IncludeInCalculation") == 1 && r.f32("AirVolume") > 0 && r.f32("ReferenceFloorSpace") > 0 &&
         r.f32("InternalFloorSpace") > 0;
}

bool has_previous_version_tag(const SubZoneRecord& r) { return r.text("VersionTag") == "2020"; }

int standard_profile_non_residential(const SubZoneRecord& r) {
  const int stored = r.u8("StandardProfileNonResidential");
  return has_previous_version_tag(r) && stored >= 7 ? stored - 1 : stored;
}

void set_hot_water_annual_total(SubZoneRecord& r, float total_m3) {
  r.set_f32("HotWater.Values", total_m3, 0);
  r.set_f32("HotWater.AnnualTotalCopy", total_m3);
}

void set_forced_operation_share(SubZoneRecord& r, float share_percent) {
  r.set_f32("ForcedOperationComplement", 100.0f - share_percent);
}

float forced_operation_share(const SubZoneRecord& r) { return 100.0f - r.f32("ForcedOperationComplement"); }

std::optional<uint8_t> stored_hot_water_days(float entered) {
  const float rounded = std::nearbyint(entered);  // default rounding: a half to the even neighbour
  if (!(rounded >= 0.0f && rounded <= 255.0f)) return std::nullopt;
  return static_cast<uint8_t>(rounded);
}

}  // namespace common::records
