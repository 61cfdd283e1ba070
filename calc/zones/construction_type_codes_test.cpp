// Construction type codes: surface resistances by rule, captions and group codes.
#include "calc/zones/construction_type_codes.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

// Covers the three rules that give values, then the codes that must give none.
TEST(SurfaceResistancesForType, Rules) {
  struct Case {
    const char* code;
    int direction, ventilated;
    float rsi, rse;
  };
  // RoofFlat22 appears with and without the cavity to show that only Rse moves, from 0.10 to 0.04.
  // FloorAtt11 and IndivInput carry the cavity flag to show that fixed rows ignore it, and
  // WallGrou11 has trailing blanks to exercise the trimming.
  const Case cases[] = {
      {"RoofFlat22", 0, 1, 0.10f, 0.10f}, {"RoofFlat22", 0, 0, 0.10f, 0.04f},  {"WallExtL11", 0, 0, 0.13f, 0.04f},
      {"FloorExt22", 0, 0, 0.17f, 0.04f}, {"CeilIntT11", 2, 0, 0.17f, 0.10f},  {"Ceil_IUu22", 0, 1, 0.17f, 0.17f},
      {"Ceil_5C_11", 1, 0, 0.10f, 0.10f}, {"WallGrou11   ", 0, 0, 0.13f, 0.0f}, {"FloorCrw22", 0, 0, 0.17f, 0.17f},
      {"FloorAtt11", 0, 1, 0.10f, 0.10f}, {"IndivInput", 0, 1, 0.13f, 0.04f},   {"WallNeig22", 0, 0, 0.13f, 0.13f},
  };
  for (const Case& c : cases) {
    const auto r = SurfaceResistancesForType(c.code, c.direction, c.ventilated);
    // ASSERT rather than EXPECT, because the next lines dereference the optional; a failure here
    // ends the whole test.
    ASSERT_TRUE(r.has_value()) << c.code;
    EXPECT_FLOAT_EQ(r->Rsi, c.rsi) << c.code;
    EXPECT_FLOAT_EQ(r->Rse, c.rse) << c.code;
  }
  // Wrong letter case, a window, a curtain wall, an empty code and an unknown one: all must come
  // back without a value.
  for (const char* unchanged : {"wallgrou11", "WinExtVe11", "CurtWall22", "", "Unknown123"}) {
    EXPECT_FALSE(SurfaceResistancesForType(unchanged, 0, 0).has_value()) << unchanged;
  }
}

TEST(ConstructionGroups, CaptionsAndCodes) {
  EXPECT_EQ(ConstructionGroupCaption("WallExtH22"), "Stěny vnější");
  EXPECT_EQ(ConstructionGroupCode("WallExtH22"), "EXT");
  EXPECT_EQ(ConstructionGroupCaption("CeilTemE11"), "Střechy");
  EXPECT_EQ(ConstructionGroupCaption("WinDoHUh22"), "Konstrukce k nevytápěným prostorům");
  EXPECT_EQ(ConstructionGroupCode("WinDoHUh22"), "NEVYT");
  EXPECT_EQ(ConstructionGroupCaption("DoorExtV22"), "Výplně otvorů");
  EXPECT_EQ(ConstructionGroupCaption("CurtainW11"), "Lehký obvodový plášť");
  // Blanks on both sides must not hinder the match.
  EXPECT_EQ(ConstructionGroupCode(" FloorTeG11 "), "ZEM");
  EXPECT_EQ(ConstructionGroupCode("Wall_10C22"), "SOUS");
  // This code is in the table but has no group, unlike XYZ below, which is not in the table; both
  // read as empty.
  EXPECT_EQ(ConstructionGroupCaption("CoolCham11"), "");
  EXPECT_EQ(ConstructionGroupCode("IndivInput"), "");
  EXPECT_EQ(ConstructionGroupCode("XYZ"), "");
}

}  // namespace
}  // namespace calc
