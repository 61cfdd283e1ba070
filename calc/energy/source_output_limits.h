// source_output_limits.h: what heating and cooling share when they hand a zone-hour's need to the source
// slots of their systems: a source's part of the hour by the hourly shares, the draw on the output a
// source has left in the hour, the output a main-and-auxiliary source must have, and which slot is the
// last source of a system. The supply's hour inputs (HeatingHourInputs, CoolingHourInputs) have the
// same shapes, so the helpers over them are templates.
#pragma once

#include <string>

#include "calc/energy/heating_source_outputs.h"
#include "calc/frame/run_context.h"

namespace calc {

// Share w [%] of the zone's supply that the source `name` (trimmed) gives by the hour's shares.
template <class In>
[[nodiscard]] float HourlySourceShare(const In& in, const std::string& name) {
  float w = 0;
  for (int n = 0; n < in.systems; ++n) {
    if (in.system_share[n] <= 0) continue;
    for (int s = 0; s < 3; ++s)
      if (in.source_share[n][s] > 0 && TrimmedName(in.slots[n][s].name) == name)
        w += in.system_share[n] / 100.0f * 100.0f * (in.source_share[n][s] / 100.0f);
  }
  return w;
}

// Slot s (0-based) of system n names no source.
template <class In>
[[nodiscard]] bool SlotEmpty(const In& in, int n, int s) {
  return TrimmedName(in.slots[n][s].name).empty();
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
[[nodiscard]] OutputDraw DrawOutput(SourceHourOutputs& outputs, OutputKind kind, const std::string& name,
                                    float demand);

// The output left of a source of main-and-auxiliary sharing; `found` tells whether the equipment file
// has its record. No equipment file, or none of its records, and a record without an output given, stop
// the run (FatalError) with the Czech message of the supply.
[[nodiscard]] float RequiredOutput(const RunContext& rc, const SourceHourOutputs& outputs, OutputKind kind,
                                   const std::string& name, bool& found);

}  // namespace calc
