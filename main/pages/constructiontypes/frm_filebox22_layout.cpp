// frm_filebox22_layout.cpp: the designed geometry of the construction-type page (twips): the header
// with the toolbar, name, input type and code; the table of 15 layers with the summary beside it; the
// surface and renovation settings; the overview list; the frames round the drop-down lists.
#include <array>
#include <string_view>
#include <tuple>

#include "main/pages/constructiontypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// Vertical grid of the layer table in twips: a row with 0-based index i starts at kRowTop + i *
// kRowStep. Row 0 is at 2580 and row 14 at 2580 + 14 * 315 = 6990. With fields 300 high the table
// ends at 7290, just above the surface settings at 7380, so a larger step or another row needs
// everything below moved.
constexpr vbf::Twips kRowTop = 2580;
// The fields are 300 high, so this step leaves a gap of 15 between neighbouring rows.
constexpr vbf::Twips kRowStep = 315;
// Has to stay equal to frmFilebox22::kLayers, since the indexes generated here are those of the
// page's control arrays.
constexpr int kRows = 15;
// The two field widths repeat the literal widths in Row() (1080) and in the txtNumber entries of
// kFixed (855). They serve only to find a field's right edge for its marker, so a field that is
// resized there needs its constant changed too, or the marker drifts off the edge.
constexpr vbf::Twips kLayerFieldWidth = 1080, kNumberFieldWidth = 855, kMarkerWidth = 135;

// Controls placed one by one: name, index within a control array (-1 for a single control), left,
// top, width, height. Some rectangles overlap on purpose: Combo1 and Combo1_KOD start at the same
// point, and Label3(5), Label6(1) and Combo5(1) lie over the heading and first row of the layer
// table, so the page has to decide which are visible. lblTim at top 12000 lies below the form's
// 11685 and stays out of sight.
constexpr std::array kFixed{
    ControlPlacement{"ToolBack", -1, 120, 90, 375, 375},    ControlPlacement{"ToolNext", -1, 540, 90, 375, 375},
    ControlPlacement{"ToolFirst", -1, 960, 90, 375, 375},   ControlPlacement{"ToolLast", -1, 1380, 90, 375, 375},
    ControlPlacement{"ToolMove", -1, 1800, 90, 375, 375},   ControlPlacement{"ToolBegin", -1, 2280, 90, 375, 375},
    ControlPlacement{"ToolEnd", -1, 2700, 90, 375, 375},    ControlPlacement{"ToolPaste", -1, 3120, 90, 375, 375},
    ControlPlacement{"ToolCut", -1, 3540, 90, 375, 375},    ControlPlacement{"ToolDelete", -1, 3960, 90, 375, 375},
    ControlPlacement{"ToolHelp", -1, 4440, 90, 375, 375},   ControlPlacement{"ToolKatMat", -1, 4860, 90, 375, 375},
    ControlPlacement{"lblFormular", -1, 5460, 150, 2400, 255},
    ControlPlacement{"lblBlok", -1, 7980, 150, 1500, 255},
    ControlPlacement{"tlbAdd", -1, 14400, 90, 600, 375},
    ControlPlacement{"Label1", 0, 120, 630, 1500, 255},
    ControlPlacement{"txtString", -1, 1680, 600, 8400, 315},
    ControlPlacement{"chkUsed", -1, 14700, 630, 300, 255},
    ControlPlacement{"cmdChangeName", -1, 10200, 600, 3000, 315},
    ControlPlacement{"cmdInfoName", -1, 13320, 600, 375, 315},
    ControlPlacement{"Label3", 3, 120, 1020, 1500, 255},
    ControlPlacement{"Combo3", -1, 1680, 990, 4200, 315},
    ControlPlacement{"Label3", 1, 6000, 1020, 1440, 255},
    ControlPlacement{"Combo1", -1, 7500, 990, 7500, 315},
    ControlPlacement{"Combo1_KOD", -1, 7500, 990, 1200, 315},
    ControlPlacement{"Label3", 4, 120, 1410, 3120, 255},
    ControlPlacement{"txtU", -1, 3300, 1380, 750, 315},
    ControlPlacement{"cmdU", -1, 3915, 1380, 135, 315},
    ControlPlacement{"Label80", -1, 4200, 1410, 2280, 255},
    ControlPlacement{"lblTool", 0, 7335, 1410, 150, 255},
    ControlPlacement{"txtUN", -1, 6540, 1380, 780, 315},
    ControlPlacement{"cmdUN", -1, 7185, 1380, 135, 315},
    ControlPlacement{"Label81", -1, 7530, 1410, 780, 255},
    ControlPlacement{"Frame3", -1, 10200, 1410, 2700, 255},
    // A code offers either the double shell or the heat flow, never both: they share a line.
    ControlPlacement{"chk2plast", -1, 10200, 1770, 2700, 255},
    ControlPlacement{"Label5", -1, 10200, 1770, 1320, 255},
    ControlPlacement{"Combo4", -1, 11580, 1740, 3420, 315},
    ControlPlacement{"Frame3D3", -1, 120, 1800, 2880, 255},
    ControlPlacement{"lblWarn", -1, 4440, 1800, 5640, 255},
    // A used type never shows the clash warning: its note takes the same place.
    ControlPlacement{"Label2", -1, 3060, 1800, 7020, 255},
    ControlPlacement{"Label3", 5, 120, 2160, 11000, 255},
    ControlPlacement{"Label16", -1, 120, 2100, 600, 435},
    ControlPlacement{"Label17", -1, 780, 2100, 5400, 435},
    ControlPlacement{"Label18", -1, 6240, 2100, 1080, 435},
    ControlPlacement{"Label19", -1, 7380, 2100, 1080, 435},
    ControlPlacement{"Label20", -1, 8520, 2100, 1080, 435},
    ControlPlacement{"Label21", -1, 9660, 2100, 1080, 435},
    ControlPlacement{"Label22", -1, 10800, 2100, 1380, 435},
    ControlPlacement{"Label8", 0, 12420, 2100, 2580, 255},
    // The sums get the room the short captions leave, so that a directly typed U such as 12,000 W/m2K fits.
    ControlPlacement{"Label8", 1, 12420, 2580, 600, 255},   ControlPlacement{"lblSum", 0, 13080, 2580, 1920, 255},
    ControlPlacement{"Label8", 2, 12420, 2895, 600, 255},   ControlPlacement{"lblSum", 1, 13080, 2895, 1920, 255},
    ControlPlacement{"Label8", 3, 12420, 3210, 600, 255},   ControlPlacement{"lblSum", 2, 13080, 3210, 1920, 255},
    ControlPlacement{"Label8", 4, 12420, 3525, 600, 255},   ControlPlacement{"lblSum", 3, 13080, 3525, 1920, 255},
    ControlPlacement{"cmdOtocit", -1, 12420, 3810, 2580, 315},
    ControlPlacement{"cmdImport", -1, 12420, 4140, 2580, 315},
    ControlPlacement{"cmdImportKalorin", -1, 13980, 4500, 1020, 315},
    ControlPlacement{"cmbFavKce", -1, 8400, 1350, 1500, 375},
    ControlPlacement{"Picture1", -1, 12420, 4500, 1500, 2580},
    ControlPlacement{"cmdSchema", -1, 12420, 7140, 1860, 375},
    ControlPlacement{"cmdCSN", -1, 14340, 7140, 660, 375},
    ControlPlacement{"Label8", 5, 12420, 7560, 2580, 255},
    ControlPlacement{"Label8", 6, 12420, 7830, 1260, 255},  ControlPlacement{"lblUrq", -1, 13740, 7830, 1260, 255},
    ControlPlacement{"Label8", 7, 12420, 8100, 1260, 255},  ControlPlacement{"lblUrc", -1, 13740, 8100, 1260, 255},
    ControlPlacement{"Label8", 8, 12420, 8370, 1260, 255},  ControlPlacement{"lblUref", -1, 13740, 8370, 1260, 255},
    ControlPlacement{"lblTim", -1, 120, 12000, 600, 255},
    ControlPlacement{"Frame2", -1, 120, 7380, 4200, 255},
    ControlPlacement{"Frame4", -1, 5820, 7380, 3720, 255},
    ControlPlacement{"Label11", 4, 120, 7710, 3900, 255},  ControlPlacement{"txtNumber", 0, 4260, 7680, 855, 315},
    ControlPlacement{"Label11", 5, 120, 8070, 3900, 255},  ControlPlacement{"txtNumber", 1, 4260, 8040, 855, 315},
    ControlPlacement{"lblTool", 1, 4050, 7710, 180, 255},   ControlPlacement{"lblTool", 2, 4050, 8070, 180, 255},
    ControlPlacement{"Label12", 2, 5175, 7710, 600, 255},   ControlPlacement{"Label12", 0, 5175, 8070, 600, 255},
    ControlPlacement{"Label6", 1, 120, 2580, 2700, 255},   ControlPlacement{"Combo5", 1, 2880, 2550, 5700, 315},
    ControlPlacement{"Label3", 6, 5820, 7710, 3720, 255},  ControlPlacement{"txtNumber", 3, 9600, 7680, 855, 315},
    ControlPlacement{"Label3", 0, 5820, 8070, 3720, 255},  ControlPlacement{"txtNumber", 5, 9600, 8040, 855, 315},
    ControlPlacement{"Label3", 2, 120, 8430, 9420, 255},   ControlPlacement{"txtNumber", 2, 9600, 8400, 855, 315},
    ControlPlacement{"Label6", 0, 120, 8790, 2700, 255},   ControlPlacement{"Combo5", 0, 2880, 8760, 5700, 315},
    ControlPlacement{"Label6", 2, 8760, 8790, 1740, 255},  ControlPlacement{"cmbTypKce", -1, 10560, 8760, 2400, 315},
    ControlPlacement{"Label6", 3, 120, 9150, 2700, 255},   ControlPlacement{"cmbUsporadani", -1, 2880, 9120, 7200, 315},
    ControlPlacement{"Label23", -1, 120, 9510, 2000, 255},
    ControlPlacement{"lstSeznam", -1, 120, 9780, 14880, 780},
    ControlPlacement{"cmdEnlarge", -1, 120, 10620, 1000, 315},
    ControlPlacement{"Label7", -1, 1200, 10650, 1320, 255},
    ControlPlacement{"pnlTip", -1, 2580, 10650, 11340, 255},
    ControlPlacement{"cmdReduce", -1, 14000, 10620, 1000, 315},
};

// One row of the layer table: the in-use box captioned with the row's number, name, thickness, conductivity, capacity, density,
// (the colour bar) and counted in U.
constexpr std::array<ControlPlacement, 7> Row(int i) {
  // Places() repeats this formula for the row's other controls; both have to give the same top for
  // a row to stay in line.
  const vbf::Twips top = kRowTop + i * kRowStep;
  // The check boxes are 255 high beside fields of 300, so they start 30 lower to sit near the
  // middle. The name ends at 5580 and the thickness starts at 6240; the favourites bar fills the
  // space between them. Likewise 10740 to 11100 is left for the colour bar.
  return {ControlPlacement{"chkVrstva", i, 120, top + 30, 600, 255},
          ControlPlacement{"txtNazev", i, 780, top, 4800, 300},
          ControlPlacement{"txtD", i, 6240, top, 1080, 300},
          ControlPlacement{"txtLambda", i, 7380, top, 1080, 300},
          ControlPlacement{"txtC", i, 8520, top, 1080, 300},
          ControlPlacement{"txtRo", i, 9660, top, 1080, 300},
          ControlPlacement{"chkU", i, 11100, top + 30, 600, 255}};
}

// Each entry holds the index in Shape5, then the name and array index of the list it surrounds.
// The index is needed because Combo5 occurs twice, as elements 1 and 0. A list named here must
// have its place in kFixed, the only table FrameAround searches.
constexpr std::array<FramedList, 7> kFramedLists{{{0, "Combo3", -1},
                                                  {1, "Combo1", -1},
                                                  {2, "Combo4", -1},
                                                  {3, "Combo5", 1},
                                                  {4, "Combo5", 0},
                                                  {5, "cmbTypKce", -1},
                                                  {6, "cmbUsporadani", -1}}};
constexpr vbf::Twips kFrameMargin = 30;

// Derives a frame from its list's own placement, so moving a list in kFixed moves its frame along.
// Combo3 at 1680, 990 with size 4200 x 315 gets a frame at 1650, 960 with size 4260 x 375: the
// margin is taken off the left and top once and added to each dimension twice.
constexpr ControlPlacement FrameAround(const FramedList& f) {
  for (const auto& p : kFixed)
    if (p.control == f.list && p.index == f.index)
      return {"Shape5", f.frame, p.left - kFrameMargin, p.top - kFrameMargin, p.width + 2 * kFrameMargin,
              p.height + 2 * kFrameMargin};
  // Reached only when no placement matches both name and index; the frame then gets an empty
  // placement and the build does not stop.
  return {};
}

// Joins the fixed controls, the generated rows and the frames into one table during compilation.
constexpr auto Places() {
  // The 14 per row are the seven of Row(), the colour bar, the favourites bar and five markers;
  // then come the two sets of move buttons, the five cmdNumber markers and the frames. Adding a
  // control to a loop means raising its term: too small a size fails to compile, while too large a
  // one silently leaves empty placements at the end.
  std::array<ControlPlacement, kFixed.size() + kRows * 14 + 2 * (kRows - 1) + 5 + kFramedLists.size()> all{};
  std::size_t n = 0;
  for (const auto& p : kFixed) all[n++] = p;
  for (int i = 0; i < kRows; ++i) {
    for (const auto& p : Row(i)) all[n++] = p;
    all[n++] = ControlPlacement{"Flood", i, 10800, kRowTop + i * kRowStep, 240, 300};  // the colour bar
    all[n++] = ControlPlacement{"cmbFav", i, 5610, kRowTop + i * kRowStep, 600, 300};  // the favourite materials
    // The markers stand in the space a marked field gives up at its right end.
    const vbf::Twips top = kRowTop + i * kRowStep;
    // The marker ends exactly at the field's designed right edge: 6240 + 1080 - 135 = 7185, and
    // 7185 + 135 = 7320.
    all[n++] = ControlPlacement{"cmdD", i, 6240 + kLayerFieldWidth - kMarkerWidth, top, kMarkerWidth, 300};
    all[n++] = ControlPlacement{"cmdLambda", i, 7380 + kLayerFieldWidth - kMarkerWidth, top, kMarkerWidth, 300};
    // Same rectangle as cmdLambda, so only one of the two can be seen at a time.
    all[n++] = ControlPlacement{"infLambda", i, 7380 + kLayerFieldWidth - kMarkerWidth, top, kMarkerWidth, 300};
    all[n++] = ControlPlacement{"cmdC", i, 8520 + kLayerFieldWidth - kMarkerWidth, top, kMarkerWidth, 300};
    all[n++] = ControlPlacement{"cmdRo", i, 9660 + kLayerFieldWidth - kMarkerWidth, top, kMarkerWidth, 300};
  }
  // Each left and top repeats the txtNumber entry of the same index in kFixed and has to be
  // changed with it. Index 4 is absent because no such field is placed. For index 0 the marker
  // starts at 4260 + 855 - 135 = 4980. The explicit tuple in the first element gives the remaining
  // braced elements their type.
  for (const auto& [index, left, top] : {std::tuple{0, 4260, 7680}, {1, 4260, 8040}, {3, 9600, 7680}, {5, 9600, 8040},
                                         {2, 9600, 8400}})
    all[n++] = ControlPlacement{"cmdNumber", index, left + kNumberFieldWidth - kMarkerWidth, top, kMarkerWidth, 315};
  // Row 1 has no move-up button.
  for (int i = 1; i < kRows; ++i) all[n++] = ControlPlacement{"cmdUpw", i, 11760, kRowTop + i * kRowStep, 300, 300};
  // Row 15 has no move-down button.
  for (int i = 0; i + 1 < kRows; ++i) all[n++] = ControlPlacement{"cmdDown", i, 12120, kRowTop + i * kRowStep, 300, 300};
  for (const FramedList& f : kFramedLists) all[n++] = FrameAround(f);
  return all;
}

// Being constexpr, this forces Places() to run in the compiler, which turns a write past the end
// of the array into a build error.
constexpr auto kPlaces = Places();

}  // namespace

const vbf::FormLayout kConstructionTypePageLayout{"frmFilebox22", 15300, 11685, kPlaces};

// The span refers to a constant with static storage, so it stays valid for the whole run. It gives
// the page the same pairs of frame and list that placed the frames.
std::span<const FramedList> ConstructionTypeListFrames() { return kFramedLists; }

}  // namespace pages
