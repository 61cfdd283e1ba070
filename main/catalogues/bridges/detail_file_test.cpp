// The detail file, its mesh and the calculation input: round trips, the reader's cases, the mesh
// cases and the calculation input's worked example as a golden file.
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <iterator>

#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/detail_model.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/catalogues/bridges/trn_writer.h"
#include "common/string_table.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace bridges {
namespace {

DetailModel Wall() {
  DetailModel m;
  m.regions.push_back({RegionName("Beton"), 0, 0, 0.3f, 0.2f, 1.5f, 10, 7});
  m.conditions.push_back({0, 0, 0, 0.2f, 2, 8, 20, 10, 50});
  m.conditions.push_back({0.3f, 0, 0.3f, 0.2f, 2, 23, -15, 20, 84});
  return m;
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DetailFile, RoundTripKeepsRecordsInLevelOrderUnderACommaLocale) {
  testsupport::TempDir dir;
  const char* old = std::setlocale(LC_ALL, "cs_CZ.UTF-8");
  DetailModel m = Wall();
  m.regions.push_back({RegionName("Izolace EPS a dlouhý název"), 0.12345f, 0.5f, 0.1f, 0.2f, 0.04f, 30, 14});
  m.conditions[0].group = 3;
  m.regionAuxLast = 7;
  m.conditionAuxLast = 5;
  m.axisX = {0, 0.3f};
  m.axisY = {0, 0.2f, 0.7f};
  ASSERT_TRUE(WriteDetailFile(dir.path() / "a.apf", m));
  const std::string text = Slurp(dir.path() / "a.apf");
  EXPECT_NE(text.find("\r\n0.5\r\n"), std::string::npos);  // a point whatever the locale
  EXPECT_EQ(text.find("0,5"), std::string::npos);
  DetailModel back;
  ASSERT_EQ(ReadDetailFile(dir.path() / "a.apf", back), ReadResult::Read);
  if (old) std::setlocale(LC_ALL, "C");
  ASSERT_EQ(back.regions.size(), 2u);
  EXPECT_EQ(back.regions[1].name, "Izolace EPS a dlouhý");  // cut to 20 characters
  EXPECT_EQ(back.regions[0].name, "Beton               ");  // padded to 20
  EXPECT_FLOAT_EQ(back.regions[1].x, 0.1235f);              // four decimals
  EXPECT_EQ(back.regions[1].colorIndex, 14);
  EXPECT_EQ(back.regionAuxLast, 7);
  EXPECT_EQ(back.conditionAuxLast, 5);
  ASSERT_EQ(back.conditions.size(), 2u);
  EXPECT_EQ(back.conditions[0].group, -1);  // not stored
  EXPECT_EQ(back.conditions[0].side, 2);
  EXPECT_FLOAT_EQ(back.conditions[1].temperature, -15);
  EXPECT_EQ(back.axisY, m.axisY);
  EXPECT_EQ(back.axisX, m.axisX);
}

TEST(DetailFile, ReaderCases) {
  testsupport::TempDir dir;
  const auto write = [&](const std::string& name, const std::vector<std::string>& lines) {
    EXPECT_TRUE(WriteTextLines(dir.path() / name, lines));
    return dir.path() / name;
  };
  const auto region = [](const char* colour) {
    return std::vector<std::string>{"0", "0", colour, "1", "1", "0.1", "0.1", "R"};
  };
  // Colours -3, 20, 2.5 and 3.5 in an older-layout file whose counters are counts.
  std::vector<std::string> older = {"@@@", "old", "1", "1", "1", "1", "4", "4", "@@@"};
  for (const char* c : {"-3", "20", "2.5", "3.5"}) {
    const auto r = region(c);
    older.insert(older.end(), r.begin(), r.end());
  }
  older.insert(older.end(), {"2", "2", "@@@", "0.5", "0.2", "0.1", "0.2", "1", "8", "20", "10", "50", "0.3", "0.9",
                             "0.3", "0.1", "1", "8", "20", "10", "50", "1", "1", "@@@", "0", "0", "", "", "", "", "",
                             "5.29", "0.5", "60"});
  DetailModel m;
  ASSERT_EQ(ReadDetailFile(write("old.apf", older), m), ReadResult::Read);
  ASSERT_EQ(m.regions.size(), 4u);
  EXPECT_EQ(m.regions[0].colorIndex, 0);
  EXPECT_EQ(m.regions[1].colorIndex, 14);
  EXPECT_EQ(m.regions[2].colorIndex, 2);
  EXPECT_EQ(m.regions[3].colorIndex, 4);
  ASSERT_EQ(m.conditions.size(), 2u);
  EXPECT_EQ(m.conditions[0].side, 1);  // (0.5, 0.2) to (0.1, 0.2)
  EXPECT_EQ(m.conditions[1].side, 3);  // (0.3, 0.9) to (0.3, 0.1)
  EXPECT_EQ(m.axisY.size(), 1u);
  EXPECT_EQ(m.axisX.size(), 1u);

  DetailModel empty;
  std::ofstream(dir.path() / "empty.apf").close();
  EXPECT_EQ(ReadDetailFile(dir.path() / "empty.apf", empty), ReadResult::Empty);
  EXPECT_EQ(ReadDetailFile(dir.path() / "missing.apf", empty), ReadResult::Failed);
  older.resize(older.size() - 4);  // cut before its end
  DetailModel cut;
  EXPECT_EQ(ReadDetailFile(write("cut.apf", older), cut), ReadResult::Failed);
  for (const char* counter : {"1e10", "-40000", "nan"}) {  // no 16-bit counter: a damaged file
    DetailModel damaged;
    EXPECT_EQ(ReadDetailFile(write("damaged.apf", {"@@@", kDetailHeader, "1", "1", "1", "1", counter, "-1", "@@@"}),
                             damaged),
              ReadResult::Failed)
        << counter;
  }

  DetailModel none;  // no region and no condition: counters -1, read back without complaint
  ASSERT_TRUE(WriteDetailFile(dir.path() / "none.apf", none));
  DetailModel noneBack;
  EXPECT_EQ(ReadDetailFile(dir.path() / "none.apf", noneBack), ReadResult::Read);
  EXPECT_TRUE(noneBack.regions.empty() && noneBack.conditions.empty());
}

// A detail that cannot be opened or written first shows the shared file-error message (here: a
// folder that is a file), then fails; a missing detail fails without a message; a written one reads back.
TEST(DetailFile, FileErrorsShowTheFileErrorPromptFirst) {
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "file").close();
  const auto blocked = dir.path() / "file" / "a.apf";
  {
    vbf::ScriptedHost host{testsupport::gtestFailureSink()};
    host.expectMsgBox(vbf::MsgResult::OK);
    EXPECT_FALSE(WriteDetailFile(host, blocked, Wall()));
    host.expectMsgBox(vbf::MsgResult::OK);
    DetailModel m;
    EXPECT_EQ(ReadDetailFile(host, blocked, m), ReadResult::Failed);
    ASSERT_EQ(host.messages().size(), 2u);
    for (const auto& shown : host.messages()) EXPECT_EQ(shown.text, common::str(72));
  }
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  DetailModel m;
  EXPECT_EQ(ReadDetailFile(host, dir.path() / "missing.apf", m), ReadResult::Failed);
  ASSERT_TRUE(WriteDetailFile(host, dir.path() / "a.apf", Wall()));
  EXPECT_EQ(ReadDetailFile(host, dir.path() / "a.apf", m), ReadResult::Read);
  EXPECT_TRUE(host.messages().empty());
}

TEST(DetailMesh, BaseMeshAndItsLimits) {
  DetailModel m = Wall();
  ASSERT_EQ(BuildDetailMesh(m), MeshResult::Built);
  EXPECT_EQ(m.axisX, (std::vector<float>{0, 0.3f}));
  EXPECT_EQ(m.axisY, (std::vector<float>{0, 0.2f}));
  EXPECT_EQ(CountUnknowns(m), 4);
  EXPECT_EQ(FindAxisX(m, 0.3f), 2);
  EXPECT_EQ(FindAxisX(m, 0.000009f), 1);
  EXPECT_EQ(FindAxisX(m, 0.00001f), 0);  // the tolerance is strict
  EXPECT_EQ(FindAxisX(m, 0.15f), 0);

  DetailModel wide = Wall();  // 50 vertical axes, then 52
  for (int k = 1; k <= 47; ++k) wide.regions.push_back({RegionName("x"), 0.3f + 0.01f * k, 0, 0.01f, 0.2f, 1, 1, 1});
  EXPECT_EQ(BuildDetailMesh(wide), MeshResult::Built);
  EXPECT_EQ(wide.axisX.size(), 50u);
  wide.regions.push_back({RegionName("x"), 0.9f, 0, 0.01f, 0.2f, 1, 1, 1});
  EXPECT_EQ(BuildDetailMesh(wide), MeshResult::TooManyAxes);
  EXPECT_EQ(wide.axisX.size(), 50u);
  EXPECT_EQ(wide.axisY.size(), 2u);

  DetailModel nothing;
  nothing.axisX = {5};
  EXPECT_EQ(BuildDetailMesh(nothing), MeshResult::NothingToMesh);
  EXPECT_EQ(nothing.axisX, std::vector<float>{5});
}

TEST(DetailMesh, RefinementCases) {
  std::vector<float> a = {0, 2, 3};
  EXPECT_FALSE(RefineAxes(a, 1.5f, 10));
  EXPECT_EQ(a, (std::vector<float>{0, 1, 2, 3}));
  std::vector<float> b = {0, 1, 8};
  EXPECT_FALSE(RefineAxes(b, 1.5f, 0.8f));
  ASSERT_EQ(b.size(), 19u);
  EXPECT_FLOAT_EQ(b[1], 0.5f);
  EXPECT_FLOAT_EQ(b[3], 1.4375f);
  EXPECT_FLOAT_EQ(b.back(), 8);
  std::vector<float> even = {0, 1, 2.5f};  // quotient exactly 1.5: no split
  EXPECT_FALSE(RefineAxes(even, 1.5f, 10));
  EXPECT_EQ(even.size(), 3u);
  // Axes so close that the middle of the larger gap lies within 0.00001 of an axis: the gap cannot be
  // split, which counts as an overflow (the caller relaxes) instead of a split that never comes.
  std::vector<float> close = {0, 0.000019f, 0.00003f};
  EXPECT_TRUE(RefineAxes(close, 1.5f, 10));
  EXPECT_EQ(close.size(), 3u);
  std::vector<float> many = {0, 1000};
  EXPECT_TRUE(RefineAxes(many, 1.5f, 1));  // overflow stops at 50
  EXPECT_EQ(many.size(), 50u);

  DetailModel m = Wall();
  ASSERT_EQ(UpdateDetailMesh(m), MeshResult::Built);
  EXPECT_LE(m.axisX.size(), m.axisY.size());
  EXPECT_LE(CountUnknowns(m), kMaxUnknowns);
  EXPECT_GT(m.axisY.size(), 10u);
}

TEST(DetailMesh, RefinementThatCanNeverFitIsRefused) {
  // Forty vertical axes from the regions alone and a detail only 0.002 m high: the horizontal axes can
  // never outnumber the vertical ones within 50, so the relaxation is bounded and refuses.
  DetailModel m;
  for (int k = 0; k < 39; ++k) m.regions.push_back({RegionName("x"), 0.01f * k, 0, 0.01f, 0.002f, 1, 1, 1});
  m.conditions.push_back({0, 0, 0.39f, 0, 0, 8, 20, 10, 50});
  EXPECT_EQ(UpdateDetailMesh(m), MeshResult::TooManyAxes);

  // Two region edges 0.000019 and 0.000011 apart: the uneven pair cannot be split; the refinement
  // relaxes past it and finishes.
  DetailModel close = Wall();
  close.regions.push_back({RegionName("x"), 0.3f, 0, 0.000019f, 0.2f, 1, 1, 1});
  close.regions.push_back({RegionName("x"), 0.300019f, 0, 0.000011f, 0.2f, 1, 1, 1});
  EXPECT_EQ(UpdateDetailMesh(close), MeshResult::Built);
}

TEST(TrnWriter, WorkedExampleIsTheGoldenFile) {
  testsupport::TempDir dir;
  DetailModel m = Wall();
  ASSERT_EQ(BuildDetailMesh(m), MeshResult::Built);
  // The readers find the input file ignoring case: an older "x.TRN" must not stand beside the new one.
  std::ofstream(dir.path() / "x.TRN") << "older";
  ASSERT_EQ(WriteTrnFile(dir.path() / "x.apf", m), TrnResult::Written);
  EXPECT_EQ(Slurp(dir.path() / "x.trn"), Slurp(std::filesystem::path(BRIDGES_TEST_DATA) / "worked_example.trn"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.TRN"));
}

TEST(TrnWriter, RefusalsLeaveNoFile) {
  testsupport::TempDir dir;
  const auto trn = dir.path() / "x.trn";
  struct Case { const char* what; DetailModel m; TrnResult expected; };
  DetailModel oneAxis = Wall();
  oneAxis.axisX = {0};
  oneAxis.axisY = {0, 0.2f};
  DetailModel moreVertical = Wall();
  moreVertical.axisX = {0, 0.1f, 0.3f};
  moreVertical.axisY = {0, 0.2f};
  DetailModel overlap = Wall();  // a higher condition strictly inside the lower one
  overlap.conditions.push_back({0, 0.05f, 0, 0.1f, 2, 8, 0, 10, 50});
  overlap.axisX = {0, 0.3f};
  overlap.axisY = {0, 0.05f, 0.1f, 0.2f};
  DetailModel moved = Wall();  // a region edge on no axis
  moved.axisX = {0, 0.3f};
  moved.axisY = {0, 0.2f};
  moved.regions[0].width = 0.25f;
  DetailModel crowded = overlap;  // too many conditions is the message even with one splitting another
  while (crowded.conditions.size() < 101) crowded.conditions.push_back(crowded.conditions[0]);
  const Case cases[] = {{"one vertical axis", oneAxis, TrnResult::CannotCreate},
                        {"too many conditions", crowded, TrnResult::TooManyConditions},
                        {"more vertical axes", moreVertical, TrnResult::MoreVerticalAxes},
                        {"inner overlap", overlap, TrnResult::SplitCondition},
                        {"edge on no axis", moved, TrnResult::BadMesh}};
  const auto upper = dir.path() / "x.TRN";  // an older file of a detail brought from elsewhere
  for (const Case& c : cases) {
    std::ofstream(trn) << "older";
    std::ofstream(upper) << "older";
    EXPECT_EQ(WriteTrnFile(dir.path() / "x.apf", c.m), c.expected) << c.what;
    EXPECT_FALSE(std::filesystem::exists(trn)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(upper)) << c.what;
    EXPECT_NE(TrnMessage(c.expected), "") << c.what;
  }
}

// A file that cannot be opened does not leave the older file of the detail behind for the calculation;
// with the editor's host it first offers the shared file-error prompt.
TEST(TrnWriter, AFileThatCannotBeOpenedLeavesNoOlderFile) {
  testsupport::TempDir dir;
  const auto trn = dir.path() / "x.trn";
  std::filesystem::create_directory(dir.path() / "x.trn.tmp~");  // where the new file would be written first
  DetailModel m = Wall();
  ASSERT_EQ(BuildDetailMesh(m), MeshResult::Built);
  std::ofstream(trn) << "older";
  EXPECT_EQ(WriteTrnFile(dir.path() / "x.apf", m), TrnResult::CannotOpen);
  EXPECT_FALSE(std::filesystem::exists(trn));
  std::ofstream(dir.path() / "file").close();  // a folder that is a file
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  host.expectMsgBox(vbf::MsgResult::OK);
  EXPECT_EQ(WriteTrnFile(host, dir.path() / "file" / "x.apf", m), TrnResult::CannotOpen);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text, common::str(72));
  EXPECT_EQ(TrnMessage(TrnResult::CannotOpen), "Chyba při zpracování úlohy!");
  EXPECT_EQ(TrnMessage(TrnResult::WriteFailed), "Chyba při ukládání dat!");
  // Once the way is free, the file is written and nothing of the temporary file stays.
  std::filesystem::remove(dir.path() / "x.trn.tmp~");
  EXPECT_EQ(WriteTrnFile(host, dir.path() / "x.apf", m), TrnResult::Written);
  EXPECT_EQ(Slurp(trn), Slurp(std::filesystem::path(BRIDGES_TEST_DATA) / "worked_example.trn"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.trn.tmp~"));
}

TEST(TrnWriter, HigherConditionsClipLowerOnesAndTemperatureLines) {
  testsupport::TempDir dir;
  DetailModel m = Wall();
  m.conditions[1].temperature = -17;
  // The left edge split in two by two higher conditions: the lower one disappears.
  m.conditions.push_back({0, 0, 0, 0.1f, 2, 8, 20.5f, 10, 50});
  m.conditions.push_back({0, 0.1f, 0, 0.2f, 2, 8, 20, 10, 50});
  ASSERT_EQ(BuildDetailMesh(m), MeshResult::Built);
  ASSERT_EQ(WriteTrnFile(dir.path() / "x.apf", m), TrnResult::Written);
  const auto lines = *ReadTextLines(dir.path() / "x.trn");
  EXPECT_EQ(lines[5], "-17");
  EXPECT_EQ(lines[6], "20");  // 20.5 rounds to the even 20
  const std::size_t count = 18 + 4 + 2 + 4 + 4;  // header, materials, spacings, one region
  EXPECT_EQ(lines[count], " 3 ");
  EXPECT_EQ(lines.size(), count + 1 + 3 * 7);
}

// A region without conductivity is written with the smallest one; a higher condition over the right
// part of a lower one leaves the lower one from its left end to the start of the higher one; the
// highest temperature rounds 21.5 to 22.
TEST(TrnWriter, ZeroLambdaAndAConditionCoveredOnItsRight) {
  testsupport::TempDir dir;
  DetailModel m = Wall();
  m.regions[0].lambda = 0;
  m.conditions.push_back({0, 0, 0.3f, 0, 0, 8, 21.5f, 10, 50});
  m.conditions.push_back({0.1f, 0, 0.3f, 0, 0, 8, 20, 10, 50});
  m.axisX = {0, 0.1f, 0.3f};
  m.axisY = {0, 0.1f, 0.2f};
  ASSERT_EQ(WriteTrnFile(dir.path() / "x.apf", m), TrnResult::Written);
  const auto lines = *ReadTextLines(dir.path() / "x.trn");
  EXPECT_EQ(lines[6], "22");
  EXPECT_EQ(lines[18], "0.00001");
  EXPECT_EQ(lines[19], "0.00001");
  EXPECT_EQ(lines[20], "10");
  const std::size_t count = 18 + 4 + 4 + 4 + 4;
  ASSERT_EQ(lines[count], " 4 ");
  ASSERT_EQ(lines.size(), count + 1 + 4 * 7);
  const std::vector<std::string> lower(lines.begin() + count + 1 + 2 * 7, lines.begin() + count + 1 + 3 * 7);
  EXPECT_EQ(lower, (std::vector<std::string>{" 1 ", " 1 ", " 4 ", "21.5", "8", "50", "10"}));
}

}  // namespace
}  // namespace bridges
