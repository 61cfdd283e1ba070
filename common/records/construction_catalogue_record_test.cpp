/*
 * Pins down the catalogue's column list and the small rules for reading a row: its kind, the
 * left-out layers and the numbering of the curtain-wall cells.
 */
#include "common/records/construction_catalogue_record.h"

#include <gtest/gtest.h>

#include <set>

namespace common::records {
namespace {

TEST(ConstructionCatalogueRecord, HasTheTwoHundredTwelveColumnsOnce) {
  const auto columns = ConstructionCatalogueColumns();
  EXPECT_EQ(columns.size(), 212u);
  std::set<std::string> names;
  // insert() returns false in second for a name already present, so a repeated column is reported
  // by name even when the total is right.
  for (const auto& c : columns) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  EXPECT_EQ(ConstructionCatalogueColumnKind("Zahrnout14"), CatalogueColumnKind::Flag);
  EXPECT_EQ(ConstructionCatalogueColumnKind("PocetSkelLOP"), CatalogueColumnKind::Count);
  EXPECT_EQ(ConstructionCatalogueColumnKind("Lambda0"), CatalogueColumnKind::Number);
}

// Covers the order of the two sources: a known text beats a contradicting flag, surrounding blanks
// are ignored, and a text in the wrong case is unknown, so the flag false makes that row opaque.
TEST(ConstructionCatalogueRecord, KindFromTypKceThenOkno) {
  struct Case {
    const char* typ;
    bool okno;
    CatalogueConstructionKind kind;
  } cases[] = {
      {"", true, CatalogueConstructionKind::Window},
      {"", false, CatalogueConstructionKind::Opaque},
      {"  lehký obvodový plášť ", false, CatalogueConstructionKind::CurtainWall},
      {"neprůsvitná konstrukce (stěna, střecha, podlaha)", true, CatalogueConstructionKind::Opaque},
      {"VÝPLŇ OTVORU (OKNO, DVEŘE)", false, CatalogueConstructionKind::Opaque},  // case counts
  };
  for (const Case& c : cases) EXPECT_EQ(ConstructionKindOf(c.typ, c.okno), c.kind) << c.typ;
}

TEST(ConstructionCatalogueRecord, OnlyAStoredOneLeavesALayerOutOfU) {
  for (const char* left_out : {"1", " 1 "}) EXPECT_TRUE(CatalogueLayerLeftOut(left_out)) << left_out;
  for (const char* counted : {"0", "", "-1", "2", "x"}) EXPECT_FALSE(CatalogueLayerLeftOut(counted)) << counted;
}

TEST(ConstructionCatalogueRecord, InfillColumnsNumberTheCellsAcrossRows) {
  // TypVyplne5 is the middle cell, TypVyplne3 row 1 column 3 (list element 6), TypVyplne4 row 2 column 1.
  const int expected[] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
  // For n = 6 (row 2, column 3): 3 · (5 % 3) + 5 / 3 = 6 + 1 = 7. The expected values are 0 to 8
  // once each, so no two columns share a list element.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(InfillListOfColumn(n), expected[n - 1]) << n;
}

}  // namespace
}  // namespace common::records
