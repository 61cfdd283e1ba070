// composition_values.h: the values a construction type hands to the envelope records that name it:
// U, R, the surface-resistance sum of a directly entered U, the equal-resistance flag, the renovation
// status and the requirement values for a zone's design interior temperature.
#pragma once

#include <optional>
#include <string_view>

#include "common/records/composition_record.h"

namespace constructiontypes {

using common::records::CompositionRecord;

// Rsi + Rse [m²·K/W] of a requirement-type code (trimmed, letter case counts), the double-shell flag
// (1 = double shell) and the heat-flow direction (0 down, 1 up, other: undetermined). 0.17 for any
// code not in the table.
[[nodiscard]] float SurfaceResistanceSum(std::string_view code, int doubleShell, int heatFlow);

// Sum of D/La over layers 1..15 in use, counted, with D and La both above 0.
[[nodiscard]] float LayerResistance(const CompositionRecord& r);

// Rsi + R_layers + Rse of a type built from layers.
[[nodiscard]] float TotalResistance(const CompositionRecord& r);

// U [W/(m²·K)]: entered directly, Uprimo when above 0 (else 0); from the layers 1/R_T + DeltaU rounded
// to three decimals (0 when R_T is not above 0).
[[nodiscard]] float CompositionU(const CompositionRecord& r);

// U as the page's overview list and its checks judge a type. Entered directly: Uprimo, nothing added.
// From the layers: 1/(Rsi + R + Rse) + DeltaU, a negative Rsi or Rse standing for the usual 0.13 or 0.04
// and the layer sum over layers in use, counted, D above 0; with `listed` a stored conductivity counts
// with the four decimals the list shows it with (0.03949 as 0.0395).
[[nodiscard]] float OverviewU(const CompositionRecord& r, bool listed);

// R [m²·K/W] rounded to the "#0.00#" pattern. From the layers 1/U - Rsi - Rse with the unrounded U
// (R_layers when that U is not above 0); entered directly 1/Uprimo - Rs, Rs by the code or 0.13 for a
// basement wall (0 when Uprimo is not above 0).
[[nodiscard]] float CompositionR(const CompositionRecord& r, bool basementWall = false);

// 1 when a layered type's Rsi and Rse differ by less than 0.001; 0 for a directly entered U.
[[nodiscard]] int EqualResistanceFlag(const CompositionRecord& r);

// The envelope records' renovation status for ZmenaNZU; nullopt leaves the record's value as it is.
[[nodiscard]] std::optional<short> RenovationStatus(const CompositionRecord& r);

// UN,20, U,rq and U,rec of the type for a zone whose design interior temperature is `theta` (-100:
// unknown). Values not above 0 are not written by the callers.
struct ZoneRequirement {
  float un = 0.0f;
  float urq = -100.0f;
  float urc = -100.0f;
};
[[nodiscard]] bool NeedsZoneTemperature(const CompositionRecord& r);
[[nodiscard]] ZoneRequirement RequirementForZone(const CompositionRecord& r, float theta);

// True when the type holds no thermal value: U entered directly and not above 0, or the sum of D/La over
// the layers in use and counted with La above 0 not above 0 (D is not tested, so a negative thickness
// lowers the sum).
[[nodiscard]] bool HasNoThermalValue(const CompositionRecord& r);

}  // namespace constructiontypes
