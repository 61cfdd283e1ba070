// shading_hourly.h: hourly shadows of fixed shading on an element: how far the shadow of an overhang
// reaches down from the element's top edge, how wide the shadow of a side fin is, and how high the
// shadow of surrounding obstacles reaches up from its bottom edge. Plain sun-position geometry.
//
// The sun position is an argument (altitude and azimuth of the hour from common/solar
// HourlySunPosition), so the caller computes it once per hour for all elements. Angles [deg] with the
// conventions of common/solar/solar_geometry.h (azimuth from south, east positive); lengths [m]; every
// result is ≥ 0 and finite; the caller clips it to the element's height or width. An overhang or fin
// without a positive depth, and obstacles without a positive height or with a negative distance, cast
// no shadow (the formulas' absolute values would otherwise turn a negative depth into a shadow).
#pragma once

#include <array>
#include <string_view>

namespace calc {

struct SunAngles {
  float altitude = 0;  // α [deg], 0 with the sun down
  float azimuth = 0;   // γ_s [deg]
};

// Height of the overhang's shadow below the element's top edge: |tan α D_o / cos(γ_s − γ)| − L_o, at
// least 0. L_o is the overhang's distance above the top edge, D_o its depth. With the sun exactly
// abeam of the surface (cos = 0) the shadow is taken as tan α D_o / 1e-6, very large but finite.
[[nodiscard]] float OverhangShadowHeight(const SunAngles& sun, float surface_azimuth, float overhang_distance,
                                         float overhang_depth);

// Width of a side fin's shadow: |tan Δ D_f| − L_f, at least 0, with Δ = γ_s − γ brought into
// −180..180. Side 1 (`LFin`) shades only while Δ ≤ 0 (sun clockwise of the normal seen from above,
// i.e. west of it), side 2 (`RFin`) only while Δ ≥ 0. L_f is the fin's distance from the element's
// edge, D_f its depth. With Δ at ±90 the shadow is very large but finite.
[[nodiscard]] float FinShadowWidth(const SunAngles& sun, int side, float surface_azimuth, float fin_distance,
                                   float fin_depth);

// Azimuth limits [deg] of obstacle sector j = 0..7 in front of an element with orientation text
// "S", "SV", "V", "JV", "J", "JZ", "Z", "SZ" (compared after trimming, case-sensitively): sector j
// spans γ + 67.5 − 22.5 j .. γ + 90 − 22.5 j brought into −180..180. Any other text (also "AZIMUT")
// or j outside 0..7 gives −10000 for both.
struct SectorLimits {
  float first = -10000;
  float second = -10000;
};
[[nodiscard]] SectorLimits ObstacleSectorAzimuths(std::string_view orientation, int sector);

// Height of the obstacles' shadow above the element's bottom edge: the largest L_b − tan α D_b (at
// least 0) over the flagged sectors (the element's `Segment` bytes 0..7) that hold the sun strictly
// between their limits; 0 when no flagged sector does. L_b is the obstacles' height above the bottom
// edge, D_b their distance.
[[nodiscard]] float ObstacleShadowHeight(const SunAngles& sun, std::string_view orientation,
                                         const std::array<bool, 8>& sectors, float obstacle_distance,
                                         float obstacle_height);

}  // namespace calc
