#include "common/records/sub_zone_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace common::records {

namespace {

// The values of an empty sub-zone, by file offset.
void PutF32(std::span<char> b, std::size_t offset, float v, std::size_t count = 1) {
  for (std::size_t k = 0; k < count; ++k) std::memcpy(b.data() + offset + 4 * k, &v, 4);
}

}  // namespace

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

int residential_person_group(const SubZoneRecord& r) {
  if (r.u8("SubZoneKind") != sub_zone::kResidential || r.u8("PersonsMode") == 1) return 0;
  const float per_person = r.f32("FloorSpacePerPerson");
  for (int group : {30, 40})
    if (std::fabs(per_person - static_cast<float>(group)) <= 0.01f) return group;
  return 0;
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

void reset_sub_zone_bytes(std::span<char> b) {
  constexpr std::size_t kFirst = 10, kLast = 7485;
  // Bytes inside the range that keep their values: schedule choices and day-of-week flags.
  std::vector<std::pair<std::size_t, std::size_t>> kept;
  for (std::size_t at : {513, 522, 571, 1247, 1904, 1972, 2575, 2602, 3841, 4653, 5361, 5965, 6777, 7433})
    kept.emplace_back(at, 1);
  for (std::size_t at : {1082, 1238, 1739, 1895, 2410, 2566, 3196, 3352, 4488, 4644, 5196, 5352, 5800, 5956, 6612,
                         6768, 7268, 7424})
    kept.emplace_back(at, 7);
  const std::vector<char> before(b.begin(), b.end());
  std::fill(b.begin() + kFirst, b.begin() + kLast + 1, '\0');
  for (std::size_t text : {10, 160, 316}) std::fill(b.begin() + text, b.begin() + text + 150, ' ');
  const std::int16_t included = 1;
  std::memcpy(b.data() + 310, &included, 2);
  for (const auto& [at, value] : std::initializer_list<std::pair<std::size_t, char>>{
           {315, 3}, {503, 1}, {508, 1}, {551, 1}, {572, 1}, {553, 4}, {586, 7}, {591, 1}, {1301, 3}})
    b[at] = value;
  for (std::size_t at : {1245, 1902, 1906, 2573, 3839, 4651, 5359, 5963, 6775, 7431}) b[at] = 1;
  PutF32(b, 470, 80);
  for (std::size_t at : {495, 504, 518, 527, 531, 539, 582}) PutF32(b, at, 1);
  PutF32(b, 535, 1.25f);
  PutF32(b, 543, 0.7f);
  PutF32(b, 547, 10);
  PutF32(b, 2598, 0.1f);
  PutF32(b, 592, 20, 13);
  PutF32(b, 1249, 26, 13);
  PutF32(b, 1919, 0.5f, 13);
  PutF32(b, 2707, 100, 13);
  for (std::size_t at : {645, 741, 837, 934, 1090}) PutF32(b, at, 20, 24);
  for (std::size_t at : {1302, 1398, 1494, 1591, 1747}) PutF32(b, at, 26, 24);
  for (std::size_t at : {1973, 2069, 2165, 2262, 2418}) PutF32(b, at, 0.5f, 24);
  for (std::size_t at : {6831, 6927, 7023}) PutF32(b, at, 100, 24);
  for (const auto& [at, n] : kept) std::copy_n(before.begin() + static_cast<std::ptrdiff_t>(at), n, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace common::records
