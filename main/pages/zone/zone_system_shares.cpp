// zone_system_shares.cpp: the kinds of system and their share rules.
#include "main/pages/zone/zone_system_shares.h"

namespace pages::zone {
namespace {

constexpr int kHeatingTank[] = {274, 247};
constexpr int kHotWaterTank[] = {98, 30, 292};
constexpr int kColdTank[] = {73, 75};

constexpr SystemKind kKinds[] = {
    {0, {47, 0, 10}, 0, 0, 2, 2, kHeatingTank, 3, true},     // heating
    {1, {64, 76, 82}, 1, 3, 5, 6, kColdTank, 22, true},      // cooling
    // A hot-water tank's volume keeps its mark beside the disabled field.
    {3, {29, 31, 41}, 4, 2, 4, 5, kHotWaterTank, 14, false}, // hot water
};

}  // namespace

std::span<const SystemKind> SystemKinds() { return kKinds; }

DerivedShares DeriveSystemShares(int count, float s1, float s2) {
  switch (count) {
    case 0: return {100.0f, 0.0f, 0.0f};
    case 1: return {std::nullopt, 100.0f - s1, 0.0f};
    case 2: return {std::nullopt, std::nullopt, 100.0f - s1 - s2};
    default: return {};
  }
}

std::array<float, 3> DefaultSystemShares(int count) {
  switch (count) {
    case 1: return {80, 20, 0};
    case 2: return {60, 30, 10};
    default: return {100, 0, 0};
  }
}

}  // namespace pages::zone
