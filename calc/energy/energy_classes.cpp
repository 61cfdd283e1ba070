// energy_classes.cpp: class bands, heating-need limits and the reference cooling test.
#include "calc/energy/energy_classes.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/text/decimal_text.h"

namespace calc {
namespace {

// Multipliers in tenths, so that a boundary such as 0.7 x 100 is exactly 70 and a value on it falls
// into the better class.
using Multipliers = std::array<int, 6>;

// The six numbers of a row must rise from left to right, because Classify stops at the first
// boundary the value does not exceed.
constexpr Multipliers kDelivered = {7, 9, 12, 15, 20, 25};
constexpr Multipliers kPrimary = {8, 12, 16, 23, 30, 37};
constexpr Multipliers kTransmittance = {7, 9, 12, 17, 23, 29};
// Heating and cooling share this row, so a change here moves the classes of both; the two rows
// below are shared by two criteria each as well.
constexpr Multipliers kHeatingCooling = {6, 8, 11, 15, 20, 25};
constexpr Multipliers kFansLighting = {5, 7, 9, 12, 15, 20};
constexpr Multipliers kHumidityHotWater = {7, 8, 10, 12, 14, 16};

// Multiplying by whole tenths before dividing keeps 7 tenths of 100 at exactly 70, where the
// binary 0.7 would already carry an error.
double Boundary(int tenths, float reference) { return tenths * static_cast<double>(reference) / 10.0; }

std::string ClassText(int number, bool letters) {
  if (letters) return std::string(1, static_cast<char>('A' + number - 1));
  return std::to_string(number);
}

// The class number starts at 1 and rises by one for each boundary exceeded, so a value above all
// six ends at 7 (G). With kHeatingCooling and a reference of 100, a value of 90 passes 60 and 80,
// stops at 110 and gets 3 (C).
std::string Classify(const Multipliers& m, bool rounded, bool letters, float value, float reference) {
  int number = 1;
  for (int tenths : m) {
    if (rounded) {
      // Only the boundary is rounded, not the value, so neighbouring bands can merge at small
      // references. For 1.3 the delivered-energy boundaries become 1, 1 and 2: a value of 1.05
      // goes straight from A to C, and B cannot occur.
      if (value <= RoundViaText(static_cast<float>(Boundary(tenths, reference)))) break;
    } else if (platform::text::not_above_decimal_product(value, tenths / 10.0, reference)) {
      // On the boundary as a hand calculation finds it: 0.36 against 0.9 × 0.40 is class B, although
      // the binary product lies a hair below the single 0.36.
      break;
    }
    ++number;
  }
  return ClassText(number, letters);
}

}  // namespace

std::string ClassLetterRounded(bool letters, float value, float reference) {
  return Classify(kDelivered, true, letters, value, reference);
}
std::string ClassLetterRounded2(bool letters, float value, float reference) {
  return Classify(kPrimary, true, letters, value, reference);
}
std::string ClassLetter(float value, float reference) { return Classify(kTransmittance, false, true, value, reference); }
std::string ClassLetterHeating(bool letters, float value, float reference) {
  return Classify(kHeatingCooling, false, letters, value, reference);
}
std::string ClassLetterCooling(bool letters, float value, float reference) {
  return Classify(kHeatingCooling, false, letters, value, reference);
}
std::string ClassLetterFans(bool letters, float value, float reference) {
  return Classify(kFansLighting, false, letters, value, reference);
}
std::string ClassLetterHumidity(bool letters, float value, float reference) {
  return Classify(kHumidityHotWater, false, letters, value, reference);
}
std::string ClassLetterHotWater(bool letters, float value, float reference) {
  return Classify(kHumidityHotWater, false, letters, value, reference);
}
std::string ClassLetterLighting(bool letters, float value, float reference) {
  return Classify(kFansLighting, false, letters, value, reference);
}

std::optional<std::string> ClassLetterByType(int criterion, float reference_per_area, float value_per_area,
                                             float reference_total, float value_total) {
  if (criterion < 1 || criterion > 6) return std::nullopt;
  // Lighting keeps its value per area from 1 upwards, the other criteria from 5.
  const float value_threshold = criterion == 6 ? 1.0f : 5.0f;
  float reference = reference_per_area;
  float value = value_per_area;
  // Value and reference change over together, so a value per area is never compared with a total.
  // Heating at 4 against 50 per area, with totals of 1200 against 1500, is classed by the totals
  // and gives B.
  if (value_per_area < value_threshold || reference_per_area < 5.0f) {
    // The empty string means there is nothing to classify and differs from the nullopt of an
    // unknown criterion. One positive total is enough to go on.
    if (value_total <= 0.0f && reference_total <= 0.0f) return std::string();
    reference = reference_total;
    value = value_total;
  }
  switch (criterion) {
    case 1: return ClassLetterHeating(true, value, reference);
    case 2: return ClassLetterCooling(true, value, reference);
    case 3: return ClassLetterFans(true, value, reference);
    case 4: return ClassLetterHumidity(true, value, reference);
    case 5: return ClassLetterHotWater(true, value, reference);
    // Only criterion 6 arrives here, since the range check above has turned away everything
    // outside 1 to 6.
    default: return ClassLetterLighting(true, value, reference);
  }
}

double RoundViaText(double x) {
  if (std::fabs(x) < 1e7) return std::round(x);  // std::round takes halves away from zero
  // One digit before the point and six after it make the seven: 123456789 becomes 123456800. If
  // the text cannot be parsed, x is returned unrounded.
  return platform::text::parse_decimal(platform::text::scientific_decimal(x, 6)).value_or(x);  // 7 significant digits
}

float HeatingNeedLimitCurve(bool fixed, float area, float specific_need) {
  const float d = specific_need;
  if (fixed) return 40.0f;
  // An area of exactly 120 takes the small-zone curve. The pieces of this one meet at 30 (20), 50
  // (40) and 90 (60), so the limit has no jumps; a need of 70 gives 40 + 20 / 2 = 50.
  if (area > 120.0f) {
    if (d <= 30.0f) return 20.0f;
    if (d <= 50.0f) return d - 10.0f;
    if (d < 90.0f) return 40.0f + (d - 50.0f) / 2.0f;
    return 60.0f;
  }
  if (d <= 30.0f) return 20.0f;
  if (d < 90.0f) return 20.0f + (d - 30.0f) / 2.0f;
  return 50.0f;
}

namespace {

// The substitute of 1 avoids a division by zero; it also puts the zone on the small-zone curve,
// with the annual need itself as the specific need.
float AreaOf(const ZoneHeatingNeed& zone) { return zone.EnVztPlocha > 0.0f ? zone.EnVztPlocha : 1.0f; }

}  // namespace

float ZoneHeatingNeedLimit(const ZoneHeatingNeed& zone, int reference_variant, bool task_switch_480) {
  const float area = AreaOf(zone);
  const float d = zone.Qh_year / area;
  const bool reference_type = zone.TypRefZony != 0;
  switch (reference_variant) {
    case 0: return 3.0f;
    case 1: return reference_type ? 10.0f : (task_switch_480 ? 20.0f : 25.0f);
    // Only this variant depends on the need: 10000 over an area of 200 gives 50 and a limit of 40.
    // A zone with a non-zero reference type gets the fixed 40 whatever its need.
    case 2: return HeatingNeedLimitCurve(reference_type, area, d);
    default: return 0.0f;
  }
}

// Gives the same figure as ZoneHeatingNeedLimit with variant 2, but does not depend on the task's
// variant.
float ZoneHeatingClassValue(const ZoneHeatingNeed& zone) {
  const float area = AreaOf(zone);
  return HeatingNeedLimitCurve(zone.TypRefZony != 0, area, zone.Qh_year / area);
}

// One zone meeting all three conditions decides the result; an empty list gives true.
bool NoRefCoolingInType1Zones(std::span<const ZoneReferenceCooling> zones) {
  for (const ZoneReferenceCooling& zone : zones) {
    if (zone.Zahrnout && zone.TypRefZony == 1 && zone.Chlazeni_ref) return false;
  }
  return true;
}

bool NoRefCoolingInType1Zones2(std::span<const ZoneReferenceCooling> zones) { return NoRefCoolingInType1Zones(zones); }

}  // namespace calc
