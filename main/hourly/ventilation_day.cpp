// ventilation_day.cpp: natural and forced air flows of a sub-zone for one day.
#include "main/hourly/ventilation_day.h"

#include <algorithm>
#include <optional>

#include "common/reference_calendar.h"
#include "main/hourly/day_schedules.h"
#include "main/hourly/day_type.h"
#include "main/hourly/schedule_block.h"

namespace main_hourly {
namespace {

using common::records::SubZoneRecord;

std::size_t MonthIndex(int day) { return static_cast<std::size_t>(common::MonthOfDay(static_cast<int16_t>(day))); }

// Natural ventilation at full operation [1/h], from the base value in its unit.
float FullNaturalAirChange(const SubZoneRecord& r) {
  const float base = r.f32("FreshAirFullUse");
  const float unit = r.f32("FreshAirUnit");
  if (unit == 0.0f) return base;
  if (unit == 1.0f) return base * r.f32("MaxPersons") / r.f32("AirVolume");
  return base * r.f32("InternalFloorSpace") / r.f32("AirVolume");
}

void AddNatural(const SubZoneRecord& r, DaySource src, const VentilationDayArrays& out) {
  const ScheduleBlock block = ReadScheduleBlock(r, ScheduleKind::kNaturalVentilation);
  const float volume = r.f32("AirVolume");
  std::array<float, 24> v{};
  if (block.mode == 0 || block.mode == 1) {
    const float rate = block.values[block.mode == 0 ? 0 : MonthIndex(src.day)];
    v.fill(rate * volume);
  } else if (block.mode == 2) {
    const auto type = DayTypeOf(r, block.calendar, src);
    if (!type) return;
    const auto profile = block.profiles.of(*type);
    const bool in_percent = r.u8("NaturalVentilation.NaturalVentilationShares") != 0;
    const float full = FullNaturalAirChange(r);
    for (int i = 0; i < 24; ++i) v[i] = in_percent ? profile[i] / 100.0f * full * volume : profile[i] * volume;
  } else {
    return;
  }
  for (int i = 0; i < 24; ++i) {
    out.natural_flow[i] += v[i];
    out.natural_inflow[i] += v[i];
  }
}

// Supply and exhaust demand of one hour before the operating share; nullopt: the hour adds nothing.
struct Demand {
  float supply = 0;
  float exhaust = 0;
};

std::optional<Demand> ProfileDemand(const SubZoneRecord& r, float supply_value, float exhaust_value) {
  switch (r.u8("ForcedVentilationDataType")) {
    case 0: {
      const float area = r.f32("InternalFloorSpace");
      return Demand{supply_value * area, exhaust_value * area};
    }
    case 1: {
      const float required = RequiredAirFlow(r);
      return Demand{supply_value / 100.0f * required, exhaust_value / 100.0f * required};
    }
    case 2:
      return Demand{supply_value / 100.0f * r.f32("NominalSupplyFlow"),
                    exhaust_value / 100.0f * r.f32("NominalExhaustFlow")};
    default: return std::nullopt;
  }
}

void AddForcedHour(const SubZoneRecord& r, Demand d, float share, int i, const VentilationDayArrays& out) {
  const std::uint8_t type = r.u8("VentilationType");
  if (type != 2) out.supply_flow[i] += d.supply * share / 100.0f;
  if (type != 3) out.exhaust_flow[i] += d.exhaust * share / 100.0f;
  // Air drawn in through openings: by the own profile's setting, or always for an exhaust-fan
  // ventilation by a standard profile. The own-profile rule takes the supply demand even where an
  // exhaust-fan ventilation keeps it out of the supply flow.
  std::optional<float> intake;
  if (r.u8("ProfileKind") != 0) {
    if (r.i16("UnderpressureInfiltration") == 1 && d.exhaust - d.supply > 0.0f) {
      intake = (d.exhaust - d.supply) * share / 100.0f;
    }
  } else if (type == 2) {
    intake = d.exhaust * share / 100.0f;
  }
  if (intake) {
    out.natural_inflow[i] += *intake;
    out.underpressure_inflow[i] += *intake;
  }
  if (d.supply > 0.0f || d.exhaust > 0.0f) {
    // Natural ventilation makes up the part of the hour in which the forced ventilation stands still.
    const float flow = d.supply > 0.0f ? d.supply : d.exhaust;
    out.natural_inflow[i] += flow * (100.0f - share) / 100.0f;
  } else {
    out.natural_inflow[i] += r.f32("NaturalAirChangeOutsideForced") * r.f32("AirVolume");
  }
}

void AddForced(const SubZoneRecord& r, DaySource src, const VentilationDayArrays& out) {
  const ForcedVentilationSchedule s = ReadForcedVentilationSchedule(r);
  const float share = std::clamp(100.0f - r.f32("ForcedOperationComplement"), 0.0f, 100.0f);
  if (s.mode == 0 || s.mode == 1) {
    const std::size_t m = s.mode == 0 ? 0 : MonthIndex(src.day);
    for (int i = 0; i < 24; ++i) AddForcedHour(r, {s.supply_values[m], s.exhaust_values[m]}, share, i, out);
    return;
  }
  if (s.mode != 2) return;
  const auto type = DayTypeOf(r, s.calendar, src);
  if (!type) return;
  const auto supply = s.supply_profiles.of(*type);
  const auto exhaust = s.exhaust_profiles.of(*type);
  for (int i = 0; i < 24; ++i) {
    if (const auto d = ProfileDemand(r, supply[i], exhaust[i])) AddForcedHour(r, *d, share, i, out);
  }
}

void AddDay(const SubZoneRecord& r, DaySource src, const VentilationDayArrays& out) {
  if (!SubZoneCounts(r)) return;
  if (r.u8("VentilationType") == 0) {
    AddNatural(r, src, out);
  } else {
    AddForced(r, src, out);
  }
}

}  // namespace

// Required air flow [m3/h], the base of day profiles given as percentages of it.
float RequiredAirFlow(const common::records::SubZoneRecord& r) {
  switch (r.u8("VentilationFlowMethod")) {
    case 0: return r.f32("MeanAirChangeRate") * r.f32("AirVolume");
    case 1: return r.f32("MeanFlowPerPerson") * r.f32("MaxPersons");
    case 2: return r.f32("MeanFlowPerFloorSpace") * r.f32("InternalFloorSpace");
    default: return 0.0f;
  }
}

void AddDayValuesMultiByStandardCalendar(const SubZoneRecord& record, int16_t day, const VentilationDayArrays& out) {
  AddDay(record, {true, day, 1, 1}, out);
}

void AddDayValuesMultiByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday,
                                 const VentilationDayArrays& out) {
  AddDay(record, {false, day, first_weekday, weekday}, out);
}

}  // namespace main_hourly
