#include "main/catalogues/constructions/curtain_wall_sketch.h"

namespace constructions {

namespace pd = platform::draw;

namespace {

std::size_t Field(int column, int row) { return static_cast<std::size_t>(3 * (column - 1) + (row - 1)); }
std::size_t Member(int column, int below_row) { return static_cast<std::size_t>(2 * (column - 1) + (below_row - 1)); }

// A middle-row list stands for as many rows of its column as the transom count leaves.
void PaintMiddle(CurtainWallSketch& s, int column, pd::Color colour, int rows_choice) {
  if (rows_choice == 2) {
    s.fields[Field(column, 2)] = colour;
    return;
  }
  s.fields[Field(column, 1)] = colour;
  s.fields[Field(column, 2)] = colour;
  if (rows_choice != 1) s.fields[Field(column, 3)] = colour;
  s.members[Member(column, 1)] = colour;
  if (rows_choice != 1) s.members[Member(column, 2)] = colour;
}

}  // namespace

CurtainWallSketch InitialCurtainWallSketch() {
  CurtainWallSketch s;
  s.fields.fill(pd::syscolor::ButtonFace);
  s.fields[Field(1, 1)] = kGlazingColour;
  s.fields[Field(1, 2)] = kGlazingColour;
  s.fields[Field(1, 3)] = kPanelColour;
  s.members.fill(kMemberColour);
  return s;
}

void ArrangeSectionMembers(CurtainWallSketch& s, int columns, int rows_choice) {
  for (int p = 0; p < 4; ++p) s.posts[static_cast<std::size_t>(p)] = p <= 1 || p <= columns;
  for (int c = 1; c <= 3; ++c) {
    const bool used = c <= columns;
    s.frames[static_cast<std::size_t>(c - 1)] = used;
    // A column the mullions leave out is no part of the section, whatever its lists hold.
    if (!used)
      for (int r = 1; r <= 3; ++r) s.fields[Field(c, r)] = pd::syscolor::ButtonFace;
  }
  // Without a transom count the rows keep the look they had.
  if (rows_choice < 0) return;
  s.levels = {true, rows_choice == 2, rows_choice >= 1, true};
  for (int c = 1; c <= 3; ++c) {
    const bool used = c <= columns;
    // The upper transom exists with three rows, the lower one with two or three.
    s.members[Member(c, 1)] = used && rows_choice == 2 ? kActiveMemberColour : kInactiveMemberColour;
    s.members[Member(c, 2)] = used && rows_choice >= 1 ? kActiveMemberColour : kInactiveMemberColour;
  }
}

pd::Color InfillColour(int position) {
  return position == 0 ? kGlazingColour : position == 1 ? kPanelColour : kWindowColour;
}

void PaintInfillChoice(CurtainWallSketch& s, int k, int position, bool visible, int rows_choice) {
  if (k < 0 || k > 8 || position < 0) return;
  const int column = k / 3 + 1;
  const int row = k % 3 + 1;
  const pd::Color colour = InfillColour(position);
  // The first column is always there: its top and middle lists paint as if visible, and a hidden
  // bottom list leaves its field to the middle one.
  if (column == 1 && row < 3) visible = true;
  if (!visible) {
    if (column == 1) return;
    s.fields[Field(column, row)] = pd::syscolor::ButtonFace;
    if (row == 2) s.fields[Field(column, 1)] = pd::syscolor::ButtonFace;
    return;
  }
  if (row == 2) {
    PaintMiddle(s, column, colour, rows_choice);
  } else {
    s.fields[Field(column, row)] = colour;
  }
}

}  // namespace constructions
