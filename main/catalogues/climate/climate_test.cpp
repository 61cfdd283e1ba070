// The year charts' value axes and labels, and the catalogue's file-level store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "main/catalogues/climate/climate_set_store.h"
#include "main/catalogues/climate/year_chart.h"
#include "testsupport/temp_dir.h"

namespace climate {
namespace {

using Values = std::array<float, 8760>;

// Not a slope but a daily step: hours 0 to 11 of each day hold `low` and hours 12 to 23 hold
// `high`, so both extremes surely occur.
Values ramp(float low, float high) {
  Values v{};
  for (std::size_t h = 0; h < v.size(); ++h) v[h] = h % 24 < 12 ? low : high;
  return v;
}

// Turns the fixed array into a vector, which the tests compare with a list or take the front of;
// the decimal separator is a comma.
std::vector<std::string> labels(const YearAxis& axis, std::string_view pattern) {
  const auto l = YearAxisLabels(axis, pattern, ',');
  return {l.begin(), l.end()};
}

TEST(YearChartAxis, GlobalRangeGivesLabelsOnEveryGridLineAndIsSharedWithNarrowerRadiation) {
  RadiationAxis shared;
  // A range of 900 over nine grid steps gives round labels 100 apart.
  const YearAxis global = ChooseYearAxis(ramp(0, 900), AxisRole::Global, shared);
  EXPECT_EQ(labels(global, "##0"),
            (std::vector<std::string>{"0", "100", "200", "300", "400", "500", "600", "700", "800", "900"}));
  EXPECT_FLOAT_EQ(shared.scale, 490.0F / 900.0F);
  // Its own scale would be 490 / 800 = 0.6125, larger than the shared 490 / 900 = 0.544, so the
  // shared axis is taken and the top is 900 and not 800.
  const YearAxis direct = ChooseYearAxis(ramp(0, 800), AxisRole::Borrowing, shared);
  EXPECT_FLOAT_EQ(direct.top, 900);
  EXPECT_FLOAT_EQ(direct.scale, shared.scale);
  // A wider or an equal range keeps the chart's own axis.
  for (const float top : {1000.0F, 900.0F}) {
    // Both ranges start at -1, so a bottom of -1 proves the chart's own axis, as the shared one
    // starts at 0. The range of 1000 has the smaller scale; the range of 900 has an equal one,
    // which the strict comparison leaves alone.
    const YearAxis own = ChooseYearAxis(ramp(-1, top - 1), AxisRole::Borrowing, shared);
    EXPECT_FLOAT_EQ(own.bottom, -1) << top;
  }
}

TEST(YearChartAxis, ConstantColumnSpansTwoEitherSideAndStartingExtremesDrawNothing) {
  RadiationAxis shared;
  const YearAxis flat = ChooseYearAxis(ramp(5, 5), AxisRole::Own, shared);
  EXPECT_TRUE(flat.drawn);
  EXPECT_FLOAT_EQ(flat.top, 7);
  EXPECT_FLOAT_EQ(flat.bottom, 3);
  // The scale is 490 / 4 = 122.5, so the value 5 lies 245 above the base line at 540, halfway up
  // the plot field.
  EXPECT_DOUBLE_EQ(540 - (5 - flat.bottom) * flat.scale, 295);
  EXPECT_EQ(labels(ChooseYearAxis(ramp(-12.5F, -3.5F), AxisRole::Own, shared), "##0.0").front(), "-12,5");
  // The search starts with a minimum of 10000 and a maximum of -10000. Here no value is below
  // 10000, and in the next line none is above -10000, so one extreme stays unset.
  EXPECT_FALSE(ChooseYearAxis(ramp(10000, 20000), AxisRole::Own, shared).drawn);
  EXPECT_FALSE(ChooseYearAxis(ramp(-30000, -10000), AxisRole::Own, shared).drawn);
  // Without a drawn global axis the direct and diffuse charts keep their own.
  RadiationAxis none;
  // The shared scale stays at 0, which is what makes the borrowing chart below keep its own top of
  // 800.
  const YearAxis global = ChooseYearAxis(ramp(20000, 20000), AxisRole::Global, none);
  EXPECT_FALSE(global.drawn);
  EXPECT_FLOAT_EQ(ChooseYearAxis(ramp(0, 800), AxisRole::Borrowing, none).top, 800);
}

TEST(YearChartDrawing, DrawsFrameGridCurveAndLabels) {
  platform::draw::Canvas canvas;
  // The pixel size differs from the 1000 x 600 drawing scale. The test checks the returned axis,
  // not the drawn picture.
  canvas.setPixelSize({500, 300});
  RadiationAxis shared;
  const YearAxis axis = DrawYearChart(canvas, kYearCharts[0], ramp(-10, 30), shared, ',');
  EXPECT_TRUE(axis.drawn);
  EXPECT_FLOAT_EQ(axis.top, 30);
}

// Gives each test its own temporary directory, with helpers that write and read files in binary
// mode, so that CR LF is compared as stored.
class ClimateSetStore : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& body) {
    // The stream is a temporary object, so the file is flushed and closed at the end of this
    // statement, before the path is used.
    std::ofstream(dir.path() / name, std::ios::binary) << body;
    return dir.path() / name;
  }
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Counts every entry whatever its name, so a temporary file left behind by a copy would show up.
  std::size_t entries(const std::filesystem::path& folder) const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
  testsupport::TempDir dir;
};

TEST_F(ClimateSetStore, CopiesByteForByteAndDeletesExactlyTheSet) {
  const auto source = write("zdroj.txt", "a;b\r\n1;2\r\n");
  const auto folder = dir.path() / "RKR";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(StoreClimateSet(source, folder, "Praha"), StoreResult::Stored);
  ASSERT_EQ(StoreClimateSet(source, folder, "Brno"), StoreResult::Stored);
  EXPECT_EQ(read(folder / "Praha.csv"), "a;b\r\n1;2\r\n");
  EXPECT_EQ(entries(folder), 2U);
  // The lower-case name must still find "Praha.csv", while "Brno.csv" stays.
  EXPECT_TRUE(DeleteClimateSet(folder, "praha"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Praha.csv"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Brno.csv"));
}

TEST_F(ClimateSetStore, RefusedNamesAndFailedCopiesWriteNothing) {
  const auto source = write("zdroj.csv", "x");
  const auto folder = dir.path() / "RKR";
  std::filesystem::create_directory(folder);
  for (const char* name : {"../x", "a/b", "", ".."}) EXPECT_EQ(StoreClimateSet(source, folder, name), StoreResult::InvalidName) << name;
  // The name is good but the source does not exist, so the copy itself fails.
  EXPECT_EQ(StoreClimateSet(dir.path() / "chybi.csv", folder, "Praha"), StoreResult::Failed);
  EXPECT_EQ(entries(folder), 0U);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.csv"));
  // The source lies one level above the folder, just where "../zdroj" would lead if the name were
  // not refused.
  EXPECT_FALSE(DeleteClimateSet(dir.path() / "RKR", "../zdroj"));
  EXPECT_TRUE(std::filesystem::exists(source));
}

TEST(ClimateSetNames, FirstFreeVariant) {
  // Stands in for the catalogue: two variants of Praha are taken and none of Brno.
  const auto taken = [](std::string_view n) { return n == "Praha_var1" || n == "Praha_var2"; };
  EXPECT_EQ(UniqueSetName("Praha", taken), "Praha_var3");
  EXPECT_EQ(UniqueSetName("Brno", taken), "Brno_var1");
}

}  // namespace
}  // namespace climate
