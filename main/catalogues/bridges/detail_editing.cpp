// detail_editing.cpp
#include "main/catalogues/bridges/detail_editing.h"

#include <array>
#include <cmath>
#include <optional>

#include "main/catalogues/bridges/text_file.h"

namespace bridges {
namespace {

// Changes region materials and dimensions in memory, and sorts boundary conditions into groups. A
// linked change records the axis index of every edge, segment end and point, moves the axes, then
// reads the geometry back through those indices, so parts that shared an axis still share it. A
// free change edits the region directly. Both end in a mesh rebuild, and the next linked change
// looks its edges up in the axes of the model, so these must match the regions. Iteration is a
// series of linked changes alternating between two regions.
constexpr float kSame = 0.00001f;

struct Snapshot {  // axis indices (0-based) of every edge, end and point before a linked change
  // Order: x start, x end, y start, y end.
  std::vector<std::array<int, 4>> regions;
  // The first index is the axis the segment lies on, the other two are its ends. For side 0 or 1
  // the first therefore refers to axisY and the others to axisX; for other sides it is the
  // reverse.
  std::vector<std::array<int, 3>> conditions;
  std::vector<std::array<int, 2>> points;
};

std::optional<Snapshot> TakeSnapshot(const EditedDetail& d) {
  const DetailModel& m = d.model;
  Snapshot s;
  for (const DetailRegion& r : m.regions)
    s.regions.push_back({FindAxisX(m, r.x) - 1, FindAxisX(m, r.x + r.width) - 1, FindAxisY(m, r.y) - 1,
                         FindAxisY(m, r.y + r.height) - 1});
  for (const DetailCondition& c : m.conditions) {
    if (c.side <= 1) s.conditions.push_back({FindAxisY(m, c.y1) - 1, FindAxisX(m, c.x1) - 1, FindAxisX(m, c.x2) - 1});
    else s.conditions.push_back({FindAxisX(m, c.x1) - 1, FindAxisY(m, c.y1) - 1, FindAxisY(m, c.y2) - 1});
  }
  // Points are not checked below: one that lies on no axis keeps a negative index, and StretchAxes
  // leaves that coordinate alone.
  for (const DetailPoint& p : d.points) s.points.push_back({FindAxisX(m, p.x) - 1, FindAxisY(m, p.y) - 1});
  for (const auto& r : s.regions)
    for (int k : r)
      if (k < 0) return std::nullopt;  // a mesh that lost an edge: the change is refused
  for (const auto& c : s.conditions)
    for (int k : c)
      if (k < 0) return std::nullopt;
  return s;
}

// The linked change of one direction: the intervals inside the region scaled to the new extent (the
// last absorbing the rounding), every axis beyond moved, the geometry read back from the axes.
void StretchAxes(EditedDetail& d, const Snapshot& s, int region, float extent, bool alongX) {
  DetailModel& m = d.model;
  std::vector<float>& axes = alongX ? m.axisX : m.axisY;
  const auto& ra = s.regions[static_cast<std::size_t>(region)];
  const int a = alongX ? ra[0] : ra[2], b = alongX ? ra[1] : ra[3];
  const DetailRegion& r = m.regions[static_cast<std::size_t>(region)];
  const float old = alongX ? r.width : r.height;
  // An unchanged extent gets exactly 1, so the inner intervals are not rescaled by a rounding
  // difference.
  const float scale = std::fabs(extent - old) < kSame ? 1.0f : extent / old;
  std::vector<float> deltas;
  float sum = 0;
  // All deltas are measured before any axis moves. Intervals 0.1, 0.2 and 0.3 stretched from 0.6
  // to 1.2 become 0.2, 0.4 and the remainder 0.6, giving deltas 0.1, 0.2 and 0.3.
  for (int i = a; i < b; ++i) {
    const float g = RoundFour(std::fabs(axes[static_cast<std::size_t>(i + 1)] - axes[static_cast<std::size_t>(i)]));
    const float n = i < b - 1 ? RoundFour(g * scale) : RoundFour(extent - sum);
    deltas.push_back(RoundFour(n - g));
    sum = RoundFour(sum + n);
  }
  // Each delta moves every axis after its interval, so the shifts add up: axes 0, 0.1, 0.3, 0.6,
  // 0.8 become 0, 0.2, 0.6, 1.2, 1.4. Axes past the region move by the whole growth.
  for (int i = a; i < b; ++i)
    for (std::size_t j = static_cast<std::size_t>(i) + 1; j < axes.size(); ++j)
      axes[j] = RoundFour(axes[j] + deltas[static_cast<std::size_t>(i - a)]);
  for (std::size_t i = 0; i < m.regions.size(); ++i) {
    const auto& x = s.regions[i];
    const int lo = alongX ? x[0] : x[2], hi = alongX ? x[1] : x[3];
    const float start = RoundFour(axes[static_cast<std::size_t>(lo)]);
    const float size = RoundFour(std::fabs(axes[static_cast<std::size_t>(hi)] - axes[static_cast<std::size_t>(lo)]));
    (alongX ? m.regions[i].x : m.regions[i].y) = start;
    (alongX ? m.regions[i].width : m.regions[i].height) = size;
  }
  for (std::size_t k = 0; k < m.conditions.size(); ++k) {
    DetailCondition& c = m.conditions[k];
    const auto& x = s.conditions[k];
    const bool horizontal = c.side <= 1;
    const auto at = [&](int idx) { return axes[static_cast<std::size_t>(idx)]; };
    if (alongX == horizontal) {  // the segment runs along this direction: its ends follow
      (alongX ? c.x1 : c.y1) = at(x[1]);
      (alongX ? c.x2 : c.y2) = at(x[2]);
    } else {  // it lies across: its line follows
      (alongX ? c.x1 : c.y1) = at(x[0]);
      (alongX ? c.x2 : c.y2) = at(x[0]);
    }
  }
  for (std::size_t p = 0; p < d.points.size(); ++p) {
    const int idx = s.points[p][alongX ? 0 : 1];
    if (idx >= 0) (alongX ? d.points[p].x : d.points[p].y) = axes[static_cast<std::size_t>(idx)];
  }
}

void StretchAxesX(EditedDetail& d, const Snapshot& s, int region, float width) { StretchAxes(d, s, region, width, true); }
void StretchAxesY(EditedDetail& d, const Snapshot& s, int region, float height) {
  StretchAxes(d, s, region, height, false);
}

// The whole detail moved by |distance| to larger coordinates; axes and points stay (the mesh is
// rebuilt after the change).
void ShiftDetail(DetailModel& m, float distance, bool alongX) {
  // FreeChange passes the negative start it computed; the shift is its size.
  const float dd = std::fabs(distance);
  for (DetailRegion& r : m.regions) (alongX ? r.x : r.y) = RoundFour((alongX ? r.x : r.y) + dd);
  for (DetailCondition& c : m.conditions) {
    (alongX ? c.x1 : c.y1) = RoundFour((alongX ? c.x1 : c.y1) + dd);
    (alongX ? c.x2 : c.y2) = RoundFour((alongX ? c.x2 : c.y2) + dd);
  }
}

void FreeChange(DetailModel& m, int region, float extent, bool keepStart, bool alongX) {
  DetailRegion& r = m.regions[static_cast<std::size_t>(region)];
  float& start = alongX ? r.x : r.y;
  float& size = alongX ? r.width : r.height;
  if (keepStart) {
    size = RoundFour(extent);
    return;
  }
  // The far edge stays, so the start moves instead. With start 0 and size 0.1, an extent of 0.4
  // gives -0.3: the whole detail shifts by 0.3 and this region starts at 0.
  const float t = RoundFour(size + start - extent);
  start = t;
  size = RoundFour(extent);
  if (t < 0) {
    ShiftDetail(m, t, alongX);
    start = 0;
  }
}

}  // namespace

bool StoreRegionMaterial(EditedDetail& d, int region, std::string_view name, float lambda, float mu, int colour) {
  if (region < 0 || region > d.model.regionLast()) return true;
  // Written as negated comparisons so that NaN is refused too.
  if (!(lambda > 0) || !(mu >= 0)) return false;
  DetailRegion& r = d.model.regions[static_cast<std::size_t>(region)];
  r.name = RegionName(Trim(name));
  r.lambda = lambda;
  r.mu = mu;
  r.colorIndex = colour;
  return true;
}

DimensionResult ApplyRegionDimensions(EditedDetail& d, int region, const DimensionChange& c, MeshResult* mesh) {
  if (region < 0 || region > d.model.regionLast()) return DimensionResult::Applied;
  const DetailRegion& r = d.model.regions[static_cast<std::size_t>(region)];
  // Every refusal comes before the first write, so Refused leaves the detail as it was. A region
  // at x = 0.6 accepts widths up to 29.4.
  if (!(c.width > 0) || !(c.height > 0) || 30 - r.x < c.width || 30 - r.y < c.height) return DimensionResult::Refused;
  if (c.linked) {
    const auto s = TakeSnapshot(d);
    if (!s) return DimensionResult::Refused;
    // One snapshot serves both directions, because stretching moves axes but neither adds nor
    // removes any, so the indices stay valid.
    StretchAxesX(d, *s, region, c.width);
    StretchAxesY(d, *s, region, c.height);
  } else {
    FreeChange(d.model, region, c.width, c.widthKeepsX, true);
    FreeChange(d.model, region, c.height, c.heightKeepsY, false);
  }
  // The new geometry is not rolled back when the build fails.
  const MeshResult built = BuildDetailMesh(d.model);
  if (mesh) *mesh = built;
  return built == MeshResult::Built ? DimensionResult::Applied : DimensionResult::MeshFailed;
}

IterationResult IterateKeptRegion(EditedDetail& d, int e, int t, const DimensionChange& change, bool keepWidth,
                                  bool keepHeight, const IterationPass& onPass, const IterationInexact& onInexact) {
  IterationResult out;
  if (t < 0 || t > d.model.regionLast() || e < 0 || e > d.model.regionLast()) return out;
  // Read before the first change, which may already stretch the kept region.
  const float v = d.model.regions[static_cast<std::size_t>(t)].width;
  const float u = d.model.regions[static_cast<std::size_t>(t)].height;
  out.result = ApplyRegionDimensions(d, e, change);
  if (out.result == DimensionResult::Refused) return out;
  if (t == e) {
    out.sameRegion = true;
    return out;
  }
  const auto region = [&](int i) -> const DetailRegion& { return d.model.regions[static_cast<std::size_t>(i)]; };
  for (const bool alongX : {true, false}) {
    if (alongX ? !keepWidth : !keepHeight) continue;
    const float target = alongX ? change.width : change.height, kept = alongX ? v : u;
    const auto size = [&](int i) { return alongX ? region(i).width : region(i).height; };
    float dA = std::fabs(size(e) - target), dB = std::fabs(size(t) - kept);
    // Odd passes restore the kept region, even passes the edited one. Say the edited region grows
    // from 0.6 to 0.9 and holds a kept width of 0.2, now 0.3. Pass 1 sets 0.2 and shrinks the
    // edited one to 0.8; pass 2 stretches it by 1.125 to 0.9, leaving the kept one at 0.225. The
    // error fell from 0.1 to 0.025.
    for (int pass = 1; (dA > kSame || dB > kSame) && pass <= 1000; ++pass) {
      if (onPass) onPass(alongX, pass);
      const int which = pass % 2 == 1 ? t : e;
      DimensionChange step = change;
      step.linked = true;
      // The direction not being iterated is given its current size, so it keeps its extent.
      step.width = alongX ? (which == t ? v : target) : region(which).width;
      step.height = alongX ? region(which).height : (which == t ? u : target);
      out.result = ApplyRegionDimensions(d, which, step);
      // Changes made by earlier passes stay in the detail.
      if (out.result == DimensionResult::Refused) return out;
      dA = std::fabs(size(e) - target);
      dB = std::fabs(size(t) - kept);
    }
    if (dA > kSame || dB > kSame) {
      ++out.inexact;
      if (onInexact) onInexact(alongX);
    }
  }
  return out;
}

int GroupBoundaryConditions(DetailModel& m) {
  // -1 marks a condition as not yet grouped, so numbers from an earlier call must go first.
  for (DetailCondition& c : m.conditions) c.group = -1;
  int n = -1;
  for (DetailCondition& c : m.conditions) {
    if (c.group != -1) continue;
    c.group = ++n;
    // Members are compared with the condition that opened the group, not with each other:
    // temperatures 20, 20.0008 and 20.0016 make two groups, as the third is too far from the
    // first.
    for (DetailCondition& k : m.conditions)
      if (k.group == -1 && std::fabs(k.temperature - c.temperature) < 0.001f && std::fabs(k.alpha - c.alpha) < 0.001f &&
          std::fabs(k.humidity - c.humidity) < 0.001f && std::fabs(k.beta - c.beta) < 0.001f)
        k.group = n;
  }
  // n is the last number given out, so a model without conditions returns 0.
  return n + 1;
}

}  // namespace bridges
