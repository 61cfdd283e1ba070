// frm_filebox11_layout.cpp: the zone-interface page's geometry (twips): the toolbar, the two zones
// and the two interface values above the tabs; one line per construction row and per bridge row on
// their tabs, the notes below them; the overview list at the bottom.
#include <utility>
#include <vector>

#include "main/ui/skeleton_layout.h"
#include "main/pages/zoneinterfaces/form_layouts.h"

namespace pages::zoneinterfaces {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kWidth = 16200, kHeight = 11400, kRowTop = 780, kRow = 375, kMarker = 132, kField = 315;

// A number field with its limit marker at its right end.
void Field(std::vector<ControlPlacement>& p, std::string_view box, std::string_view marker, int i, Twips x, Twips y,
           Twips w, int tab) {
  p.push_back({box, i, x, y, w, kField, tab});
  if (!marker.empty()) p.push_back({marker, i, x + w - kMarker, y, kMarker, kField, tab});
}

void Notes(std::vector<ControlPlacement>& p, int first, int count, Twips top, Twips height, int tab) {
  for (int k = 0; k < count; ++k) p.push_back({"lblPoznamka", first + k, 120, top + k * (height + 60), 15600, height, tab});
}

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  PlaceSkeletonHeader(p, 15480);
  p.push_back({"ToolKatKci", -1, 8820, 90, 375, 375});
  p.push_back({"ToolKatDet", -1, 9240, 90, 375, 375});
  // The tip line right of the bridge catalogue's button (the framework sets its caption before it).
  p.push_back({"pnlTip", -1, 9735, 150, 5625, 255});
  // The header frame; its rows are placed inside it.
  constexpr Twips kFrameLeft = 60, kFrameTop = 480;
  p.push_back({"Frame1", -1, kFrameLeft, kFrameTop, 16020, 900});
  const auto in = [&](std::string_view name, int i, Twips x, Twips y, Twips w, Twips h) {
    p.push_back({name, i, x - kFrameLeft, y - kFrameTop, w, h});
  };
  in("lblZona1", -1, 120, 750, 5160, 255);
  in("Combo1", -1, 5340, 720, 4200, kField);
  in("lblZona2", -1, 9660, 750, 1500, 255);
  in("Combo2", -1, 11220, 720, 4200, kField);
  in("lblTok", -1, 120, 1080, 4800, 255);
  in("txtNumber", 0, 4980, 1050, 1068, kField);
  in("cmdNumber", 0, 4980 + 1068 - kMarker, 1050, kMarker, kField);
  in("lblTokJ", -1, 6120, 1080, 700, 255);
  in("lblZemina", -1, 7020, 1080, 4800, 255);
  in("txtNumber", 1, 11880, 1050, 1068, kField);
  in("cmdNumber", 1, 11880 + 1068 - kMarker, 1050, kMarker, kField);
  in("lblZeminaJ", -1, 13020, 1080, 700, 255);
  p.push_back({"SSTab1", -1, 120, 1440, 15960, 6480});
  // Constructions.
  const Twips columns[][2] = {{120, 500},  {660, 3680}, {4380, 1500}, {5940, 780},  {6760, 780},
                              {7580, 780}, {8400, 780}, {9220, 780},  {10060, 3300}, {13420, 2400}};
  for (int k = 0; k < 10; ++k) p.push_back({"lblSloupec", k, columns[k][0], 360, columns[k][1], 405, 0});
  for (int i = 0; i < 10; ++i) {
    const Twips y = kRowTop + i * kRow;
    p.push_back({"chkVrstva", i, 120, y + 30, 500, 255, 0});
    p.push_back({"txtJmeno", i, 660, y, 3100, kField, 0});
    p.push_back({"Toolbar1", i, 3800, y, 540, kField, 0});
    p.push_back({"cmbTyp_KOD", i, 4380, y, 1500, kField, 0});
    Field(p, "txtA", "cmdA", i, 5940, y, 780, 0);
    Field(p, "txtU", "", i, 6760, y, 780, 0);
    Field(p, "txtUN", "cmdUN", i, 7580, y, 780, 0);
    Field(p, "txtUrq", "cmdUrq", i, 8400, y, 780, 0);
    Field(p, "txtUdop", "cmdUdop", i, 9220, y, 780, 0);
    // A lock sits in the right end of its emptied box; the box is never typed in while it shows.
    const std::pair<std::string_view, Twips> locks[] = {{"imgLock8", 7580}, {"imgLock9", 8400}, {"imgLock10", 9220}};
    for (const auto& [lock, x] : locks) p.push_back({lock, i, x + 780 - 270, y + (kField - 240) / 2, 240, 240, 0});
    p.push_back({"cmbMenenaKce", i, 10060, y, 3300, kField, 0});
    // The outline that shows while the change kind is the user's to choose.
    p.push_back({"Shape5", 12 + i, 10060 - 15, y - 15, 3300 + 30, kField + 30, 0});
    p.push_back({"txtKomentar", i, 13420, y, 2400, kField, 0});
  }
  Notes(p, 0, 3, 4620, 480, 0);
  // Linear thermal bridges.
  const Twips bridgeColumns[][2] = {{120, 500}, {660, 7980}, {8720, 1548}, {10340, 3600}};
  for (int k = 0; k < 4; ++k) p.push_back({"lblVazby", k, bridgeColumns[k][0], 360, bridgeColumns[k][1], 405, 1});
  for (int j = 0; j < 10; ++j) {
    const int i = 10 + j;
    const Twips y = kRowTop + j * kRow;
    p.push_back({"chkVrstva", i, 120, y + 30, 500, 255, 1});
    p.push_back({"txtVazba", i, 660, y, 7980, kField, 1});
    Field(p, "txtA", "cmdA", i, 8720, y, 1548, 1);
    Field(p, "txtU", "cmdU", i, 10340, y, 1548, 1);
  }
  Notes(p, 3, 3, 4620, 480, 1);
  // Notes.
  Notes(p, 6, 2, 420, 900, 2);
  p.push_back({"grdLOP", -1, 120, 8040, 600, 300});
  p.push_back({"Label23", -1, 120, 7980, 3000, 255});
  p.push_back({"lstSeznam", -1, 120, 8250, 15960, 2070});
  p.push_back({"cmdEnlarge", -1, 120, 10400, 1000, kField});
  p.push_back({"cmdReduce", -1, 15080, 10400, 1000, kField});
  return p;
}

}  // namespace

const vbf::FormLayout& ZoneInterfacePageLayout() {
  static const std::vector<ControlPlacement> places = Places();
  static const vbf::FormLayout layout{"frmFilebox11", kWidth, kHeight, places};
  return layout;
}

}  // namespace pages::zoneinterfaces
