// detail_mesh.h: the mesh axes of a detail. The base mesh runs through every region edge and every
// condition end (and x = 0, y = 0); the refined mesh splits gaps wider than a tenth of the detail or
// much wider than a neighbour, within 50 axes a direction, no more vertical than horizontal axes and
// 2,500 unknowns (nodes in or on a region), relaxing its step and ratio by 5 % until it fits.
#pragma once

#include <vector>

#include "main/catalogues/bridges/detail_model.h"

namespace bridges {

inline constexpr int kMaxUnknowns = 2500;
inline constexpr float kSameAxis = 0.00001f;

enum class MeshResult {
  Built,
  NothingToMesh,    // no region or no condition: the axes are left as they were
  TooManyUnknowns,  // "Příliš mnoho neznámých!"
  TooManyAxes,      // "Příliš mnoho os."; both directions are cut to 50 axes
};

// 1-based number of the last axis within 0.00001 of the coordinate; 0 when none.
int FindAxisX(const DetailModel& m, float x);
int FindAxisY(const DetailModel& m, float y);
int CountUnknowns(const DetailModel& m);

MeshResult BuildDetailMesh(DetailModel& m);
MeshResult UpdateDetailMesh(DetailModel& m);

// One direction's refinement: first every gap wider than `step` is halved, then the larger gap of
// every neighbour pair whose quotient exceeds `ratio`. True on overflow (the axes then stop at 50)
// and on a gap too narrow to split.
bool RefineAxes(std::vector<float>& axes, float ratio, float step);

}  // namespace bridges
