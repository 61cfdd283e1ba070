// frm_hodin_data_layout.cpp: the hourly course editor's geometry (twips): the note at the top, the
// tabs with the five course blocks (three rows of eight hours each) and the atypical courses' weeks
// and days on the left, the charts on the right, the buttons below.
#include <vector>

#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

// A field is wide enough for the longest value it shows, three decimals of a hundred ("100,125"); the
// left part is as wide as eight of them in a row, and the charts stand beside it.
constexpr int kPerRow = 8;
constexpr Twips kCell = 1260, kCellLabel = 390, kField = 810, kRow = 330, kFrameWidth = 120 + kPerRow * kCell;
constexpr Twips kFrameHeight = 330 + (24 / kPerRow) * kRow;
constexpr Twips kTabWidth = kFrameWidth + 120;
constexpr Twips kRight = 120 + kTabWidth + 140;  // the charts' column
constexpr Twips kChartWidth = 6555;

// A course block: its frame, toolbar, and 24 labelled fields on the tab.
void CourseBlock(std::vector<ControlPlacement>& p, int course, int frame, const char* toolbar, int tab, Twips top) {
  p.push_back({"Frame1", frame, 60, top, kFrameWidth, kFrameHeight, tab});
  p.push_back({toolbar, -1, 60 + kFrameWidth - 1260, top, 1200, 300, tab});
  for (int h = 0; h < 24; ++h) {
    const Twips x = 120 + (h % kPerRow) * kCell;
    const Twips y = top + 330 + (h / kPerRow) * kRow;
    p.push_back({"Label2", 24 * course + h, x, y + 30, kCellLabel, 255, tab});
    p.push_back({"txtData", 24 * course + h, x + kCellLabel, y, kField, 315, tab});
  }
}

// An atypical course's weeks and days inside Frame2(list).
void WeekBlock(std::vector<ControlPlacement>& p, int list, Twips top) {
  const char* weeks = list == 0 ? "lstPrvniPrubeh" : "lstDruhyPrubeh";
  const char* days = list == 0 ? "lstPrvniPrubeh_dny" : "lstDruhyPrubeh_dny";
  const int tab = 1 + list;
  p.push_back({"Frame2", list, 60, top, kFrameWidth, 3060, tab});
  p.push_back({weeks, -1, 180, top + 300, 4200, 2280, tab});
  p.push_back({"Label6", list, 4500, top + 240, 3240, 420, tab});
  p.push_back({days, -1, 4500, top + 720, 3240, 1860, tab});
  p.push_back({"chkVsechnyTydny", list, 180, top + 2640, 3600, 255, tab});
  p.push_back({"chkVsechnyDny", list, 4500, top + 2640, 3240, 255, tab});
  // The notice that lies over them while they follow the supply air; its label inside it.
  p.push_back({"SSPanel1", list, 60, top, kFrameWidth, 3060, tab});
  p.push_back({"Label4", list, 360, 1020, kFrameWidth - 600, 900});
}

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 60, kRight + kChartWidth - 120, 420});
  p.push_back({"SSTab1", -1, 120, 540, kTabWidth, 5640});
  CourseBlock(p, 0, 0, "tlbDen", 0, 360);
  CourseBlock(p, 1, 5, "tlbSobota", 0, 360 + kFrameHeight + 60);
  CourseBlock(p, 2, 1, "tlbNedele", 0, 360 + 2 * (kFrameHeight + 60));
  p.push_back({"chkPrvniPrubeh", -1, 120, 360, 4000, 255, 1});
  p.push_back({"Label6", 2, 120, 750, 2400, 255, 1});
  p.push_back({"Shape5", -1, 2565, 705, 5230, 345, 1});
  p.push_back({"cmbSvatek", -1, 2580, 720, 5200, 315, 1});
  CourseBlock(p, 3, 3, "tlbPrvniAtyp", 1, 1080);
  WeekBlock(p, 0, 1080 + kFrameHeight + 60);
  p.push_back({"chkDruhyPrubeh", -1, 120, 360, 4000, 255, 2});
  CourseBlock(p, 4, 2, "tlbDruhyAtyp", 2, 720);
  WeekBlock(p, 1, 720 + kFrameHeight + 60);
  p.push_back({"chkSvatky", -1, 120, 360, 7000, 255, 3});
  p.push_back({"Label5", 0, 120, 660, 7500, 660, 3});
  p.push_back({"chkPrazdniny", -1, 120, 1440, 7000, 255, 3});
  p.push_back({"Label5", 1, 120, 1740, 7500, 900, 3});
  p.push_back({"Label1", 8, 120, 6240, kTabWidth, 660});
  // The share's explanation may take two lines (the lighting's, when it covers the spatial use).
  p.push_back({"Label1", 1, 120, 6240, kTabWidth, 495});
  p.push_back({"Label1", 4, 120, 6780, kTabWidth, 330});
  p.push_back({"cmdOK", -1, 120, 8880, 1300, 375});
  p.push_back({"cmdZrusit", -1, 1560, 8880, 1300, 375});
  p.push_back({"Label1", 2, kRight, 540, kChartWidth, 255});
  p.push_back({"Picture1", -1, kRight, 780, kChartWidth, 3270});
  const Twips legend[] = {kRight, kRight + 1980, kRight + 3960};
  for (int i = 0; i < 3; ++i) {
    p.push_back({"Line1", i, legend[i], 4140, 300, 180});
    p.push_back({"Label3", i, legend[i] + 360, 4110, 1500, 255});
  }
  p.push_back({"Label1", 3, kRight, 4440, kChartWidth, 255});
  p.push_back({"Picture2", -1, kRight, 4680, kChartWidth, 1900});
  p.push_back({"Label1", 5, kRight, 6660, kChartWidth, 255});
  p.push_back({"Picture3", -1, kRight, 6900, kChartWidth, 1900});
  return p;
}

const std::vector<ControlPlacement> kPlaces = Places();

}  // namespace

const vbf::FormLayout kHourlyCourseLayout{"frmHodinData", kRight + kChartWidth + 120, 9840, kPlaces};

}  // namespace servicedialogs
