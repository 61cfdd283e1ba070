/*
 * Turns a room's dimensions and a few table factors into an installed lighting power. A caller
 * gets the room index from its own measurement or from the typical room, passes it to the
 * interpolation for the specific power, and multiplies that by the area, illuminance and factors
 * in the last function. The tables are constant and the functions keep no state, so they can be
 * called in any order.
 */
#include "main/calculators/lighting_power.h"

namespace calculators::lighting {

const std::array<SpaceType, 26> kSpaceTypes{{
    {8114, 100, 1.00f},  {8115, 75, 0.92f},   {8117, 500, 0.92f},  {8118, 500, 0.84f},  {8119, 75, 0.92f},
    {8120, 500, 0.92f},  {8121, 500, 0.84f},  {8122, 500, 0.92f},  {8123, 75, 0.92f},   {8124, 200, 1.00f},
    {8125, 500, 0.92f},  {9310, 150, 0.92f},  {9311, 10000, 0.50f}, {9312, 300, 0.96f}, {9313, 200, 1.00f},
    {9314, 75, 0.92f},   {9315, 200, 1.00f},  {9316, 300, 0.96f},  {9317, 300, 1.00f},  {9318, 200, 1.00f},
    {9319, 100, 1.00f},  {9320, 100, 1.00f},  {9321, 300, 1.00f},  {9322, 300, 0.93f},  {9323, 100, 1.00f},
    {9324, 150, 1.00f},
}};

const std::array<TableFactor, 19> kLightSources{{
    {9328, 6.40f},  {9329, 4.50f},  {9330, 1.50f},  {9331, 0.90f},  {9332, 0.90f},  {9333, 0.67f},  {9334, 0.90f},
    {9335, 1.29f},  {16953, 1.06f}, {16954, 0.95f}, {16955, 0.86f}, {16956, 1.29f}, {16957, 0.90f}, {16958, 0.75f},
    {16959, 0.65f}, {16960, 0.82f}, {16961, 0.72f}, {16962, 0.60f}, {16963, 0.53f},
}};

const std::array<TableFactor, 5> kConstantIlluminance{{
    {16875, 1.00f}, {16876, 0.95f}, {16877, 0.90f}, {16878, 0.85f}, {16879, 0.80f},
}};

namespace {

// The nodes must ascend strictly: the search takes the first interval that fits and divides by its
// width. Column i of each row below belongs to node i, so a node and its column change together.
constexpr std::array<float, 10> kNodes{0.6f, 0.8f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f};
constexpr std::array<std::array<float, 10>, kDistributions> kSpecificPower{{
    {0.037f, 0.032f, 0.030f, 0.027f, 0.026f, 0.024f, 0.023f, 0.022f, 0.021f, 0.021f},
    {0.043f, 0.038f, 0.035f, 0.033f, 0.031f, 0.029f, 0.028f, 0.027f, 0.026f, 0.025f},
    {0.064f, 0.053f, 0.046f, 0.041f, 0.037f, 0.033f, 0.030f, 0.029f, 0.026f, 0.025f},
    {0.087f, 0.070f, 0.060f, 0.051f, 0.046f, 0.039f, 0.035f, 0.032f, 0.029f, 0.027f},
}};

}  // namespace

float RoomIndexOfTypicalRoom(float length, float width, float height) {
  const float d = (width + length) * height;
  // A room of 6 by 4 with height 2.5 gives 24 / 25 = 0.96.
  return d > 0.0f ? (width * length) / d : 1.0f;
}

float SpecificPower(int distribution, float roomIndex) {
  // The distribution is used directly as a row index, so the caller must pass 0 to 3; the list's
  // own-value item has no row.
  const auto& y = kSpecificPower[static_cast<std::size_t>(distribution)];
  // Written as a negation so that a NaN index also takes the first value.
  if (!(roomIndex > kNodes.front())) return y.front();
  for (std::size_t i = 0; i + 1 < kNodes.size(); ++i) {
    const float x1 = kNodes[i], x2 = kNodes[i + 1];
    // For distribution 0 and index 0.9 the nodes are 0.8 and 1.0: 0.030 + 0.002 · 0.1 / 0.2 =
    // 0.031. At the upper node the second term is zero, so the table value comes out unchanged.
    if (roomIndex > x1 && roomIndex <= x2) return y[i + 1] + (y[i] - y[i + 1]) * (x2 - roomIndex) / (x2 - x1);
  }
  return y.back();
}

float InstalledPower(float specificPower, float area, float illuminance, float areaFactor, float sourceFactor,
                     float constantFactor) {
  float maintenance = 2.0f * constantFactor - 1.0f;
  // Keeps the division below finite and positive: a constant factor of 0.5 or less gives 0.8 / 0.1
  // = 8, while 0.9 gives about 1.
  if (maintenance <= 0.0f) maintenance = 0.1f;
  const float factor = 0.8f / maintenance;
  return specificPower * area * illuminance * areaFactor * sourceFactor * factor;
}

}  // namespace calculators::lighting
