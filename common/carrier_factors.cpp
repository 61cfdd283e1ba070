#include "common/carrier_factors.h"

#include <array>

namespace common {
namespace {

constexpr std::array<CarrierFactors, 20> kTable = {{
    {0, "zemní plyn", 1.0f, 0.2f},
    {1, "černé uhlí", 1.0f, 0.33f},
    {2, "hnědé uhlí", 1.0f, 0.352f},
    {3, "propan butan/LPG", 1.2f, 0.237f},
    {4, "topný olej", 1.2f, 0.279f},
    {5, "elektřina ze sítě", 2.6f, 0.86f},
    {-1, "elektřina (nevytáp. prostory)", 2.6f, 0.86f},
    {-1, "elektřina", 2.6f, 0.86f},
    {6, "dřevěné peletky", 0.2f, 0.0f},
    {7, "kusové dřevo a štěpka", 0.1f, 0.0f},
    {8, "účinná SZTE s OZE nad 80%", 0.2f, 0.0f},
    {9, "účinná SZTE s OZE do 80% včetně", 0.9f, 0.0f},
    {10, "ostatní SZTE", 1.3f, 0.0f},
    {11, "ostatní energonositele", 1.2f, 0.0f},
    {12, "odpadní teplo z technologie", 0.0f, 0.0f},
    {-1, "koks", 1.1f, 0.385f},
    {-1, "Slunce", 0.0f, 0.0f},
    {-1, "energie prostředí", 0.0f, 0.0f},
    {-1, "energie okolního prostředí", 0.0f, 0.0f},
    {-1, "Slunce a jiná energie prostředí", 0.0f, 0.0f},
}};

}  // namespace

std::span<const CarrierFactors> StandardCarrierFactors() { return kTable; }

std::optional<CarrierFactors> CarrierFactorsOfCode(int code) {
  if (code < 0) return std::nullopt;
  for (const CarrierFactors& row : kTable)
    if (row.code == code) return row;
  return std::nullopt;
}

}  // namespace common
