/*
 * Appends the header's placements to the caller's list, leaving the entries already there.
 */
#include "main/ui/skeleton_layout.h"

namespace pages {

void PlaceSkeletonHeader(std::vector<vbf::ControlPlacement>& p, vbf::Twips addToolbarLeft) {
  const char* tools[] = {"ToolBack", "ToolNext", "ToolFirst", "ToolLast", "ToolMove", "ToolBegin",
                         "ToolEnd",  "ToolPaste", "ToolCut",  "ToolDelete", "ToolHelp"};
  vbf::Twips x = 120;
  // A step of 420 leaves gaps of 45 between buttons 375 wide; the eleventh ends at 4320 + 375 =
  // 4695, clear of the label at 5040.
  for (const char* t : tools) {
    p.push_back({t, -1, x, 90, 375, 375});
    x += 420;
  }
  p.push_back({"lblFormular", -1, 5040, 150, 2400, 255});
  p.push_back({"lblBlok", -1, 7560, 150, 1500, 255});
  p.push_back({"tlbAdd", -1, addToolbarLeft, 90, 600, 375});
}

}  // namespace pages
