// frm_filebox4_layout.cpp: the designed geometry of the windows page (twips): the header with the
// toolbar, the type, comment and id line, three tabs (basic values and fixed shading with the obstacle
// tabs; the window type's frame and glazing; movable shading, shutters and junction bridges), the
// overview list. Fields stand in columns of caption + field lines built from row tables.
#include <vector>

#include "main/pages/windows/form_layouts.h"

namespace pages::windows {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kHeight = 315;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  // Header.
  const char* tools[] = {"ToolBack", "ToolNext", "ToolBegin", "ToolEnd", "ToolPaste", "ToolCut",
                         "ToolDelete", "ToolHelp", "ToolFirst", "ToolLast", "ToolMove"};
  Twips x = 120;
  for (const char* t : tools) p.push_back({t, -1, x, 60, 375, 375}), x += 420;
  p.push_back({"lblFormular", -1, 5000, 120, 1800, 255});
  p.push_back({"lblBlok", -1, 6900, 120, 2000, 255});
  p.push_back({"ToolKatDet", -1, 9000, 60, 375, 375});
  p.push_back({"pnlTip", -1, 9480, 90, 5300, kHeight});
  p.push_back({"tlbAdd", -1, 14880, 60, 600, 375});
  p.push_back({"Label2", 0, 120, 570, 1200, 255});
  p.push_back({"txtString", -1, 1380, 540, 6060, kHeight});
  p.push_back({"Toolbar1", -1, 7500, 510, 540, 375});
  p.push_back({"chkZahrnout", -1, 8160, 570, 3600, 255});
  p.push_back({"lblID", -1, 13200, 570, 2280, 255});
  p.push_back({"lblEmisivita", -1, 11880, 570, 600, 255});
  p.push_back({"lblUwStand", -1, 12540, 570, 600, 255});
  p.push_back({"cmbTyp_KOD", -1, 11880, 900, 1200, kHeight});
  p.push_back({"Label2", 67, 120, 930, 1200, 255});
  p.push_back({"txtKomentar", -1, 1380, 900, 14100, kHeight});
  p.push_back({"SSTab1", -1, 120, 1320, 15360, 6720});
  p.push_back({"Label23", -1, 120, 8130, 3000, 255});
  p.push_back({"lstSeznam", -1, 120, 8400, 15360, 2100});
  p.push_back({"cmdEnlarge", -1, 120, 10560, 2400, kHeight});
  p.push_back({"cmdReduce", -1, 13080, 10560, 2400, kHeight});

  AppendOpeningTabPlaces(p);
  return p;
}

const std::vector<ControlPlacement>& PlacesOnce() {
  static const std::vector<ControlPlacement> places = Places();
  return places;
}

}  // namespace

const vbf::FormLayout kWindowsPageLayout{"frmFilebox4", 15720, 11940, PlacesOnce()};

}  // namespace pages::windows
