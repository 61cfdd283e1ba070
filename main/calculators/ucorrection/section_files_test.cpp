// The data file of the bridge tab (written, read back, older layout, truncated) and the protocol.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "main/calculators/ucorrection/correction_protocol.h"
#include "main/calculators/ucorrection/section_data_file.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

SectionLayerTable SampleTable() {
  SectionLayerTable t{};
  t[0][0] = {1, "Omítka vápenná", 0.015f, 0.88f};
  t[0][1] = {1, "Minerální vlna tepelně izolační", 0.16f, 0.041f};
  t[1][0] = {1, "Dřevěný sloupek", 0.175f, 0.18f};
  t[3][14] = {0, "", 0.0000012f, 1234567.0f};
  return t;
}

const std::array<std::string, kSectionDataHeadLines> kHead{"2", "80,00", "20,00", "1", "1", "0,13", "0,04"};

TEST(SectionDataFile, WrittenAndReadBackRestoresEveryFieldAndLayer) {
  const std::string bytes = SectionDataFileText(kHead, SampleTable(), ',');
  EXPECT_EQ(bytes.substr(0, 16), "2\r\n80,00\r\n20,00\r");
  const auto back = ParseSectionDataFile(bytes, ',');
  ASSERT_TRUE(back);
  EXPECT_EQ(back->layersPerSection, kSectionLayers);
  EXPECT_EQ(back->head[1], "80");  // normalised through the number
  EXPECT_EQ(back->head[5], "0,13");
  for (int s = 0; s < kSectionCount; ++s)
    for (int i = 0; i < kSectionLayers; ++i) {
      EXPECT_EQ(back->table[s][i].name, SampleTable()[s][i].name);
      EXPECT_EQ(back->table[s][i].inUse, SampleTable()[s][i].inUse);
      EXPECT_FLOAT_EQ(back->table[s][i].thickness, SampleTable()[s][i].thickness);
      EXPECT_FLOAT_EQ(back->table[s][i].lambda, SampleTable()[s][i].lambda);
    }
  // Written under a decimal point, read under a decimal comma.
  const auto other = ParseSectionDataFile(SectionDataFileText(kHead, SampleTable(), '.'), ',');
  ASSERT_TRUE(other);
  EXPECT_FLOAT_EQ(other->table[0][1].lambda, 0.041f);
}

TEST(SectionDataFile, OlderLayoutFillsTenLayersAndTruncatedFilesAreRefused) {
  std::string old;
  for (const char* line : {"3", "70", "20", "10", "1", "0,13", "0,04"}) old += std::string(line) + "\r\n";
  for (int b = 0; b < 40; ++b) old += "1\r\nVrstva\r\n0,1\r\n0,5\r\n";
  const auto read = ParseSectionDataFile(old, ',');
  ASSERT_TRUE(read);
  EXPECT_EQ(read->layersPerSection, 10);
  EXPECT_EQ(read->table[3][9].name, "Vrstva");
  EXPECT_EQ(read->head[0], "3");
  // Flags: halves to the even neighbour; a damaged flag beyond 16 bits is held at the range's end.
  std::string flags = old;
  const std::size_t first = flags.find("1\r\nVrstva");
  flags.replace(first, 1, "2,5");
  flags.replace(flags.find("1\r\nVrstva", first + 4), 1, "70000");
  const auto flagged = ParseSectionDataFile(flags, ',');
  ASSERT_TRUE(flagged);
  EXPECT_EQ(flagged->table[0][0].inUse, 2);
  EXPECT_EQ(flagged->table[0][1].inUse, INT16_MAX);
  const std::string full = SectionDataFileText(kHead, SampleTable(), ',');
  EXPECT_FALSE(ParseSectionDataFile(full.substr(0, full.size() - 12), ','));
  EXPECT_FALSE(ParseSectionDataFile(old.substr(0, old.size() - 10), ','));
  EXPECT_FALSE(ParseSectionDataFile("", ','));
}

TEST(SectionDataFile, SavesThroughARenameAndKeepsTheOldFileOnFailure) {
  testsupport::TempDir dir;
  const std::filesystem::path path = dir.path() / "skladba.adu";
  ASSERT_TRUE(WriteFileReplacing(path, "old"));
  EXPECT_FALSE(WriteFileReplacing(dir.path() / "missing" / "x.adu", "new"));
  EXPECT_EQ(*LoadFileBytes(path), "old");
  EXPECT_FALSE(LoadFileBytes(dir.path() / "none.adu"));
}

TEST(CorrectionProtocol, HasTheRowsOfTwoSectionsCutNamesAndTheWarning) {
  SectionInputs in;
  in.count = 2, in.share = {80, 20}, in.shown = {true, true}, in.rsi = 0.13f, in.rse = 0.04f;
  SectionLayerTable t = SampleTable();
  t[1][1] = {1, "Minerální vlna", 0.0f, 0.041f};
  t[0][2] = {0, "nepoužitá", 0.1f, 1};
  t[1][0].lambda = 50;  // a steel section: the limits lie far apart
  const std::string text = CorrectionProtocolText(in, t, "Kalorin 2023 OXA 1.0", ',');
  EXPECT_NE(text.find("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab 2 \\tab Minerální vlna \\tab 0,1600 \\tab 0,0410\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Výsek č. 2 tvoří 20,0 % z celkové"), std::string::npos);
  EXPECT_EQ(text.find("nepoužitá"), std::string::npos);
  EXPECT_NE(text.find("Upozornění:"), std::string::npos);  // the limits lie far apart here
  EXPECT_EQ(text.rfind("\\par }\r\n"), text.size() - 8);
  // No layers at all: RT is 0.17 + nothing, U written as 1/0.17.
  SectionInputs empty;
  empty.count = 2;  // no shown share: both limits 0
  EXPECT_NE(CorrectionProtocolText(empty, SectionLayerTable{}, "", ',').find("U: \\tab 5,88 W/m2K"), std::string::npos);
}

// The warning stands unless both the layers' limits and the total limits lie within 25 % of each other:
// large surface resistances bring the totals together, yet layers far apart still warn.
TEST(CorrectionProtocol, WarnsWhenTheLayersAloneOrTheTotalsLieFarApart) {
  struct Case {
    float outerLambda;
    float surface;
    bool warned;
  };
  const Case cases[] = {{1.0f, 5.0f, true}, {0.05f, 0.1f, false}};
  for (const Case& c : cases) {
    SectionInputs in;
    in.count = 2, in.share = {50, 50}, in.shown = {true, true}, in.rsi = c.surface, in.rse = c.surface;
    SectionLayerTable t{};
    // Staggered layers, so that the slices of the lower limit differ from the parallel paths.
    t[0][0] = {1, "Izolace", 0.05f, 0.04f};
    t[0][2] = {1, "Deska", 0.05f, c.outerLambda};  // the unused row between is not numbered
    t[1][0] = {1, "Deska", 0.05f, c.outerLambda};
    t[1][1] = {1, "Izolace", 0.05f, 0.04f};
    const float upper = CalcUpperLimitLayers(in, t), lower = CalcLowerLimitLayers(in, t);
    const float upperTotal = CalcUpperLimitTotal(in, t), lowerTotal = CalcLowerLimitTotal(in, t);
    ASSERT_LE(upperTotal, 1.25f * lowerTotal) << c.outerLambda;  // the totals alone never warn here
    ASSERT_EQ(upper > 1.25f * lower, c.warned) << c.outerLambda;
    const std::string text = CorrectionProtocolText(in, t, "", ',');
    EXPECT_EQ(text.find("Upozornění:") != std::string::npos, c.warned) << c.outerLambda;
    EXPECT_NE(text.find("\\tab 2 \\tab Deska \\tab 0,0500"), std::string::npos) << c.outerLambda;
    EXPECT_EQ(text.find("\\tab 3 \\tab"), std::string::npos) << c.outerLambda;
  }
}

}  // namespace
}  // namespace calculators
