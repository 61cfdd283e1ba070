// curtain_wall_type_drawing.cpp: the members and dimensions of the section drawing: each mullion and
// transom piece present in the section drawn light blue, an absent one light grey, or in its field's
// colour where the field stands for several rows, so the field reads as one; the inputs of row 1 stand higher while it covers rows 0 and 1; each shown kind
// list sits in its dark frame box; the dimension lines mark the rows and columns in use.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "main/pages/curtainwalltypes/form_layouts.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"

namespace pages {
namespace {

using namespace section_drawing;

const vbf::Color kPresentFill{0xFF8080}, kPresentBorder{0x000000};  // RGB(128, 128, 255), black
const vbf::Color kAbsentFill{0xE0E0E0}, kAbsentBorder{0xC0C0C0};    // RGB(224, 224, 224), silver
const vbf::Color kFrameBox{0x80000015};                              // the 3-D dark shadow

void Paint(vbf::Shape& member, bool present) {
  member.fillColor = present ? kPresentFill : kAbsentFill;
  member.borderColor = present ? kPresentBorder : kAbsentBorder;
  member.setVisible(true);  // a repaint
}

// A line's box is the rectangle of its end points (the layout rules judge lines by it), moved away
// with its tab while another tab is shown.
void FitLineBox(vbf::LineCtl& line, const vbf::TabControl& tabs) {
  const vbf::Twips away = tabs.tab() == 0 ? 0 : vbf::TabControl::kHiddenOffset;
  line.move(std::min(line.x1, line.x2) - away, std::min(line.y1, line.y2), std::max<vbf::Twips>(std::abs(line.x2 - line.x1), 15),
            std::max<vbf::Twips>(std::abs(line.y2 - line.y1), 15));
}

void MoveTop(vbf::Control& c, vbf::Twips top) { c.move(c.left(), top, c.width(), c.height()); }

}  // namespace

void frmFilebox28::placeDimensionLines() {
  for (const LinePlacement& p : kDimensionLines) {
    vbf::LineCtl& line = p.control == "Line1"   ? Line1
                         : p.control == "Line3" ? Line3
                         : p.control == "Line2" ? Line2[p.index]
                                                : Line4[p.index];
    line.x1 = p.x1, line.y1 = p.y1, line.x2 = p.x2, line.y2 = p.y2;
    SSTab1.addToTab(0, line);
    FitLineBox(line, SSTab1);
  }
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      vbf::Shape& box = Shape5[FrameBoxIndex(c, r)];
      box.fillColor = kFrameBox;
      box.borderColor = kFrameBox;
    }
}

void frmFilebox28::paintMembers(int columns, int transomIndex, const std::array<vbf::Color, 3>& fieldColours) {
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
    // An inner piece inside a field that stands for several rows takes the field's colour, fill and
    // outline, so the field reads as one; in a column that does not exist it stays light grey.
    if (!exists) continue;
    for (int piece = 1; piece <= 2; ++piece) {
      const bool inside = transomIndex == 1 ? piece == 1 : transomIndex != 2;
      if (!inside) continue;
      pieces[c][piece]->fillColor = pieces[c][piece]->borderColor = fieldColours[static_cast<std::size_t>(c)];
      pieces[c][piece]->setVisible(true);
    }
  }
}

void frmFilebox28::placeFields(int columns, int transomIndex) {
  if (transomIndex < 0 || transomIndex > 2) return;
  // Row 1 covers rows 0 and 1 with three transoms: its inputs move up to the middle of both.
  const vbf::Twips rowOne = transomIndex == 1 ? kRowOneMergedTop : kRowOneTop;
  for (int c = 0; c < 3; ++c) MoveTop(cmbTyp[3 * c + 1], rowOne);
  MoveTop(txtNumber[23], rowOne);
  MoveTop(cmdNumber[23], rowOne);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      const vbf::ComboBox& list = cmbTyp[3 * c + r];
      vbf::Shape& box = Shape5[FrameBoxIndex(c, r)];
      MoveTop(box, list.top() - kBoxMargin);
      box.setVisible(c < columns && list.visible());
    }
  showDimensions(columns, transomIndex);
}

void frmFilebox28::showDimensions(int columns, int transomIndex) {
  // Lines do not move with their tab, so they are shown only while the drawing's tab is.
  const bool drawing = SSTab1.tab() == 0;
  for (vbf::LineCtl* always : {&Line1, &Line3, &Line4[0], &Line4[3], &Line2[1], &Line2[0], &Line4[7], &Line4[6],
                               &Line2[5], &Line2[6]})
    always->setVisible(drawing);
  Line2[2].setVisible(drawing && transomIndex >= 1);
  Line4[2].setVisible(drawing && transomIndex >= 1);
  Line2[4].setVisible(drawing && transomIndex == 2);
  Line4[1].setVisible(drawing && transomIndex == 2);
  Line2[3].setVisible(drawing && columns >= 2);
  Line4[5].setVisible(drawing && columns >= 2);
  Line2[7].setVisible(drawing && columns >= 3);
  Line4[4].setVisible(drawing && columns >= 3);
  if (columns >= 1 && columns <= 3) {
    Line3.x2 = kWidthLineRight[static_cast<std::size_t>(columns - 1)];
    FitLineBox(Line3, SSTab1);
  }
}

void frmFilebox28::tabChosen() { showDimensions(drawnColumns_, drawnTransomIndex_); }

}  // namespace pages
