// curtain_wall_type_drawing.cpp: the members of the section drawing: each mullion and transom piece
// present in the section drawn light blue, an absent one light grey, so the fields they separate read
// as one; the inputs of row 1 stand in the middle of the rows it covers.
#include <array>

#include "main/pages/curtainwalltypes/form_layouts.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"

namespace pages {
namespace {

using namespace section_drawing;

const vbf::Color kPresentFill{0xFF8080}, kPresentBorder{0x000000};  // RGB(128, 128, 255), black
const vbf::Color kAbsentFill{0xE0E0E0}, kAbsentBorder{0xC0C0C0};    // RGB(224, 224, 224), silver

void Paint(vbf::Shape& member, bool present) {
  member.fillColor = present ? kPresentFill : kAbsentFill;
  member.borderColor = present ? kPresentBorder : kAbsentBorder;
  member.setVisible(true);  // a repaint
}

}  // namespace

void frmFilebox28::paintMembers(int columns, int transomIndex) {
  for (int m = 0; m < 4; ++m) Paint(Shape2[m], m < 2 || m <= columns);
  // The transom pieces of each column, from the top: top, rows 0/1, rows 1/2, bottom.
  const std::array<std::array<vbf::Shape*, 4>, 3> pieces{{{&Shape3[0], &Shape3[3], &Shape3[2], &Shape3[1]},
                                                          {&Shape4[0], &Shape4[1], &Shape4[2], &Shape4[3]},
                                                          {&Shape5[0], &Shape5[1], &Shape5[2], &Shape5[3]}}};
  for (int c = 0; c < 3; ++c) {
    const bool exists = c < columns;
    Paint(*pieces[c][0], c == 0 || exists);
    Paint(*pieces[c][1], exists && transomIndex == 2);
    Paint(*pieces[c][2], exists && transomIndex >= 1);
    Paint(*pieces[c][3], c == 0 || exists);
  }
  // Row 1 covers rows 0 and 1 with three transoms: its inputs move to the middle of both.
  const bool merged = transomIndex == 1;
  const vbf::Twips rowTop = kGridTop + kCellHeight;
  for (int c = 0; c < 3; ++c) {
    vbf::ComboBox& list = cmbTyp[3 * c + 1];
    list.move(list.left(), merged ? kMergedRowOneCentre - list.height() / 2 : rowTop + kListOffset, list.width(),
              list.height());
  }
  vbf::TextBox& height = txtNumber[23];
  const vbf::Twips top = merged ? kMergedRowOneCentre - height.height() / 2 : rowTop + kHeightOffset;
  height.move(height.left(), top, height.width(), height.height());
  cmdNumber[23].move(cmdNumber[23].left(), top, cmdNumber[23].width(), cmdNumber[23].height());
}

}  // namespace pages
