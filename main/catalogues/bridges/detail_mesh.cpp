// detail_mesh.cpp
#include "main/catalogues/bridges/detail_mesh.h"

#include <algorithm>
#include <cmath>

namespace bridges {
namespace {

constexpr float kInRegion = 0.000001f;
constexpr int kMaxRelaxations = 500;  // 1.05^500: no mesh needs more; a mesh that would is refused

int FindAxis(const std::vector<float>& axes, float v) {
  int found = 0;
  for (std::size_t i = 0; i < axes.size(); ++i)
    if (std::fabs(axes[i] - v) < kSameAxis) found = static_cast<int>(i) + 1;
  return found;
}

// False on overflow (a 51st axis); an existing axis adds nothing.
bool AddAxis(std::vector<float>& axes, float v) {
  if (FindAxis(axes, v) > 0) return true;
  if (static_cast<int>(axes.size()) >= kMaxAxes) return false;
  axes.push_back(v);
  return true;
}

bool CollectAxes(const DetailModel& m, bool vertical, std::vector<float>& axes) {
  axes.assign(1, 0.0f);
  for (const DetailRegion& r : m.regions) {
    const float lo = vertical ? r.x : r.y, hi = vertical ? r.x + r.width : r.y + r.height;
    if (!AddAxis(axes, lo) || !AddAxis(axes, hi)) return false;
  }
  for (const DetailCondition& c : m.conditions)
    if (!AddAxis(axes, vertical ? c.x1 : c.y1) || !AddAxis(axes, vertical ? c.x2 : c.y2)) return false;
  return true;
}

int FindWideGap(const std::vector<float>& a, float step) {
  for (std::size_t i = 0; i + 1 < a.size(); ++i)
    if (std::fabs(a[i] - a[i + 1]) > step) return static_cast<int>(i);
  return -1;
}

int FindUnequalGap(const std::vector<float>& a, float ratio) {
  for (std::size_t i = 0; i + 2 < a.size(); ++i) {
    const float g1 = std::fabs(a[i] - a[i + 1]), g2 = std::fabs(a[i + 1] - a[i + 2]);
    const float quotient = g2 < g1 ? g1 / g2 : g2 / g1;
    if (quotient > ratio) return static_cast<int>(g2 < g1 ? i : i + 1);
  }
  return -1;
}

// The middle of gap i; false on overflow, and when the middle lies within 0.00001 of an axis (a gap
// under 0.00002): such a gap can never be split, so the refinement has to relax rather than retry it.
bool SplitGap(std::vector<float>& a, int i) {
  const auto k = static_cast<std::size_t>(i);
  const float middle = a[k] + std::fabs(a[k] - a[k + 1]) / 2;
  if (FindAxis(a, middle) > 0 || !AddAxis(a, middle)) return false;
  std::sort(a.begin(), a.end());
  return true;
}

struct Relaxed {
  float ratio = 1.5f, step = 0;
  void relax() { ratio *= 1.05f, step *= 1.05f; }
};

// Refines one direction, relaxing while it overflows (and, for the vertical axes, while there are
// more of them than horizontal ones); false when the base axes alone overflow or it never fits.
bool RefineDirection(DetailModel& m, bool vertical, Relaxed& r) {
  std::vector<float>& axes = vertical ? m.axisX : m.axisY;
  const auto tooMany = [&] { return vertical && m.axisX.size() > m.axisY.size(); };
  bool overflow = RefineAxes(axes, r.ratio, r.step);
  for (int n = 0; overflow || tooMany(); ++n) {
    if (n == kMaxRelaxations) return false;
    r.relax();
    if (!CollectAxes(m, vertical, axes)) return false;
    std::sort(axes.begin(), axes.end());
    overflow = RefineAxes(axes, r.ratio, r.step);
  }
  return true;
}

MeshResult AxesOverflow(DetailModel& m) {
  m.axisX.resize(std::min<std::size_t>(m.axisX.size(), kMaxAxes));
  m.axisY.resize(std::min<std::size_t>(m.axisY.size(), kMaxAxes));
  return MeshResult::TooManyAxes;
}

}  // namespace

int FindAxisX(const DetailModel& m, float x) { return FindAxis(m.axisX, x); }
int FindAxisY(const DetailModel& m, float y) { return FindAxis(m.axisY, y); }

int CountUnknowns(const DetailModel& m) {
  int n = 0;
  for (float x : m.axisX)
    for (float y : m.axisY)
      n += std::any_of(m.regions.begin(), m.regions.end(), [&](const DetailRegion& r) {
        return r.x - kInRegion <= x && x <= r.x + r.width + kInRegion && r.y - kInRegion <= y &&
               y <= r.y + r.height + kInRegion;
      });
  return n;
}

bool RefineAxes(std::vector<float>& axes, float ratio, float step) {
  for (int i; (i = FindWideGap(axes, step)) >= 0;)
    if (!SplitGap(axes, i)) return true;
  for (int i; (i = FindUnequalGap(axes, ratio)) >= 0;)
    if (!SplitGap(axes, i)) return true;
  return false;
}

MeshResult BuildDetailMesh(DetailModel& m) {
  if (m.regions.empty() || m.conditions.empty()) return MeshResult::NothingToMesh;
  if (!CollectAxes(m, true, m.axisX) || !CollectAxes(m, false, m.axisY)) return AxesOverflow(m);
  std::sort(m.axisX.begin(), m.axisX.end());
  std::sort(m.axisY.begin(), m.axisY.end());
  return CountUnknowns(m) > kMaxUnknowns ? MeshResult::TooManyUnknowns : MeshResult::Built;
}

MeshResult UpdateDetailMesh(DetailModel& m) {
  if (m.regions.empty() || m.conditions.empty()) return MeshResult::NothingToMesh;
  MeshResult built = BuildDetailMesh(m);
  if (built != MeshResult::Built) return built;
  Relaxed y{1.5f, std::fabs(m.axisY.back() - m.axisY.front()) / 10};
  Relaxed x{1.5f, std::fabs(m.axisX.back() - m.axisX.front()) / 10};
  for (int n = 0; n < kMaxRelaxations; ++n) {
    if (!RefineDirection(m, false, y) || !RefineDirection(m, true, x)) return AxesOverflow(m);
    if (CountUnknowns(m) <= kMaxUnknowns) return MeshResult::Built;
    x.relax();
    y.relax();
    if ((built = BuildDetailMesh(m)) != MeshResult::Built) return built;
  }
  return AxesOverflow(m);
}

}  // namespace bridges
