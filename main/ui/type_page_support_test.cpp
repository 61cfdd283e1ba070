// Names made unique against a page's other types, and the per-zone files a type page walks.
#include "main/ui/type_page_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "testsupport/temp_dir.h"

namespace pages {
namespace {

TEST(MakeUniqueName, ClashesAppendUnderscoreAndOneCharacterThenGrow) {
  NameSuffixSource source(7);
  const std::vector<std::string> names{"Stěna", " STĚNA ", "", ""};
  // The first clash appends "_" and a character.
  const std::string once = MakeUniqueName(names, 0, "Stěna", kTypeNameKept, source);
  ASSERT_TRUE(once.starts_with("Stěna_"));
  EXPECT_FALSE(SameTypeName(once, "stěna"));
  // A name that is its own only holder stays; empty names clash with each other.
  EXPECT_EQ(MakeUniqueName({"A", "B"}, 0, "A", kTypeNameKept, source), "A");
  EXPECT_TRUE(MakeUniqueName(names, 2, "", kTypeNameKept, source).starts_with("_"));
  // Two clashes in a row: "_" + c, then one more character without another "_".
  const std::string grown = MakeUniqueName({once, once}, 0, once, kTypeNameKept, source);
  EXPECT_EQ(grown.substr(0, once.size()), once);
  EXPECT_NE(grown.substr(once.size(), 1), "_");
}

TEST(MakeUniqueName, SeededSourceGivesTheSameSuffixAndLongNamesAreCut) {
  NameSuffixSource a(42), b(42);
  const std::vector<std::string> names{"X", "X"};
  EXPECT_EQ(MakeUniqueName(names, 0, "X", kTypeNameKept, a), MakeUniqueName(names, 0, "X", kTypeNameKept, b));
  const std::string longName(140, 'L');
  const std::string cut = MakeUniqueName({longName, longName}, 0, longName, kTypeNameKept, a);
  EXPECT_EQ(cut.substr(0, 130), std::string(130, 'L'));
  EXPECT_LE(cut.size(), 130u + 1 + 2);  // "_" and one character of at most two bytes
}

TEST(MakeUniqueName, DrawsAreBoundedWhenEverySuffixIsTaken) {
  NameSuffixSource source(1);
  std::vector<std::string> names{"N"};
  for (const char* c : {"1", "~", "2", "°", "3", "^", "4", "*", "5", ".", "6", "¨", "7", "#", "8", "$", "9", "@", "0",
                        "%"})
    names.push_back(std::string("N_") + c);
  names.push_back("N");
  // Every one-character suffix is taken: the name grows by further draws, cut to its kept length.
  const std::string answer = MakeUniqueName(names, 0, "N", 5, source);
  EXPECT_TRUE(answer.starts_with("N_"));
  EXPECT_EQ(std::count(names.begin(), names.end(), answer), 0);
}

TEST(ZoneFilesOf, TwoDigitZoneFilesOfTheLetterInZoneOrder) {
  testsupport::TempDir dir;
  const auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << std::string(bytes, '\0');
  };
  write("dum.S02", 20);
  write("dum.s01", 10);
  write("dum.S03", 15);  // not a whole number of records
  write("dum.STN", 10);
  write("dum.Z01", 10);
  write("dum.ZIP", 10);
  write("jiny.S04", 10);
  const auto files = ZoneFilesOf(dir.path() / "dum.", 'S', 10);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].zone, 1);
  EXPECT_EQ(files[0].path.filename(), "dum.s01");
  EXPECT_EQ(files[1].zone, 2);
  const auto z = ZoneFilesOf(dir.path() / "dum.", 'z', 10);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].path.filename(), "dum.Z01");
}

TEST(RenameClashingTypes, SettledOnlyByAQuietPassBeforeTheLastAllowedOne) {
  struct Case {
    std::vector<std::string> names;
    std::vector<bool> used;
    int maxPasses;
    bool clashed, settled;
    std::size_t renamed;
  };
  const Case cases[] = {
      {{"Okno", "Dveře"}, {false, false}, 100, false, true, 0},
      // The first pass renames form 1, the second renames nothing.
      {{"Okno", "okno "}, {false, false}, 3, true, true, 1},
      {{"Okno", "okno "}, {false, false}, 2, true, false, 1},
      // A used type keeps its name; the unused one is renamed.
      {{"Okno", "okno"}, {true, false}, 100, true, true, 1},
      {{"Okno", "okno"}, {true, true}, 100, false, true, 0},
  };
  for (const Case& c : cases) {
    NameSuffixSource source(3);
    const ClashingNames out = RenameClashingTypes(c.names, c.used, kTypeNameKept, source, c.maxPasses);
    SCOPED_TRACE(c.names[1] + " passes " + std::to_string(c.maxPasses));
    EXPECT_EQ(out.clashed, c.clashed);
    EXPECT_EQ(out.settled, c.settled);
    EXPECT_EQ(out.renamed.size(), c.renamed);
    // Form 1 is renamed first unless in use, so form 2 keeps its trimmed name.
    if (c.renamed == 1) {
      EXPECT_EQ(out.renamed[0], c.used[0] ? 1u : 0u);
      if (!c.used[0]) EXPECT_EQ(out.names[1], "okno");
    }
  }
}

}  // namespace
}  // namespace pages
