// frm_filebox32_layout.cpp: the usage-profile page's geometry. The header and the frames are placed by
// hand; the number boxes, lists and schedule controls from the page's tables: on each tab of SSTab1 a
// line of lists, a line of single values, then a monthly series: the caption of its months above the
// month names, and a line with its caption, annual box, unit and twelve month boxes. A quantity with
// several series has an inner tab control with one series on each of its tabs. On each tab of SSTab2
// the grid with the calendar beside it.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "main/pages/profiles/form_layouts.h"
#include "main/pages/profiles/number_box_limits.h"
#include "main/pages/profiles/profile_sections.h"

namespace pages::profiles {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kWide = 16920;         // the list and the schedule tabs
constexpr Twips kTabHeight = 3400;     // the quantity tabs
constexpr Twips kQuantityWide = 15120; // the constants and the quantity tabs; the charts beside them
constexpr Twips kChartLeft = 15300, kChartWidth = 1740, kChartHeight = 1920, kChartTitle = 600;
constexpr Twips kTabLine1 = 390, kTabLine2 = 750, kTabMonths = 1110;
constexpr Twips kPanelLine1 = 120, kPanelLine2 = 480, kPanelMonths = 840;
constexpr Twips kBox = 900, kMonthStep = 780, kMonthLeft = 5640, kAnnualLeft = 4140;
constexpr Twips kAnnualWidth = 630, kUnitGap = 60;  // a series' annual box and its unit before the months
constexpr Twips kLine = 315, kLabel = 255;
constexpr Twips kCalendarLeft = 10560, kCalendarStep = 480, kCalendarRow = 225;
// The inner tab controls below the lists, and a series on one of their tabs.
constexpr Twips kInnerTop = 1110, kInnerHeight = 1740, kInnerMonthStep = 770;
constexpr Twips kInnerMonthsCaption = 360, kInnerButton = 1290, kNaturalButton = 1890;
// The cover of a tab without entry takes the whole tab below its method list; the note of a profile in
// use lies below the series, under the cover.
constexpr Twips kCoverTop = 720, kNoteTop = 2200;

// Names built at run time live as long as the table.
std::string_view Keep(std::string name) {
  static std::deque<std::string> names;
  return names.emplace_back(std::move(name));
}

bool IsPanel(int place) { return place == kNaturalPanel || place == kForcedPanel; }

// A placement on a page of SSTab1, in a ventilation panel, or on a page of SSTab8.
ControlPlacement At(std::string_view name, int index, int place, Twips left, Twips top, Twips width, Twips height) {
  int page = -1;
  if (place >= kConstantsTab && place < kFrameTab) page = place - kConstantsTab;
  else if (!IsPanel(place) && place >= 0 && place < kConstantsTab) page = place;
  return {name, index, left, top, width, height, page};
}

// The frame of a framed list, 30 twips outside it on every side.
void FramePlace(std::vector<ControlPlacement>& p, std::string_view list, int place, Twips left, Twips top, Twips width) {
  if (const ListFrame* f = FrameOfList(list)) p.push_back(At("Shape5", f->frame, place, left - 30, top - 30, width + 60, kLine + 24));
}

void HeaderPlaces(std::vector<ControlPlacement>& p) {
  const char* tools[] = {"ToolBack", "ToolNext", "ToolBegin", "ToolEnd", "ToolPaste", "ToolCut",
                         "ToolDelete", "ToolHelp", "ToolFirst", "ToolLast", "ToolMove"};
  Twips x = 120;
  for (const char* t : tools) {
    p.push_back({t, -1, x, 60, 375, 375});
    x += 420;
  }
  p.push_back({"lblFormular", -1, 5000, 120, 1600, 255});
  p.push_back({"lblBlok", -1, 6700, 120, 2400, 255});
  p.push_back({"tlbAdd", -1, 16440, 60, 600, 375});
  p.push_back({"Label2", 0, 120, 540, 2400, kLabel});
  p.push_back({"txtString", -1, 2580, 510, 6420, kLine});
  p.push_back({"chkUsed", -1, 2580, 870, 300, kLabel});
  p.push_back({"cmdInfoName", -1, 9120, 510, 375, kLine});
  p.push_back({"cmdChangeName", -1, 9120, 510, 2460, kLine});
  p.push_back({"cmdKatalog", -1, 11700, 510, 3360, kLine});
  p.push_back({"cmdImportKalorin", -1, 11700, 900, 3360, kLine});
  p.push_back({"cmdEnlarge", -1, 15180, 510, 900, kLine});
  p.push_back({"cmdReduce", -1, 16140, 510, 900, kLine});
  p.push_back({"lblWarn", -1, 2580, 870, 6420, kLabel});
  // Under the locked name, clear of the catalogue and import buttons (a used name is not edited, so the
  // duplicate warning in the same place does not come up with it).
  p.push_back({"Label2", 22, 2580, 870, 9000, kLabel});
  p.push_back({"Frame1", -1, 120, 1200, kQuantityWide, 1740});
  // The progress of the closing's zone rebuilds, in the place of the constants while it is shown.
  p.push_back({"pnlProces", -1, 120, 1200, kQuantityWide, 1740});
  p.push_back({"Label80", 75, 240, 120, kQuantityWide - 480, kLabel});
  p.push_back({"lblZona", -1, 240, 420, kQuantityWide - 480, kLabel});
  p.push_back({"Label2", 54, 240, 720, 2000, kLabel});
  p.push_back({"lblNazev", -1, 2300, 720, kQuantityWide - 2540, kLabel});
  // The day of the parameter rebuilt, between the first and the last day of the year.
  p.push_back({"Label2", 57, 240, 1050, 480, kLabel});
  p.push_back({"Label2", 58, 780, 1050, 300, kLabel});
  p.push_back({"ProgressBar1", -1, 1140, 1020, kQuantityWide - 2280, 300});
  p.push_back({"Label2", 59, kQuantityWide - 1080, 1050, 600, kLabel});
  p.push_back({"ProgressBar2", -1, 240, 1380, kQuantityWide - 480, 300});
  p.push_back({"SSTab1", -1, 120, 3000, kQuantityWide, kTabHeight});
  p.push_back({"Label1", 0, kChartLeft, 1200, kChartWidth, kChartTitle});
  p.push_back({"Picture1", -1, kChartLeft, 1200 + kChartTitle + 30, kChartWidth, kChartHeight});
  const Twips second = 1200 + kChartTitle + 30 + kChartHeight + 60;
  p.push_back({"Label1", 1, kChartLeft, second, kChartWidth, kChartTitle});
  p.push_back({"Picture2", -1, kChartLeft, second + kChartTitle + 30, kChartWidth, kChartHeight});
  p.push_back({"SSTab2", -1, 120, 6460, kWide, 3600});
  p.push_back({"Label23", -1, 120, 10110, 2000, kLabel});
  p.push_back({"lstList", -1, 120, 10365, kWide, 920});
}

void ConstantsPlaces(std::vector<ControlPlacement>& p) {
  constexpr int C = kConstantsTab;
  p.push_back({"SSTab8", -1, 120, 240, 11700, 1440});
  p.push_back({"Label80", 25, 11940, 300, 2640, 900});
  p.push_back({"txtNumber", 34, 11940, 1260, kBox, kLine});
  const struct { int label; Twips lx, lw; int box; Twips bx; int tab, line; } fields[] = {
      {0, 120, 4300, 0, 4500, 0, 0},    {1, 6600, 2760, 1, 9420, 0, 0},  {3, 120, 4300, 3, 4500, 0, 1},
      {2, 6600, 2760, 2, 9420, 0, 1},   {4, 120, 2100, 4, 2280, 1, 0},   {7, 3960, 1500, 7, 5520, 1, 0},
      {5, 6600, 500, 5, 7140, 1, 0},    {6, 8160, 600, 6, 8820, 1, 0},   {70, 120, 6000, 208, 6240, 2, 1},
      {71, 120, 6000, 209, 6240, 2, 2},
  };
  const Twips lines[] = {kTabLine1, kTabLine2, kTabLine2 + 360};
  for (const auto& f : fields) {
    p.push_back(At("Label80", f.label, C + f.tab, f.lx, lines[f.line] + 30, f.lw, kLabel));
    p.push_back(At("txtNumber", f.box, C + f.tab, f.bx, lines[f.line], kBox, kLine));
  }
  p.push_back(At("chkAbsence", -1, C + 1, 120, lines[1] + 30, 4600, kLabel));
  p.push_back(At("chkPlosVyuziti", -1, C + 1, 4800, lines[1] + 30, 6700, kLabel));
  p.push_back(At("Label80", 82, C + 1, 120, lines[2] + 30, 1800, kLabel));
  p.push_back(At("cmbOsvetl", -1, C + 1, 1980, lines[2], 9600, kLine));
  p.push_back(At("Label80", 69, C + 2, 120, lines[0] + 30, 4300, kLabel));
  p.push_back(At("cmbVychTV", -1, C + 2, 4500, lines[0], 5400, kLine));
}

// A placement of a series' control: on its tab of the inner tab control, or on its place.
ControlPlacement InSeries(const NumberBoxes& row, std::string_view name, int index, Twips left, Twips top, Twips width,
                          Twips height) {
  if (row.innerTab >= 0) return {name, index, left, top, width, height, row.innerTab};
  return At(name, index, row.place, left, top, width, height);
}

// The top of a series' months caption: on its inner tab, below the lists of its tab or panel.
Twips MonthsCaptionTop(const NumberBoxes& row) {
  if (row.innerTab >= 0) return kInnerMonthsCaption;
  if (IsPanel(row.place)) return kPanelMonths;
  return row.place == 10 ? kTabMonths : kTabLine2;  // the hot-water tab has a second line of lists
}

// One monthly series: the caption of its months above the month names, then its caption, the annual
// box and the twelve month boxes.
void SeriesPlaces(std::vector<ControlPlacement>& p, const NumberBoxes& row) {
  const Twips step = row.innerTab >= 0 ? kInnerMonthStep : kMonthStep;
  const Twips caption = MonthsCaptionTop(row);
  const Twips months = caption + (row.innerTab >= 0 ? 270 : 360), top = months + 270;
  p.push_back(InSeries(row, "Label80", row.monthsCaption, kMonthLeft, caption + 30, 12 * step - 60, kLabel));
  for (int m = 0; m < 12; ++m) {
    const Twips left = kMonthLeft + m * step;
    p.push_back(InSeries(row, row.monthLabels, row.firstMonthLabel + m, left, months, step - 15, kLabel));
  }
  p.push_back(InSeries(row, "Label80", row.caption, 120, top + 30, kAnnualLeft - 180, kLabel));
  p.push_back(InSeries(row, "txtNumber", row.first, kAnnualLeft, top, kAnnualWidth, kLine));
  for (int m = 1; m <= 12; ++m)
    p.push_back(InSeries(row, "txtNumber", row.first + m, kMonthLeft + (m - 1) * step, top, step - 60, kLine));
}

void QuantityPlaces(std::vector<ControlPlacement>& p) {
  p.push_back(At("pnlPrirozVetr", -1, 3, 60, 720, kQuantityWide - 120, 2640));
  p.push_back(At("pnlNucVetr", -1, 3, 60, 720, kQuantityWide - 120, 2640));
  // The covers of the tabs without entry, and the notes of a profile in use on the same tabs.
  const struct { std::string_view cover; int tab; } covers[] = {
      {"pnlTiVyt", 1}, {"pnlTiChlaz", 2}, {"pnlRHPlus", 8}, {"pnlRHMinus", 9}};
  for (int k = 0; k < 4; ++k) {
    p.push_back(At(covers[k].cover, -1, covers[k].tab, 60, kCoverTop, kQuantityWide - 120, kTabHeight - kCoverTop - 60));
    p.push_back(At("Label2", k + 1, covers[k].tab, 120, kNoteTop, 9000, kLabel));
  }
  p.push_back(At("SSTab3", -1, kForcedPanel, 30, kPanelMonths, kQuantityWide - 180, kInnerHeight));
  for (int tab : {4, 5, 6, 7})
    p.push_back(At(InnerTabsOf(tab), -1, tab, 60, kInnerTop, kQuantityWide - 120, kInnerHeight));
  for (const ProfileSection& s : ProfileSections()) {
    const bool panel = IsPanel(s.place);
    const Twips line1 = panel ? kPanelLine1 : kTabLine1;
    p.push_back(At("Label80", s.methodCaption, s.place, panel ? 9660 : 120, line1 + 30, panel ? 1260 : 5400, kLabel));
    p.push_back(At(s.methodList, -1, s.place, panel ? 10980 : 5580, line1, panel ? 3600 : 3960, kLine));
    FramePlace(p, s.methodList, s.place, panel ? 10980 : 5580, line1, panel ? 3600 : 3960);
    if (!InnerTabsOf(s.place).empty() && s.quantity != main_hourly::ProfileQuantity::kLighting)
      p.push_back({s.editorButton, -1, 120, kInnerButton, 5700, 375, 0});
    else if (panel)  // below its series, as on the inner tabs
      p.push_back(At(s.editorButton, -1, s.place, 120, kNaturalButton, 5700, 375));
    else
      p.push_back(At(s.editorButton, -1, s.place, 9660, line1, kQuantityWide - 9900, 375));
  }
  p.push_back({"cmdNucVetrOut_PoHodinach", -1, 120, kInnerButton, 5700, 375, 1});
  for (const ChoiceList& c : ChoiceLists()) {
    if (c.place >= kConstantsTab) continue;
    const bool panel = IsPanel(c.place);
    const Twips line = panel ? kPanelLine1 : c.place == 3 ? kTabLine1 : kTabLine2;
    p.push_back(At("Label80", c.caption, c.place, 120, line + 30, 3900, kLabel));
    p.push_back(At(c.control, -1, c.place, 4080, line, 5400, kLine));
    FramePlace(p, c.control, c.place, 4080, line, 5400);
  }
  p.push_back(At("Label80", 47, kNaturalPanel, 120, kPanelLine2 + 30, 3900, kLabel));
  p.push_back(At("txtNumber", 62, kNaturalPanel, 4080, kPanelLine2, kBox, kLine));
  p.push_back(At("Label80", 48, kNaturalPanel, 5760, kPanelLine2 + 30, 4200, kLabel));
  p.push_back(At("txtNumber", 63, kNaturalPanel, 10020, kPanelLine2, kBox, kLine));
  p.push_back(At("Label80", 49, kForcedPanel, 120, kPanelLine2 + 30, 6000, kLabel));
  p.push_back(At("txtNumber", 77, kForcedPanel, 6180, kPanelLine2, kBox, kLine));
  p.push_back(At("chkRovnotlak", -1, kForcedPanel, 7980, kPanelLine2 + 30, 2340, kLabel));
  p.push_back(At("chkPrisavani", -1, kForcedPanel, 10380, kPanelLine2 + 30, 4560, kLabel));
  p.push_back(At("Label80", 58, 10, 9540, kTabLine2 + 30, 3060, kLabel));
  p.push_back(At("txtNumber", 48, 10, 12660, kTabLine2, kBox, kLine));
  p.push_back(At("Shape3", -1, 10, 12660, kTabLine2, kBox, kLine));
  for (const NumberBoxes& row : NumberBoxTable())
    if (row.count == 13) SeriesPlaces(p, row);
}

void CheckRow(std::vector<ControlPlacement>& p, std::string_view name, int tab, int first, int count, Twips top) {
  for (int i = 0; i < count; ++i)
    p.push_back({name, first + i, kCalendarLeft + i * kCalendarStep, top, kCalendarStep, kCalendarRow, tab});
}

void SchedulePlaces(std::vector<ControlPlacement>& p) {
  int tab = 0;
  for (const ProfileSection& s : ProfileSections()) {
    const int rows = 6 + ExtraGridRows(s.quantity);
    p.push_back({s.grid, -1, 120, 360, kGridWidth, rows * kGridRowHeight + 240, tab});
    const auto name = [&s](std::string_view kind, std::string_view prefix, std::string_view suffix) {
      return Keep(ControlName(kind, prefix, suffix));
    };
    for (int block = 0; block < 2; ++block) {
      const Twips top = 360 + block * 1470;
      const std::string_view n = block == 0 ? "_atyp1" : "_atyp2";
      p.push_back({name("chk", s.prefix, n), -1, kCalendarLeft, top, 2700, kCalendarRow, tab});
      for (int r = 0; r < 4; ++r)
        CheckRow(p, name("lst", s.prefix, n), tab, 1 + 13 * r, 13, top + 330 + r * kCalendarRow);
      CheckRow(p, name("lst", s.prefix, block == 0 ? "_Dny1" : "_Dny2"), tab, 1, 7, top + 330 + 4 * kCalendarRow);
    }
    p.push_back({"cmbAtyp1_Vyuziti", tab, kCalendarLeft + 2760, 360, 1500, kLine, tab});
    p.push_back({name("chk", s.switches, "_Svatky"), -1, kCalendarLeft, 3300, 2600, kCalendarRow, tab});
    p.push_back({name("chk", s.switches, "_Prazdniny"), -1, kCalendarLeft + 2700, 3300, 2800, kCalendarRow, tab});
    ++tab;
  }
}

// The width a unit text takes, from its characters (the units are short and of narrow letters).
Twips UnitWidth(std::string_view unit) {
  const auto characters = std::count_if(unit.begin(), unit.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return std::max<Twips>(300, static_cast<Twips>(105 * characters + 60));
}

// Each unit label beside the (annual) box it belongs to, on the same place.
void UnitPlaces(std::vector<ControlPlacement>& p) {
  for (const NumberBoxes& row : NumberBoxTable()) {
    if (row.unitLabel < 0) continue;
    const auto box = std::find_if(p.begin(), p.end(), [&row](const ControlPlacement& c) {
      return c.control == "txtNumber" && c.index == row.first;
    });
    if (box == p.end()) continue;
    ControlPlacement unit = *box;
    unit.control = "Label81";
    unit.index = row.unitLabel;
    unit.left = box->left + box->width + kUnitGap;
    unit.top = box->top + 30;
    unit.width = UnitWidth(row.unit);
    unit.height = kLabel;
    p.push_back(unit);
  }
}

}  // namespace

const vbf::FormLayout& ProfilePageLayout() {
  static const std::vector<ControlPlacement> places = [] {
    std::vector<ControlPlacement> p;
    HeaderPlaces(p);
    ConstantsPlaces(p);
    QuantityPlaces(p);
    SchedulePlaces(p);
    UnitPlaces(p);
    AddNumberMarkerPlaces(p);
    return p;
  }();
  static const vbf::FormLayout layout{"frmFilebox32", kPageWidth, kPageHeight, places};
  return layout;
}

}  // namespace pages::profiles
