// psi_evaluation.h: the linear thermal transmittances of a changed detail from q_tornx's result. The
// node coordinates come from the calculation input ("<base>trn": axis spacings), the temperatures
// from "<base>tep" (the nodes diagonal by diagonal, then L2D, theta1, theta2). For each adjoining
// construction the surface temperatures at its two reference points give its U, and
// psi = L2D - sum of U times its lengths, for external, internal and overall internal dimensions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/catalogues/bridges/bridge_descriptor.h"
#include "main/catalogues/bridges/detail_model.h"

namespace bridges {

struct TrnMesh {
  int nodes = 0, nx = 0, ny = 0;
  std::vector<float> nodeX, nodeY;  // index = node number - 1, diagonal order
};
std::optional<TrnMesh> ReadTrnMesh(const std::filesystem::path& trn);

// Node number (1-based, diagonal order) of the crossing of vertical axis v and horizontal axis h.
int DiagonalNodeNumber(int v, int h, int nx, int ny);

struct NodeTemperatures {
  std::vector<float> t;
  float l2d = 0, theta1 = 0, theta2 = 0;  // theta1 >= theta2 after reading
};
std::optional<NodeTemperatures> ReadTep(const std::filesystem::path& tep, int nodes);

// The nearest node (the lower number on a tie), 0 when none lies within 1000 m.
int GetGNumber(const TrnMesh& mesh, float x, float y);
// U of a construction between its surface temperatures thetaA >= thetaB; nullopt when
// thetaA - thetaB equals theta1 - theta2 (no heat passes the surface resistances).
std::optional<float> GetU(float theta1, float theta2, float thetaA, float thetaB);

struct PsiResult {
  std::array<float, 3> psi{};        // external, internal, overall internal
  bool readFailed = false;           // psi then 0, 0, 0
  bool inputFailed = false;          // of those, the calculation input itself did not read
  std::vector<int> skippedGroups;    // 1-based groups left out for a zero denominator
};
// `points` are the reference points in detail coordinates, `groups` the constructions.
PsiResult RecalcPsi(const std::string& base, const std::vector<DetailPoint>& points,
                    const std::vector<TransmittanceGroup>& groups);

}  // namespace bridges
