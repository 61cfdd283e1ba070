// source_output_limits.h: what heating and cooling share when they hand a zone-hour's need to the source
// slots of their systems: a source's part of the hour by the hourly shares, the draw on the output a
// source has left in the hour, the output a main-and-auxiliary source must have, and which slot is the
// last source of a system. The supply's hour inputs (HeatingHourInputs, CoolingHourInputs) have the
// same shapes, so the helpers over them are templates.
#pragma once

#include <string>

#include "calc/energy/heating_source_outputs.h"
#include "calc/model/run_context.h"

namespace calc {

// One system's part of the zone-hour.
struct SystemHour {
  int n = 0;            // 0-based system
  float qnd = 0;        // need share [Wh]
  float qin = 0;        // system input before distribution and emission [Wh]
  float eta_d = 0, eta_e = 0;  // distribution and emission efficiency [%]
  float remainder = 0;  // U: what is left for the next auxiliary source [Wh]
};

// System n's part of the zone's need [Wh] at its share [%], with `extra` [Wh] added to the first system
// when positive; efficiencies not above 0 give no input (guards the division in every variant).
[[nodiscard]] inline SystemHour SystemHourOf(int n, float eta_d, float eta_e, float need, float system_share,
                                             float extra) {
  SystemHour sys;
  sys.n = n;
  sys.eta_d = eta_d;
  sys.eta_e = eta_e;
  sys.qnd = need * system_share / 100.0f;
  const float qs = sys.qnd + (n == 0 && extra > 0 ? extra : 0.0f);
  sys.qin = eta_d > 0 && eta_e > 0 ? qs / ((eta_d / 100.0f) * (eta_e / 100.0f)) : 0.0f;
  return sys;
}

// Books the source's share [%] of the system for the hour's mean efficiencies.
template <class In, class Source>
void BookSourceShare(Source& src, const SystemHour& sys, const In& in, float share) {
  const float u = in.system_share[sys.n] / 100.0f * 100.0f * share / 100.0f;
  src.akt_Podil += u;
  if (sys.eta_d > 0) src.akt_UcinnostDistribuce_IntRozvody += u / sys.eta_d;
  if (sys.eta_e > 0) src.akt_UcinnostSdileni += u / sys.eta_e;
}

// Calls visit(source, slot) for every source of the zone's list (count entries, at most 9) that slot s
// of system n names: the same trimmed name, location and changed flag.
template <class In, class Source, class Visit>
void ForEachSlotSource(const In& in, int n, Source* sources, int count, Visit visit) {
  for (int s = 0; s < 3; ++s) {
    const auto& slot = in.slots[n][s];
    const std::string_view slot_name = TrimmedNameView(slot.name);
    if (slot_name.empty()) continue;
    for (int k = 0; k < count && k < 9; ++k) {
      Source& src = sources[k];
      if (TrimmedNameView(src.Nazev) != slot_name || src.Umisteni != slot.location || src.MenenyZdroj != slot.changed)
        continue;
      visit(src, s);
    }
  }
}

// Share w [%] of the zone's supply that the source `name` (trimmed) gives by the hour's shares.
template <class In>
[[nodiscard]] float HourlySourceShare(const In& in, std::string_view name) {
  float w = 0;
  for (int n = 0; n < in.systems; ++n) {
    if (in.system_share[n] <= 0) continue;
    for (int s = 0; s < 3; ++s)
      if (in.source_share[n][s] > 0 && TrimmedNameView(in.slots[n][s].name) == name)
        w += in.system_share[n] / 100.0f * 100.0f * (in.source_share[n][s] / 100.0f);
  }
  return w;
}

// Slot s (0-based) of system n names no source.
template <class In>
[[nodiscard]] bool SlotEmpty(const In& in, int n, int s) {
  return TrimmedNameView(in.slots[n][s].name).empty();
}

// Slot s of system n is the last source of main-and-auxiliary sharing: no named slot follows it.
template <class In>
[[nodiscard]] bool LastSource(const In& in, int n, int s) {
  if (s == 0) return SlotEmpty(in, n, 1) && SlotEmpty(in, n, 2);
  return s == 2 || SlotEmpty(in, n, 2);
}

// A draw of `demand` [Wh] on the output a source has left in the hour.
struct OutputDraw {
  float delivered = 0;  // the demand, or the whole output left when that is not more than the demand
  bool short_of_output = false;
};

// When the source has an output given (above kNoOutputThreshold): a demand of at least that output
// takes all of it (left: 0, short), a smaller one lowers it. No record or no output given: the demand
// is delivered in full and nothing changes.
[[nodiscard]] OutputDraw DrawOutput(SourceHourOutputs& outputs, OutputKind kind, std::string_view name,
                                    float demand);

// The output left of a source of main-and-auxiliary sharing; `found` tells whether the equipment file
// has its record. No equipment file, or none of its records, and a record without an output given, stop
// the run (FatalError) with the Czech message of the supply.
[[nodiscard]] float RequiredOutput(const RunContext& rc, const SourceHourOutputs& outputs, OutputKind kind,
                                   std::string_view name, bool& found);

}  // namespace calc
