// curtain_wall_sketch.h: the coloured sketch of a curtain wall's characteristic section: nine fields
// (column c, row r) and, in each column, the two horizontal members between its rows. A field takes
// the colour of its infill; a field the transom count merges with its neighbours paints them and the
// members between them in one colour, so they show as one block. Fields whose list is hidden take the
// button-face colour. The members show which of them the counts of mullions and transoms make real:
// an active one in the member colours, an inactive one (drawn for orientation) pale. The sketch keeps
// the last colours painted.
#pragma once

#include <array>

#include "platform/draw/color.h"

namespace constructions {

struct CurtainWallSketch {
  // Field (c, r) at 3(c-1)+(r-1), the numbering of the infill lists.
  std::array<platform::draw::Color, 9> fields;
  // Column c: the member between rows 1 and 2 at 2(c-1), between rows 2 and 3 at 2(c-1)+1.
  std::array<platform::draw::Color, 6> members;
  // The vertical members at the four positions, left to right, and the frame above and below each
  // column: active or not.
  std::array<bool, 4> posts{true, true, false, false};
  std::array<bool, 3> frames{true, false, false};
  // The dimension marks at the left, top to bottom: top frame, upper transom, lower transom, bottom
  // frame; a mark stands where a height entered begins or ends. The marks below stand at the posts in
  // use, and the dimension line below ends past the last of them.
  std::array<bool, 4> levels{true, false, false, true};
};

inline constexpr platform::draw::Color kGlazingColour = platform::draw::rgb(192, 255, 255);
inline constexpr platform::draw::Color kPanelColour = platform::draw::rgb(192, 192, 0);
inline constexpr platform::draw::Color kWindowColour = platform::draw::rgb(255, 192, 255);
inline constexpr platform::draw::Color kMemberColour = platform::draw::rgb(0, 0, 0);  // outlines
inline constexpr platform::draw::Color kActiveMemberColour = platform::draw::rgb(128, 128, 255);
inline constexpr platform::draw::Color kInactiveMemberColour = platform::draw::rgb(224, 224, 224);
inline constexpr platform::draw::Color kInactiveOutlineColour = platform::draw::rgb(192, 192, 192);

// The colours of the window design before any list paints: fields (1,1) and (1,2) glazing, (1,3)
// panel, the others the button face; the members in the member colour.
[[nodiscard]] CurtainWallSketch InitialCurtainWallSketch();

// The colour of an infill list's position: 0 glazing, 1 panel, anything else window.
[[nodiscard]] platform::draw::Color InfillColour(int position);

// The members (and the dimension marks) as the counts make them: `columns` 1..3 (mullion list position + 1), `rows_choice` the
// transom list position (0 one row, 1 two rows, 2 three rows; -1 none: the transoms and the height
// marks stay as they are). A transom between the rows of a column in use that the count merges is
// left inactive here; the middle list paints it afterwards. The fields of the columns not in use
// take the button face.
void ArrangeSectionMembers(CurtainWallSketch& sketch, int columns, int rows_choice);

// Paints what the choice `position` (>= 0) of infill list k (0..8) shows, the list being `visible`,
// with the transom count's list position `rows_choice` (-1 none, 0 one row, 1 two, 2 three rows).
void PaintInfillChoice(CurtainWallSketch& sketch, int k, int position, bool visible, int rows_choice);

}  // namespace constructions
