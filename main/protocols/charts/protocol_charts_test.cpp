// The year charts of the calculation protocol over small hourly files: which rows and columns they
// read, what they draw, and that a missing or broken file gives no chart rather than old numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "main/protocols/charts/climate_charts.h"
#include "main/protocols/charts/energy_charts.h"
#include "main/protocols/charts/main_protocol_charts.h"
#include "main/protocols/charts/solar_charts.h"
#include "main/protocols/charts/year_chart_frame.h"
#include "main/protocols/charts/zone_charts.h"
#include "main/protocols/charts/charts_test_fixture.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::draw::Canvas;
using namespace charts::test;

class ProtocolCharts : public ::testing::Test {
 protected:
  std::string base() const { return (dir_.path() / "Dum.").string(); }

  testsupport::TempDir dir_;
};

TEST_F(ProtocolCharts, DeliveredEnergyOfOneZoneTaskComesFromTheZoneResultBlock) {
  WriteZoneFile(dir_.path(), 3, ZoneUses);
  const auto energy = charts::ReadDeliveredEnergy(base(), 3);
  ASSERT_TRUE(energy);
  // January has 744 hours, February 672.
  EXPECT_NEAR(energy->monthly[charts::kHeatingUse][0], 74.4, 0.01);
  EXPECT_NEAR(energy->monthly[charts::kHotWaterUse][1], 33.936, 0.01);
  EXPECT_NEAR(energy->monthly[charts::kOtherUse][0], 744 * 29.5 / 1000, 0.01);
  EXPECT_FLOAT_EQ(energy->total[364], 4.8f);
  EXPECT_FLOAT_EQ(energy->uses[charts::kLightingUse][0], 0.48f);
}

TEST_F(ProtocolCharts, BuildingFileIsPreferredWhateverZoneIsPassed) {
  WriteZoneFile(dir_.path(), 1, ZoneUses);
  WriteBuildingFile(dir_.path(), [](int hour, int column) { return column == 29 ? std::to_string(hour == 8760 ? 1000 : 0) : "0"; });
  const auto energy = charts::ReadDeliveredEnergy(base(), 1);
  ASSERT_TRUE(energy);
  EXPECT_FLOAT_EQ(energy->monthly[charts::kOtherUse][11], 1.0f);
  EXPECT_FLOAT_EQ(energy->monthly[charts::kOtherUse][0], 0.0f);
}

TEST_F(ProtocolCharts, FourUsesAboveTheTotalLeaveNoNegativeOtherPurposes) {
  WriteZoneFile(dir_.path(), 1, [](int, int column) { return column == 39 ? "10" : column == 28 ? "30" : "0"; });
  const auto energy = charts::ReadDeliveredEnergy(base(), 1);
  ASSERT_TRUE(energy);
  EXPECT_EQ(energy->monthly[charts::kOtherUse][5], 0.0f);
}

// Daily bars of a building file: heating 2.4, no cooling, hot water 1.2, lighting 0.6 kWh a day under a
// total of 6.0, so other purposes fill the bar up to the top edge; on the last day the total (2.4) lies
// below the four uses and no bar of other purposes is drawn. Each bar spans half a day each side of the
// day's middle, and each purpose stands on the sum of those below it.
TEST_F(ProtocolCharts, DeliveredBarsStackThePurposesFromTheBaseLine) {
  WriteBuildingFile(dir_.path(), [](int hour, int column) -> std::string {
    switch (column) {
      case 29: return hour > 8736 ? "100" : "250";
      case 17: return "100";
      case 16: return "50";
      case 15: return "25";
      default: return "0";
    }
  });
  Canvas canvas;
  std::optional<charts::MonthlyDeliveredByPurpose> monthly;
  ASSERT_TRUE(charts::DrawDeliveredEnergyChart(canvas, base(), 7, ',', monthly));
  ASSERT_TRUE(monthly);
  EXPECT_NEAR((*monthly)[charts::kOtherUse][0], 31 * 1.8, 1e-3);
  EXPECT_TRUE(Drew(canvas, "6,0"));  // U is the largest daily total, L stays 0
  EXPECT_TRUE(Drew(canvas, "0,0"));
  using platform::draw::BoxOp;
  const auto& ops = canvas.displayList().ops;
  const BoxOp frame = std::get<BoxOp>(*std::find_if(ops.begin(), ops.end(), [](const auto& op) {
    return std::holds_alternative<BoxOp>(op);
  }));
  const double left = frame.corner1.x, width = frame.corner2.x - frame.corner1.x;
  const double top = frame.corner1.y, height = frame.corner2.y - frame.corner1.y;
  const auto day = [&](double x) { return (x - left) / width * 365; };
  const auto value = [&](double y) { return (frame.corner2.y - y) / height * 6.0; };
  struct Bar {
    platform::draw::Color color;
    double from, to;  // kWh a day
  };
  const Bar first_day[] = {{platform::draw::rgb(214, 26, 70), 0, 2.4},
                           {platform::draw::rgb(253, 220, 34), 2.4, 3.6},
                           {platform::draw::rgb(52, 9, 19), 3.6, 4.2},
                           {platform::draw::rgb(160, 196, 238), 4.2, 6.0}};
  std::vector<BoxOp> bars;
  for (const auto& op : ops)
    if (const auto* b = std::get_if<BoxOp>(&op); b != nullptr && b->fill) bars.push_back(*b);
  // Heating, hot water and lighting every day, other purposes on all days but the last.
  ASSERT_EQ(bars.size(), 365u * 3 + 364);
  for (std::size_t i = 0; i < 4; ++i) {
    const BoxOp& b = bars[i];
    EXPECT_EQ(*b.fill, first_day[i].color) << i;
    EXPECT_NEAR(day(b.corner1.x), 0.5, 1e-6) << i;
    EXPECT_NEAR(day(b.corner2.x), 1.5, 1e-6) << i;
    EXPECT_NEAR(value(b.corner1.y), first_day[i].from, 1e-4) << i;
    EXPECT_NEAR(value(b.corner2.y), first_day[i].to, 1e-4) << i;
  }
  EXPECT_NEAR(bars[0].corner1.y, frame.corner2.y, 1e-6);  // heating stands on the bottom edge
  EXPECT_NEAR(bars[3].corner2.y, top, 1e-4);             // the day's total reaches the top edge
  const BoxOp& last = bars.back();
  EXPECT_EQ(*last.fill, platform::draw::rgb(52, 9, 19));  // lighting ends the last day's stack
  EXPECT_NEAR(day(last.corner2.x), 365.5, 1e-6);          // half a day past the right edge
  EXPECT_TRUE(std::none_of(bars.begin(), bars.end(),
                           [](const BoxOp& b) { return *b.fill == platform::draw::rgb(35, 106, 185); }));
  EXPECT_TRUE(Drew(canvas, "chlazení"));  // the legend keeps every purpose
}

// Needs of a building without cooling: heating 1.2 kWh a day, humidification and dehumidification added
// hour by hour into 0.96; the cooling line draws no segment, its legend entry stays.
TEST_F(ProtocolCharts, NeedLinesOfABuildingWithoutCooling) {
  WriteBuildingFile(dir_.path(), [](int, int column) -> std::string {
    switch (column) {
      case 1: return "50";
      case 3: return "10";
      case 4: return "30,0";
      default: return "0";
    }
  });
  Canvas canvas;
  ASSERT_TRUE(charts::DrawEnergyNeedChart(canvas, base(), 3, ','));
  EXPECT_TRUE(Drew(canvas, "1,2"));  // U, the largest daily need
  EXPECT_TRUE(Drew(canvas, "chlazení"));
  using platform::draw::LineOp;
  const auto& ops = canvas.displayList().ops;
  const auto frame = std::get<platform::draw::BoxOp>(*std::find_if(ops.begin(), ops.end(), [](const auto& op) {
    return std::holds_alternative<platform::draw::BoxOp>(op);
  }));
  const auto value = [&](double y) { return (frame.corner2.y - y) / (frame.corner2.y - frame.corner1.y) * 1.2; };
  std::map<std::uint32_t, std::vector<LineOp>> lines;  // by colour, the legend samples first
  for (const auto& op : ops)
    if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->width == 2) lines[l->color.v].push_back(*l);
  EXPECT_EQ(lines[platform::draw::rgb(46, 46, 185).v].size(), 1u);
  const auto& humidity = lines[platform::draw::rgb(155, 172, 42).v];
  ASSERT_EQ(humidity.size(), 365u);
  EXPECT_NEAR(value(humidity[1].from.y), 0.96, 1e-4);
  EXPECT_NEAR(value(humidity[364].to.y), 0.96, 1e-4);
  EXPECT_EQ(lines[platform::draw::rgb(198, 71, 25).v].size(), 365u);
}

TEST_F(ProtocolCharts, MissingOrShortFilesGiveNoChartAndNoMonthlySums) {
  const auto drawers = charts::MainProtocolChartDrawers([] { return ','; });
  Canvas canvas;
  EXPECT_FALSE(drawers.energy_need(canvas, base(), 1));
  EXPECT_FALSE(drawers.delivered_energy(canvas, base(), 1));
  EXPECT_FALSE(drawers.monthly_delivered(canvas));
  EXPECT_FALSE(drawers.delivered_primary(canvas, base(), 1));
  EXPECT_FALSE(drawers.zone_climate(canvas, base(), 1));
  EXPECT_FALSE(drawers.climate_temperature(canvas, dir_.path() / "missing.csv"));
  EXPECT_FALSE(drawers.radiation(canvas, dir_.path() / "missing.csv"));
  EXPECT_TRUE(DrawnTexts(canvas).empty());
  // A zone file that ends inside the result block is a failed read, not a chart of zeros.
  WriteTable(dir_.path() / "Dum_HodinovaData_Zona01.csv", 9000, 41, [](int, int) { return "5"; });
  EXPECT_FALSE(drawers.delivered_energy(canvas, base(), 1));
  EXPECT_FALSE(drawers.zone_climate(canvas, base(), 1));
  EXPECT_FALSE(drawers.monthly_delivered(canvas));
}

TEST_F(ProtocolCharts, MonthlyChartDrawsOnceAfterTheDeliveredChartOfTheSameProtocol) {
  WriteZoneFile(dir_.path(), 1, ZoneUses);
  const auto drawers = charts::MainProtocolChartDrawers([] { return ','; });
  Canvas daily;
  ASSERT_TRUE(drawers.delivered_energy(daily, base(), 1));
  EXPECT_TRUE(Drew(daily, "příprava TV"));
  EXPECT_TRUE(Drew(daily, "334"));
  Canvas monthly;
  ASSERT_TRUE(drawers.monthly_delivered(monthly));
  // The largest month (31 days of 4.8 kWh) tops the axis, in MWh with two decimals.
  EXPECT_TRUE(Drew(monthly, "0,15"));
  EXPECT_TRUE(Drew(monthly, "12"));
  EXPECT_TRUE(Drew(monthly, "ostatní účely"));
  Canvas again;
  EXPECT_FALSE(drawers.monthly_delivered(again));
}

TEST_F(ProtocolCharts, EnergyAndZoneChartsCarryTheirLegendsAndValueLabels) {
  WriteZoneFile(dir_.path(), 2, ZoneClimate);
  struct Case {
    const char* name;
    std::function<bool(Canvas&)> draw;
    std::vector<std::string> texts;
  };
  const std::string b = base();
  const std::vector<Case> cases = {
      {"need", [&](Canvas& c) { return charts::DrawEnergyNeedChart(c, b, 2, ','); }, {"vytápění", "úprava vlhkosti"}},
      {"primary", [&](Canvas& c) { return charts::DrawDeliveredPrimaryEnergyChart(c, b, 2, ','); },
       {"dodaná energie", "primární energie", "365"}},
      // Outdoor -12 to 33, humidity up to 65: L = -12, U = 65; level 1 reads -3,4.
      {"climate", [&](Canvas& c) { return charts::DrawZoneClimateChart(c, b, 2, charts::ZoneClimateSources::Unlimited, ','); },
       {"teplota ext.vzduchu [°C]", "rel.vlhkost [%]", "-12,0", "-3,4", "56,4", "65,0"}},
      {"nominal", [&](Canvas& c) { return charts::DrawZoneClimateChart(c, b, 2, charts::ZoneClimateSources::Nominal, '.'); },
       {"teplota int.vzduchu [°C]", "-3.4"}},
      {"free floating", [&](Canvas& c) { return charts::DrawZoneFreeFloatingChart(c, b, 2, ','); },
       {"vnitřní operativní teplota bez vlivu TZB [°C]", "33,0"}},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    ASSERT_TRUE(c.draw(canvas)) << c.name;
    for (const std::string& text : c.texts) EXPECT_TRUE(Drew(canvas, text)) << c.name << ": " << text;
  }
}

// Zone values that never leave the sentinels (none below 10,000) end the chart at the grid: the legend
// and the frame go into the protocol, no value labels and no curves.
TEST_F(ProtocolCharts, ZoneChartsOfSentinelValuesLeaveTheirFrame) {
  WriteZoneFile(dir_.path(), 4, [](int, int) { return std::string("10000"); });
  const auto curves = [](const Canvas& canvas) {
    return std::count_if(canvas.displayList().ops.begin(), canvas.displayList().ops.end(), [](const auto& op) {
      const auto* l = std::get_if<platform::draw::LineOp>(&op);
      return l != nullptr && l->color == platform::draw::rgb(198, 71, 25);
    });
  };
  const std::string b = base();
  Canvas climate, nominal, free_floating;
  ASSERT_TRUE(charts::DrawZoneClimateChart(climate, b, 4, charts::ZoneClimateSources::Unlimited, ','));
  ASSERT_TRUE(charts::DrawZoneClimateChart(nominal, b, 4, charts::ZoneClimateSources::Nominal, ','));
  ASSERT_TRUE(charts::DrawZoneFreeFloatingChart(free_floating, b, 4, ','));
  for (const Canvas* c : {&climate, &nominal, &free_floating}) {
    EXPECT_TRUE(Drew(*c, "teplota ext.vzduchu [°C]"));
    EXPECT_TRUE(Drew(*c, "365"));
    EXPECT_FALSE(Drew(*c, "10000,0"));
    EXPECT_EQ(curves(*c), 1);  // the legend sample only
  }
  EXPECT_TRUE(Drew(climate, "rel.vlhkost [%]"));
  EXPECT_TRUE(Drew(free_floating, "vnitřní operativní teplota bez vlivu TZB [°C]"));
}

// Energy values that never leave the sentinels (every hour -1e11 Wh, so every day and month lies below
// -10,000,000) still give each energy chart of the protocol: its frame with the legend, no value labels,
// no bars and no lines; the delivered chart still leaves its monthly sums for the monthly chart.
TEST_F(ProtocolCharts, EnergyChartsOfSentinelValuesLeaveTheirFrame) {
  WriteZoneFile(dir_.path(), 1, [](int, int) { return std::string("-100000000000"); });
  const auto drawers = charts::MainProtocolChartDrawers([] { return ','; });
  struct Case {
    const char* name;
    std::function<bool(Canvas&)> draw;
    std::vector<std::string> texts;
    long legend_slots;
  };
  const std::string b = base();
  const std::vector<Case> cases = {
      {"need", [&](Canvas& c) { return drawers.energy_need(c, b, 1); }, {"úprava vlhkosti", "365"}, 3},
      {"delivered", [&](Canvas& c) { return drawers.delivered_energy(c, b, 1); }, {"ostatní účely", "365"}, 5},
      {"monthly", [&](Canvas& c) { return drawers.monthly_delivered(c); }, {"příprava TV", "12"}, 5},
      {"primary", [&](Canvas& c) { return drawers.delivered_primary(c, b, 1); }, {"primární energie", "365"}, 2},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    ASSERT_TRUE(c.draw(canvas)) << c.name;
    for (const std::string& text : c.texts) EXPECT_TRUE(Drew(canvas, text)) << c.name << ": " << text;
    const auto texts = DrawnTexts(canvas);
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find(',') != t.npos; }))
        << c.name;
    const auto& ops = canvas.displayList().ops;
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                            [](const auto& op) {
                              const auto* l = std::get_if<platform::draw::LineOp>(&op);
                              return l != nullptr && l->width == 2;
                            }),
              c.legend_slots)
        << c.name;  // the legend samples only
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(),
                             [](const auto& op) {
                               const auto* box = std::get_if<platform::draw::BoxOp>(&op);
                               return box != nullptr && box->fill;
                             }))
        << c.name;
  }
}

TEST(YearChartFrame, ValueRangeIsWidenedClampedAndLabelledInTheUsersSeparator) {
  struct Case {
    std::vector<float> values;
    bool lower_from_data;
    float widening;
    charts::LowerClamp clamp;
    float lower, upper, scale;
  };
  const std::vector<Case> cases = {
      {{20, 20}, true, 1, charts::LowerClamp::None, 19, 21, 245},
      {{0, 0}, true, 2, charts::LowerClamp::AtZero, 0, 2, 245},
      {{0, 0}, false, 1, charts::LowerClamp::None, -1, 1, 245},
      {{0, 1234.56f}, false, 1, charts::LowerClamp::None, 0, 1234.56f, 490 / 1234.56f},
  };
  for (const Case& c : cases) {
    charts::RangeScan scan(10000, c.lower_from_data);
    scan.add(c.values);
    const auto range = scan.finish(c.widening, c.clamp);
    ASSERT_TRUE(range);
    EXPECT_FLOAT_EQ(range->lower, c.lower);
    EXPECT_FLOAT_EQ(range->upper, c.upper);
    EXPECT_FLOAT_EQ(range->scale, c.scale);
  }
  EXPECT_FALSE(charts::RangeScan(10000, true).finish(1, charts::LowerClamp::None));

  Canvas canvas;
  charts::BeginChart(canvas);
  charts::DrawValueLabels(canvas, charts::ValueRange{0, 1234.56f, 1}, "##0.0", ',');
  for (const char* text : {"0,0", "137,2", "548,7", "1234,6"}) EXPECT_TRUE(Drew(canvas, text)) << text;
}

// Every value label and day number sits on its line: a value centred on its level and ending before
// the plot (no grid line through it), a day number centred under its tick.
TEST(YearChartFrame, LabelsSitOnTheirLinesClearOfThePlot) {
  Canvas canvas;
  charts::BeginChart(canvas);
  charts::DrawValueGrid(canvas);
  charts::DrawDayAxis(canvas);
  charts::DrawValueLabels(canvas, charts::ValueRange{-1234.5f, 32.3f, 1}, "##0.0", ',');
  std::vector<double> levels, ticks;
  double plotLeft = 1e9;
  for (const auto& op : canvas.displayList().ops) {
    if (const auto* l = std::get_if<platform::draw::LineOp>(&op)) {
      if (l->from.y == l->to.y) levels.push_back(l->from.y);
      if (l->from.x == l->to.x) ticks.push_back(l->from.x);
      plotLeft = std::min({plotLeft, l->from.x, l->to.x});
    } else if (const auto* b = std::get_if<platform::draw::BoxOp>(&op)) {  // the frame
      levels.insert(levels.end(), {b->corner1.y, b->corner2.y});
      ticks.insert(ticks.end(), {b->corner1.x, b->corner2.x});
    }
  }
  int values = 0, days = 0;
  for (const auto& op : canvas.displayList().ops) {
    const auto* t = std::get_if<platform::draw::TextOp>(&op);
    if (t == nullptr) continue;
    auto near = [](const std::vector<double>& lines, double at) {
      return std::any_of(lines.begin(), lines.end(), [at](double y) { return std::abs(y - at) <= 1.5; });
    };
    if (t->text.find(',') != std::string::npos) {
      ++values;
      EXPECT_LE(t->topLeft.x + t->width, plotLeft) << t->text << " runs into the plot";
      EXPECT_TRUE(near(levels, t->topLeft.y + t->height / 2)) << t->text << " is not centred on its line";
    } else {
      ++days;
      EXPECT_TRUE(near(ticks, t->topLeft.x + t->width / 2)) << t->text << " is not under its tick";
    }
  }
  EXPECT_EQ(values, 10);
  EXPECT_EQ(days, 13);
}

// The month grid stands at the month starts (day 31 at 72.19 of the 850 units, day 334 at 777.81), and
// a daily line joins the day middles, leaving out only the segments whose both days are 0: a lone 0 day
// between two positive days keeps both its segments, a run of zeros leaves a gap.
TEST(YearChartFrame, MonthGridAtTheMonthStartsAndADailyLineGapsOnlyBetweenZeros) {
  using platform::draw::BoxOp;
  using platform::draw::LineOp;
  const platform::draw::Color red = platform::draw::rgb(255, 0, 0);
  std::array<float, 365> daily{};
  daily[0] = 2, daily[2] = 2, daily[364] = 1;
  Canvas canvas;
  charts::BeginChart(canvas);
  charts::DrawDayAxis(canvas);
  charts::DrawDailyLine(canvas, charts::ValueRange{0, 2, 245}, daily, red);
  const auto& ops = canvas.displayList().ops;
  const BoxOp frame = std::get<BoxOp>(*std::find_if(ops.begin(), ops.end(), [](const auto& op) {
    return std::holds_alternative<BoxOp>(op);
  }));
  const double left = frame.corner1.x, width = frame.corner2.x - frame.corner1.x;
  std::vector<double> grid;
  std::vector<LineOp> line;
  for (const auto& op : ops)
    if (const auto* l = std::get_if<LineOp>(&op)) {
      if (l->color == charts::kGridGrey) grid.push_back((l->from.x - left) / width * 850);
      if (l->color == red) line.push_back(*l);
    }
  ASSERT_EQ(grid.size(), 11u);
  EXPECT_NEAR(grid.front(), 72.19, 0.01);
  EXPECT_NEAR(grid[3], 279.45, 0.01);  // day 120
  EXPECT_NEAR(grid.back(), 777.81, 0.01);
  // Days 1-2, 2-3, 3-4 and 364-365.
  ASSERT_EQ(line.size(), 4u);
  EXPECT_NEAR((line[0].from.x - left) / width * 365, 0.5, 1e-6);
  EXPECT_NEAR((line[2].to.x - left) / width * 365, 3.5, 1e-6);
  EXPECT_NEAR((line[3].to.x - left) / width * 365, 364.5, 1e-6);
  EXPECT_NEAR(line[1].to.y, frame.corner1.y, 1e-6);  // day 3 at U, on the top edge
  EXPECT_NEAR(line[1].from.y, frame.corner2.y, 1e-6);  // day 2 at L, on the bottom edge
}

TEST(ClimateCharts, LeapYearFileDrawsTheSameChartsAsTheCommonYear) {
  testsupport::TempDir dir;
  WriteClimate(dir.path() / "common.csv", false);
  WriteClimate(dir.path() / "leap.csv", true);
  using Draw = bool (*)(Canvas&, const fs::path&, char);
  for (Draw draw : {Draw{charts::DrawClimateTemperatureChart}, Draw{charts::DrawRadiationChart}}) {
    Canvas common_year;
    Canvas leap_year;
    ASSERT_TRUE(draw(common_year, dir.path() / "common.csv", ','));
    ASSERT_TRUE(draw(leap_year, dir.path() / "leap.csv", ','));
    EXPECT_EQ(DrawnTexts(common_year), DrawnTexts(leap_year));
    EXPECT_EQ(common_year.displayList().ops.size(), leap_year.displayList().ops.size());
  }
  Canvas radiation;
  ASSERT_TRUE(charts::DrawRadiationChart(radiation, dir.path() / "common.csv", ','));
  EXPECT_TRUE(Drew(radiation, "difúzní složka"));
  EXPECT_TRUE(Drew(radiation, "175"));  // the largest global radiation: 117 diffuse + 58 direct
}

// Placed against the plot rectangle: a constant temperature T is drawn at mid-height of the range
// T - 1 to T + 1 (negative labels stay negative), and the radiation bars stand on the bottom edge at
// L = 0: a direct part without diffuse radiation from the bottom up, diffuse radiation alone without
// any direct bar on it.
TEST(ClimateCharts, FlatTemperatureLiesAtMidHeightAndRadiationBarsStandOnTheBottom) {
  using platform::draw::BoxOp;
  using platform::draw::LineOp;
  testsupport::TempDir dir;
  const auto frame = [](const Canvas& canvas) {
    return std::get<BoxOp>(*std::find_if(canvas.displayList().ops.begin(), canvas.displayList().ops.end(),
                                         [](const auto& op) { return std::holds_alternative<BoxOp>(op); }));
  };
  for (const int t : {5, -5}) {
    const fs::path file = dir.path() / ("flat" + std::to_string(t) + ".csv");
    {
      std::ofstream out(file, std::ios::binary);
      out << "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;difuzni_zareni;"
             "prime_zareni;rychlost_vetru\r\n";
      for (int row = 0; row < 8760; ++row) {
        const int diffuse = row == 2 ? 50 : 0, direct = row == 1 ? 100 : 0;  // hours 1 and 2
        out << "1;1;0;" << t << ";50;1;1;5;" << diffuse + direct << ';' << diffuse << ';' << direct << ";2\r\n";
      }
    }
    Canvas temperature;
    ASSERT_TRUE(charts::DrawClimateTemperatureChart(temperature, file, ','));
    const BoxOp plot = frame(temperature);
    const double middle = (plot.corner1.y + plot.corner2.y) / 2;
    int segments = 0;
    for (const auto& op : temperature.displayList().ops)
      if (const auto* l = std::get_if<LineOp>(&op); l && l->color == platform::draw::rgb(46, 46, 185)) {
        ++segments;
        ASSERT_NEAR(l->from.y, middle, 1e-3);
        ASSERT_NEAR(l->to.y, middle, 1e-3);
      }
    EXPECT_EQ(segments, 8759);
    EXPECT_TRUE(Drew(temperature, t > 0 ? "4,0" : "-6,0")) << t;
    EXPECT_TRUE(Drew(temperature, t > 0 ? "6,0" : "-4,0")) << t;
    if (t < 0) continue;

    Canvas radiation;
    ASSERT_TRUE(charts::DrawRadiationChart(radiation, file, ','));
    const double top = std::min(plot.corner1.y, plot.corner2.y), bottom = std::max(plot.corner1.y, plot.corner2.y);
    std::vector<BoxOp> direct, diffuse;
    for (const auto& op : radiation.displayList().ops)
      if (const auto* b = std::get_if<BoxOp>(&op); b && b->fill) {
        if (*b->fill == platform::draw::rgb(227, 177, 158)) direct.push_back(*b);
        if (*b->fill == platform::draw::rgb(198, 71, 25)) diffuse.push_back(*b);
      }
    ASSERT_EQ(direct.size(), 1u);  // hour 1: direct only, the whole range from the bottom
    EXPECT_NEAR(std::max(direct[0].corner1.y, direct[0].corner2.y), bottom, 1e-3);
    EXPECT_NEAR(std::min(direct[0].corner1.y, direct[0].corner2.y), top, 1e-3);
    ASSERT_EQ(diffuse.size(), 1u);  // hour 2: diffuse only, half the range
    EXPECT_NEAR(std::max(diffuse[0].corner1.y, diffuse[0].corner2.y), bottom, 1e-3);
    EXPECT_NEAR(std::min(diffuse[0].corner1.y, diffuse[0].corner2.y), middle, 1e-3);
    EXPECT_GT(std::min(diffuse[0].corner1.x, diffuse[0].corner2.x), std::min(direct[0].corner1.x, direct[0].corner2.x));
  }
}

// Climate values that never leave the sentinels (none below 10,000) leave the frame, the radiation
// chart's legend with it, for the protocol to show; no labels, no series. So does an irradiance.
TEST(ClimateCharts, SentinelValuesLeaveTheFrameForTheProtocol) {
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "flat.csv";
  {
    std::ofstream out(file, std::ios::binary);
    out << "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;difuzni_zareni;"
           "prime_zareni;rychlost_vetru\r\n";
    for (int row = 0; row < 8760; ++row) out << "1;1;0;10000;50;1;1;5;10000;6000;4000;2\r\n";
  }
  const auto series_drawn = [](const Canvas& canvas) {
    return std::any_of(canvas.displayList().ops.begin(), canvas.displayList().ops.end(), [](const auto& op) {
      if (const auto* l = std::get_if<platform::draw::LineOp>(&op))
        return l->color == platform::draw::rgb(46, 46, 185) || l->color == platform::draw::rgb(183, 46, 33);
      const auto* b = std::get_if<platform::draw::BoxOp>(&op);
      return b != nullptr && b->fill.has_value();
    });
  };
  Canvas temperature, radiation, incident;
  ASSERT_TRUE(charts::DrawClimateTemperatureChart(temperature, file, ','));
  ASSERT_TRUE(charts::DrawRadiationChart(radiation, file, ','));
  std::array<float, 8760> irradiance{};
  irradiance.fill(10000);
  ASSERT_TRUE(charts::DrawIncidentRadiationChart(incident, irradiance, irradiance, ','));
  for (const Canvas* c : {&temperature, &radiation, &incident}) {
    EXPECT_TRUE(Drew(*c, "365"));
    EXPECT_FALSE(Drew(*c, "10000"));
    EXPECT_FALSE(series_drawn(*c));
  }
  EXPECT_TRUE(Drew(radiation, "difúzní složka"));
  EXPECT_TRUE(Drew(radiation, "přímá složka"));
  Canvas untouched;
  EXPECT_FALSE(charts::DrawClimateTemperatureChart(untouched, dir.path() / "missing.csv", ','));
  EXPECT_EQ(untouched.displayList().ops.size(), Canvas().displayList().ops.size());
}

// A solar chart whose values never leave the sentinels stops after the grid and the axes: the picture
// still goes into the protocol, without value labels, series or closing outline. Ranges that do
// leave them: an all-zero daily series gives [0, 0.2] from 0, else [-0.2, 0.2].
TEST(SolarCharts, SentinelValuesLeaveTheFrameAndZeroSeriesAreWidened) {
  using platform::draw::LineOp;
  const auto coloured_lines = [](const Canvas& canvas) {
    int n = 0;
    for (const auto& op : canvas.displayList().ops)
      if (const auto* l = std::get_if<LineOp>(&op); l && l->color != charts::kBlack && l->color != charts::kGridGrey) ++n;
    return n;
  };
  std::array<float, 8760> hourly{};
  hourly.fill(10000);
  Canvas stopped;
  ASSERT_TRUE(charts::DrawHourlyProductionChart(stopped, hourly, charts::kSystemHourlyColor, ','));
  EXPECT_TRUE(Drew(stopped, "365"));
  EXPECT_FALSE(Drew(stopped, "10000"));
  EXPECT_EQ(coloured_lines(stopped), 0);
  std::array<float, 365> daily{};
  daily.fill(20000);
  Canvas stopped_daily;
  ASSERT_TRUE(charts::DrawDailySeriesChart(stopped_daily, daily, charts::kDailyProductionColor, true, ','));
  EXPECT_TRUE(Drew(stopped_daily, "181"));
  EXPECT_EQ(coloured_lines(stopped_daily), 0);

  daily.fill(0);
  for (const bool zero_floor : {true, false}) {
    Canvas canvas;
    ASSERT_TRUE(charts::DrawDailySeriesChart(canvas, daily, charts::kDailyProductionColor, zero_floor, ','));
    EXPECT_TRUE(Drew(canvas, "0,2")) << zero_floor;
    EXPECT_EQ(Drew(canvas, "-0,2"), !zero_floor);
    EXPECT_EQ(coloured_lines(canvas), 364);
  }
}

// An hourly production of 0 all year is widened to [0, 0.2] and labelled in whole numbers, so every
// value label reads "0" (with the day axis's own "0", eleven of them) and nothing below 0; the curve
// runs along the bottom axis.
TEST(SolarCharts, HourlyProductionOfZeroLiesOnTheBottomAxisUnderLabelsOfZero) {
  using platform::draw::LineOp;
  std::array<float, 8760> hourly{};
  Canvas canvas;
  ASSERT_TRUE(charts::DrawHourlyProductionChart(canvas, hourly, charts::kSystemHourlyColor, ','));
  const auto texts = DrawnTexts(canvas);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 11);
  EXPECT_FALSE(Drew(canvas, "-0"));
  std::optional<double> bottom;
  std::vector<const LineOp*> curve;
  for (const auto& op : canvas.displayList().ops) {
    const auto* l = std::get_if<LineOp>(&op);
    if (l && l->color == charts::kBlack && l->from.y == l->to.y && !bottom) bottom = l->from.y;
    if (l && l->color == charts::kSystemHourlyColor) curve.push_back(l);
  }
  ASSERT_TRUE(bottom);
  ASSERT_EQ(curve.size(), 8759u);
  for (const LineOp* l : curve) {
    EXPECT_DOUBLE_EQ(l->from.y, *bottom);
    EXPECT_DOUBLE_EQ(l->to.y, *bottom);
  }
}

// Placed against the plot rectangle: a daily line puts day k at the end of its interval (day 1 just
// right of the left edge, day 365 on the right edge), and the specific output drawn over an irradiance
// of [0, 1000] uses that chart's scale (500 W/m2 half way up).
TEST(SolarCharts, DailyLineEndsItsDaysAndTheOverlayKeepsTheIrradianceScale) {
  using platform::draw::BoxOp;
  using platform::draw::LineOp;
  const auto lines_in = [](const Canvas& canvas, platform::draw::Color color) {
    std::vector<LineOp> lines;
    for (const auto& op : canvas.displayList().ops)
      if (const auto* l = std::get_if<LineOp>(&op); l && l->color == color) lines.push_back(*l);
    return lines;
  };
  const auto plot = [](const Canvas& canvas) { return std::get<BoxOp>(*std::find_if(
      canvas.displayList().ops.begin(), canvas.displayList().ops.end(),
      [](const auto& op) { return std::holds_alternative<BoxOp>(op); })); };
  std::array<float, 365> daily{};
  daily.fill(3);
  Canvas days;
  ASSERT_TRUE(charts::DrawDailySeriesChart(days, daily, charts::kDailyProductionColor, true, ','));
  const BoxOp frame = plot(days);
  const double width = frame.corner2.x - frame.corner1.x;
  const auto line = lines_in(days, charts::kDailyProductionColor);
  ASSERT_EQ(line.size(), 364u);
  EXPECT_NEAR(line.front().from.x, frame.corner1.x + width / 365, 1e-6);
  EXPECT_NEAR(line.front().to.x, frame.corner1.x + 2 * width / 365, 1e-6);
  EXPECT_NEAR(line.back().to.x, frame.corner2.x, 1e-6);

  std::array<float, 8760> irradiance{}, specific{};
  irradiance[4000] = 1000;
  specific.fill(500);
  Canvas incident;
  ASSERT_TRUE(charts::DrawIncidentRadiationChart(incident, irradiance, specific, ','));
  const BoxOp box = plot(incident);
  const auto overlay = lines_in(incident, platform::draw::rgb(166, 202, 47));
  ASSERT_EQ(overlay.size(), 8759u);
  EXPECT_NEAR(overlay[100].from.y, (box.corner1.y + box.corner2.y) / 2, 1e-3);
}

// A daily series below 0 drawn from 0: L lies above U, the scale comes from their distance, so the
// labels run from "0,0" down to the widened top and the curve lies below the plot rectangle.
TEST(SolarCharts, NegativeDailySeriesFromZeroIsDrawnBelowThePlot) {
  using platform::draw::LineOp;
  std::array<float, 365> daily{};
  daily.fill(-5);
  Canvas canvas;
  ASSERT_TRUE(charts::DrawDailySeriesChart(canvas, daily, charts::kDailyProductionColor, true, ','));
  EXPECT_TRUE(Drew(canvas, "0,0"));
  EXPECT_TRUE(Drew(canvas, "-4,8"));
  EXPECT_FALSE(Drew(canvas, "-5,2"));
  const auto& ops = canvas.displayList().ops;
  const auto frame = std::get<platform::draw::BoxOp>(
      *std::find_if(ops.begin(), ops.end(), [](const auto& op) { return std::holds_alternative<platform::draw::BoxOp>(op); }));
  int below = 0;
  for (const auto& op : ops)
    if (const auto* l = std::get_if<LineOp>(&op); l && l->color == charts::kDailyProductionColor) {
      EXPECT_GT(std::min(l->from.y, l->to.y), std::max(frame.corner1.y, frame.corner2.y));
      ++below;
    }
  EXPECT_EQ(below, 364);
}

// The photovoltaic use charts keep L at 0 and take only U from the data: a flat series is not widened
// unless it is 0, values above the sentinel are drawn, and a pair that never left it keeps its legend.
TEST(SolarCharts, PvUseChartsTakeOnlyTheTopFromTheData) {
  using platform::draw::LineOp;
  const auto lines_in = [](const Canvas& canvas, platform::draw::Color color) {
    int n = 0;
    for (const auto& op : canvas.displayList().ops)
      if (const auto* l = std::get_if<LineOp>(&op); l && l->color == color) ++n;
    return n;
  };
  const auto green = platform::draw::rgb(134, 156, 56), red = platform::draw::rgb(183, 46, 33);
  std::array<float, 365> first{}, second{};
  const auto pair = [&](Canvas& c) {
    return charts::DrawDailyPairChart(c, {first, second, green, red, 23395, 23396, 0.1f}, ',');
  };
  first.fill(5);
  second.fill(5);
  Canvas flat;
  ASSERT_TRUE(pair(flat));
  EXPECT_TRUE(Drew(flat, "5,0"));
  EXPECT_TRUE(Drew(flat, "0,0"));
  EXPECT_FALSE(Drew(flat, "5,1"));

  first.fill(20000);
  second.fill(30000);
  Canvas large;
  ASSERT_TRUE(pair(large));
  EXPECT_TRUE(Drew(large, "30000,0"));
  EXPECT_EQ(lines_in(large, green), 364 + 1);  // the series and its legend sample
  EXPECT_EQ(lines_in(large, red), 364 + 1);

  first.fill(-20000);
  second.fill(-20000);
  Canvas stopped;
  ASSERT_TRUE(pair(stopped));
  EXPECT_TRUE(Drew(stopped, "nevyužitá produkce"));
  EXPECT_TRUE(Drew(stopped, "odběr ze sítě"));
  EXPECT_TRUE(Drew(stopped, "365"));
  EXPECT_FALSE(Drew(stopped, "0,0"));
  EXPECT_EQ(lines_in(stopped, green), 1);

  first.fill(0);
  Canvas used;
  ASSERT_TRUE(charts::DrawPvUsedProductionChart(used, first, ','));
  EXPECT_TRUE(Drew(used, "0,2"));
  EXPECT_EQ(lines_in(used, charts::kPvUsedProductionColor), 364);

  std::array<float, 8760> stored{};
  stored.fill(5000);
  Canvas store;
  ASSERT_TRUE(charts::DrawStoredEnergyChart(store, stored, ','));
  EXPECT_TRUE(Drew(store, "5,0"));
  EXPECT_FALSE(Drew(store, "5,1"));
}

}  // namespace

// The monthly bars stack their purposes in order from the base line, a purpose of 0 adding no height
// and no box, the outline frames the whole stack, and the largest month reaches the top of the plot.
TEST(MonthlyDeliveredChart, PurposesStackFromTheBaseAndTheOutlineFramesThem) {
  using platform::draw::BoxOp;
  charts::MonthlyDeliveredByPurpose monthly{};
  monthly[charts::kHeatingUse][0] = 2000;  // January: heating and other purposes only
  monthly[charts::kOtherUse][0] = 1000;
  const std::array<float, charts::kPurposeCount> february = {4000, 1000, 500, 300, 200};
  for (int p = 0; p < charts::kPurposeCount; ++p) monthly[p][1] = february[static_cast<std::size_t>(p)];
  Canvas canvas;
  ASSERT_TRUE(charts::DrawMonthlyDeliveredEnergyChart(canvas, monthly, ','));
  struct Box {
    double x1, y_low, y_high;
    bool filled;
  };
  std::vector<Box> bars;  // in the chart's units, the plot frame left out
  for (const auto& op : canvas.displayList().ops) {
    const auto* b = std::get_if<BoxOp>(&op);
    if (b == nullptr) continue;
    const double x1 = canvas.fromPixelsX(std::min(b->corner1.x, b->corner2.x));
    if (std::abs(x1 - charts::kPlotLeft) < 0.5) continue;
    const double ya = canvas.fromPixelsY(b->corner1.y), yb = canvas.fromPixelsY(b->corner2.y);
    bars.push_back({x1, std::max(ya, yb), std::min(ya, yb), b->fill.has_value()});
  }
  const double s = 490.0 / 6.0;  // the largest month total, 6 MWh, spans the plot
  const auto y = [s](double mwh) { return 540 - s * mwh; };
  const double slot = 850.0 / 12;
  // Filled boxes come purpose by purpose: heating of both months, then February's cooling, hot water
  // and lighting, then the other purposes of both months; the outlines last.
  const std::vector<Box> expected = {
      {100 + slot / 6, y(0), y(2), true},           {100 + slot + slot / 6, y(0), y(4), true},
      {100 + slot + slot / 6, y(4), y(5), true},    {100 + slot + slot / 6, y(5), y(5.5), true},
      {100 + slot + slot / 6, y(5.5), y(5.8), true}, {100 + slot / 6, y(2), y(3), true},
      {100 + slot + slot / 6, y(5.8), y(6), true},  {100 + slot / 6, y(0), y(3), false},
      {100 + slot + slot / 6, y(0), y(6), false}};
  ASSERT_EQ(bars.size(), expected.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_NEAR(bars[i].x1, expected[i].x1, 0.05) << i;
    EXPECT_NEAR(bars[i].y_low, expected[i].y_low, 0.05) << i;
    EXPECT_NEAR(bars[i].y_high, expected[i].y_high, 0.05) << i;
    EXPECT_EQ(bars[i].filled, expected[i].filled) << i;
  }
  EXPECT_NEAR(bars.back().y_high, charts::kPlotTop, 0.05);
  EXPECT_TRUE(Drew(canvas, "6,00"));

  // Nothing delivered in any month: the axis is widened to -1 .. 1 and no bar is drawn.
  Canvas empty;
  ASSERT_TRUE(charts::DrawMonthlyDeliveredEnergyChart(empty, charts::MonthlyDeliveredByPurpose{}, ','));
  EXPECT_TRUE(Drew(empty, "-1,00"));
  EXPECT_TRUE(Drew(empty, "1,00"));
  EXPECT_TRUE(std::none_of(empty.displayList().ops.begin(), empty.displayList().ops.end(), [&](const auto& op) {
    const auto* b = std::get_if<BoxOp>(&op);
    return b != nullptr && std::abs(empty.fromPixelsX(std::min(b->corner1.x, b->corner2.x)) - charts::kPlotLeft) > 0.5;
  }));
}

namespace {

// The daily lines of delivered and primary energy: one segment per pair of neighbouring days from the
// middle of a day to the middle of the next, delivered and primary in turn so that the primary line lies
// on top, days of 0 drawn along the zero level; the range runs from the smallest to the largest day of
// both series. A file that does not read leaves the picture as the previous chart left it.
class DeliveredPrimaryChart : public ProtocolCharts {};

TEST_F(DeliveredPrimaryChart, SegmentsRunDayByDayWithThePrimaryLineOnTop) {
  // Delivered 2.4 kWh every day; primary 1.2 kWh, but nothing from day 200 on.
  WriteBuildingFile(dir_.path(), [](int hour, int column) -> std::string {
    if (column == 29) return "100";
    if (column == 30) return hour > 199 * 24 ? "0" : "50";
    return "7";
  });
  Canvas canvas;
  ASSERT_TRUE(charts::DrawDeliveredPrimaryEnergyChart(canvas, base(), 5, ','));
  EXPECT_TRUE(Drew(canvas, "0,0"));  // L from the data: the primary zero days
  EXPECT_TRUE(Drew(canvas, "2,4"));
  const auto delivered = platform::draw::rgb(198, 71, 25), primary = platform::draw::rgb(155, 172, 42);
  struct Segment {
    bool primary;
    double x1, y1, x2, y2;
  };
  std::vector<Segment> segments;  // in the chart's units, the legend samples left out
  for (const auto& op : canvas.displayList().ops) {
    const auto* l = std::get_if<platform::draw::LineOp>(&op);
    if (l == nullptr || (l->color != delivered && l->color != primary)) continue;
    const double y1 = canvas.fromPixelsY(l->from.y);
    if (std::abs(y1 - 25) < 0.5) continue;
    segments.push_back({l->color == primary, canvas.fromPixelsX(l->from.x), y1, canvas.fromPixelsX(l->to.x),
                        canvas.fromPixelsY(l->to.y)});
  }
  ASSERT_EQ(segments.size(), 2u * 364);
  const auto y = [](double kwh) { return 540 - 490 / 2.4 * kwh; };
  for (std::size_t i = 0; i < segments.size(); ++i) EXPECT_EQ(segments[i].primary, i % 2 == 1) << i;
  EXPECT_NEAR(segments.front().x1, 101.16, 0.01);
  EXPECT_NEAR(segments.back().x2, 948.84, 0.01);
  EXPECT_NEAR(segments[0].y1, y(2.4), 0.05);  // delivered runs along the top edge
  EXPECT_NEAR(segments[1].y1, y(1.2), 0.05);
  const Segment& step = segments[2 * 198 + 1];  // primary from day 199 to day 200
  EXPECT_NEAR(step.y1, y(1.2), 0.05);
  EXPECT_NEAR(step.y2, y(0), 0.05);
  EXPECT_NEAR(segments.back().y1, y(0), 0.05);  // the zero days are drawn, not left out
  EXPECT_NEAR(segments.back().y2, y(0), 0.05);
}

TEST_F(DeliveredPrimaryChart, AFailedReadLeavesThePreviousPicture) {
  // A one-zone task whose zone file ends inside the result block.
  WriteTable(dir_.path() / "Dum_HodinovaData_Zona07.csv", 9000, 41, [](int, int) { return "5"; });
  Canvas canvas;
  WriteZoneFile(dir_.path(), 1, ZoneUses);
  ASSERT_TRUE(charts::DrawEnergyNeedChart(canvas, base(), 1, ','));
  const std::size_t before = canvas.displayList().ops.size();
  EXPECT_FALSE(charts::DrawDeliveredPrimaryEnergyChart(canvas, base(), 7, ','));
  EXPECT_EQ(canvas.displayList().ops.size(), before);
  EXPECT_FALSE(Drew(canvas, "primární energie"));
}

}  // namespace
