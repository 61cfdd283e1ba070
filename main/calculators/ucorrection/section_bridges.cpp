/*
 * Works out how much a construction split into parallel sections adds to the transmittance of its
 * first section. CalculateCorrections runs the input checks and goes on only when they pass; it
 * then averages the parallel-path limit, built from whole-section resistances, and the slice
 * limit, built by walking through the depth from boundary to boundary. The functions share no
 * state and work on the inputs and the layer table passed in. Rows whose use flag is not 1 are
 * left out of the sums, and section 1 is the reference for thickness and resistance.
 */
#include "main/calculators/ucorrection/section_bridges.h"

#include <cmath>
#include <vector>

#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace calculators {
namespace {

// Replaces a total resistance that is zero or negative, so that the reciprocals stay finite: U is
// then 1 / 0.17, about 5.88.
constexpr float kReplacedTotal = 0.17f;

// Turns percent into a fraction. A section within the count whose share box is hidden weighs
// nothing, whatever its share still holds.
float Fraction(const SectionInputs& in, int j) { return in.shown[j] ? in.share[j] / 100 : 0.0f; }

bool Used(const SectionLayer& l) { return l.inUse == 1; }

// The conductivity of the used layer of `s` in which depth `start` lies; 0 when none.
float LambdaAt(const SectionComposition& s, float start) {
  float sum = 0;
  for (const SectionLayer& l : s) {
    if (!Used(l)) continue;
    sum = sum + l.thickness;
    // The strict comparison puts a depth on a boundary into the layer behind it: with layers 0.1
    // and 0.2 thick, start 0.1 passes the first and returns the second. NextLayerBoundary adds and
    // compares in the same way, and the two must stay in step.
    if (sum > start) return l.lambda;
  }
  return 0;
}

std::string Folded(const std::string& text) { return platform::text::to_upper(platform::text::trim_blanks(text)); }

}  // namespace

float SectionResistance(const SectionComposition& s) {
  float r = 0;
  // A used layer without a positive lambda adds no resistance, which avoids a division by zero,
  // but its thickness still counts in SectionThickness.
  for (const SectionLayer& l : s)
    if (Used(l) && l.lambda > 0) r = r + l.thickness / l.lambda;
  return r;
}

float SectionThickness(const SectionComposition& s) {
  float d = 0;
  for (const SectionLayer& l : s)
    if (Used(l)) d = d + l.thickness;
  return d;
}

float CalcUpperLimitTotal(const SectionInputs& in, const SectionLayerTable& t) {
  float sum = 0;
  for (int j = 0; j < in.count && j < kSectionCount; ++j) {
    float rt = in.rsi + SectionResistance(t[j]) + in.rse;
    if (rt <= 0) rt = kReplacedTotal;
    sum = sum + Fraction(in, j) / rt;
  }
  // Totals of 2 and 1 with shares 80 and 20 give 0.8 / 2 + 0.2 / 1 = 0.6, so the limit is 1.667.
  // Without a shown share the sum is 0 and so is the limit.
  return sum > 0 ? 1 / sum : 0;
}

float CalcUpperLimitLayers(const SectionInputs& in, const SectionLayerTable& t) {
  float sum = 0;
  for (int j = 0; j < in.count && j < kSectionCount; ++j) {
    const float r = SectionResistance(t[j]);
    // No surface resistance is added here, so a section without layers would divide by zero; the
    // whole limit becomes 0 instead.
    if (r == 0) return 0;
    sum = sum + Fraction(in, j) / r;
  }
  return sum > 0 ? 1 / sum : 0;
}

float NextLayerBoundary(const SectionLayerTable& t, int count, float depth) {
  float a = 100000;
  for (int j = 0; j < count && j < kSectionCount; ++j) {
    float sum = 0;
    for (const SectionLayer& l : t[j]) {
      if (!Used(l)) continue;
      sum = sum + l.thickness;
      if (sum > depth) break;
    }
    // When no boundary lies beyond `depth`, sum is the section's full thickness and may be at or
    // before `depth`; the caller has to handle that.
    if (sum < a) a = sum;
  }
  return a;
}

float CalcLowerLimitLayers(const SectionInputs& in, const SectionLayerTable& t) {
  const int n = in.count < kSectionCount ? in.count : kSectionCount;
  const float total = SectionThickness(t[0]);
  float start = 0;
  float end = 0;
  float r = 0;
  // The tolerance keeps a rounding remainder between the summed boundaries and the total from
  // starting one more, meaningless slice.
  while (end + 0.00001f < total) {
    // With boundaries at 0.1 and 0.3 in section 1 and at 0.15 and 0.3 in section 2, the slices end
    // at 0.1, 0.15 and 0.3.
    end = NextLayerBoundary(t, n, start);
    // A section that ends before this depth has no boundary beyond it: the end of section 1 closes
    // the last slice, so the loop always moves on.
    if (!(end > start)) end = total;
    const float thickness = end - start;
    float conductance = 0;
    for (int j = 0; j < n; ++j) {
      const float lambda = LambdaAt(t[j], start);
      const float rj = lambda > 0 ? thickness / lambda : 0;
      if (rj > 0) conductance = conductance + Fraction(in, j) / rj;
    }
    if (conductance > 0) r = r + 1 / conductance;
    start = end;
  }
  return r;
}

float CalcLowerLimitTotal(const SectionInputs& in, const SectionLayerTable& t) {
  return CalcLowerLimitLayers(in, t) + in.rsi + in.rse;
}

float SumSectionShares(const SectionInputs& in) {
  float sum = 0;
  for (int j = 0; j < kSectionCount; ++j)
    if (in.shown[j]) sum = sum + in.share[j];
  return sum;
}

bool AnyShareNotPositive(const SectionInputs& in) {
  for (int j = 0; j < kSectionCount; ++j)
    if (in.shown[j] && in.share[j] <= 0) return true;
  return false;
}

bool FirstSectionPrevails(const SectionInputs& in) {
  float largest = 0;
  for (int j = 1; j < kSectionCount; ++j)
    if (in.shown[j] && in.share[j] > largest) largest = in.share[j];
  // Strictly larger, so two sections of 50 % each do not pass.
  return in.share[0] > largest;
}

bool SectionThicknessesEqual(const SectionInputs& in, const SectionLayerTable& t) {
  const float first = SectionThickness(t[0]);
  for (int j = 1; j < in.count && j < kSectionCount; ++j)
    if (std::fabs(SectionThickness(t[j]) - first) > 0.0001f) return false;
  return true;
}

bool SectionMatches(const SectionComposition& a, const SectionComposition& page) {
  for (int i = 0; i < kSectionLayers; ++i) {
    // Unused rows are compared too, so a name or number left in one counts as a difference.
    if (a[i].inUse != page[i].inUse) return false;
    if (Folded(a[i].name) != Folded(page[i].name)) return false;
    if (std::fabs(a[i].thickness - page[i].thickness) > 0.0001f) return false;
    if (std::fabs(a[i].lambda - page[i].lambda) > 0.0001f) return false;
  }
  return true;
}

BridgeCorrection CalculateCorrections(const SectionInputs& in, const SectionLayerTable& t,
                                      const SectionComposition& page) {
  BridgeCorrection c;
  bool any = false;
  for (int j = 0; j < in.count && j < kSectionCount; ++j) any = any || detaillayers::HasUsableLayer(t[j]);
  // The first failing test decides the result, so an empty table is reported as NoLayers even when
  // the shares are wrong as well.
  if (!any)
    c.check = SectionCheck::NoLayers;
  else if (std::fabs(SumSectionShares(in) - 100) > 0.001f)
    c.check = SectionCheck::SharesNot100;
  else if (AnyShareNotPositive(in))
    c.check = SectionCheck::ShareNotPositive;
  else if (!FirstSectionPrevails(in))
    c.check = SectionCheck::FirstNotPrevailing;
  else if (!SectionThicknessesEqual(in, t))
    c.check = SectionCheck::ThicknessesDiffer;
  // After a failed check deltaU stays 0 and both notice flags stay false, so the caller must look
  // at `check` first.
  if (c.check != SectionCheck::Passed) return c;
  c.differsFromPage = !SectionMatches(t[0], page);
  const float upper = CalcUpperLimitTotal(in, t);
  const float lower = CalcLowerLimitTotal(in, t);
  const float rt = (upper + lower) / 2;
  c.limitsApart = upper > 1.25f * lower;
  const float u = rt > 0 ? 1 / rt : 1 / kReplacedTotal;
  float rt1 = SectionResistance(t[0]) + in.rsi + in.rse;
  if (rt1 <= 0) rt1 = kReplacedTotal;
  // With section totals 2 and 1, shares 80 and 20 and both limits at 1.667, this is 0.6 - 0.5 =
  // 0.1.
  c.deltaU = u - 1 / rt1;
  return c;
}

}  // namespace calculators
