// psi_evaluation.cpp
#include "main/catalogues/bridges/psi_evaluation.h"

#include <cmath>
#include <sstream>

#include "common/file_name_lookup.h"
#include "main/catalogues/bridges/text_file.h"

namespace bridges {
namespace {

// The values of a file: one a line, or several separated by commas or blanks.
std::vector<std::string> Values(const std::vector<std::string>& lines, std::size_t from) {
  std::vector<std::string> out;
  // Starts at the 0-based index `from`; an index past the end gives an empty list.
  for (std::size_t k = from; k < lines.size(); ++k) {
    std::string line = lines[k];
    for (char& c : line)
      if (c == '\t') c = ' ';
    std::istringstream ls(line);
    for (std::string part; std::getline(ls, part, ',');) {
      // The second split is by blanks, so neighbouring commas or a trailing one yield no value:
      // "0.1, 3,,0.2" gives three values, not four with an empty one.
      std::istringstream ws(part);
      for (std::string w; ws >> w;) out.push_back(w);
    }
  }
  return out;
}

// Builds `count` axis positions starting at 0 from pairs of spacing and repeat. With count 4, the
// values 0.1 2 0.3 1 give 0, 0.1, 0.2, 0.5. `k` is left behind the last pair used, so the next
// call reads on from there; a count of 1 uses no pair.
std::optional<std::vector<float>> Axes(const std::vector<std::string>& v, std::size_t& k, int count) {
  std::vector<float> axes{0.0f};
  while (static_cast<int>(axes.size()) < count) {
    if (k + 1 >= v.size()) return std::nullopt;
    const float spacing = ParseNumber(v[k]).value_or(0.0f);
    const int repeat = static_cast<int>(ParseNumber(v[k + 1]).value_or(0.0f));
    k += 2;
    // An unreadable repeat has become 0 and ends here too, since such a pair would add no axis.
    if (repeat < 1) return std::nullopt;
    // A repeat that runs past `count` is cut off; the rest of its pair is dropped, as `k` has
    // already moved on.
    for (int r = 0; r < repeat && static_cast<int>(axes.size()) < count; ++r) axes.push_back(axes.back() + spacing);
  }
  return axes;
}

}  // namespace

// Walks the diagonals v + h = 2, 3, ... and within each one by rising h. For nx = 3, ny = 2 the
// numbers 1 to 6 fall on (1,1), (2,1), (1,2), (3,1), (2,2), (3,2). A crossing outside the grid
// gives 0.
int DiagonalNodeNumber(int v, int h, int nx, int ny) {
  int number = 0;
  for (int sum = 2; sum <= nx + ny; ++sum)
    for (int hh = 1; hh <= ny; ++hh) {
      const int vv = sum - hh;
      if (vv < 1 || vv > nx) continue;
      ++number;
      if (vv == v && hh == h) return number;
    }
  return 0;
}

std::optional<TrnMesh> ReadTrnMesh(const std::filesystem::path& trn) {
  const auto lines = ReadTextLines(trn);
  if (!lines || lines->size() < 18) return std::nullopt;
  // Takes line numbers counted from 1; the size check above covers the highest one used, 18.
  const auto num = [&](std::size_t line) { return static_cast<int>(ParseNumber((*lines)[line - 1]).value_or(0.0f)); };
  TrnMesh m;
  m.nodes = num(13);
  const int regions = num(15);
  m.nx = num(17);
  m.ny = num(18);
  if (m.nx < 1 || m.ny < 1 || m.nodes != m.nx * m.ny || regions < 0) return std::nullopt;
  const auto v = Values(*lines, 18 + 4 * static_cast<std::size_t>(regions));
  std::size_t k = 0;
  // The x axes must be read before the y axes, because both calls advance the same `k`.
  const auto xs = Axes(v, k, m.nx);
  if (!xs) return std::nullopt;
  const auto ys = Axes(v, k, m.ny);
  if (!ys) return std::nullopt;
  // Must keep the same order as DiagonalNodeNumber, or coordinates and temperatures would no
  // longer belong to the same node.
  for (int sum = 2; sum <= m.nx + m.ny; ++sum)
    for (int h = 1; h <= m.ny; ++h) {
      const int vv = sum - h;
      if (vv < 1 || vv > m.nx) continue;
      m.nodeX.push_back((*xs)[static_cast<std::size_t>(vv - 1)]);
      m.nodeY.push_back((*ys)[static_cast<std::size_t>(h - 1)]);
    }
  return m;
}

std::optional<NodeTemperatures> ReadTep(const std::filesystem::path& tep, int nodes) {
  const auto lines = ReadTextLines(tep);
  if (!lines) return std::nullopt;
  const auto v = Values(*lines, 0);
  // One temperature per node plus the three closing values; anything after them is ignored.
  if (static_cast<int>(v.size()) < nodes + 3) return std::nullopt;
  NodeTemperatures t;
  for (int n = 0; n < nodes; ++n) t.t.push_back(ParseNumber(v[static_cast<std::size_t>(n)]).value_or(0.0f));
  t.l2d = ParseNumber(v[static_cast<std::size_t>(nodes)]).value_or(0.0f);
  t.theta1 = ParseNumber(v[static_cast<std::size_t>(nodes) + 1]).value_or(0.0f);
  t.theta2 = ParseNumber(v[static_cast<std::size_t>(nodes) + 2]).value_or(0.0f);
  if (t.theta1 < t.theta2) std::swap(t.theta1, t.theta2);
  return t;
}

int GetGNumber(const TrnMesh& mesh, float x, float y) {
  float best = 1000;
  int found = 0;
  for (std::size_t n = 0; n < mesh.nodeX.size(); ++n) {
    const float d = std::sqrt((x - mesh.nodeX[n]) * (x - mesh.nodeX[n]) + (y - mesh.nodeY[n]) * (y - mesh.nodeY[n]));
    if (d < best) best = d, found = static_cast<int>(n) + 1;
  }
  return found;
}

// The same heat flow passes the construction and the two surface resistances, so its resistance r
// relates to kSurfaces as their temperature drops do. With 20 and -15 outside the surfaces and 17
// and -14 on them, the drops are 31 and 4, r = 0.168 * 31 / 4 = 1.302 and U = 1 / 1.47 = 0.68.
std::optional<float> GetU(float theta1, float theta2, float thetaA, float thetaB) {
  constexpr float kSurfaces = 0.125f + 0.043f;
  const float denominator = (theta1 - theta2) - (thetaA - thetaB);
  if (std::fabs(denominator) < 1e-6f) return std::nullopt;
  const float r = std::fabs(kSurfaces * (thetaA - thetaB) / denominator);
  return 1.0f / (r + kSurfaces);
}

PsiResult RecalcPsi(const std::string& base, const std::vector<DetailPoint>& points,
                    const std::vector<TransmittanceGroup>& groups) {
  PsiResult out;
  // The extensions are matched without regard to case, as the detail's other files are.
  const auto named = [&base](std::string_view extension) {
    const std::filesystem::path path = base + std::string(extension);
    return common::FindFileIgnoringCase(path).value_or(path);
  };
  const auto mesh = ReadTrnMesh(named("trn"));
  // The temperature file is read only after the mesh, whose node count tells where the closing
  // values stand.
  const auto temps = mesh ? ReadTep(named("tep"), mesh->nodes) : std::nullopt;
  if (!mesh || !temps) {
    out.readFailed = true;
    out.inputFailed = !mesh;
    return out;
  }
  // A zero L2D leaves psi at 0, 0, 0 without setting readFailed.
  if (temps->l2d == 0) return out;
  const auto point = [&](int k) -> DetailPoint {
    // Point numbers count from 1; one out of range gives a default DetailPoint.
    return k >= 1 && k <= static_cast<int>(points.size()) ? points[static_cast<std::size_t>(k - 1)] : DetailPoint{};
  };
  const auto temperature = [&](int k) {
    const DetailPoint p = point(k);
    const int node = GetGNumber(*mesh, p.x, p.y);
    return node > 0 ? temps->t[static_cast<std::size_t>(node - 1)] : 0.0f;
  };
  std::array<float, 3> sums{};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const float ta = temperature(groups[g].pointA), tb = temperature(groups[g].pointB);
    // Ordering the pair here means a group may name its two points either way round.
    const auto u = GetU(temps->theta1, temps->theta2, std::max(ta, tb), std::min(ta, tb));
    if (!u) {
      out.skippedGroups.push_back(static_cast<int>(g) + 1);
      // The group adds nothing to the sums, so psi lacks its share; WriteSeedDetail rejects such a
      // result.
      continue;
    }
    for (std::size_t l = 0; l < 3; ++l)
      for (const auto& [from, to] : groups[g].lists[l].segments) sums[l] += *u * PointDistance(point(from), point(to));
  }
  for (std::size_t l = 0; l < 3; ++l) out.psi[l] = temps->l2d - sums[l];
  return out;
}

}  // namespace bridges
