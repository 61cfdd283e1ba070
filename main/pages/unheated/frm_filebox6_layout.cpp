// frm_filebox6_layout.cpp: the unheated-space page's geometry (twips). The frame and the general tab
// by hand; the item tabs from the item groups' lines: two columns of caption and control, one item per
// tab; the bridge tables as ten rows under their headings.
#include <algorithm>
#include <string>
#include <vector>

#include "main/pages/unheated/form_layouts.h"
#include "main/pages/unheated/unheated_space_controls.h"

namespace pages::unheated {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kTabsWidth = 12000, kTabsHeight = 8100;
constexpr Twips kInnerWidth = 11760, kInnerHeight = 7500;  // SSTab1, SSTab3
constexpr Twips kStripWidth = 11520, kStripHeight = 6900;  // SSTab4..7
constexpr Twips kBox = 315;

void Frame(std::vector<ControlPlacement>& p) {
  const char* tools[] = {"ToolBack", "ToolNext", "ToolBegin", "ToolEnd",    "ToolPaste", "ToolCut", "ToolDelete",
                         "ToolHelp", "ToolKatKci", "ToolKatDet", "ToolFirst", "ToolLast", "ToolMove"};
  Twips x = 120;
  for (const char* t : tools) {
    p.push_back({t, -1, x, 60, 375, 375});
    x += 420;
  }
  p.push_back({"lblFormular", -1, 5760, 120, 2400, 255});
  p.push_back({"lblBlok", -1, 8280, 120, 1500, 255});
  p.push_back({"tlbAdd", -1, 15360, 60, 600, 375});
  p.push_back({"chkZahrnout", -1, 120, 500, 6000, 255});
  p.push_back({"SSTab2", -1, 120, 840, kTabsWidth, kTabsHeight});
  p.push_back({"Label4_0", -1, 12240, 900, 3720, 255});
  p.push_back({"trvSeznam", -1, 12240, 1200, 3720, 3000});
  // The tip line under its caption, as wide as the list: beside the caption the longest tip
  // ("K dispozici je katalog tepelných vazeb.") would not fit one line of the column.
  p.push_back({"Label7", -1, 12240, 4320, 3720, 255});
  p.push_back({"pnlTip", -1, 12240, 4590, 3720, 315});
  p.push_back({"Label23", -1, 12240, 4995, 3720, 255});
  p.push_back({"lstSeznam", -1, 12240, 5280, 3720, 3660});
  p.push_back({"cmdEnlarge", -1, 120, 9060, 900, 330});
  p.push_back({"cmdReduce", -1, 15060, 9060, 900, 330});
  p.push_back({"grdLOP", -1, 1200, 9060, 600, 330});
}

void GeneralTab(std::vector<ControlPlacement>& p) {
  p.push_back({"Label3", 17, 120, 480, 4200, 255, 0});
  p.push_back({"cmbTypVyp", -1, 4440, 450, 7200, kBox, 0});
  p.push_back({"Shape7", 50, 4425, 435, 7230, kBox + 30, 0});
  p.push_back({"Label3", 0, 120, 900, 4200, 255, 0});
  p.push_back({"txtString", -1, 4440, 870, 6600, kBox, 0});
  p.push_back({"cmbString", -1, 4440, 870, 6600, kBox, 0});
  p.push_back({"Shape7", 51, 4425, 855, 6630, kBox + 30, 0});
  p.push_back({"Toolbar1", -1, 11100, 870, 540, kBox, 0});
  p.push_back({"cmdInfoName", -1, 11160, 870, 480, kBox, 0});
  p.push_back({"pnlHeatBalance", -1, 120, 1320, 11520, 2700, 0});
  p.push_back({"pnlSeparating", -1, 120, 1320, 11520, 4680, 0});
  p.push_back({"cmdGaraze", -1, 8640, 6120, 3000, 375, 0});
  p.push_back({"Label4_3", -1, 120, 6600, 11520, 480, 0});
  p.push_back({"Label4_4", -1, 120, 7140, 11520, 480, 0});
  // The heat balance of the space.
  const std::pair<int, int> balance[] = {{1, 0}, {3, 1}, {5, 2}, {7, 7}, {15, 8}};
  Twips y = 120;
  for (const auto& [caption, number] : balance) {
    p.push_back({"Label3", caption, 120, y, 8400, 480});
    p.push_back({"txtNumber", number, 8640, y, 1068, kBox});
    p.push_back({"cmdNumber", number, 9576, y, 132, kBox});
    p.push_back({"Label5", number, 9780, y + 30, 900, 255});
    y += 510;
  }
  // The separating construction of the approximate method.
  p.push_back({"Label79", -1, 120, 120, 2400, 255});
  p.push_back({"cmbTyp", -1, 2640, 90, 8700, kBox});
  p.push_back({"Shape7", 52, 2625, 75, 8730, kBox + 30});
  p.push_back({"cmbTyp_KOD", -1, 2640, 450, 1200, kBox});
  const std::pair<int, int> separating[] = {{12, 3}, {10, 4}, {8, 5}};
  y = 540;
  for (const auto& [caption, number] : separating) {
    p.push_back({"Label3", caption, 120, y, 8400, 255});
    p.push_back({"txtNumber", number, 8640, y, 1068, kBox});
    if (number != 4) p.push_back({"cmdNumber", number, 9576, y, 132, kBox});
    if (number != 5) p.push_back({"Label5", number, 9780, y + 30, 900, 255});
    if (number == 5) p.push_back({"Label3", 16, 9780, y + 30, 600, 255});  // °C of a constant temperature
    y += 420;
  }
  p.push_back({"chkConstTemp", -1, 120, y, 8400, 255});
  y += 420;
  p.push_back({"Label2_20", -1, 120, y, 3000, 255});
  p.push_back({"txtNumber", 6, 3240, y, 1068, kBox});
  p.push_back({"cmdNumber", 6, 4176, y, 132, kBox});
  // A value filled from the code shows a lock where its limits marker would stand (never both).
  p.push_back({"imgLock", 11, 4176, y + 38, 150, 240});
  p.push_back({"Label81", -1, 4380, y + 30, 900, 255});
  y += 420;
  p.push_back({"Label82", -1, 120, y - 30, 3060, 585});
  p.push_back({"txtNumber", 9, 3240, y, 1068, kBox});
  p.push_back({"cmdNumber", 9, 4176, y, 132, kBox});
  p.push_back({"imgLock", 12, 4176, y + 38, 150, 240});
  p.push_back({"Label83", -1, 4338, y + 30, 120, 255});
  p.push_back({"txtNumber", 10, 4470, y, 1068, kBox});
  p.push_back({"cmdNumber", 10, 5406, y, 132, kBox});
  p.push_back({"imgLock", 13, 5406, y + 38, 150, 240});
  p.push_back({"Label84", -1, 5600, y + 30, 900, 255});
  y += 660;
  p.push_back({"Label1", -1, 120, y, 3000, 255});
  p.push_back({"cmbMenenaKce", 0, 3240, y - 30, 4800, kBox});
  p.push_back({"Shape5", 5, 3225, y - 45, 4830, kBox + 30});
  y += 420;
  p.push_back({"Label2_0", -1, 120, y + 30, 1200, 255});
  p.push_back({"txtKomentar", -1, 1380, y, 9900, kBox});
}

// Left column: caption 120..2760, control from 2820; right column: caption 5700..9540, control from
// 9600; wide lines (long choice lists) across the tab below both columns.
constexpr Twips kLeft = 120, kLeftControl = 2820, kRight = 5700, kRightControl = 9600, kRightEnd = 11400;
constexpr Twips kLinePitch = 480, kCaptionLines = 390, kWidePitch = 420;
constexpr Twips kUnitRightControl = 8700, kNumberBox = 780;

// The number boxes of both columns are as wide as those of the other envelope pages; the combo boxes
// and the comment box take the room up to the middle of the tab.
Twips LeftWidth(const ItemControl& c) {
  if (c.kind == Kind::Combo || c.name.starts_with("txtKomentar")) return 2700;
  return c.kind == Kind::Text ? kNumberBox : 1200;
}

void ItemLines(std::vector<ControlPlacement>& p, const ItemGroup& g, int k) {
  Twips left = 420, right = 420;
  const auto at = [&](const ItemControl& c, Twips x, Twips y, Twips w, Twips h) {
    p.push_back({c.name, c.index(g.base, k), x, y, w, h, k});
    if (const auto* m = MarkerOf(c.name, false)) p.push_back({m->marker, c.index(g.base, k), x + w - 132, y, 132, h, k});
    if (const auto lock = LockOfField(c.name, c.index(g.base, k))) p.push_back({*lock, c.index(g.base, k), x + w - 132, y + 38, 150, 240, k});
  };
  for (const ItemLine& l : g.lines) {
    if (l.place == Place::Wide) continue;
    Twips& y = l.place == Place::Left ? left : right;
    const Twips x = l.place == Place::Left ? kLeft : kRight;
    if (l.label.name.empty()) {  // the include box
      at(l.first, x, y, 5400, 255);
      y += 360;
      continue;
    }
    if (l.first.kind == Kind::List) {  // caption, button, the list below them
      at(l.label, x, y, 2400, 255);
      at(l.second, x + 2460, y - 30, kRightEnd - x - 2460, 360);
      at(l.first, x, y + 420, kRightEnd - x, 1020);
      y += 1560;
      continue;
    }
    // A right-column line with a unit label moves its boxes left so that the unit fits before the end;
    // its caption, narrower then, gets a third line where the line has two boxes.
    const bool unitRight = l.place == Place::Right && !l.unit.name.empty();
    const Twips control = l.place == Place::Left ? kLeftControl : unitRight ? kUnitRightControl : kRightControl;
    const bool tall = unitRight && !l.slash.name.empty();
    at(l.label, x, y, control - x - 60, tall ? kCaptionLines + 240 : kCaptionLines);
    if (l.second.kind == Kind::Toolbar) {  // the type list with its type pages beside it
      at(l.first, control, y, 2160, kBox);
      p.push_back({"Shape7", l.first.index(g.base, k), control - 15, y - 15, 2190, kBox + 30, k});
      at(l.second, control + 2220, y, 480, kBox);
      y += kLinePitch;
      continue;
    }
    const bool pair = !l.second.name.empty() && l.second.kind != Kind::Check;
    const Twips w = l.place == Place::Left ? LeftWidth(l.first)
                    : unitRight             ? kNumberBox
                    : pair                  ? 840
                    : l.first.kind == Kind::Combo ? kRightEnd - control
                    : l.first.kind == Kind::Text  ? kNumberBox
                                                  : 1200;
    at(l.first, control, y, w, l.first.kind == Kind::Label ? 255 : kBox);
    Twips end = control + w;
    if (pair && unitRight) {
      at(l.slash, end + 30, y + 30, 120, 255);
      at(l.second, end + 180, y, kNumberBox, kBox);
      end += 180 + kNumberBox;
    } else if (pair) {
      at(l.second, control + 900, y, 840, kBox);
    }
    if (!l.unit.name.empty()) at(l.unit, end + 60, y + 30, unitRight || l.unitText.size() > 3 ? 840 : 600, 255);
    y += tall ? kLinePitch + 240 : kLinePitch;
    if (!l.second.name.empty() && !pair) {  // a check box on its own row under the line
      at(l.second, x, y - 60, kRightEnd - x, 255);
      y += 300;
    }
  }
  Twips y = std::max(left, right) + 60;
  for (const ItemLine& l : g.lines) {
    if (l.place != Place::Wide) continue;
    at(l.label, kLeft, y + 30, kLeftControl - kLeft - 60, 255);
    at(l.first, kLeftControl, y, kRightEnd - kLeftControl, kBox);
    if (l.first.name == "cmbMenenaKce")  // the frame around the choice
      p.push_back({"Shape70", l.first.index(g.base, k), kLeftControl - 15, y - 15, kRightEnd - kLeftControl + 30, kBox + 30, k});
    y += kWidePitch;
  }
}

void ItemTabs(std::vector<ControlPlacement>& p, const ItemGroup& g) {
  for (int k = 0; k < kItems; ++k) {
    ItemLines(p, g, k);
    for (const ItemControl& c : g.hidden) p.push_back({c.name, c.index(g.base, k), 120, 6300, 1200, kBox, k});
  }
}

void BridgeTable(std::vector<ControlPlacement>& p, const ItemGroup& g) {
  const bool exterior = g.base >= 200;
  const int heads[] = {exterior ? 55 : 7, exterior ? 54 : 6, exterior ? 52 : 3, exterior ? 53 : 5};
  const Twips xs[] = {120, 720, 6000, 7700}, ws[] = {540, 5160, 1548, 1548};
  for (int c = 0; c < 4; ++c) p.push_back({"BridgeHeads", heads[c], xs[c], 480, ws[c], 480, 2});
  for (int k = 0; k < kItems; ++k) {
    const Twips y = 1020 + k * 390;
    for (int c = 0; c < 4; ++c) {
      const ItemControl& ctl = g.lines[static_cast<std::size_t>(c)].first;
      p.push_back({ctl.name, ctl.index(g.base, k), xs[c], y, ws[c], c == 0 ? 255 : kBox, 2});
      if (const auto* m = MarkerOf(ctl.name, true))
        p.push_back({m->marker, ctl.index(g.base, k), xs[c] + ws[c] - 132, y, 132, kBox, 2});
    }
  }
}

std::vector<ControlPlacement> Build() {
  std::vector<ControlPlacement> p;
  Frame(p);
  GeneralTab(p);
  p.push_back({"SSTab1", -1, 120, 420, kInnerWidth, kInnerHeight, 1});
  p.push_back({"SSTab3", -1, 120, 420, kInnerWidth, kInnerHeight, 2});
  p.push_back({"SSTab4", -1, 120, 420, kStripWidth, kStripHeight, 0});
  p.push_back({"SSTab5", -1, 120, 420, kStripWidth, kStripHeight, 1});
  p.push_back({"SSTab6", -1, 120, 420, kStripWidth, kStripHeight, 0});
  p.push_back({"SSTab7", -1, 120, 420, kStripWidth, kStripHeight, 1});
  for (const ItemGroup& g : ItemGroups()) {
    if (g.tabStrip.empty()) BridgeTable(p, g);
    else ItemTabs(p, g);
  }
  return p;
}

}  // namespace

const vbf::FormLayout& UnheatedSpacePageLayout() {
  static const std::vector<ControlPlacement> places = Build();
  static const vbf::FormLayout layout{"frmFilebox6", 16200, 10950, places};
  return layout;
}

}  // namespace pages::unheated
