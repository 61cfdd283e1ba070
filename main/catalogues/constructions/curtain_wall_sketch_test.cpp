// The coloured sketch of a curtain-wall section: what one infill list paints for its position, its
// visibility and the transom count.
#include "main/catalogues/constructions/curtain_wall_sketch.h"

#include <gtest/gtest.h>

namespace constructions {
namespace {

namespace pd = platform::draw;
constexpr pd::Color F = pd::syscolor::ButtonFace;
constexpr pd::Color X{0x123456};  // a colour nothing paints: what the case leaves as it was

CurtainWallSketch Blank() {
  CurtainWallSketch s;
  s.fields.fill(X);
  s.members.fill(X);
  return s;
}

// Field (c, r) and member (c, row above it), as the sketch numbers them.
std::size_t Fd(int c, int r) { return static_cast<std::size_t>(3 * (c - 1) + r - 1); }
std::size_t Mb(int c, int r) { return static_cast<std::size_t>(2 * (c - 1) + r - 1); }

TEST(CurtainWallSketch, OneListPaintsItsFieldsAndMembers) {
  struct Case {
    const char* what;
    int k, position;
    bool visible;
    int rows_choice;
    std::vector<std::size_t> fields;  // painted `colour`
    std::vector<std::size_t> members;
    pd::Color colour;
  } cases[] = {
      {"middle list, one row: the whole column", 4, 2, true, 0, {Fd(2, 1), Fd(2, 2), Fd(2, 3)}, {Mb(2, 1), Mb(2, 2)},
       kWindowColour},
      {"no transom count: as one row", 4, 1, true, -1, {Fd(2, 1), Fd(2, 2), Fd(2, 3)}, {Mb(2, 1), Mb(2, 2)},
       kPanelColour},
      {"middle list, two rows: rows 1 and 2", 7, 0, true, 1, {Fd(3, 1), Fd(3, 2)}, {Mb(3, 1)}, kGlazingColour},
      {"middle list, three rows: its own field", 1, 1, true, 2, {Fd(1, 2)}, {}, kPanelColour},
      {"bottom list", 5, 0, true, 1, {Fd(2, 3)}, {}, kGlazingColour},
      {"hidden middle list of column 2: rows 1 and 2 grey", 4, 2, false, 0, {Fd(2, 1), Fd(2, 2)}, {}, F},
      {"hidden top list of column 3", 6, 0, false, 2, {Fd(3, 1)}, {}, F},
      {"hidden bottom list of column 1 paints nothing", 2, 0, false, 2, {}, {}, X},
      {"hidden top list of column 1 paints as visible", 0, 1, false, 2, {Fd(1, 1)}, {}, kPanelColour},
      {"no selection changes nothing", 4, -1, true, 0, {}, {}, X},
  };
  for (const Case& c : cases) {
    CurtainWallSketch s = Blank();
    PaintInfillChoice(s, c.k, c.position, c.visible, c.rows_choice);
    CurtainWallSketch expected = Blank();
    for (std::size_t f : c.fields) expected.fields[f] = c.colour;
    for (std::size_t m : c.members) expected.members[m] = c.colour;
    EXPECT_EQ(s.fields, expected.fields) << c.what;
    EXPECT_EQ(s.members, expected.members) << c.what;
  }
}

// The columns the mullions leave out take the button face whatever their lists hold; without a
// transom count the transoms and the height marks keep their look.
TEST(CurtainWallSketch, TheCountsArrangeColumnsAndRows) {
  CurtainWallSketch s = Blank();
  ArrangeSectionMembers(s, 1, 0);
  for (std::size_t f = 0; f < 9; ++f) EXPECT_EQ(s.fields[f], f < 3 ? X : F) << f;
  EXPECT_EQ(s.members[Mb(1, 1)], kInactiveMemberColour);
  s = Blank();
  const std::array<bool, 4> levels = s.levels;
  ArrangeSectionMembers(s, 2, -1);
  for (std::size_t f = 0; f < 9; ++f) EXPECT_EQ(s.fields[f], f < 6 ? X : F) << f;
  EXPECT_EQ(s.members, Blank().members);
  EXPECT_EQ(s.levels, levels);
  EXPECT_EQ(s.posts, (std::array<bool, 4>{true, true, true, false}));
}

TEST(CurtainWallSketch, ColoursOfTheDesignAndOfThePositions) {
  const CurtainWallSketch s = InitialCurtainWallSketch();
  EXPECT_EQ(s.fields[Fd(1, 1)], pd::rgb(192, 255, 255));
  EXPECT_EQ(s.fields[Fd(1, 3)], pd::rgb(192, 192, 0));
  EXPECT_EQ(s.fields[Fd(2, 2)], F);
  EXPECT_EQ(InfillColour(2), pd::rgb(255, 192, 255));
  EXPECT_EQ(InfillColour(7), pd::rgb(255, 192, 255));
}

}  // namespace
}  // namespace constructions
