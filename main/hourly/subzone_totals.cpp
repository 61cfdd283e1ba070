// subzone_totals.cpp: the sub-zone pass of the hourly builders and the residential hot-water scaling.
#include "main/hourly/subzone_totals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/hourly/day_schedules.h"

namespace main_hourly {

namespace {

using common::records::SubZoneRecord;

// Tolerance in m2 per person, its end included, so sub-zones entered as 30 and 30.005 count as
// having the same floor area per person.
constexpr float kSameFloorAreaPerPerson = 0.01f;
constexpr float kMaxPersonsPerDwelling = 5.0f;

bool NearlyEqual(float a, float b) { return std::fabs(a - b) <= kSameFloorAreaPerPerson; }

// The only residential sub-zones whose hot water is scaled to the zone's requirement.
bool PersonsFromFloorArea(const SubZoneRecord& r) {
  return r.u8("SubZoneKind") == common::records::sub_zone::kResidential && r.u8("PersonsMode") == 0;
}

// Adds one sub-zone to its group. The three hot-water fields hold sums weighted by floor area, not
// means, until CloseGroup divides them: 60 m2 at 40 l per unit adds 2400.
void JoinGroup(ResidentialGroup& group, const SubZoneRecord& r) {
  const float area = r.f32("InternalFloorSpace");
  group.floor_area += area;
  group.dwelling_units += r.f32("DwellingUnits");
  group.hot_water_per_unit += r.f32("HotWaterPerUnit") * area;
  group.hot_water_reduction += r.f32("HotWaterReduction") * area;
  group.hot_water_days += static_cast<float>(r.u8("HotWaterDaysPerWeek")) * area;
}

// Means of the hot-water inputs and the group's whole persons, limited by its dwelling units.
void CloseGroup(ResidentialGroup& group, float floor_area_per_person) {
  // A group that no sub-zone joined stays all zero here, which also keeps the divisions below from
  // dividing by zero.
  if (!(group.floor_area > 0.0f)) return;
  group.hot_water_per_unit /= group.floor_area;
  group.hot_water_reduction /= group.floor_area;
  group.hot_water_days /= group.floor_area;
  // 300 m2 at 30 m2 per person gives 10 persons, but one dwelling unit limits them to 5. The limit
  // applies before rounding, to the group's dwelling units together and not to each sub-zone. With
  // no dwelling units the group has no persons.
  const float persons = std::min(group.floor_area / floor_area_per_person, kMaxPersonsPerDwelling * group.dwelling_units);
  group.persons = WholePersons(persons);
}

// Persons entered directly, and those of non-residential sub-zones, go into the total at once. The
// others only join a group here, and SumSubZones adds their persons once the groups are closed.
void AddPersons(SubZoneTotals& t, const SubZoneRecord& r) {
  if (r.u8("SubZoneKind") != common::records::sub_zone::kResidential || r.u8("PersonsMode") == 1) {
    t.persons += r.f32("MaxPersons");
    return;
  }
  const int group = common::records::residential_person_group(r);
  if (group == 30) JoinGroup(t.group30, r);
  else if (group == 40) JoinGroup(t.group40, r);
  // A residential sub-zone at any other floor area per person adds no persons.
}

// Needs a closed group, since it multiplies the means. 4 persons at 40 l, reduction 1 and 7 days a
// week: 4 x 40 x 1 x 7 / 7 x 365 / 1000 = 58.4 m3 a year.
float GroupRequirement(const ResidentialGroup& g) {
  if (!(g.floor_area > 0.0f)) return 0.0f;
  return g.persons * g.hot_water_per_unit * g.hot_water_reduction * g.hot_water_days / 7.0f * 365.0f / 1000.0f;
}

bool Scalable(const SubZoneRecord& r) { return SubZoneCounts(r) && PersonsFromFloorArea(r); }

}  // namespace

float WholePersons(float persons) {
  return common::TextToNumber(common::FormatPattern(persons, "##########0", '.'), '.');
}

SubZoneTotals SumSubZones(const std::vector<SubZoneRecord>& records) {
  SubZoneTotals t;
  for (const auto& r : records) {
    if (!SubZoneCounts(r)) continue;
    const float volume = SetPointWeight(r);
    (r.u8("SubZoneKind") == common::records::sub_zone::kResidential ? t.residential_volume : t.other_volume) += volume;
    // The four flags are assigned, not combined: a heated sub-zone followed by an included
    // unheated one leaves the zone unheated, so the order of the records matters.
    t.heated = r.u8("Heated") == 1;
    t.cooled = r.u8("Cooled") == 1;
    t.humidified = r.u8("Humidified") == 1;
    t.dehumidified = r.u8("Dehumidified") == 1;
    if (r.u8("HasDaylight") == 1) t.daylight_area_sum += r.f32("DaylightFactor") * r.f32("InternalFloorSpace");
    t.volume += volume;
    t.air_volume += r.f32("AirVolume");
    t.floor_area += r.f32("InternalFloorSpace");
    t.reference_area += r.f32("ReferenceFloorSpace");
    if (r.u8("VentilationType") == 0) t.natural_air_volume += r.f32("AirVolume");
    const float per_person = r.f32("FloorSpacePerPerson");
    // Each later sub-zone is compared with the first included one, not with its neighbour, so
    // small steps cannot add up unnoticed.
    if (t.included == 0) {
      t.first_floor_area_per_person = per_person;
    } else if (!NearlyEqual(per_person, t.first_floor_area_per_person)) {
      t.equal_floor_area_per_person = false;
    }
    AddPersons(t, r);
    ++t.included;
  }
  // The groups close only after the last record, because persons are rounded once per group and
  // not once per sub-zone.
  CloseGroup(t.group30, 30.0f);
  CloseGroup(t.group40, 40.0f);
  for (const ResidentialGroup* g : {&t.group30, &t.group40}) {
    if (!(g->floor_area > 0.0f)) continue;
    t.persons += g->persons;
    t.dwelling_units += g->dwelling_units;
  }
  return t;
}

float RequiredResidentialHotWater(const SubZoneTotals& totals) {
  return GroupRequirement(totals.group30) + GroupRequirement(totals.group40);
}

// The totals must come from SumSubZones over these same records. The own volumes in
// HotWater.Values are only read, so a repeated call starts from the same input.
void ScaleResidentialHotWater(std::vector<SubZoneRecord>& records, const SubZoneTotals& totals) {
  // Runs before either early return, so that a scaled volume left in a record is replaced even
  // when no scaling follows.
  for (auto& r : records) {
    if (Scalable(r)) r.set_f32("HotWater.AnnualTotalCopy", r.f32("HotWater.Values", 0));
  }
  if (!(totals.group30.floor_area > 0.0f) && !(totals.group40.floor_area > 0.0f)) return;
  float own = 0.0f;
  for (const auto& r : records) {
    if (Scalable(r)) own += r.f32("HotWater.Values", 0);
  }
  const float required = RequiredResidentialHotWater(totals);
  if (own > 0.0f) {
    if (own == required) return;
    // Each volume times the required total, then divided by the own total: no rounded ratio between.
    for (auto& r : records) {
      // With 30 and 50 m3 of their own against 58.4 required, the first gets 30 x 58.4 / 80 =
      // 21.9. A required volume of 0 brings them all to 0.
      if (Scalable(r))
        r.set_f32("HotWater.AnnualTotalCopy",
                  static_cast<float>(static_cast<double>(r.f32("HotWater.Values", 0)) * required / own));
    }
  } else if (required > 0.0f && totals.floor_area > 0.0f) {
    // The divisor is the floor area of all included sub-zones, residential or not: 60 m2 out of
    // 200 gets 58.4 x 60 / 200 = 17.52 m3.
    for (auto& r : records) {
      if (Scalable(r)) r.set_f32("HotWater.AnnualTotalCopy", required * r.f32("InternalFloorSpace") / totals.floor_area);
    }
  }
}

}  // namespace main_hourly
