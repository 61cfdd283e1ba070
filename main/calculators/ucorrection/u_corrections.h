// u_corrections.h: the corrections ΔU of EN ISO 6946 annex F beside the systematic thermal bridges:
// air gaps in the insulation (F.2), mechanical fasteners (F.3, or the point values of ETAG 004) and
// rain water under the insulation of inverted roofs (F.4, with drainage factors), and the value
// tables of the U-correction dialog's lists.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace calculators {

// ΔU'' of the air-gap level 0..2 (0, 0.01, 0.04); 0 without a level.
[[nodiscard]] float AirGapLevelValue(int level);
// ΔUg = ΔU'' (R1/RT)², R1 cut to R, RT = R + Rsi + Rse (0.17 when not positive).
[[nodiscard]] float AirGapCorrection(int level, float r1, float r, float rsi, float rse);

struct FastenerInput {
  bool chiKnown = false;
  int type = 0;           // list index 0..5, -1 = none
  float lambdaOrChi = 0;  // λf [W/(m.K)], or χ [W/K] when chiKnown
  float count = 0;        // nf [1/m2]
  float areaMm2 = 0;      // Af [mm2]
  float d0 = 0;           // insulation thickness [m]
  float recess = 0;       // depth the fastener stops short of the full thickness [m]
  float r1 = 0, rt = 0;   // insulation and total resistance [m2K/W]
};
inline constexpr int kFastenerTypes = 6;
// The fastener types computed by EN ISO 6946 F.3 (the others take ETAG 004's point values).
[[nodiscard]] bool FastenerByConductivity(int type);
[[nodiscard]] float FastenerPointValue(int type);  // χp of an ETAG 004 type [W/K]
[[nodiscard]] float FastenerCorrection(const FastenerInput& in);

inline constexpr float kRainFactorX = 0.0481f;  // (W·day)/(m²·K·mm)
// ΔUr = f·x · p · (Ri/RT)², Ri cut to RT; 0 unless RT > 0, Ri >= 0 and p >= 0. f in %.
[[nodiscard]] float InvertedRoofCorrection(float p, float ri, float rt, float fPercent);

// The list values: rainfall p [mm/day] of location 1..8, drainage factor f [%] of arrangement 1..8,
// the typical anchors' cross-sections [mm²] by menu key (0 for any other key).
[[nodiscard]] std::optional<float> LocationRainfall(int index);
[[nodiscard]] std::optional<float> ArrangementDrainage(int index);
[[nodiscard]] float AnchorCrossSection(std::string_view key);

}  // namespace calculators
