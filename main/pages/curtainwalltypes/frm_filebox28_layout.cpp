// frm_filebox28_layout.cpp: the designed geometry of the curtain-wall-type page (twips): the header
// with the toolbar, name and input method; the main parameters of the type in two columns; the tab
// control with the section drawing and the component values (tab 0) and the requirement, the
// supplementary values and the joint infiltration (tab 1); the overview list.
#include <array>
#include <string_view>

#include "main/pages/curtainwalltypes/form_layouts.h"

namespace pages {

namespace section_drawing {

// The height dimension line with its ticks and extension lines at the row boundaries, the width
// dimension line with those at the mullions (its right end follows the columns in use).
const std::array<LinePlacement, 18> kDimensionLines{{
    {"Line1", -1, 360, Y(960), 360, Y(6360)},
    {"Line4", 0, 300, Y(1260), 420, Y(1140)},  {"Line4", 1, 300, Y(2940), 420, Y(2820)},
    {"Line4", 2, 300, Y(4500), 420, Y(4380)},  {"Line4", 3, 300, Y(6180), 420, Y(6060)},
    {"Line2", 1, 180, Y(1180), 900, Y(1180)},  {"Line2", 4, 180, Y(2900), 900, Y(2900)},
    {"Line2", 2, 180, Y(4440), 900, Y(4440)},  {"Line2", 0, 180, Y(6120), 900, Y(6120)},
    {"Line3", -1, kWidthLineLeft, kWidthLineY, kWidthLineRight[2], kWidthLineY},
    {"Line4", 7, 1140, Y(6720), 1260, Y(6600)}, {"Line4", 6, 2400, Y(6720), 2520, Y(6600)},
    {"Line4", 5, 3780, Y(6720), 3900, Y(6600)}, {"Line4", 4, 5100, Y(6720), 5220, Y(6600)},
    {"Line2", 5, 1170, Y(6240), 1170, Y(6960)}, {"Line2", 6, 2490, Y(6240), 2490, Y(6960)},
    {"Line2", 3, 3810, Y(6240), 3810, Y(6960)}, {"Line2", 7, 5140, Y(6240), 5140, Y(6960)},
}};

}  // namespace section_drawing

namespace {

using vbf::ControlPlacement;

using namespace section_drawing;

// Rows of the main parameters, of the component values and of the second tab.
constexpr vbf::Twips Row(vbf::Twips first, int n) { return first + n * 330; }
constexpr vbf::Twips kMain = 1650, kParts = 1290, kSecond = 480;

constexpr std::array kFixed{
    ControlPlacement{"ToolBack", -1, 120, 90, 375, 375},    ControlPlacement{"ToolNext", -1, 540, 90, 375, 375},
    ControlPlacement{"ToolFirst", -1, 960, 90, 375, 375},   ControlPlacement{"ToolLast", -1, 1380, 90, 375, 375},
    ControlPlacement{"ToolMove", -1, 1800, 90, 375, 375},   ControlPlacement{"ToolBegin", -1, 2280, 90, 375, 375},
    ControlPlacement{"ToolEnd", -1, 2700, 90, 375, 375},    ControlPlacement{"ToolPaste", -1, 3120, 90, 375, 375},
    ControlPlacement{"ToolCut", -1, 3540, 90, 375, 375},    ControlPlacement{"ToolDelete", -1, 3960, 90, 375, 375},
    ControlPlacement{"ToolHelp", -1, 4440, 90, 375, 375},   ControlPlacement{"ToolKatKci", -1, 4860, 90, 375, 375},
    ControlPlacement{"lblFormular", -1, 5460, 150, 2400, 255},
    ControlPlacement{"lblBlok", -1, 7980, 150, 1500, 255},
    ControlPlacement{"tlbAdd", -1, 14400, 90, 600, 375},
    // Name and input method.
    ControlPlacement{"Label2", 0, 120, 630, 1800, 255},
    ControlPlacement{"txtString", -1, 1980, 600, 6900, 315},
    ControlPlacement{"chkUsed", -1, 14700, 630, 300, 255},
    ControlPlacement{"cmdChangeName", -1, 9000, 600, 3300, 315},
    ControlPlacement{"cmdInfoName", -1, 9000, 600, 375, 315},
    // Beside the input method, on two lines: the clash warning of an unused type's name, or the note
    // that a used type's name changes only by the rename button (never both).
    ControlPlacement{"lblWarn", -1, 10020, 990, 4980, 510},
    ControlPlacement{"Label2", 22, 10020, 990, 4980, 510},
    ControlPlacement{"Label3", 2, 120, 990, 1800, 255},
    ControlPlacement{"cmbZadaniU", -1, 1980, 960, 5400, 315},
    ControlPlacement{"cmdImportKalorin", -1, 7500, 960, 2400, 315},
    // The main parameters: the section's results (left), the split onto its parts (right).
    ControlPlacement{"lblHeading", 0, 120, 1350, 7200, 255},
    ControlPlacement{"Label2", 3, 120, Row(kMain, 0) + 30, 5040, 255},  ControlPlacement{"txtNumber", 0, 5220, Row(kMain, 0), 780, 315},  ControlPlacement{"Label2", 4, 6060, Row(kMain, 0) + 30, 900, 255},
    ControlPlacement{"Label2", 26, 120, Row(kMain, 1) + 30, 5040, 255}, ControlPlacement{"txtNumber", 1, 5220, Row(kMain, 1), 780, 315},  ControlPlacement{"Label2", 25, 6060, Row(kMain, 1) + 30, 900, 255},
    ControlPlacement{"Label2", 1, 120, Row(kMain, 2) + 30, 5040, 255},  ControlPlacement{"txtNumber", 2, 5220, Row(kMain, 2), 780, 315},  ControlPlacement{"Label1", 0, 6060, Row(kMain, 2) + 30, 900, 255},
    ControlPlacement{"Label2", 7, 120, Row(kMain, 3) + 30, 5040, 255},  ControlPlacement{"txtNumber", 3, 5220, Row(kMain, 3), 780, 315},  ControlPlacement{"Label1", 3, 6060, Row(kMain, 3) + 30, 900, 255},
    ControlPlacement{"Label2", 24, 120, Row(kMain, 4) + 30, 5040, 255}, ControlPlacement{"txtNumber", 28, 5220, Row(kMain, 4), 780, 315}, ControlPlacement{"Label1", 17, 6060, Row(kMain, 4) + 30, 900, 255},
    ControlPlacement{"Label3", 0, 7140, Row(kMain, 0) + 30, 7860, 255},
    ControlPlacement{"cmbVolbaU", -1, 7140, Row(kMain, 1), 7860, 315},
    ControlPlacement{"Shape5", 5, 7110, Row(kMain, 1) - 45, 7920, 405},
    ControlPlacement{"Label1", 9, 7140, Row(kMain, 2) + 30, 4500, 255}, ControlPlacement{"txtNumber", 4, 11700, Row(kMain, 2), 780, 315}, ControlPlacement{"Label2", 10, 12540, Row(kMain, 2) + 30, 900, 255},
    ControlPlacement{"Label1", 4, 7140, Row(kMain, 3) + 30, 4500, 255}, ControlPlacement{"txtNumber", 5, 11700, Row(kMain, 3), 780, 315}, ControlPlacement{"Label2", 8, 12540, Row(kMain, 3) + 30, 900, 255},
    ControlPlacement{"Label2", 12, 7140, Row(kMain, 4) + 30, 4500, 255}, ControlPlacement{"txtNumber", 6, 11700, Row(kMain, 4), 780, 315},
    ControlPlacement{"Label1", 11, 7140, Row(kMain, 5) + 30, 4500, 255}, ControlPlacement{"txtNumber", 7, 11700, Row(kMain, 5), 780, 315},
    ControlPlacement{"SSTab1", -1, 120, 3720, 14880, 6510},
    // Tab 0: the counts and the section drawing's inputs (the drawing itself is placed below).
    ControlPlacement{"Label3", 1, 5640, 510, 4200, 255, 0},  ControlPlacement{"cmbPocetSloupku", -1, 9900, 480, 780, 315, 0},
    ControlPlacement{"Label3", 3, 5640, 840, 4200, 255, 0},  ControlPlacement{"cmbPocetPricniku", -1, 9900, 810, 780, 315, 0},
    ControlPlacement{"txtNumber", 22, kHeightInputLeft, kHeightInputTop[0], 780, 315, 0},
    ControlPlacement{"txtNumber", 23, kHeightInputLeft, kHeightInputTop[1], 780, 315, 0},
    ControlPlacement{"txtNumber", 24, kHeightInputLeft, kHeightInputTop[2], 780, 315, 0},
    ControlPlacement{"txtNumber", 25, kWidthInputLeft[0], kWidthInputTop, 780, 315, 0},
    ControlPlacement{"txtNumber", 26, kWidthInputLeft[1], kWidthInputTop, 780, 315, 0},
    ControlPlacement{"txtNumber", 27, kWidthInputLeft[2], kWidthInputTop, 780, 315, 0},
    // Tab 0: the component values, the widths and U (middle), the junctions (right).
    ControlPlacement{"Label2", 2, 5640, Row(kParts, 0) + 30, 2460, 255, 0},  ControlPlacement{"txtNumber", 8, 8160, Row(kParts, 0), 780, 315, 0},  ControlPlacement{"Label1", 1, 9000, Row(kParts, 0) + 30, 240, 255, 0},
    ControlPlacement{"Label2", 6, 5640, Row(kParts, 1) + 30, 2460, 255, 0},  ControlPlacement{"txtNumber", 9, 8160, Row(kParts, 1), 780, 315, 0},  ControlPlacement{"Label1", 2, 9000, Row(kParts, 1) + 30, 240, 255, 0},
    ControlPlacement{"Label2", 9, 5640, Row(kParts, 2) + 30, 2460, 255, 0},  ControlPlacement{"txtNumber", 10, 8160, Row(kParts, 2), 780, 315, 0}, ControlPlacement{"Label1", 5, 9000, Row(kParts, 2) + 30, 240, 255, 0},
    ControlPlacement{"Label2", 17, 5640, Row(kParts, 3) + 150, 3300, 255, 0},
    ControlPlacement{"Label1", 6, 5640, Row(kParts, 4) + 150, 2460, 255, 0},  ControlPlacement{"txtNumber", 11, 8160, Row(kParts, 4) + 120, 780, 315, 0}, ControlPlacement{"Label2", 11, 9000, Row(kParts, 4) + 150, 840, 255, 0},
    ControlPlacement{"Label1", 7, 5640, Row(kParts, 5) + 150, 2460, 255, 0},  ControlPlacement{"txtNumber", 12, 8160, Row(kParts, 5) + 120, 780, 315, 0}, ControlPlacement{"Label2", 13, 9000, Row(kParts, 5) + 150, 840, 255, 0},
    ControlPlacement{"Label1", 8, 5640, Row(kParts, 6) + 150, 2460, 255, 0},  ControlPlacement{"txtNumber", 13, 8160, Row(kParts, 6) + 120, 780, 315, 0}, ControlPlacement{"Label2", 14, 9000, Row(kParts, 6) + 150, 840, 255, 0},
    ControlPlacement{"Label1", 10, 5640, Row(kParts, 7) + 150, 2460, 255, 0}, ControlPlacement{"txtNumber", 14, 8160, Row(kParts, 7) + 120, 780, 315, 0}, ControlPlacement{"Label2", 15, 9000, Row(kParts, 7) + 150, 840, 255, 0},
    ControlPlacement{"Label1", 12, 5640, Row(kParts, 8) + 150, 2460, 255, 0}, ControlPlacement{"txtNumber", 15, 8160, Row(kParts, 8) + 120, 780, 315, 0}, ControlPlacement{"Label2", 16, 9000, Row(kParts, 8) + 150, 840, 255, 0},
    ControlPlacement{"Label2", 19, 9960, Row(kParts, 0) + 30, 4800, 255, 0},
    ControlPlacement{"Label1", 13, 9960, Row(kParts, 1) + 30, 3300, 255, 0}, ControlPlacement{"txtNumber", 16, 13320, Row(kParts, 1), 780, 315, 0}, ControlPlacement{"Label2", 18, 14130, Row(kParts, 1) + 30, 660, 255, 0},
    ControlPlacement{"Label1", 14, 9960, Row(kParts, 2) + 30, 3300, 255, 0}, ControlPlacement{"txtNumber", 19, 13320, Row(kParts, 2), 780, 315, 0}, ControlPlacement{"Label2", 20, 14130, Row(kParts, 2) + 30, 660, 255, 0},
    ControlPlacement{"Label1", 15, 9960, Row(kParts, 3) + 30, 3300, 255, 0}, ControlPlacement{"txtNumber", 20, 13320, Row(kParts, 3), 780, 315, 0}, ControlPlacement{"Label2", 21, 14130, Row(kParts, 3) + 30, 660, 255, 0},
    ControlPlacement{"Label1", 16, 9960, Row(kParts, 4) + 30, 3300, 255, 0}, ControlPlacement{"txtNumber", 21, 13320, Row(kParts, 4), 780, 315, 0}, ControlPlacement{"Label2", 23, 14130, Row(kParts, 4) + 30, 660, 255, 0},
    // Tab 1: the requirement code with its required values.
    ControlPlacement{"lblHeading", 1, 120, Row(kSecond, 0) + 30, 14000, 255, 1},
    ControlPlacement{"Label3", 4, 120, Row(kSecond, 1) + 30, 1800, 255, 1},
    ControlPlacement{"Combo8", -1, 1980, Row(kSecond, 1), 6900, 315, 1},
    ControlPlacement{"Combo1_KOD", -1, 9000, Row(kSecond, 1), 1200, 315, 1},
    ControlPlacement{"cmdCSN", -1, 9000, Row(kSecond, 1), 660, 315, 1},
    ControlPlacement{"Label80", 0, 120, Row(kSecond, 2) + 30, 5700, 255, 1}, ControlPlacement{"txtUN", 0, 5880, Row(kSecond, 2), 780, 315, 1}, ControlPlacement{"Label81", 0, 6720, Row(kSecond, 2) + 30, 900, 255, 1},
    ControlPlacement{"Label80", 1, 120, Row(kSecond, 3) + 30, 5700, 255, 1}, ControlPlacement{"txtUN", 1, 5880, Row(kSecond, 3), 780, 315, 1}, ControlPlacement{"Label81", 1, 6720, Row(kSecond, 3) + 30, 900, 255, 1},
    // The markers at the required values' right ends, the locks after their units.
    ControlPlacement{"cmdUN", 0, 6525, Row(kSecond, 2), 135, 315, 1}, ControlPlacement{"cmdUN", 1, 6525, Row(kSecond, 3), 135, 315, 1},
    ControlPlacement{"imgLock", 0, 7680, Row(kSecond, 2) + 37, 240, 240, 1}, ControlPlacement{"imgLock", 1, 7680, Row(kSecond, 3) + 37, 240, 240, 1},
    // Tab 1: the supplementary values and settings.
    ControlPlacement{"lblHeading", 2, 120, Row(kSecond, 4) + 150, 14000, 255, 1},
    ControlPlacement{"Label11", 4, 120, Row(kSecond, 5) + 150, 4320, 255, 1}, ControlPlacement{"txtNumber", 29, 4500, Row(kSecond, 5) + 120, 780, 315, 1},
    ControlPlacement{"Label11", 0, 120, Row(kSecond, 6) + 150, 4320, 255, 1}, ControlPlacement{"txtNumber", 30, 4500, Row(kSecond, 6) + 120, 780, 315, 1},
    ControlPlacement{"Label11", 1, 120, Row(kSecond, 7) + 150, 4320, 255, 1}, ControlPlacement{"txtNumber", 31, 4500, Row(kSecond, 7) + 120, 780, 315, 1},
    ControlPlacement{"Label6", 0, 120, Row(kSecond, 8) + 150, 2700, 255, 1},  ControlPlacement{"Combo9", -1, 2880, Row(kSecond, 8) + 120, 5400, 315, 1},
    ControlPlacement{"chkVlivDopadu", -1, 120, Row(kSecond, 9) + 150, 8400, 255, 1},
    ControlPlacement{"Label16", 22, 120, Row(kSecond, 10) + 150, 3300, 255, 1}, ControlPlacement{"cmbPocetSkel", -1, 3480, Row(kSecond, 10) + 120, 780, 315, 1},
    ControlPlacement{"Label16", 3, 120, Row(kSecond, 11) + 150, 1800, 255, 1},  ControlPlacement{"cmbTypPokoveni", -1, 1980, Row(kSecond, 11) + 120, 7200, 315, 1},
    ControlPlacement{"Shape5", 20, 3480 - kBoxMargin, Row(kSecond, 10) + 120 - kBoxMargin, 780 + 2 * kBoxMargin, 345, 1},
    ControlPlacement{"Shape5", 19, 1980 - kBoxMargin, Row(kSecond, 11) + 120 - kBoxMargin, 7200 + 2 * kBoxMargin, 345, 1},
    // Tab 1: the joint infiltration, which counts under the Slovak rules only.
    ControlPlacement{"lblHeading", 3, 120, Row(kSecond, 12) + 270, 14000, 255, 1},
    ControlPlacement{"Label2", 27, 120, Row(kSecond, 13) + 270, 4800, 255, 1}, ControlPlacement{"txtNumber", 17, 4980, Row(kSecond, 13) + 240, 780, 315, 1}, ControlPlacement{"Label2", 28, 5820, Row(kSecond, 13) + 270, 300, 255, 1},
    ControlPlacement{"Label2", 29, 120, Row(kSecond, 14) + 270, 4800, 255, 1}, ControlPlacement{"txtNumber", 18, 4980, Row(kSecond, 14) + 240, 1200, 315, 1}, ControlPlacement{"Label2", 30, 6240, Row(kSecond, 14) + 270, 1500, 255, 1},
    ControlPlacement{"Label2", 5, 120, Row(kSecond, 15) + 270, 14400, 435, 1},
    ControlPlacement{"Label23", -1, 120, 10350, 600, 255},
    ControlPlacement{"lstSeznam", -1, 780, 10320, 14220, 690},
    ControlPlacement{"cmdEnlarge", -1, 120, 11070, 1000, 315},
    ControlPlacement{"cmdReduce", -1, 14000, 11070, 1000, 315},
};

// Each number field with its limits marker at its right end (shown while the field is narrowed); the
// drawing on tab 0: its cells, the kind lists in their frame boxes, the mullions and transom pieces.
constexpr auto Places() {
  std::array<ControlPlacement, kFixed.size() + 32 + 27 + 16> all{};
  std::size_t n = 0;
  for (const auto& p : kFixed) {
    all[n++] = p;
    if (p.control == "txtNumber")
      all[n++] = ControlPlacement{"cmdNumber", p.index, p.left + p.width - 135, p.top, 135, p.height, p.tabPage};
  }
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      all[n++] = ControlPlacement{"Shape6", CellIndex(c, r), kColumnLeft[c], kRowTop[r], kCellWidth, kRowHeight[r], 0};
      all[n++] = ControlPlacement{"Shape5", FrameBoxIndex(c, r), kListLeft[c] - kBoxMargin, kListTop[r] - kBoxMargin,
                                  kBoxWidth, kBoxHeight, 0};
      all[n++] = ControlPlacement{"cmbTyp", 3 * c + r, kListLeft[c], kListTop[r], kListWidth, 315, 0};
    }
  for (int m = 0; m < 4; ++m)
    all[n++] = ControlPlacement{"Shape2", m, kMullionLeft[m], kMullionTop, kMember, kMullionBottom - kMullionTop, 0};
  // The transom pieces of each column (Shape3 column 0: top 0, rows 0/1 3, rows 1/2 2, bottom 1;
  // Shape4 and Shape5: top to bottom 0..3).
  constexpr std::string_view kPieces[] = {"Shape3", "Shape4", "Shape5"};
  for (int c = 0; c < 3; ++c)
    for (int b = 0; b < 4; ++b) {
      const int index = c > 0 ? b : b == 0 ? 0 : b == 1 ? 3 : b == 2 ? 2 : 1;
      all[n++] = ControlPlacement{kPieces[c], index, kColumnLeft[c], kTransomTop[b], kCellWidth, kMember, 0};
    }
  return n == all.size() ? all : throw "every control of the drawing needs its place";
}

constexpr auto kPlaces = Places();

}  // namespace

const vbf::FormLayout kCurtainWallTypePageLayout{"frmFilebox28", 15300, 12105, kPlaces};

}  // namespace pages
