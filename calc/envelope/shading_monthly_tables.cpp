// shading_monthly_tables.cpp: the tables of the monthly shading model (see the header).
#include "calc/envelope/shading_monthly_tables.h"

#include <array>
#include <cstddef>

namespace calc {
namespace {

// Months outside 1..12 also come out as not summer. SectorLookup rejects them first with IsMonth;
// MonthlyBeamFraction does not, so month 13 gets the winter share there.
bool IsSummer(int month) { return month >= 6 && month <= 9; }
bool IsMonth(int month) { return month >= 1 && month <= 12; }

// Indexed by orientation code, like the summer row below. Codes mirrored about the north-south
// axis (0 and 4, 1 and 3, 5 and 7) share a value. Code 8 needs a real entry, because a horizontal
// element returns its beam share unreduced.
constexpr std::array<float, 10> kBeamWinter = {0.5f, 0.7f, 0.75f, 0.7f, 0.5f, 0.1f, 0, 0.1f, 0.75f, 0.44f};
constexpr std::array<float, 10> kBeamSummer = {0.45f, 0.55f, 0.5f, 0.55f, 0.45f, 0.3f, 0.1f, 0.3f, 0.5f, 0.38f};

// January first, so the index is month − 1.
constexpr std::array<float, 12> kDeclination = {-20.8f, -13.3f, -2.4f, 9.5f, 18.8f, 23.1f,
                                                21.1f, 13.3f, 2, -9.8f, -19.1f, -23.1f};

// Rows of the northern hemisphere by code 0..9.
constexpr std::array<ShadingCoefficients, 10> kOverhang = {{
    {0.005f, -0.684f, -0.004f, 0.61f},  {0.015f, -1.255f, -0.008f, 0.905f}, {0.045f, -3.023f, -0.006f, 1.285f},
    {0.015f, -1.255f, -0.008f, 0.905f}, {0.005f, -0.684f, -0.004f, 0.61f},  {0.006f, -0.654f, -0.006f, 0.616f},
    {0.007f, -0.726f, -0.007f, 0.616f}, {0.006f, -0.654f, -0.006f, 0.616f}, {0, 0, 0, 0},
    {0.016f, -1.279f, -0.005f, 0.78f},
}};
// Mirrored codes have equal rows here too (0 and 4, 1 and 3, 5 and 7). The difference between a
// left and a right fin therefore does not come from this table but from the fin shares in
// shading_monthly.cpp. The zero row of code 8 keeps the table indexable by code and yields no
// shadow.
constexpr std::array<ShadingCoefficients, 10> kFin = {{
    {-0.014f, 0.118f, 0.01f, 0.005f},  {0.009f, -0.799f, -0.006f, 0.684f}, {0.012f, -1.175f, -0.008f, 0.86f},
    {0.009f, -0.799f, -0.006f, 0.684f}, {-0.014f, 0.118f, 0.01f, 0.005f},  {-0.041f, 0.155f, 0.009f, -0.68f},
    {-0.133f, 0.275f, 0.039f, 0.641f},  {-0.041f, 0.155f, 0.009f, -0.68f}, {0, 0, 0, 0},
    {-0.037f, -0.166f, 0.013f, 0.378f},
}};

// The row a code takes in the southern hemisphere: the sun stands in the north there.
constexpr std::array<int, 10> kSouthernRow = {0, 5, 6, 7, 4, 1, 2, 3, 8, 9};

// Picks the row for a code, after swapping it for its southern counterpart where needed: code 2 in
// hemisphere 2 reads row 6. Code 8 returns a row of zeros, not an empty result, so a caller cannot
// use the empty result to detect a horizontal element.
std::optional<ShadingCoefficients> Lookup(const std::array<ShadingCoefficients, 10>& table, int code,
                                          int hemisphere) {
  // Must come before the casts: a negative code would turn into a huge index.
  if (code < 0 || code > 9) return std::nullopt;
  // Any hemisphere value other than 2 is treated as northern.
  const int row = hemisphere == 2 ? kSouthernRow[static_cast<std::size_t>(code)] : code;
  return table[static_cast<std::size_t>(row)];
}

using SectorTable = std::array<std::array<float, 9>, 8>;

// Sectors 1..8 (rows), codes 0..7 and 9 (columns).
constexpr SectorTable kAltitudeWinter = {{
    {0, 0, 9.4, 24.2, 20.6, 8.7, 0, 0, 7.5},
    {0, 4.5, 16.1, 23.1, 15.1, 4.2, 0, 0, 7.8},
    {0, 9.2, 22.8, 22, 9.5, 0, 0, 0, 8.1},
    {4.5, 15.7, 22.7, 15.8, 4.7, 0, 0, 0, 8},
    {9, 22.2, 22.6, 9.6, 0, 0, 0, 0, 7.9},
    {14.9, 23.1, 16.2, 4.8, 0, 0, 0, 0, 7.8},
    {20.8, 24, 9.7, 0, 0, 0, 0, 7.6, 7.6},
    {22.8, 22.2, 4.8, 0, 0, 0, 3, 14.5, 6.9},
}};
// Sectors 1..8 (rows), codes 0..7 and 9 (columns).
constexpr SectorTable kAltitudeSummer = {{
    {0, 23.2, 60.5, 74.4, 74.4, 50.3, 0, 0, 33.7},
    {10.9, 38.6, 67.5, 74.4, 63.6, 35.6, 0, 0, 35.5},
    {21.8, 54, 74.4, 74.4, 52.7, 20.9, 0, 0, 37.2},
    {37.2, 64.2, 74.4, 64.3, 37.3, 10.5, 0, 10.5, 37.2},
    {52.5, 74.4, 74.4, 54.2, 21.8, 0, 0, 20.9, 37.2},
    {63.5, 74.4, 67.6, 38.7, 10.9, 0, 8.7, 35.6, 35.5},
    {74.4, 74.4, 60.7, 23.1, 0, 0, 17.4, 50.2, 38.1},
    {74.4, 54, 21.8, 11.6, 0, 0, 40, 74.4, 34.1},
}};
// Sectors 1..8 (rows), codes 0..7 and 9 (columns).
constexpr SectorTable kWeightWinter = {{
    {0, 0, 0.06, 0.22, 0.7, 1, 0, 0, 0.19},
    {0, 0.07, 0.23, 0.43, 0.5, 0.5, 0, 0, 0.18},
    {0, 0.14, 0.4, 0.63, 0.3, 0, 0, 0, 0.18},
    {0.15, 0.36, 0.44, 0.39, 0.15, 0, 0, 0, 0.19},
    {0.31, 0.58, 0.47, 0.15, 0, 0, 0, 0, 0.2},
    {0.5, 0.43, 0.27, 0.07, 0, 0, 0, 0.5, 0.19},
    {0.69, 0.28, 0.07, 0, 0, 0, 0, 1, 0.19},
    {1, 0.14, 0, 0, 0, 0, 0, 1, 0.25},
}};
// Sectors 1..8 (rows), codes 0..7 and 9 (columns).
constexpr SectorTable kWeightSummer = {{
    {0, 0.33, 0.3, 0.03, 0.04, 0.37, 0, 0, 0.09},
    {0.24, 0.43, 0.25, 0.07, 0.26, 0.5, 0, 0, 0.19},
    {0.48, 0.53, 0.2, 0.11, 0.47, 0.63, 0, 0, 0.29},
    {0.48, 0.32, 0.2, 0.32, 0.48, 0.32, 0, 0.31, 0.29},
    {0.48, 0.1, 0.21, 0.52, 0.49, 0, 0, 0.62, 0.3},
    {0.27, 0.07, 0.25, 0.43, 0.25, 0, 0.5, 0.5, 0.32},
    {0.04, 0.03, 0.29, 0.34, 0, 0, 1, 0.38, 0.33},
    {0, 0, 0.3, 0.3, 0, 0, 1, 0.2, 0.33},
}};

// Shared by altitudes and weights, so both follow the same rules for season, sector and code. A
// rejected argument gives a weight of 0, which makes the sector drop out of the caller's sum even
// though its altitude of 0 alone would mean a full-height shadow.
float SectorLookup(const SectorTable& winter, const SectorTable& summer, int month, int sector, int code) {
  // Code 8 has to be refused here; it would otherwise read the last column, which belongs to code
  // 9.
  if (!IsMonth(month) || sector < 1 || sector > 8 || code < 0 || code > 9 || code == 8) return 0.0f;
  // The tables have nine columns because code 8 has none, so code 9 moves down to column 8.
  const std::size_t column = static_cast<std::size_t>(code == 9 ? 8 : code);
  const SectorTable& table = IsSummer(month) ? summer : winter;
  return table[static_cast<std::size_t>(sector - 1)][column];
}

}  // namespace

float MonthlyBeamFraction(int month, int code) {
  if (code < 0 || code > 9) return 0.0f;
  return (IsSummer(month) ? kBeamSummer : kBeamWinter)[static_cast<std::size_t>(code)];
}

float MonthlyDeclination(int month) {
  return IsMonth(month) ? kDeclination[static_cast<std::size_t>(month - 1)] : 0.0f;
}

// The month stays unnamed because the coefficients do not depend on it; the season enters the
// regression through x, which contains the month's declination.
std::optional<ShadingCoefficients> OverhangShadingCoefficients(int /*month*/, int code, int hemisphere) {
  return Lookup(kOverhang, code, hemisphere);
}

std::optional<ShadingCoefficients> FinShadingCoefficients(int /*month*/, int code, int hemisphere) {
  return Lookup(kFin, code, hemisphere);
}

// The winter table goes first. Both parameters have the same type, so swapped tables would still
// compile. Month 1, sector 4, code 2 gives 22.7; month 7 gives 74.4.
float ObstacleSectorAltitude(int month, int sector, int code) {
  return SectorLookup(kAltitudeWinter, kAltitudeSummer, month, sector, code);
}

// Call it with the same month, sector and code as the altitude, since the two values describe one
// sector: 22.7° goes with 0.44 in month 1, 74.4° with 0.2 in month 7 (sector 4, code 2).
float ObstacleSectorWeight(int month, int sector, int code) {
  return SectorLookup(kWeightWinter, kWeightSummer, month, sector, code);
}

}  // namespace calc
