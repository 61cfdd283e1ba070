// section_bridges.h: the correction ΔU of a construction for systematic thermal bridges by the method
// of EN ISO 6946, 6.7.2: up to four sections perpendicular to the heat flow, each with its share and
// its composition; the upper limit R'T (parallel paths), the lower limit R''T (slices between every
// layer boundary of every section), and ΔU = 1/((R'T + R''T)/2) - 1/RT(section 1).
#pragma once

#include <array>
#include <string>

#include "main/calculators/detaillayers/section_composition.h"

namespace calculators {

inline constexpr int kSectionCount = 4;
inline constexpr int kSectionLayers = detaillayers::kLayerRows;

// A layer row (inUse 1 = part of the composition) and the 15 rows of a section, as the composition
// dialog frmSkladba edits them.
using SectionLayer = detaillayers::DetailLayerRow;
using SectionComposition = detaillayers::SectionComposition;
using SectionLayerTable = std::array<SectionComposition, kSectionCount>;

// What the bridge tab shows: the number of sections and the share of each shown section (a hidden
// share box counts as not shown).
struct SectionInputs {
  int count = 2;                             // 1..4
  std::array<float, kSectionCount> share{};  // %, as read
  std::array<bool, kSectionCount> shown{};   // share box shown
  float rsi = 0, rse = 0;
};

[[nodiscard]] float SectionResistance(const SectionComposition& s);
[[nodiscard]] float SectionThickness(const SectionComposition& s);

[[nodiscard]] float CalcUpperLimitTotal(const SectionInputs& in, const SectionLayerTable& t);
[[nodiscard]] float CalcUpperLimitLayers(const SectionInputs& in, const SectionLayerTable& t);
[[nodiscard]] float NextLayerBoundary(const SectionLayerTable& t, int count, float depth);
[[nodiscard]] float CalcLowerLimitLayers(const SectionInputs& in, const SectionLayerTable& t);
[[nodiscard]] float CalcLowerLimitTotal(const SectionInputs& in, const SectionLayerTable& t);

[[nodiscard]] float SumSectionShares(const SectionInputs& in);
[[nodiscard]] bool AnyShareNotPositive(const SectionInputs& in);
[[nodiscard]] bool FirstSectionPrevails(const SectionInputs& in);
[[nodiscard]] bool SectionThicknessesEqual(const SectionInputs& in, const SectionLayerTable& t);
// Section 1 against the page's 15 rows: use flags, names (trimmed, any case), d and λ within 0.0001.
[[nodiscard]] bool SectionMatches(const SectionComposition& a, const SectionComposition& page);

enum class SectionCheck { Passed, NoLayers, SharesNot100, ShareNotPositive, FirstNotPrevailing, ThicknessesDiffer };

struct BridgeCorrection {
  float deltaU = 0;
  SectionCheck check = SectionCheck::Passed;
  bool differsFromPage = false;  // warn, the calculation goes on
  bool limitsApart = false;      // R'T > 1.25 R''T: inform, the calculation goes on
};

[[nodiscard]] BridgeCorrection CalculateCorrections(const SectionInputs& in, const SectionLayerTable& t,
                                                    const SectionComposition& page);

}  // namespace calculators
