// frm_kat_hod_prof_layout.cpp: the designed geometry of frmKatHodProf (twips): the two trees on the
// left, the shown profile's name and its fourteen tabs of charts, calendar and constants on the
// right, the commands along the bottom.
#include <vector>

#include "main/catalogues/profiles/form_layouts.h"

namespace profiles {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kTabTop = 1140;          // below the three rows of SSTab1's tabs
constexpr Twips kInnerTop = 360;         // below the one row of SSTab3's and SSTab4's tabs
constexpr Twips kLine = 315, kLabel = 255;
constexpr Twips kTabWidth = 13740, kWide = kTabWidth - 240, kInnerWide = kWide - 240;

void WindowPlaces(std::vector<ControlPlacement>& p) {
  p.push_back({"SSTab2", -1, 120, 105, 3735, 7515});
  for (int t = 0; t < 2; ++t) {
    p.push_back({"TreeView1", t, 120, 420, 3495, 6555, t});
    p.push_back({"SSPanel3", t, 120, 7080, 3495, 255, t});
  }
  p.push_back({"Label23", 0, 4020, 270, 1600, kLabel});
  p.push_back({"txtNazev", -1, 5685, 240, 12075, kLine});
  p.push_back({"SSTab1", -1, 4020, 765, kTabWidth, 7035});
  p.push_back({"cmdPridat", -1, 120, 7980, 1845, 660});
  p.push_back({"cmdVymazat", -1, 2100, 7980, 1785, 660});
  p.push_back({"cmdPouzit", -1, 13440, 7980, 2085, 660});
  p.push_back({"cmdNavrat", -1, 15660, 7980, 2085, 660});
}

// A chart with its caption, on a tab of SSTab1 (with a note below) or of an inner tab control.
void ChartPlaces(std::vector<ControlPlacement>& p) {
  const struct { int picture, caption, tab, note; } onMain[] = {
      {0, 0, 0, 15}, {1, 1, 1, 14}, {2, 2, 2, -1},  {4, 4, 4, 16},   {5, 5, 5, 17},   {7, 7, 7, -1},
      {8, 8, 8, -1}, {9, 9, 9, -1}, {10, 10, 10, -1}, {11, 11, 11, -1}, {12, 12, 12, -1},
  };
  for (const auto& c : onMain) {
    p.push_back({"Label1", c.caption, 120, kTabTop, kWide, 480, c.tab});
    const Twips height = c.note >= 0 ? 4680 : 5280;
    p.push_back({"pctOutput", c.picture, 120, kTabTop + 540, kWide, height, c.tab});
    if (c.note >= 0) p.push_back({"Label1", c.note, 120, kTabTop + 540 + height + 60, kWide, 480, c.tab});
  }
  p.push_back({"SSTab4", -1, 120, kTabTop, kWide, 5820, 3});
  p.push_back({"SSTab3", -1, 120, kTabTop, kWide, 5820, 6});
  const struct { int picture, caption, tab; } inner[] = {{3, 3, 0}, {14, 18, 1}, {13, 13, 0}, {6, 6, 1}};
  for (const auto& c : inner) {
    p.push_back({"Label1", c.caption, 120, kInnerTop + 60, kInnerWide, 480, c.tab});
    p.push_back({"pctOutput", c.picture, 120, kInnerTop + 600, kInnerWide, 4740, c.tab});
  }
}

// The constants on tab 13: the frame with the design temperature and the four tabs of SSTab8, then
// the note, the date and the two texts on own profiles.
void ConstantPlaces(std::vector<ControlPlacement>& p) {
  constexpr int T = 13;
  p.push_back({"Frame1", -1, 120, kTabTop, kWide, 3240, T});
  p.push_back({"Label80", 25, 120, 300, 7200, kLabel});
  p.push_back({"txtNumber", 34, 7440, 270, 900, kLine});
  p.push_back({"Label81", 7, 8400, 300, 900, kLabel});
  p.push_back({"SSTab8", -1, 120, 660, kInnerWide, 2460});
  constexpr Twips lines[] = {720, 1080, 1440, 1800, 2160};
  const struct { int label; Twips lx, lw; int box; Twips bx; int unit, tab, line; } fields[] = {
      {0, 120, 5400, 0, 5640, 0, 0, 0},     {1, 120, 5400, 1, 5640, 1, 0, 1},   {2, 120, 5400, 2, 5640, 2, 0, 2},
      {3, 120, 5400, 3, 5640, 3, 0, 3},     {4, 120, 2700, 4, 2880, 4, 1, 1},   {7, 5160, 1500, 7, 6720, -1, 1, 1},
      {5, 7200, 600, 5, 7860, -1, 1, 2},    {6, 7200, 600, 6, 7860, -1, 1, 3},  {70, 120, 6600, 208, 6840, 24, 2, 1},
      {71, 120, 6600, 209, 6840, 25, 2, 2}, {10, 120, 6600, 8, 6840, 8, 2, 3},
  };
  for (const auto& f : fields) {
    p.push_back({"Label80", f.label, f.lx, lines[f.line] + 30, f.lw, kLabel, f.tab});
    p.push_back({"txtNumber", f.box, f.bx, lines[f.line], 900, kLine, f.tab});
    if (f.unit >= 0) p.push_back({"Label81", f.unit, f.bx + 960, lines[f.line] + 30, 1200, kLabel, f.tab});
  }
  p.push_back({"Label80", 82, 120, lines[0] + 30, 1800, kLabel, 1});
  p.push_back({"cmbOsvetl", -1, 1980, lines[0], kInnerWide - 2100, kLine, 1});
  p.push_back({"chkAbsence", -1, 120, lines[2] + 30, 6900, kLabel, 1});
  p.push_back({"chkPlosVyuziti", -1, 120, lines[3] + 30, 6900, kLabel, 1});
  p.push_back({"Label80", 69, 120, lines[0] + 30, 4200, kLabel, 2});
  p.push_back({"cmbVychTV", -1, 4380, lines[0], 6000, kLine, 2});
  p.push_back({"Label80", 8, 120, lines[0] + 30, 5400, kLabel, 3});
  p.push_back({"txtN_max", -1, 5640, lines[0], 900, kLine, 3});
  p.push_back({"Label81", 5, 6600, lines[0] + 30, 900, kLabel, 3});
  p.push_back({"Label80", 9, 120, lines[1] + 30, 5400, kLabel, 3});
  p.push_back({"txtN_min", -1, 5640, lines[1], 900, kLine, 3});
  p.push_back({"Label81", 6, 6600, lines[1] + 30, 900, kLabel, 3});
  constexpr Twips below = kTabTop + 3300;
  p.push_back({"Label23", 1, 120, below, 2400, kLabel, T});
  p.push_back({"Label23", 2, 120, below + 330, 2400, kLabel, T});
  p.push_back({"Text1", -1, 2640, below + 300, kWide - 2520, 600, T});
  p.push_back({"Label23", 3, 120, below + 990, 2400, kLabel, T});
  p.push_back({"lblDatum", -1, 2640, below + 990, 3000, kLabel, T});
  p.push_back({"Label23", 4, 120, below + 1320, kWide, 420, T});
  p.push_back({"Label23", 5, 120, below + 1770, kWide, 660, T});
}

}  // namespace

const vbf::FormLayout& ProfileCatalogueLayout() {
  static const std::vector<ControlPlacement> places = [] {
    std::vector<ControlPlacement> p;
    WindowPlaces(p);
    ChartPlaces(p);
    ConstantPlaces(p);
    return p;
  }();
  // A dialog of a fixed frame: its panes and commands are placed for this one size.
  static const vbf::FormLayout layout{"frmKatHodProf", 18000, 9240, places, "MS Sans Serif", 8.25,
                                      vbf::FormBorder::FixedDialog};
  return layout;
}

}  // namespace profiles
