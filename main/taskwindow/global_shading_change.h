// global_shading_change.h: the change of the movable shading of many openings of a task in one step
// (the task window's "Globální změny clonění výplní otvorů"): every window and door record (base + "O"
// + NN) and every curtain-wall record (base + "C" + NN) of the chosen zones whose area of one opening
// (the curtain wall's transparent area) lies within the bounds and whose orientation is the chosen one
// gets the device's nine shading inputs; every other field keeps its bytes. The area is tested in
// single precision as stored (1.2 × 1.5 lies just above 1.8).
#pragma once

#include <string>

#include "main/pages/windows/movable_shading_inputs.h"
#include "platform/host/host.h"

namespace taskwindow {

struct ShadingChangeScope {
  int zone = 0;              // 0 every zone 1..zone count, else zone k
  bool windows = true;       // the files of windows and doors
  bool curtainWalls = true;  // the files of curtain walls
  int orientation = 9;       // 0..8, 9 any
  float areaFrom = 0, areaTo = 1000;
};

// Writes the inputs into every matching record and returns how many records changed. A missing file
// is skipped; a file of another length is warned of once (the format check) and left as it is.
[[nodiscard]] int ChangeMovableShading(vbf::Host& host, const std::string& task_base, int zone_count,
                                       const ShadingChangeScope& scope,
                                       const pages::windows::MovableShadingInputs& inputs);

}  // namespace taskwindow
