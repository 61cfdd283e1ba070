// energy_classes.h: classes A..G (or 1..7) of an indicator against its reference value, the limit of
// the specific heating need of a zone, and the test for cooled type-1 reference zones. Class boundaries
// are the reference times six multipliers; a value on a boundary belongs to the better class.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace calc {

// Boundaries rounded to whole numbers: total delivered energy (0.7 0.9 1.2 1.5 2.0 2.5) and primary
// energy (0.8 1.2 1.6 2.3 3.0 3.7). `letters`: "A".."G", else "1".."7".
[[nodiscard]] std::string ClassLetterRounded(bool letters, float value, float reference);
[[nodiscard]] std::string ClassLetterRounded2(bool letters, float value, float reference);

// Exact boundaries: average thermal transmittance (0.7 0.9 1.2 1.7 2.3 2.9, always letters) and the
// six criteria heating, cooling (0.6 0.8 1.1 1.5 2.0 2.5), air transport (0.5 0.7 0.9 1.2 1.5 2.0),
// humidity treatment, hot water (0.7 0.8 1.0 1.2 1.4 1.6) and lighting (0.5 0.7 0.9 1.2 1.5 2.0).
[[nodiscard]] std::string ClassLetter(float value, float reference);
[[nodiscard]] std::string ClassLetterHeating(bool letters, float value, float reference);
[[nodiscard]] std::string ClassLetterCooling(bool letters, float value, float reference);
[[nodiscard]] std::string ClassLetterFans(bool letters, float value, float reference);
[[nodiscard]] std::string ClassLetterHumidity(bool letters, float value, float reference);
[[nodiscard]] std::string ClassLetterHotWater(bool letters, float value, float reference);
[[nodiscard]] std::string ClassLetterLighting(bool letters, float value, float reference);

// Class letter of criterion 1..6 (heating, cooling, fans, humidity, hot water, lighting) from the values
// per m2 of energy reference area, falling back to the annual totals when the value per area is below
// its threshold (5, for lighting 1) or the reference per area below 5; empty when both totals are not
// positive then. Nothing for a criterion outside 1..6.
[[nodiscard]] std::optional<std::string> ClassLetterByType(int criterion, float reference_per_area, float value_per_area,
                                                           float reference_total, float value_total);

// x rounded to a whole number as the fixed number text of no decimals and 7 significant digits gives it
// (halves away from zero; above 7 digits only 7 significant digits remain).
[[nodiscard]] double RoundViaText(double x);

// Limit of the specific heating need [kWh/m2]: 40 when `fixed`; else a curve of the specific need d
// [kWh/m2], one for energy reference areas above 120 m2 and one for smaller zones.
[[nodiscard]] float HeatingNeedLimitCurve(bool fixed, float area, float specific_need);

// The zone values the heating-need limit reads.
struct ZoneHeatingNeed {
  int TypRefZony = 0;      // reference zone type
  float EnVztPlocha = 0;   // energy reference area [m2]
  float Qh_year = 0;       // annual heating need [kWh], element 0 of Qh
};

// Heating-need limit of a zone by the task's reference-variant code (0, 1, 2; 0 for any other) and the
// task switch at byte 480 of the task record.
[[nodiscard]] float ZoneHeatingNeedLimit(const ZoneHeatingNeed& zone, int reference_variant, bool task_switch_480);

// HeatingNeedLimitCurve(TypRefZony != 0, area, need per area) of the zone (area 1 when not positive).
[[nodiscard]] float ZoneHeatingClassValue(const ZoneHeatingNeed& zone);

struct ZoneReferenceCooling {
  bool Zahrnout = false;
  int TypRefZony = 0;
  bool Chlazeni_ref = false;
};

// True unless an included zone of reference type 1 is cooled in the reference building.
[[nodiscard]] bool NoRefCoolingInType1Zones(std::span<const ZoneReferenceCooling> zones);
[[nodiscard]] bool NoRefCoolingInType1Zones2(std::span<const ZoneReferenceCooling> zones);

}  // namespace calc
