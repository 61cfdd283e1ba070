// form_layouts.h: the designed geometry of the curtain-wall-type page (frm_filebox28_layout.cpp).
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kCurtainWallTypePageLayout;
extern const vbf::FormLayout kCurtainWallTypePickerLayout;  // frmVyberLOP

// The section drawing on the first tab: a dimensioned schematic of three columns by three rows of
// cells between the mullion bars and transom pieces, the row heights on a dimension line at its left,
// the column widths on one under it, and in each field its kind list inside a dark frame box. The
// positions are the designed ones, raised by kRaise so that the tab keeps below the page's header.
namespace section_drawing {
inline constexpr vbf::Twips kRaise = 600;
constexpr vbf::Twips Y(vbf::Twips designed) { return designed - kRaise; }

inline constexpr std::array<vbf::Twips, 3> kColumnLeft{1200, 2520, 3840};
inline constexpr std::array<vbf::Twips, 3> kRowTop{Y(1200), Y(2940), Y(4500)};
inline constexpr std::array<vbf::Twips, 3> kRowHeight{1695, 1515, 1575};
inline constexpr vbf::Twips kCellWidth = 1275, kMember = 75;
inline constexpr std::array<vbf::Twips, 4> kMullionLeft{1140, 2460, 3780, 5100};
inline constexpr vbf::Twips kMullionTop = Y(1140), kMullionBottom = Y(6135);
// The transom pieces from the top: the top edge, rows 0/1, rows 1/2, the bottom edge.
inline constexpr std::array<vbf::Twips, 4> kTransomTop{Y(1140), Y(2880), Y(4440), Y(6060)};
// The kind lists and their frame boxes (15 around the list).
inline constexpr std::array<vbf::Twips, 3> kListLeft{1370, 2690, 4013};
inline constexpr std::array<vbf::Twips, 3> kListTop{Y(1800), Y(3480), Y(5160)};
inline constexpr vbf::Twips kListWidth = 998, kBoxWidth = 1028, kBoxHeight = 345, kBoxMargin = 15;
// Row 1 stands for rows 0 and 1 with three transoms: its list and height input sit higher then.
inline constexpr vbf::Twips kRowOneMergedTop = Y(2750), kRowOneTop = Y(3480);
inline constexpr std::array<vbf::Twips, 3> kHeightInputTop{Y(1800), Y(3480), Y(5145)};
inline constexpr vbf::Twips kHeightInputLeft = 180;
inline constexpr std::array<vbf::Twips, 3> kWidthInputLeft{1450, 2780, 4130};
inline constexpr vbf::Twips kWidthInputTop = Y(6480);
// The width dimension line runs from kWidthLineLeft to the right edge of the last column in use.
inline constexpr vbf::Twips kWidthLineY = Y(6660), kWidthLineLeft = 960;
inline constexpr std::array<vbf::Twips, 3> kWidthLineRight{2700, 4000, 5400};

// The Shape6 element of the cell in column c and row r.
constexpr int CellIndex(int column, int row) { return column == 0 ? row : column == 1 ? 3 + 2 * row : 4 + 2 * row; }
// The Shape5 element of the frame box of the field in column c and row r.
constexpr int FrameBoxIndex(int column, int row) { return 8 + 3 * row + column; }

// A dimension line: its control, element (-1: none) and end points on the tab.
struct LinePlacement {
  std::string_view control;
  int index;
  vbf::Twips x1, y1, x2, y2;
};
extern const std::array<LinePlacement, 18> kDimensionLines;
}  // namespace section_drawing

}  // namespace pages
