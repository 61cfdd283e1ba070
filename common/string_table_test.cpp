/*
 * Checks the parser on a small literal table and the loading on the shipped files, whose wording
 * and size the second test relies on.
 */
#include "common/string_table.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(StringTable, ParsesIdsTextsAndEscapes) {
  // Two of the four lines count: "bad line" has no tab and "x1" is no number.
  const auto t = StringTable::parse("10\tKALORIN 2023 OXA\r\n26\t Katalog \\\\ x\\ty\\nz \nbad line\nx1\tno id\n");
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t.text(10), "KALORIN 2023 OXA");
  EXPECT_EQ(t.text(26), " Katalog \\ x\ty\nz ");  // blanks belong to the text
  EXPECT_EQ(t.text(999), "");                     // missing: empty, never a crash
}

TEST(StringTable, ShippedTablesLoadThroughTheProgramFolder) {
  EXPECT_EQ(str(25), "Storno");
  EXPECT_EQ(str(26), "Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!");
  EXPECT_GT(strings(Program::Graphics).size(), 100u);
  EXPECT_GT(strings(Program::Viewer).size(), 100u);
  EXPECT_GT(strings(Program::Evaluation).size(), 10u);
}

}  // namespace
}  // namespace common
