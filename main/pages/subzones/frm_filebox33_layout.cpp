// frm_filebox33_layout.cpp: the geometry of the sub-zone page (twips): the top area with the name,
// the zone and profile type and the profile list; the input tabs, each with its lists on full-width
// lines, its check boxes three to a line and its number boxes in two columns; the overview tabs with
// series of thirteen boxes each (forced ventilation and the tabs with two series on inner tabs); the
// two charts.
#include <algorithm>
#include <functional>
#include <vector>

#include "main/pages/subzones/form_layouts.h"
#include "main/pages/subzones/subzone_fields.h"

namespace pages::subzones {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kWidth = 15240, kHeight = 11500;
constexpr Twips kInputTop = 1740, kInputHeight = 4500, kInputWidth = 14880;
// The overview's heading between the input tabs and the overview.
constexpr Twips kOverviewHeadingTop = kInputTop + kInputHeight + 60;
constexpr Twips kOverviewTop = kOverviewHeadingTop + 360, kOverviewWidth = 10080;
constexpr Twips kLine = 400, kTabTop = 420, kOverviewTabTop = 720, kSeriesHeight = 1200;
// The forced-ventilation tabs: a series with its note, or the settings with theirs.
constexpr Twips kVentilationTabsHeight = 2250;
constexpr Twips kOverviewHeight = kOverviewTabTop + kSeriesHeight + kVentilationTabsHeight + 60;
constexpr int kSettings = 10;

// The frame Shape5 of a list, if it has one, just around it.
void FrameOf(std::vector<ControlPlacement>& p, std::string_view list, Twips x, Twips y, Twips w, Twips h, int tab = -1) {
  for (const HighlightFrame& f : HighlightFrames())
    if (f.control == list) p.push_back({"Shape5", f.index, x - 15, y - 15, w + 30, h + 30, tab});
}

void Top(std::vector<ControlPlacement>& p) {
  p.push_back({"Label2", 0, 120, 150, 2880, 255});
  p.push_back({"txtString", -1, 3060, 120, 6400, 315});
  p.push_back({"chkZahrnout", -1, 9600, 120, 5300, 315});
  p.push_back({"Label2", 67, 120, 540, 2880, 255});
  p.push_back({"txtKomentar", -1, 3060, 510, 11840, 315});
  p.push_back({"Label2", 2, 120, 930, 1500, 255});
  p.push_back({"cmbTypZony", -1, 1680, 900, 2400, 315});
  FrameOf(p, "cmbTypZony", 1680, 900, 2400, 315);
  p.push_back({"Label2", 3, 4260, 930, 1500, 255});
  // The notice button takes the place the profile type gives up when it narrows (2130 - 375 twips).
  p.push_back({"cmbTypProfilu", -1, 5820, 900, 2130, 315});
  FrameOf(p, "cmbTypProfilu", 5820, 900, 2130, 315);
  p.push_back({"cmdProfil", -1, 7635, 900, 315, 315});
  p.push_back({"Label2", 1, 120, 1320, 1500, 255});
  for (const char* list : {"cmbProfilCSN_ObytZony", "cmbProfilCSN_OstZony", "cmbProfilVlastni"}) {
    p.push_back({list, -1, 1680, 1290, 12660, 315});
    FrameOf(p, list, 1680, 1290, 12660, 315);
  }
  p.push_back({"cmbTypSTN", -1, 1680, 1290, 12660, 315});  // hidden, in the profile lists' place
  p.push_back({"Toolbar1", -1, 14400, 1260, 660, 375});
}

// A number line: caption, box, marker (a small box: its lock) and unit, at column x.
void NumberLine(std::vector<ControlPlacement>& p, const InputNumber& n, Twips x, Twips y, int tab, Twips caption) {
  const Twips box = x + caption + 60;
  p.push_back({n.small ? "lblNum" : "lblNumber", n.index, x, y, caption, 390, tab});
  p.push_back({n.small ? "txtNum" : "txtNumber", n.index, box, y, 876, 315, tab});
  if (n.small) {
    p.push_back({"imgLock", n.index, box + 936, y + 37, 240, 240, tab});
    p.push_back({"lblNumUnit", n.index, box + 1240, y + 30, 800, 255, tab});
  } else {
    // The mark of a value the user of the building decides on, before the box.
    const int mark = n.index - kUserLightingFirst;
    if (mark >= 0 && mark < kUserLightingCount) {
      p[p.size() - 2].width -= 300;
      p.push_back({"Label5", mark, box - 240, y + 30, 180, 255, tab});
    }
    p.push_back({"cmdNumber", n.index, box + 741, y + 15, 135, 285, tab});
    p.push_back({"lblNumberUnit", n.index, box + 940, y + 30, 1100, 255, tab});
  }
}

void InputTab(std::vector<ControlPlacement>& p, int tab) {
  Twips y = kTabTop;
  const auto choices = InputChoices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].tab != tab || choices[i].check) continue;
    p.push_back({"lblChoice", static_cast<int>(i), 120, y, 3600, 390, tab});
    p.push_back({choices[i].control, -1, 3780, y, 10920, 315, tab});
    FrameOf(p, choices[i].control, 3780, y, 10920, 315, tab);
    y += kLine + 20;
  }
  int column = 0;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].tab != tab || !choices[i].check) continue;
    p.push_back({"lblChoice", static_cast<int>(i), 14000, 60, 100, 100, tab});
    p.push_back({choices[i].control, -1, 120 + column * 4900, y, 4800, 390, tab});
    if (++column == 3) {
      column = 0;
      y += kLine + 30;
    }
  }
  if (column != 0) y += kLine + 30;
  std::vector<const InputNumber*> numbers;
  for (const InputNumber& n : InputNumbers())
    if (n.tab == tab) numbers.push_back(&n);
  const std::size_t half = (numbers.size() + 1) / 2;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const Twips x = i < half ? 120 : 7500, line = y + static_cast<Twips>(i < half ? i : i - half) * kLine;
    NumberLine(p, *numbers[i], x, line, tab, 4500);
    // The buttons beside the persons (information) and the air volume (the way it is entered).
    if (!numbers[i]->small && (numbers[i]->index == 34 || numbers[i]->index == 63))
      p.push_back({numbers[i]->index == 34 ? "cmdTC" : "cmdZadaniV", -1, x + 6650, line, 315, 315, tab});
  }
  if (tab == kOperation)
    for (std::size_t i = 0; i < numbers.size(); ++i)
      if (numbers[i]->small && numbers[i]->index == 1)
        p.push_back({"cmdZmenaT", -1, (i < half ? 120 : 7500) + 6600, y + static_cast<Twips>(i < half ? i : i - half) * kLine, 700, 315, tab});
}

// The forced-ventilation settings on the last inner tab: the basis, one of its three rates, the
// natural air change outside the operating hours.
void SettingsTab(std::vector<ControlPlacement>& p) {
  const auto choices = InputChoices();
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].tab == kSettings) {
      p.push_back({"lblChoice", static_cast<int>(i), 120, kTabTop, 3600, 390, 3});
      p.push_back({choices[i].control, -1, 3780, kTabTop, 5760, 315, 3});
    }
  Twips y = kTabTop + kLine;
  for (const InputNumber& n : InputNumbers()) {
    if (n.tab != kSettings) continue;
    NumberLine(p, n, 120, y, 3, 6600);
    if (!n.small || n.index == 7) y += kLine + 60;
  }
  p.push_back({"Label80", 75, 120, y, kOverviewWidth - 360, 480, 3});
}

// A series: the year with its unit and the months' caption, then the months in two rows of six.
void Series(std::vector<ControlPlacement>& p, const OverviewSeries& s, Twips y) {
  const int tab = s.inner >= 0 ? s.inner : s.tab;
  p.push_back({"lblAnnual", s.first, 120, y, 3900, 390, tab});
  p.push_back({"txtNumber", s.first, 4080, y, 1000, 315, tab});
  p.push_back({"lblUnit", s.first, 5140, y + 30, 700, 255, tab});
  p.push_back({"lblMonthly", s.first, 5880, y, 3900, 390, tab});
  for (int m = 1; m <= 12; ++m) {
    const Twips x = 120 + ((m - 1) % 6) * 1560, row = y + 420 + ((m - 1) / 6) * 360;
    p.push_back({"lblMonth", s.first + m, x, row + 30, 780, 255, tab});
    p.push_back({"txtNumber", s.first + m, x + 800, row, 720, 315, tab});
  }
}

void Overview(std::vector<ControlPlacement>& p) {
  p.push_back({"SSTab1", -1, 120, kOverviewTop, kOverviewWidth, kOverviewHeight});
  int last_tab = -1;
  Twips y = 0;
  for (const OverviewSeries& s : OverviewSeriesTable()) {
    if (s.inner >= 0) {
      Series(p, s, kTabTop);
      continue;
    }
    y = s.tab == last_tab ? y + kSeriesHeight : kOverviewTabTop;
    last_tab = s.tab;
    Series(p, s, y);
  }
  // Forced ventilation takes the place of the natural-ventilation series, which it hides.
  p.push_back({"SSTab3", -1, 60, kOverviewTabTop, kOverviewWidth - 120, kVentilationTabsHeight, 2});
  // Under the supply, exhaust and operation series: what their figures stand for.
  const std::pair<int, int> notes[] = {{49, 0}, {77, 1}, {78, 2}};
  for (const auto& [label, tab] : notes)
    p.push_back({"Label80", label, 120, kTabTop + 420 + 2 * 360 + 60, kOverviewWidth - 360, 480, tab});
  // The two series of tabs 3 to 6, each on a tab of its own.
  const char* inner[] = {"SSTab4", "SSTab5", "SSTab6", "SSTab7"};
  for (int t = 0; t < 4; ++t) p.push_back({inner[t], -1, 60, kOverviewTabTop, kOverviewWidth - 120, 1800, 3 + t});
  const int informative[] = {0, 1, 7, 8};  // the tabs whose averages only inform
  for (int i = 0; i < 4; ++i)
    p.push_back({"Label4", i, 120, kOverviewTabTop + kSeriesHeight, kOverviewWidth - 240, 540, informative[i]});
  const std::pair<const char*, int> covers[] = {{"SSPanel1", 0}, {"SSPanel2", 1}, {"SSPanel10", 7}, {"SSPanel11", 8}};
  for (const auto& [cover, tab] : covers)
    p.push_back({cover, -1, 60, kOverviewTabTop, kOverviewWidth - 120, kOverviewHeight - kOverviewTabTop - 60, tab});
  p.push_back({"Label80", 64, 120, kOverviewTabTop + kSeriesHeight, kOverviewWidth - 240, 540, 9});
  // The natural ventilation's note, where the forced-ventilation tabs are while they show.
  p.push_back({"Label4", 4, 120, kOverviewTabTop + kSeriesHeight, kOverviewWidth - 240, 540, 2});
  SettingsTab(p);
  const Twips x = 120 + kOverviewWidth + 120, w = kWidth - x - 300;
  p.push_back({"Label1", 2, 120, kOverviewHeadingTop, kOverviewWidth, 255});
  p.push_back({"Label1", 3, x, kOverviewTop, w, 390});
  p.push_back({"Line2", -1, x, kOverviewTop + 397, w, 15});
  p.push_back({"Label1", 0, x, kOverviewTop + 420, w, 255});
  p.push_back({"Picture1", -1, x, kOverviewTop + 690, w, 1380});
  p.push_back({"Label1", 1, x, kOverviewTop + 2100, w, 255});
  p.push_back({"Picture2", -1, x, kOverviewTop + 2370, w, 1380});
  p.push_back({"pnlChange", -1, x, kOverviewTop + 690, w, 1380});
  p.push_back({"Label80", 25, 120, 240, w - 240, 540});
  p.push_back({"ProgressBar1", -1, 120, 900, w - 240, 300});
}

// SSPanel9 around the natural-ventilation lines of the operating tab (placed there as the tab's other
// numbers), which then lie in the panel; the lock of the rate outside operation beside its box.
void NaturalVentilationPanel(std::vector<ControlPlacement>& p) {
  const auto inPanel = [](const ControlPlacement& c) {
    if (c.tabPage != kOperation || c.control == "lblChoice") return false;
    for (int i : kNaturalVentilationBoxes)
      if (c.index == i && (c.control == "txtNumber" || c.control == "lblNumber" || c.control == "lblNumberUnit" ||
                           c.control == "cmdNumber"))
        return true;
    return false;
  };
  Twips left = kInputWidth, top = kInputHeight, right = 0, bottom = 0;
  for (const ControlPlacement& c : p)
    if (inPanel(c)) {
      left = std::min(left, c.left);
      top = std::min(top, c.top);
      right = std::max(right, c.left + c.width);
      bottom = std::max(bottom, c.top + c.height);
    }
  ControlPlacement lock{"imgLock", kOutsideUseLock};
  for (ControlPlacement& c : p)
    if (inPanel(c)) {
      c.left -= left;
      c.top -= top;
      c.tabPage = -1;
      if (c.index != 223) continue;
      if (c.control == "txtNumber") lock = {"imgLock", kOutsideUseLock, c.left + 936, c.top + 37, 240, 240};
      if (c.control == "lblNumberUnit") c.left += 300;  // after the lock, as the locked small boxes' units
    }
  p.push_back(lock);
  p.push_back({"SSPanel9", -1, left, top, right - left + 300, bottom - top, kOperation});
}

// The switching tab in two frames: the lighting control (Frame2) and the emergency lighting
// (Frame1), each with the lines placed there as the tab's other lines, which then lie in the frame.
void SwitchingFrames(std::vector<ControlPlacement>& p) {
  const auto choices = InputChoices();
  const auto inControl = [&choices](const ControlPlacement& c) {
    if (c.control == "cmbOsvetl") return true;
    if (c.control == "lblChoice") return choices[static_cast<std::size_t>(c.index)].control == "cmbOsvetl";
    if (c.control != "Shape5") return false;
    for (const HighlightFrame& f : HighlightFrames())
      if (f.index == c.index) return f.control == "cmbOsvetl";
    return false;
  };
  const auto inEmergency = [&choices](const ControlPlacement& c) {
    if (c.control == "chkNouzOsv") return true;
    return c.index == 18 && (c.control == "txtNumber" || c.control == "lblNumber" || c.control == "lblNumberUnit" ||
                             c.control == "cmdNumber");
  };
  constexpr Twips kFrameLeft = 60, kCaption = 300, kBottom = 120;
  Twips top = kTabTop - 60;
  const std::pair<const char*, std::function<bool(const ControlPlacement&)>> frames[] = {{"Frame2", inControl},
                                                                                       {"Frame1", inEmergency}};
  for (const auto& [frame, member] : frames) {
    Twips first = kInputHeight, last = 0;
    for (const ControlPlacement& c : p)
      if (c.tabPage == kSwitching && member(c)) {
        first = std::min(first, c.top);
        last = std::max(last, c.top + c.height);
      }
    for (ControlPlacement& c : p)
      if (c.tabPage == kSwitching && member(c)) {
        c.left -= kFrameLeft;
        c.top = c.top - first + kCaption;
        c.tabPage = -1;
      }
    const Twips height = last - first + kCaption + kBottom;
    p.push_back({frame, -1, kFrameLeft, top, kInputWidth - 2 * kFrameLeft - 60, height, kSwitching});
    top += height + 120;
  }
}

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  Top(p);
  p.push_back({"SSTab8", -1, 120, kInputTop, kInputWidth, kInputHeight});
  for (int tab : {kGeometry, kOperation, kLighting, kSwitching, kHotWater}) InputTab(p, tab);
  // When the hot-water tab's inputs are needed at all, at the foot of the tab.
  p.push_back({"Label81", 31, 120, kInputHeight - 660, kInputWidth - 240, 480, kHotWater});
  NaturalVentilationPanel(p);
  SwitchingFrames(p);
  Overview(p);
  return p;
}

}  // namespace

const vbf::FormLayout& SubZonePageLayout() {
  static const std::vector<ControlPlacement> places = Places();
  static const vbf::FormLayout layout{"frmFilebox33", kWidth, kHeight, places};
  return layout;
}

}  // namespace pages::subzones
