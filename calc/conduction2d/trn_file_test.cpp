// The calculation input reader, the temperature order and the program q_tornx run as a process.
#include "calc/conduction2d/trn_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace conduction2d {
namespace {

// One region 0.3 x 0.2 m, lambda 1.5, 20 degC (alpha 8) on the left edge, -15 degC (alpha 23) on
// the right edge, as the detail editor writes it.
const char* const kWall =
    "Nazev\r\nZpracovatel\r\nDatum\r\nZakazka\r\nVarianta\r\n-15\r\n20\r\n60\r\n5.29\r\n5.29\r\n0.5\r\n"
    " 2 \r\n 4 \r\n 4 \r\n 1 \r\n0\r\n 2 \r\n 2 \r\n1.5\r\n1.5\r\n10\r\n10\r\n0.3\r\n1\r\n0.2\r\n1\r\n"
    "1\r\n 1 \r\n 2 \r\n 1 \r\n 2 \r\n 2 \r\n 1 \r\n 2 \r\n20\r\n8\r\n50\r\n10\r\n 2 \r\n 3 \r\n 4 \r\n-15\r\n23\r\n84\r\n20\r\n";

// Follows the sample through the reader: 11 skipped lines, the counts 2, 4, 4 and 1, one skipped
// line, then two axes each way. Triangles 1 to 2 in one column make the whole rectangle.
TEST(TrnFile, ReadsTheEditorsFileIntoAProblem) {
  std::istringstream in(kWall);
  const TrnRead r = ReadTrn(in);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.problem.xs, (std::vector<double>{0, 0.3}));
  EXPECT_EQ(r.problem.ys, (std::vector<double>{0, 0.2}));
  ASSERT_EQ(r.problem.regions.size(), 1u);
  EXPECT_DOUBLE_EQ(r.problem.regions[0].x1, 0.3);
  EXPECT_DOUBLE_EQ(r.problem.regions[0].y1, 0.2);
  ASSERT_EQ(r.problem.conditions.size(), 2u);
  // The second condition runs from node 3 to node 4. With two nodes per column both lie on the
  // second x axis, at y = 0 and y = 0.2.
  EXPECT_DOUBLE_EQ(r.problem.conditions[1].x1, 0.3);
  EXPECT_DOUBLE_EQ(r.problem.conditions[1].y2, 0.2);
  EXPECT_DOUBLE_EQ(r.problem.conditions[1].alpha, 23);
  const Result s = Solve(r.problem);
  ASSERT_TRUE(s.solution) << s.error;
  EXPECT_NEAR(s.solution->l2d, 0.5428, 5e-5);
}

TEST(TrnFile, TruncatedInputsAreRefused) {
  const std::string full = kWall;
  // The cuts fall in turn in the header, before the materials, before the axis spacings, in the
  // region place and, 10 characters from the end, just after the last condition's 23, so each
  // reading stage meets an early end.
  for (std::size_t cut : {std::size_t{40}, full.find("1.5"), full.find("0.3\r\n1"), full.find("1\r\n 1 \r\n 2 "),
                          full.size() - 10}) {
    std::istringstream in(full.substr(0, cut));
    EXPECT_NE(ReadTrn(in).error, "") << cut;
  }
}

TEST(TrnFile, TemperaturesGoDiagonalByDiagonal) {
  // NX 3, NY 4: rows h = 1..4 hold the numbers 1 2 4 / 3 5 7 / 6 8 10 / 9 11 12.
  const auto order = DiagonalOrder(3, 4);
  // Inverts the order: number[node] is the 1-based position at which that node is written, the
  // form in which the expected table is given.
  std::vector<int> number(12);
  for (std::size_t k = 0; k < order.size(); ++k) number[order[k]] = static_cast<int>(k) + 1;
  const int expected[4][3] = {{1, 2, 4}, {3, 5, 7}, {6, 8, 10}, {9, 11, 12}};
  for (int h = 0; h < 4; ++h)
    for (int v = 0; v < 3; ++v) EXPECT_EQ(number[static_cast<std::size_t>(v * 4 + h)], expected[h][v]) << v << "," << h;
}

// Gives each test its own folder, named after the test, and removes it afterwards.
class QTornx : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("q_tornx_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Runs the program through the shell and keeps its stderr in the file err, which every run
  // overwrites. The callers compare the result with 0 only, because the encoding of other values
  // depends on the platform.
  int run(const std::string& base) {
    const std::string cmd = std::string("\"") + Q_TORNX_PATH + "\" \"" + base + "\" 2>" + (dir / "err").string();
    return std::system(cmd.c_str());
  }
};

TEST_F(QTornx, WritesTemperaturesThenL2dAndTheTwoTemperatures) {
  // The unnamed stream is destroyed at the end of the statement, so the file is complete before
  // the program starts.
  std::ofstream(dir / "w_0_0_0_.trn", std::ios::binary) << kWall;
  const std::string base = (dir / "w_0_0_0_.").string();
  ASSERT_EQ(run(base), 0);
  std::ifstream in(dir / "w_0_0_0_.tep");
  in.imbue(std::locale::classic());
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  // Four node temperatures, then L2D and the two condition temperatures; the assertion protects
  // the indexing below.
  ASSERT_EQ(v.size(), 4u + 3u);
  EXPECT_NEAR(v[4], 0.5428, 5e-5);
  EXPECT_DOUBLE_EQ(v[5], 20);
  EXPECT_DOUBLE_EQ(v[6], -15);
  EXPECT_GT(v[0], v[1]);  // (1,1) on the warm side, (2,1) second in the diagonal order
  EXPECT_NEAR(v[0], v[2], 1e-6);  // (1,2): the same warm edge
  EXPECT_FALSE(std::filesystem::exists(dir / "w_0_0_0_.tep.part"));
}

TEST_F(QTornx, AFailedRunLeavesNoResultAndSaysWhy) {
  // Sixty characters end inside the eleven header lines.
  std::ofstream(dir / "bad.trn", std::ios::binary) << std::string(kWall).substr(0, 60);
  EXPECT_NE(run((dir / "bad.").string()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.tep"));
  // Has to be read before the next run, which writes to the same file.
  std::ifstream err(dir / "err");
  std::string text((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(text.find("q_tornx:"), std::string::npos);
  EXPECT_NE(run((dir / "missing.").string()), 0);
}

}  // namespace
}  // namespace conduction2d
