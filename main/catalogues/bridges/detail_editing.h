// detail_editing.h: the quick editor's operations on a detail in memory: a region's material, its new
// width and height in free mode (the region alone, the detail shifted when it would leave x, y >= 0)
// or linked mode (the axes inside the region stretched, everything beyond moved with its far edge,
// the reference points too), keeping a second region's dimensions by iteration, and the condition
// groups. The mesh is rebuilt after a change; its failure is the caller's to report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/detail_model.h"

namespace bridges {

// A detail being edited: the model and the reference points of its psi evaluation.
struct EditedDetail {
  DetailModel model;
  std::vector<DetailPoint> points;
};

// False (nothing stored) unless lambda > 0 and mu >= 0: "Chyba v zadání materiálových charakteristik!".
bool StoreRegionMaterial(EditedDetail& d, int region, std::string_view name, float lambda, float mu, int colour);

struct DimensionChange {
  float width = 0, height = 0;
  bool linked = false;
  bool widthKeepsX = true;   // free mode: "vlevo" (X stays) or "vpravo" (X + Width stays)
  bool heightKeepsY = true;  // free mode: "nahoru" (Y stays) or "dolů" (Y + Height stays)
};
enum class DimensionResult { Applied, Refused, MeshFailed };
// Refused ("Chyba v zadání rozměrů oblasti!") unless 0 < width <= 30 - X and 0 < height <= 30 - Y,
// and in linked mode also when an edge of the region lies on no axis.
DimensionResult ApplyRegionDimensions(EditedDetail& d, int region, const DimensionChange& change,
                                      MeshResult* mesh = nullptr);

struct IterationResult {
  DimensionResult result = DimensionResult::Applied;
  bool sameRegion = false;  // the kept region is the edited one: one plain change only
  int inexact = 0;          // dimensions not within 0.00001 after 1000 passes (each is told)
};
// Told before each pass of the iteration: along the width or the height, and the pass from 1.
using IterationPass = std::function<void(bool alongWidth, int pass)>;
// Told when the passes of one dimension end without both regions within 0.00001, before the next
// dimension is iterated.
using IterationInexact = std::function<void(bool alongWidth)>;
// A linked change of `region` that keeps the width and/or height of `kept`.
IterationResult IterateKeptRegion(EditedDetail& d, int region, int kept, const DimensionChange& change,
                                  bool keepWidth, bool keepHeight, const IterationPass& onPass = {},
                                  const IterationInexact& onInexact = {});

// Numbers the groups of conditions with equal values (each within 0.001); returns the group count.
int GroupBoundaryConditions(DetailModel& m);

}  // namespace bridges
