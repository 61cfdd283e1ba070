// form_layouts.h: the designed geometry of the curtain-wall-type page (frm_filebox28_layout.cpp).
#pragma once

#include "platform/forms/form_layout.h"

namespace pages {

extern const vbf::FormLayout kCurtainWallTypePageLayout;
extern const vbf::FormLayout kCurtainWallTypePickerLayout;  // frmVyberLOP

// The section drawing: cells of one column and row (a gap of kMember between them holds the mullions
// and transom pieces), the row heights left of it, the column widths under it.
namespace section_drawing {
inline constexpr vbf::Twips kGridLeft = 8400, kGridTop = 3450, kCellWidth = 2160, kCellHeight = 600, kMember = 60;
// The row-1 inputs sit in the middle of their row, or of rows 0 and 1 when row 1 stands for both.
inline constexpr vbf::Twips kListOffset = 120, kHeightOffset = 150;
inline constexpr vbf::Twips kMergedRowOneCentre = kGridTop + kCellHeight - kMember / 2;

// The Shape6 element of the cell in column c and row r.
constexpr int CellIndex(int column, int row) { return column == 0 ? row : column == 1 ? 3 + 2 * row : 4 + 2 * row; }
}  // namespace section_drawing

}  // namespace pages
