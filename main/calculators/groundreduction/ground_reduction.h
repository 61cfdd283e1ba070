// ground_reduction.h: the thermal transmittance of a construction in contact with the ground (EN ISO
// 13370: slab on ground, suspended floor over a crawl space, heated basement floor and wall) and its
// reduction against the construction's own U0. Pure functions over one input record.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace calculators {

enum class GroundConstruction { SlabOnGround = 0, SuspendedFloor = 1, BasementFloor = 2, BasementWall = 3 };
enum class EdgeInsulation { None = 0, Horizontal = 1, Vertical = 2 };
enum class CrawlVentilation { None = 0, Natural = 1, ForcedFromInside = 2, ForcedFromOutside = 3 };

struct GroundReductionInput {
  GroundConstruction type = GroundConstruction::SlabOnGround;
  float lambda = 0;     // ground conductivity [W/(m.K)]
  float w = 0;          // wall thickness [m]
  float gw = 0;         // groundwater factor, applies from 1
  float area = 0;       // floor area A [m2]
  float perimeter = 0;  // exposed perimeter P [m]
  float rw = 0;         // basement wall resistance [m2K/W]
  float rf = 0;         // floor resistance [m2K/W]
  EdgeInsulation edge = EdgeInsulation::None;
  bool psiKnown = false;
  float dn = 0, lambdaN = 0, edgeD = 0, psiGe = 0;
  float abw = 0;  // basement wall area, carried only
  float rwc = 0, rg = 0, h = 0, zc = 0;
  CrawlVentilation ventilation = CrawlVentilation::None;
  float openings = 0, wind = 0, shielding = 0, flow = 0;
  float z = 0;  // basement depth [m]
};

// The input checks that failed, in the order the window shows them (texts of the messages).
struct GroundUResult {
  float u = 0;
  std::vector<std::string> errors;  // empty when U is valid
  [[nodiscard]] bool failed() const { return !errors.empty(); }
};

// The resistance the window proposes from the construction's U: 1/U - 0.13 (wall) or - 0.17 (floor); 0 for U <= 0.
[[nodiscard]] float FillResistanceFromU(float u, bool wall);

[[nodiscard]] GroundUResult CalcSlabOnGroundU(const GroundReductionInput& in);
[[nodiscard]] GroundUResult CalcSuspendedFloorU(const GroundReductionInput& in);
[[nodiscard]] GroundUResult CalcBasementFloorU(const GroundReductionInput& in);
[[nodiscard]] GroundUResult CalcBasementWallU(const GroundReductionInput& in);
[[nodiscard]] GroundUResult CalcGroundU(const GroundReductionInput& in);

// ΔU = U - U0, limited to -U0; nothing with the routine's errors in `errors`.
struct GroundReduction {
  std::optional<float> deltaU;
  std::vector<std::string> errors;
};
[[nodiscard]] GroundReduction ComputeReduction(const GroundReductionInput& in, float u0);

// The text the window shows for a reduction: "###0.000" with the locale's separator.
[[nodiscard]] std::string ReductionText(float deltaU, char separator);

}  // namespace calculators
