// The graphics window headless: start-up from the command line and its failures, the chart-set
// commands, the tab switch, the toolbar's units, the output commands and the free labels.
#include "graphics/window/graphics_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "common/printing/page_setup_dialog.h"
#include "common/string_table.h"
#include "graphics/output/chart_file.h"
#include "graphics/output/print_layout.h"
#include "graphics/results/results_fixture.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

namespace fs = std::filesystem;

TEST(GraphicsCommandLine, SwitchFromTheLastArgumentAndTheCaption) {
  struct Case {
    std::vector<std::string> args;
    int set;
  };
  for (const Case& c : {Case{{"C:/ulohy/dum.exm", "/b"}, kSetAnnualBalance}, Case{{"dum.exm", "/d/p"}, kSetDailyPrimary},
                        Case{{"dum.exm", "/B"}, kSetNone}, Case{{"dum.exm"}, kSetNone},
                        Case{{"/r/dum.exm", "/k"}, kSetHeatFlowPie}, Case{{"dum.exm", "/r"}, kSetAnnualCourses}}) {
    const std::optional<GraphicsCommandLine> line = ParseGraphicsCommandLine(c.args);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->chartSet, c.set) << c.args.back();
    EXPECT_EQ(line->resultsPath, c.args.front());
  }
  EXPECT_FALSE(ParseGraphicsCommandLine({}));
  EXPECT_EQ(GraphicsCaption("/ulohy/uloha.exm"), "Kalorin 2023 OXA - grafika : ULOHA.KUX");
}

TEST(PrintLayout, DefaultsOfA4AndSquarePaper) {
  struct Case {
    double width, height;
    printing::PrintArea area;
  };
  for (const Case& c : {Case{11906, 16838, {1190.6F, 1683.8F, 9524.8F, 7619.84F}},
                        Case{16838, 11906, {1683.8F, 1190.6F, 11906, 9524.8F}},
                        Case{10000, 10000, {1000, 1000, 8000, 6400}}}) {
    vbf::Printer printer;
    printer.paperWidth = c.width;
    printer.paperHeight = c.height;
    const printing::PrintArea a = ChartPrintPageLayout(printer);
    EXPECT_NEAR(a.left, c.area.left, 0.01) << c.width;
    EXPECT_NEAR(a.top, c.area.top, 0.01) << c.width;
    EXPECT_NEAR(a.width, c.area.width, 0.01) << c.width;
    EXPECT_NEAR(a.height, c.area.height, 0.01) << c.width;
  }
}

class GraphicsWindowTest : public testsupport::HeadlessTest {
 protected:
  GraphicsWindowTest() {
    fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                     [](int block, int h, int c) { return block * ((h % 24) + 1) * 100.0 + c; });
  }
  std::string Results(const fixture::Results& r = {}) {
    const fs::path path = dir.path() / "dum.exm";
    fixture::WriteResults(path, r);
    return path.string();
  }
  std::string Damaged(const char* name, const std::string& content) {
    const fs::path path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::unique_ptr<frmGrafika> Start(std::vector<std::string> args) {
    auto window = std::make_unique<frmGrafika>(rt, GraphicsContext{store, dir.path().string(), std::move(args)});
    window->start();
    host.idle();
    return window;
  }
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
};

TEST_F(GraphicsWindowTest, StartsOnTheAnnualBalance) {
  auto w = Start({Results(), "/b"});
  EXPECT_EQ(w->caption(), "Kalorin 2023 OXA - grafika : DUM.KUX");
  EXPECT_EQ(w->chartSet(), kSetAnnualBalance);
  EXPECT_TRUE(w->Picture1.visible());
  EXPECT_EQ(w->Graph1.rowCount(), 6);
  EXPECT_EQ(w->Graph1.axisTitle(vbf::ChartAxis::Value), "Dodaná energie [MWh]");
  EXPECT_EQ(w->Graph1.axisTitleFont(vbf::ChartAxis::Value).size, 10);
  EXPECT_EQ(w->Graph1.axisTitleFont(vbf::ChartAxis::Category).size, 10);
  EXPECT_TRUE(w->Toolbar1.button("KW").enabled);
  EXPECT_FALSE(w->Toolbar1.button("QF").enabled);
  ASSERT_TRUE(w->Picture1.canvas().picture()) << "the chart's snapshot stands in its box";
  EXPECT_FALSE(host.clipboard().bitmap()) << "building a chart leaves the clipboard alone";
  w->unload();
}

TEST_F(GraphicsWindowTest, ThePickerPlacementComesFromThe2020Settings) {
  ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FormPosition", "1"));
  EXPECT_EQ(Start({Results(), "/b"})->formPositionMode(), -1);
  ASSERT_TRUE(store.save("Kalorin2020", "Settings", "FormPosition", "0"));
  EXPECT_EQ(Start({Results(), "/b"})->formPositionMode(), 0);
}

TEST_F(GraphicsWindowTest, UnitsOfTheAnnualBalance) {
  fixture::Results r;
  r.area = 2000;
  r.heating = 50;
  auto w = Start({Results(r), "/b"});
  vbf::ui::toolButton(w->Toolbar1, "KW");
  w->Graph1.setRow(1);
  EXPECT_NEAR(w->Graph1.data(), 25, 1e-4);
  EXPECT_EQ(w->Graph1.axisTitle(vbf::ChartAxis::Value), "Dodaná energie [kWh/m2]");
  vbf::ui::toolButton(w->Toolbar1, "GJ");
  w->Graph1.setRow(1);
  EXPECT_NEAR(w->Graph1.data(), 180, 1e-3);
  w->unload();
}

TEST_F(GraphicsWindowTest, StartFailures) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  fixture::Results noName;
  noName.withHv = false;
  const std::string missing = (dir.path() / "chybi.exm").string();
  for (const Case& c : {Case{{}, "Chyba při zpracování úlohy!"},
                        Case{{missing, "/b"}, "Soubor s údaji pro grafický výstup neexistuje.\r\nProveďte prosím nejprve výpočet!"},
                        Case{{dir.path().string(), "/b"}, "Soubor s údaji pro grafický výstup neexistuje.\r\nProveďte prosím nejprve výpočet!"},
                        Case{{Results(noName), "/b"}, "Chyba při zpracování úlohy!"},
                        Case{{Damaged("prazdny.exm", ""), "/b"}, "Chyba při zpracování úlohy!"},
                        Case{{Damaged("poskozeny.exm", "<Building><Name>nedokonč"), "/b"}, "Chyba při zpracování úlohy!"},
                        Case{{Damaged("binarni.exm", std::string("\0\xff\xfe<", 4)), "/b"}, "Chyba při zpracování úlohy!"}}) {
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text(c.message));
    frmGrafika w(rt, GraphicsContext{store, dir.path().string(), c.args});
    EXPECT_THROW(w.start(), vbf::ProgramEnded);
  }
}

// The stored placement is applied before the window shows, and the first layout pass then applies the
// size rule once, measured from the designed 13380 x 10065: nothing stored gives 9000 x 7300 centred,
// whose width changed more, so it grows to 14000 x 11200. A stored height that fills the screen is cut
// to 9/10 of it before the rule keeps 5 : 4. A maximised window stores only its state, so the last
// normal placement survives it and the next start is maximised.
TEST_F(GraphicsWindowTest, StoredPlacementAndTheSizeRuleOfTheFirstLayout) {
  const vbf::ScreenInfo screen = host.screen();  // 28800 x 16200
  {
    auto w = Start({Results(), "/b"});
    EXPECT_EQ(w->windowState(), 0);
    EXPECT_DOUBLE_EQ(w->width(), 14000);
    EXPECT_DOUBLE_EQ(w->height(), 11200);
    EXPECT_DOUBLE_EQ(w->left(), 9900);  // centred for 9000 x 7300
    EXPECT_DOUBLE_EQ(w->top(), 4450);
    w->unload();
  }
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Size", "Width", "14000"));
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Size", "Height", std::to_string(std::lround(screen.height))));
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Position", "Left", "-5"));
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Position", "Top", "99999"));
  {
    auto w = Start({Results(), "/b"});
    EXPECT_DOUBLE_EQ(w->height(), 14580);  // 9/10 of the screen; the height changed more
    EXPECT_DOUBLE_EQ(w->width(), 18225);   // 5/4 of it
    EXPECT_DOUBLE_EQ(w->left(), 0);
    // Placed at half the screen for the stored size, the window grown by the rule is moved up so that
    // it ends at the screen's lower edge.
    EXPECT_DOUBLE_EQ(w->top(), 1620);
    w->setWindowState(2);
    w->unload();
  }
  EXPECT_EQ(store.get("Kalorin2023OXA", "GraphWindow Size", "State"), "2");
  EXPECT_EQ(store.get("Kalorin2023OXA", "GraphWindow Size", "Width"), "14000");
  EXPECT_EQ(store.get("Kalorin2023OXA", "GraphWindow Position", "Left"), "-5");
  auto w = Start({Results(), "/b"});
  EXPECT_EQ(w->windowState(), 2);
  w->unload();
  // A window closed partly below the screen (there, or on a taller one) opens wholly on it; the size
  // rule leaves its size.
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Size", "State", "0"));
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Size", "Height", "11200"));
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Position", "Left", "2000"));
  ASSERT_TRUE(store.save("Kalorin2023OXA", "GraphWindow Position", "Top", "8000"));
  w = Start({Results(), "/b"});
  EXPECT_DOUBLE_EQ(w->height(), 11200);
  EXPECT_DOUBLE_EQ(w->left(), 2000);
  EXPECT_DOUBLE_EQ(w->top(), 5000);
  w->unload();
}

TEST_F(GraphicsWindowTest, UnavailableSetsAreDisabled) {
  fixture::Results r;
  r.uemOnly = "YES";
  r.area = 0;
  auto w = Start({Results(r), "/b"});
  EXPECT_EQ(w->chartSet(), kSetHeatFlowPie);
  EXPECT_FALSE(w->SSTab1.tabEnabled(1));
  EXPECT_FALSE(w->cmdBilance.enabled());
  EXPECT_FALSE(w->cmdEPA.enabled());
  EXPECT_TRUE(w->cmdKolac.enabled());
  EXPECT_TRUE(w->cmdSloupce.enabled());
  EXPECT_TRUE(w->cmdEPAref.enabled());
  // The heat-flow bars name both axes in 10-point type; the pie has no axis titles.
  EXPECT_EQ(w->Graph1.axisTitle(vbf::ChartAxis::Category), "");
  vbf::ui::click(w->cmdSloupce);
  for (const auto& [axis, title] : {std::pair{vbf::ChartAxis::Category, "Typ konstrukce či tep. toku"},
                                    std::pair{vbf::ChartAxis::Value, "Měrný tepelný tok [W/K]"}}) {
    EXPECT_EQ(w->Graph1.axisTitle(axis), title);
    EXPECT_EQ(w->Graph1.axisTitleFont(axis).size, 10);
  }
  w->unload();
}

TEST_F(GraphicsWindowTest, TabSwitchReplacesTheHeatFlowsByTheMonthlyChart) {
  auto w = Start({Results(), "/k"});
  vbf::ui::chooseTab(w->SSTab1, 1);
  EXPECT_EQ(w->chartSet(), kSetMonthlyDelivered);
  EXPECT_TRUE(w->Picture6.visible());
  EXPECT_FALSE(w->mnuKolac.enabled());
  EXPECT_FALSE(w->Picture6.canvas().displayList().ops.empty());
  vbf::ui::chooseTab(w->SSTab1, 0);
  EXPECT_EQ(w->chartSet(), kSetMonthlyDelivered);
  EXPECT_TRUE(w->Picture2.visible());
  w->unload();
}

// Without readable hourly data a drawn chart leaves its box empty and shows no message: no note,
// no zero bars; the legend drawn before the data were read stands.
TEST_F(GraphicsWindowTest, MissingHourlyDataLeaveTheDrawnChartsEmptyWithoutAMessage) {
  fs::remove(dir.path() / "dum_HodinovaData_CelaBudova.csv");
  for (const char* set : {"/m", "/d", "/p"}) {
    SCOPED_TRACE(set);
    auto w = Start({Results(), set});
    EXPECT_TRUE(w->Picture2.visible());
    for (const auto& op : w->Picture2.canvas().displayList().ops)
      EXPECT_FALSE((std::holds_alternative<platform::draw::TextOp>(op) ||
                    std::holds_alternative<platform::draw::BoxOp>(op)))
          << "nothing is drawn into the chart's box";
    if (std::string(set) != "/p") EXPECT_FALSE(w->frmLegenda.canvas().displayList().ops.empty());
    w->unload();
    host.verifyDone();
  }
}

// On a window wider than 20000 twips every primary-energy bar is outlined, and only after all bars
// are filled: neighbouring bars share an edge, so a later fill would cover an outline.
TEST_F(GraphicsWindowTest, PrimaryEnergyBarsAreOutlinedAfterAllAreFilled) {
  auto w = Start({Results(), "/p"});
  w->move(0, 0, 22000, 16000);
  host.idle();
  ASSERT_GT(w->width(), 20000);
  int fills = 0, outlines = 0, fillsAfterAnOutline = 0;
  for (const auto& op : w->Picture2.canvas().displayList().ops) {
    const auto* box = std::get_if<platform::draw::BoxOp>(&op);
    if (box == nullptr) continue;
    if (box->fill) {
      ++fills;
      if (outlines > 1) ++fillsAfterAnOutline;  // the plot rectangle is outlined before the bars
    } else {
      ++outlines;
    }
  }
  EXPECT_EQ(fills, 365);
  EXPECT_EQ(outlines, 1 + 365 + 1);
  EXPECT_EQ(fillsAfterAnOutline, 0);
  w->unload();
}

// The primary energy's axis runs from the smallest day, not from zero: that day's bar has no height and
// every other day, a negative one too, rises from the lower edge; the legend gives the year's sum. The
// reference tab reads the second block, whose equal days widen the axis by 1 kWh each way.
TEST_F(GraphicsWindowTest, PrimaryEnergyAxisRunsFromTheSmallestDay) {
  namespace draw = platform::draw;
  // Column 30 in Wh per hour. Block 1: 24 kWh on odd days, -18 kWh on day 2, -12 kWh on the other
  // even days (183 x 24 - 18 - 181 x 12 = 2202 kWh); block 2: 48 kWh every day.
  fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv", [](int block, int h, int c) {
    if (c != 30) return 0.0;
    if (block == 2) return 2000.0;
    const int day = (h - 1) / 24 + 1;
    return day % 2 == 1 ? 1000.0 : day == 2 ? -750.0 : -500.0;
  });
  struct Case {
    int tab;
    const char* bottomLabel;
    const char* topLabel;
    std::array<double, 4> tops;  // of the bars of days 1 to 4, in chart units
    const char* annual;
  };
  const Case cases[] = {{0, "-18.0", "24.0", {50, 540, 50, 540 - 490.0 * 6 / 42}, "za rok: 2.2 MWh"},
                        {1, "47.0", "49.0", {295, 295, 295, 295}, "za rok: 17.5 MWh"}};
  auto w = Start({Results(), "/p"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    if (c.tab == 1) vbf::ui::chooseTab(w->SSTab1, 1);
    const draw::Canvas& canvas = (c.tab == 0 ? w->Picture2 : w->Picture6).canvas();
    std::vector<std::pair<double, double>> bars;  // bottom and top
    std::vector<std::string> labels;              // bottom to top
    for (const auto& op : canvas.displayList().ops) {
      if (const auto* box = std::get_if<draw::BoxOp>(&op); box != nullptr && box->fill) {
        const double y1 = canvas.fromPixelsY(box->corner1.y), y2 = canvas.fromPixelsY(box->corner2.y);
        bars.push_back({std::max(y1, y2), std::min(y1, y2)});
      } else if (const auto* text = std::get_if<draw::TextOp>(&op);
                 text != nullptr && canvas.fromPixelsY(text->topLeft.y) > 30 && canvas.fromPixelsY(text->topLeft.y) < 540 &&
                 canvas.fromPixelsX(text->topLeft.x) < 100 && text->text != "kWh") {
        // The value labels: neither the title above the plot nor the day label "0" below it.
        std::string label = text->text;  // with either decimal separator of the user's settings
        std::replace(label.begin(), label.end(), ',', '.');
        labels.push_back(label);
      }
    }
    ASSERT_EQ(bars.size(), 365u);
    for (std::size_t d = 0; d < 4; ++d) {
      EXPECT_NEAR(bars[d].first, 540, 0.5) << "day " << d + 1;
      EXPECT_NEAR(bars[d].second, c.tops[d], 0.5) << "day " << d + 1;
    }
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels.front(), c.bottomLabel);
    EXPECT_EQ(labels.back(), c.topLabel);
    std::vector<std::string> legend;
    for (const auto& op : (c.tab == 0 ? w->frmLegenda : w->frmLegendaRef).canvas().displayList().ops)
      if (const auto* t = std::get_if<draw::TextOp>(&op)) {
        std::string line = t->text;
        std::replace(line.begin(), line.end(), ',', '.');
        legend.push_back(line);
      }
    EXPECT_NE(std::find(legend.begin(), legend.end(), c.annual), legend.end()) << c.annual;
  }
  w->unload();
}

// The daily delivered energy stacks heating, cooling, hot water and lighting from the axis up; a
// negative cooling draws no bar but lowers the stack, and the other uses fill up to the total only
// where the four uses leave room (odd days here), never below it (even days).
TEST_F(GraphicsWindowTest, DailyDeliveredEnergyStacksTheUsesUnderTheTotal) {
  // Wh per hour by column: total 29, heating 17, cooling 18, hot water 16, lighting 15.
  fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv", [](int, int h, int c) {
    const bool oddDay = ((h - 1) / 24) % 2 == 0;
    switch (c) {
      case 29: return oddDay ? 2000.0 : 1000.0;  // 48 or 24 kWh a day
      case 17: return 1000.0;                     // 24
      case 18: return -250.0;                     // -6
      case 16: return 500.0;                      // 12
      case 15: return 250.0;                      // 6: the four make 36
      default: return 0.0;
    }
  });
  auto w = Start({Results(), "/d"});
  namespace draw = platform::draw;
  struct Bar {
    double bottom, top;
  };
  std::map<uint32_t, std::vector<Bar>> bars;
  for (const auto& op : w->Picture2.canvas().displayList().ops)
    if (const auto* box = std::get_if<draw::BoxOp>(&op); box != nullptr && box->fill)
      bars[box->fill->v].push_back({std::max(box->corner1.y, box->corner2.y), std::min(box->corner1.y, box->corner2.y)});
  const auto& heating = bars[draw::rgb(214, 26, 70).v];
  const auto& hotWater = bars[draw::rgb(253, 220, 34).v];
  const auto& lighting = bars[draw::rgb(52, 9, 19).v];
  const auto& other = bars[draw::rgb(160, 196, 238).v];
  ASSERT_EQ(heating.size(), 365u);
  EXPECT_EQ(bars.count(draw::rgb(35, 106, 185).v), 0u) << "no cooling bar for a negative cooling";
  ASSERT_EQ(hotWater.size(), 365u);
  ASSERT_EQ(lighting.size(), 365u);
  EXPECT_EQ(other.size(), 183u) << "the other uses only on the days whose total exceeds the four uses";
  const double perKwh = (heating[0].bottom - heating[0].top) / 24;
  ASSERT_GT(perKwh, 0);
  EXPECT_NEAR(hotWater[0].bottom, heating[0].top + 6 * perKwh, 1.5) << "the cooling lowers the stack";
  EXPECT_NEAR(hotWater[0].top, hotWater[0].bottom - 12 * perKwh, 1.5);
  EXPECT_NEAR(lighting[0].bottom, hotWater[0].top, 1.5);
  EXPECT_NEAR(other[0].bottom, lighting[0].top, 1.5);
  EXPECT_NEAR(other[0].top, heating[0].bottom - 48 * perKwh, 1.5) << "the stack ends at the day's total";
  w->unload();
}

// The monthly chart without a whole-building file reads the first zone file that is a file (a folder
// of the name does not count): the uses stacked from the baseline in their order, a use of 0 leaving
// no gap, the tallest stack reaching the top of the plot, whose label gives its value; a block of
// zeros draws the frame with the labels from -1 to 1 and no bar.
TEST_F(GraphicsWindowTest, MonthlyDeliveredEnergyFromTheFirstZoneFileStacksTheUses) {
  namespace draw = platform::draw;
  fs::remove(dir.path() / "dum_HodinovaData_CelaBudova.csv");
  fs::create_directory(dir.path() / "dum_HodinovaData_Zona01.csv");
  const fs::path zone = dir.path() / "dum_HodinovaData_Zona03.csv";
  // Lines 0 to 8763 before the evaluated building's block (its header on line 8764, hour h on line
  // 8764 + h); the cell of column c in hour h is value(h, c).
  const auto WriteZoneFile = [&](const std::function<double(int, int)>& value) {
    std::ofstream out(zone, std::ios::binary | std::ios::trunc);
    for (int line = 0; line <= 8764; ++line) out << "Hodina;0\n";
    for (int h = 1; h <= 8760; ++h) {
      out << h;
      for (int c = 1; c < 42; ++c) out << ';' << fixture::Number(value(h, c), ',');
      out << "\n";
    }
  };
  struct Case {
    const char* what;
    std::function<double(int, int)> value;  // Wh in hour h of column c
    const char* topLabel;
    const char* bottomLabel;
    std::size_t cooling, other;  // bars of these uses
  };
  // Columns of a zone file: total 39, heating 28, cooling 29, hot water 27, lighting 26. January's
  // 744 hours give 744 kWh per 1000 Wh.
  const Case cases[] = {
      {"cooling without heating",
       [](int h, int c) {
         const bool january = h <= 744;
         switch (c) {
           case 39: return january ? 3000.0 : 1000.0;
           case 29: return 1000.0;
           case 27: return january ? 500.0 : 0.0;
           default: return 0.0;
         }
       },
       "2.23", "0.00", 12, 1},
      {"a block of zeros", [](int, int) { return 0.0; }, "1.00", "-1.00", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteZoneFile(c.value);
    auto w = Start({Results(), "/m"});
    const draw::Canvas& canvas = w->Picture2.canvas();
    std::map<uint32_t, std::vector<std::pair<double, double>>> bars;  // bottom and top in chart units
    std::vector<std::pair<double, std::string>> labels;               // top and text left of the plot
    for (const auto& op : canvas.displayList().ops) {
      if (const auto* box = std::get_if<draw::BoxOp>(&op); box != nullptr && box->fill) {
        const double y1 = canvas.fromPixelsY(box->corner1.y), y2 = canvas.fromPixelsY(box->corner2.y);
        bars[box->fill->v].push_back({std::max(y1, y2), std::min(y1, y2)});
      } else if (const auto* text = std::get_if<draw::TextOp>(&op);
                 text != nullptr && canvas.fromPixelsX(text->topLeft.x) < 100 && text->text != "MWh") {
        std::string label = text->text;  // with either decimal separator of the user's settings
        std::replace(label.begin(), label.end(), ',', '.');
        labels.push_back({canvas.fromPixelsY(text->topLeft.y), label});
      }
    }
    EXPECT_EQ(bars.count(draw::rgb(214, 26, 70).v), 0u) << "no heating segment";
    const auto& cooling = bars[draw::rgb(35, 106, 185).v];
    const auto& hotWater = bars[draw::rgb(253, 220, 34).v];
    const auto& other = bars[draw::rgb(160, 196, 238).v];
    ASSERT_EQ(cooling.size(), c.cooling);
    ASSERT_EQ(other.size(), c.other);
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels.front().second, c.bottomLabel);
    EXPECT_NEAR(labels.front().first, 535, 0.5);
    EXPECT_EQ(labels.back().second, c.topLabel);
    EXPECT_NEAR(labels.back().first, 45, 0.5);
    if (c.cooling > 0) {
      EXPECT_NEAR(cooling[0].first, 540, 0.5) << "the cooling starts at the baseline";
      ASSERT_EQ(hotWater.size(), 1u);
      EXPECT_NEAR(hotWater[0].first, cooling[0].second, 0.5);
      EXPECT_NEAR(other[0].first, hotWater[0].second, 0.5);
      EXPECT_NEAR(other[0].second, 50, 0.5) << "January's stack of 2.232 MWh is the tallest";
      EXPECT_NEAR(cooling[1].second, 540 - 490 * 0.672 / 2.232, 0.5) << "February: 672 kWh of cooling alone";
    }
    w->unload();
    host.verifyDone();
  }
}

// Daily values beyond the value range's starting points (the totals all below -10 000 000 kWh, the
// primary energy all above 10 000 000 kWh) give no axis to draw: the box stays empty.
TEST_F(GraphicsWindowTest, DailyValuesBeyondTheRangeStartsDrawNoChart) {
  struct Case {
    const char* set;
    double wh;
  };
  for (const Case c : {Case{"/d", -1e12}, Case{"/p", 1e12}}) {
    SCOPED_TRACE(c.set);
    fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                     [&](int, int, int) { return c.wh; });
    auto w = Start({Results(), c.set});
    for (const auto& op : w->Picture2.canvas().displayList().ops)
      EXPECT_FALSE((std::holds_alternative<platform::draw::TextOp>(op) ||
                    std::holds_alternative<platform::draw::BoxOp>(op)));
    w->unload();
    host.verifyDone();
  }
}

TEST_F(GraphicsWindowTest, CopyAndSaveTheChartAsShown) {
  auto w = Start({Results(), "/b"});
  vbf::ui::menu(w->mnuClipboard);
  ASSERT_TRUE(host.clipboard().bitmap());
  EXPECT_GT(host.clipboard().bitmap()->width, 100);
  EXPECT_TRUE(w->cmdKolac.visible()) << "the output look is left";
  const fs::path bmp = dir.path() / "graf";
  host.expectFileDialog(bmp.string());
  vbf::ui::menu(w->mnuUlozit);
  EXPECT_EQ(host.fileDialogs().back().fileName, "dum.bmp");
  EXPECT_EQ(host.fileDialogs().back().title, "Uložení grafiky");
  EXPECT_EQ(host.fileDialogs().back().flags, 2 + 4 + 8) << "asks before overwriting a file";
  ASSERT_TRUE(fs::exists(bmp)) << "written as typed, without an extension";
  std::ifstream file(bmp, std::ios::binary);
  char magic[2] = {};
  file.read(magic, 2);
  EXPECT_EQ(std::string(magic, 2), "BM");
  w->unload();
}

// A picture that cannot be written is told with the file error's prompt, and nothing is left behind.
TEST_F(GraphicsWindowTest, ASaveIntoAMissingFolderIsTold) {
  auto w = Start({Results(), "/b"});
  const fs::path bmp = dir.path() / "chybi" / "graf.bmp";
  host.expectFileDialog(bmp.string());
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text(common::str(72)));
  vbf::ui::menu(w->mnuUlozit);
  host.verifyDone();
  EXPECT_FALSE(fs::exists(bmp.parent_path()));
  w->unload();
}

// A failure without a prompt of its own is told too: a folder given as the file, a loop of links.
TEST_F(GraphicsWindowTest, EverySaveThatFailsIsTold) {
  auto w = Start({Results(), "/b"});
  const fs::path folder = dir.path() / "slozka";
  fs::create_directories(folder);
  const fs::path links = dir.path() / "smycka";
  fs::create_symlink(links, links);
  const fs::path loop = links / "graf.bmp";
  for (const fs::path& target : {folder, loop}) {
    SCOPED_TRACE(target.string());
    host.expectFileDialog(target.string());
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains(target.string() + " nelze zapsat!"));
    vbf::ui::menu(w->mnuUlozit);
    host.verifyDone();
    std::error_code ec;
    EXPECT_FALSE(fs::exists(target.string() + ".tmp", ec));
  }
  EXPECT_TRUE(fs::is_directory(folder));
  w->unload();
}

// A device that was not ready asks "Opakovat"/"Storno": a retry writes again, Storno gives up.
TEST_F(GraphicsWindowTest, ASaveToADeviceNotReadyIsRepeatedOnRetry) {
  const std::string path = (dir.path() / "graf.bmp").string();
  for (const vbf::MsgResult answer : {vbf::MsgResult::Retry, vbf::MsgResult::Cancel}) {
    int writes = 0;
    host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text(common::str(68)), answer);
    const bool written = WriteChartFile(host, path, [&writes] {
      if (++writes > 1) return true;
      errno = ENXIO;  // no medium in the drive
      return false;
    });
    host.verifyDone();
    EXPECT_EQ(written, answer == vbf::MsgResult::Retry);
    EXPECT_EQ(writes, answer == vbf::MsgResult::Retry ? 2 : 1);
  }
}

TEST_F(GraphicsWindowTest, PrintsEachCopyAsAJobOfItsOwn) {
  auto w = Start({Results(), "/b"});
  ASSERT_EQ(w->printLayout().orient, vbf::Orientation::Portrait);
  // The paper turned in the print dialog: the copies take the default layout of the landscape page,
  // which lives in memory only.
  vbf::PrintSpec chosen;
  chosen.copies = 3;
  chosen.orientation = vbf::Orientation::Landscape;
  host.expectPrintDialog(chosen);
  vbf::ui::menu(w->mnuTisk);
  ASSERT_EQ(host.printer().documents().size(), 3u);
  for (const vbf::PrintedDocument& doc : host.printer().documents()) {
    ASSERT_EQ(doc.pages.size(), 1u);
    ASSERT_EQ(doc.pages[0].items.size(), 1u);
    EXPECT_EQ(doc.orientation, vbf::Orientation::Landscape);
    const vbf::RectTwips& r = doc.pages[0].items[0].rect;
    EXPECT_NEAR(r.left, 1683.8, 0.01);
    EXPECT_NEAR(r.top, 1190.6, 0.01);
    EXPECT_NEAR(r.width, 11906, 0.01);
    EXPECT_NEAR(r.height, 9524.8, 0.01);
  }
  EXPECT_EQ(w->printLayout().orient, vbf::Orientation::Landscape);
  EXPECT_EQ(store.get(printing::kApplicationKey, printing::kSettingsSection, "PrintOrient"), "");
  EXPECT_TRUE(w->cmdKolac.visible());
  host.expectPrintDialog(vbf::PrintSpec{});
  vbf::ui::menu(w->mnuTiskSetup);
  EXPECT_EQ(host.printDialogTitles(), (std::vector<std::string>{"Tisk", "Nastavení tiskárny"}));
  // Printing the chart into a file is proposed in the task's folder, under the task's name.
  EXPECT_EQ(host.printDialogFiles().front(), (dir.path() / "dum.pdf").string());
  w->unload();
}

// The print layout comes from the user's settings; whatever stands where the settings file should be,
// the start goes on without a message and the layout is the paper's default.
TEST_F(GraphicsWindowTest, AMissingOrDamagedSettingsFileGivesTheDefaultLayoutSilently) {
  const fs::path settings = store.file_for(printing::kApplicationKey);
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"no file", [] {}},
      {"a folder", [&] { fs::create_directories(settings); }},
      {"garbage", [&] { std::ofstream(settings, std::ios::binary) << std::string("\0\xff[Settings\nPrintLeft", 24); }},
      {"values that are no numbers", [&] {
         for (const char* key : {"PrintLeft", "PrintTop", "PrintWidth", "PrintHeight", "PrintOrient"})
           ASSERT_TRUE(store.save(printing::kApplicationKey, printing::kSettingsSection, key, "abc"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(settings);
    fs::create_directories(settings.parent_path());
    c.make();
    auto w = Start({Results(), "/b"});
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->printLayout().area, ChartPrintPageLayout(host.printer()));
    EXPECT_EQ(w->printLayout().orient, host.printer().orientation);
    w->unload();
    host.verifyDone();
  }
}

// The page setup of the chart shows the chart's own default layout as margins in centimetres over a
// preview of the window (A4 portrait, the point as separator); Storno keeps the settings as they are,
// OK stores all five keys.
TEST_F(GraphicsWindowTest, PageSetupShowsTheChartLayoutAndOnlyOkStoresIt) {
  auto w = Start({Results(), "/b"});
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Storno");
    host.onModal("frmPageSetup", [ok](vbf::Form& f) {
      auto& d = dynamic_cast<printing::frmPageSetup&>(f);
      EXPECT_EQ(d.txtB[0].text(), "2.10");
      EXPECT_EQ(d.txtB[1].text(), "2.10");
      EXPECT_EQ(d.txtB[2].text(), "2.97");
      EXPECT_EQ(d.txtB[3].text(), "13.29");
      EXPECT_NE(d.Picture2.canvas().picture(), nullptr) << "the window's preview";
      vbf::ui::click(ok ? d.cmdOK : d.cmdZrusit);
    });
    vbf::ui::menu(w->mnuPageSetup);
    const std::string left = store.get(printing::kApplicationKey, printing::kSettingsSection, "PrintLeft");
    EXPECT_EQ(left.empty(), !ok) << left;
    if (ok)
      for (const char* key : {"PrintTop", "PrintWidth", "PrintHeight", "PrintOrient"})
        EXPECT_NE(store.get(printing::kApplicationKey, printing::kSettingsSection, key), "") << key;
  }
  EXPECT_EQ(w->mousePointer(), 0);
  w->unload();
}

TEST_F(GraphicsWindowTest, AFailedPrintSaysSoAndStopsTheCopies) {
  auto w = Start({Results(), "/b"});
  vbf::PrintSpec chosen;
  chosen.copies = 3;
  host.expectPrintDialog(chosen);
  host.failPrinting();
  host.expectMsgBox(vbf::Title("Chyba tisku"), vbf::Icon(vbf::MsgIcon::Critical), vbf::Contains("Chyba při tisku grafiky."));
  vbf::ui::menu(w->mnuTisk);
  EXPECT_EQ(host.printer().documents().size(), 1u);
  EXPECT_TRUE(w->cmdKolac.visible()) << "the window is back in its normal look";
  w->unload();
}

TEST_F(GraphicsWindowTest, FreeLabelsUpToFifteenAndReused) {
  auto w = Start({Results(), "/b"});
  for (int i = 0; i < 15; ++i) vbf::ui::menu(w->mnuPopisItem[0]);
  EXPECT_TRUE(w->Popis[14].visible());
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Maximální počet popisek je 15!"));
  vbf::ui::menu(w->mnuPopisItem[0]);
  w->Popis[3].setFocus();
  vbf::ui::menu(w->mnuPopisItem[1]);
  EXPECT_FALSE(w->Popis[3].visible());
  vbf::ui::menu(w->mnuPopisItem[0]);
  EXPECT_TRUE(w->Popis[3].visible());
  EXPECT_TRUE(w->mnuPopisItem[5].enabled()) << "the reused label has the focus";
  vbf::ui::menu(w->mnuPopisItem[2]);
  EXPECT_FALSE(w->Popis[0].visible());
  EXPECT_FALSE(w->Popis[3].visible());
  EXPECT_EQ(w->activeControl(), &w->cmdKolac) << "the focus leaves the hidden label";
  for (int i : {1, 4, 5, 6}) EXPECT_FALSE(w->mnuPopisItem[i].enabled()) << i;
  w->unload();
}

// Cut, copy and paste act on the focused label's selection, from the menu and from Ctrl+X/C/V;
// without a focused label the keys leave the clipboard alone.
TEST_F(GraphicsWindowTest, LabelTextCommandsWorkOnTheFocusedLabelOnly) {
  auto w = Start({Results(), "/b"});
  host.clipboard().setText("schránka");
  vbf::ui::key(*w, 'C', vbf::key::CtrlMask);
  EXPECT_EQ(host.clipboard().text(), "schránka");
  vbf::ui::menu(w->mnuPopisItem[0]);
  vbf::TextBox& label = w->Popis[0];
  vbf::ui::type(label, "Zima");
  label.setSelStart(0);
  label.setSelLength(2);
  vbf::ui::key(*w, 'C', vbf::key::CtrlMask);
  EXPECT_EQ(host.clipboard().text(), "Zi");
  vbf::ui::menu(w->mnuPopisItem[4]);
  EXPECT_EQ(label.text(), "ma");
  label.setSelStart(2);
  vbf::ui::menu(w->mnuPopisItem[6]);
  EXPECT_EQ(label.text(), "maZi");
  label.setSelStart(0);
  label.setSelLength(2);
  vbf::ui::menu(w->mnuPopisItem[5]);
  EXPECT_EQ(host.clipboard().text(), "ma");
  EXPECT_EQ(label.text(), "maZi") << "copy leaves the text";
  w->unload();
}

// The left button drags a label over its box; the right button and a move without a button leave it.
TEST_F(GraphicsWindowTest, AFreeLabelFollowsTheMouseWhileTheLeftButtonIsHeld) {
  auto w = Start({Results(), "/b"});
  vbf::ui::menu(w->mnuPopisItem[0]);
  vbf::TextBox& label = w->Popis[0];
  ASSERT_TRUE(label.visible());
  EXPECT_EQ(label.left(), 0);
  EXPECT_EQ(label.top(), 0);
  vbf::ui::type(label, "Zima");
  label.setSelStart(0);
  label.setSelLength(4);
  vbf::ui::mouseDown(label, 1, 0, 100, 50);
  label.setSelStart(2);  // the desktop's text field selects what the pointer sweeps over
  vbf::ui::mouseMove(label, 1, 0, 1600, 1250);
  EXPECT_EQ(label.left(), 1500);
  EXPECT_EQ(label.top(), 1200);
  vbf::ui::mouseMove(label, 1, 0, 200, 150);  // relative to the label where it is now
  EXPECT_EQ(label.left(), 1600);
  EXPECT_EQ(label.top(), 1300);
  vbf::ui::mouseUp(label, 1, 0, 200, 150);
  EXPECT_EQ(label.selText(), "Zima") << "the drag leaves the label's selection as it was";
  vbf::ui::mouseMove(label, 0, 0, 900, 900);
  vbf::ui::mouseDown(label, 2, 0, 100, 50);
  vbf::ui::mouseMove(label, 2, 0, 900, 900);
  EXPECT_EQ(label.left(), 1600);
  EXPECT_EQ(label.top(), 1300);
  EXPECT_EQ(label.width(), 1176) << "a label keeps its size";
  EXPECT_EQ(label.height(), 288);
  w->unload();
}

// Let go beyond the edge of its box, a label returns where it stood; let go inside, it stays, even
// when it sticks out of the box.
TEST_F(GraphicsWindowTest, AFreeLabelLetGoOutsideItsBoxReturnsWhereItStood) {
  auto w = Start({Results(), "/b"});
  vbf::ui::menu(w->mnuPopisItem[0]);
  vbf::TextBox& label = w->Popis[0];
  const vbf::Twips boxWidth = w->Picture1.width(), boxHeight = w->Picture1.height();
  ASSERT_GT(boxWidth, 2000);
  vbf::ui::mouseDown(label, 1, 0, 100, 50);
  vbf::ui::mouseMove(label, 1, 0, 600, 450);
  vbf::ui::mouseUp(label, 1, 0, 100, 50);
  ASSERT_EQ(label.left(), 500);
  ASSERT_EQ(label.top(), 400);
  struct Case {
    const char* where;
    vbf::Twips x, y;  // the pointer's last move, in the box
    bool stays;
  };
  const Case cases[] = {
      {"near the right edge", boxWidth - 10, 600, true},
      {"past the right edge", boxWidth + 300, 600, false},
      {"above the box", 800, -20, false},
      {"below the box", 800, boxHeight + 5, false},
  };
  for (const Case& c : cases) {
    label.move(500, 400, label.width(), label.height());
    vbf::ui::mouseDown(label, 1, 0, 100, 50);
    vbf::ui::mouseMove(label, 1, 0, c.x - 500, c.y - 400);
    const vbf::Twips left = label.left(), top = label.top();
    vbf::ui::mouseUp(label, 1, 0, 100, 50);
    EXPECT_EQ(label.left(), c.stays ? left : 500) << c.where;
    EXPECT_EQ(label.top(), c.stays ? top : 400) << c.where;
  }
  w->unload();
}

}  // namespace
}  // namespace graphics

namespace graphics {
namespace {

TEST_F(GraphicsWindowTest, NoAreaGivesANoteAndAMissingReferenceBlockAnEmptyChart) {
  fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                   [](int, int h, int) { return h % 24 * 100.0; }, false);
  fixture::Results r;
  r.area = 0;
  auto w = Start({Results(r), "/e"});
  EXPECT_NE(w->Graph1.footnoteText().find("plocha"), std::string::npos) << "no specific values without an area";
  vbf::ui::chooseTab(w->SSTab1, 1);
  vbf::ui::click(w->cmdMesic2Ref);
  for (const auto& op : w->Picture6.canvas().displayList().ops)
    EXPECT_FALSE(std::holds_alternative<platform::draw::TextOp>(op))
        << "a reference block beyond the file's end is a failed read: an empty box, no message";
  w->unload();
  host.verifyDone();
}

TEST_F(GraphicsWindowTest, ChartEditsAndTheToolbar) {
  auto w = Start({Results(), "/b"});
  host.expectInputBox("Zadejte prosím nový text:", "Můj titulek");
  w->editing.ChangeTitleText();
  EXPECT_EQ(w->Graph1.titleText(), "Můj titulek");
  host.expectInputBox("Zadejte prosím nový text:", std::nullopt);
  w->editing.ChangeTitleText();
  EXPECT_EQ(w->Graph1.titleText(), "Můj titulek") << "Cancel keeps the title";
  vbf::FontSpec font;
  font.name = "Arial";
  font.size = 16;
  font.bold = font.italic = font.underline = font.strikethru = true;
  font.color = vbf::Color{153 + 102 * 256 + 51 * 65536};
  host.expectFontDialog(font);
  w->editing.ChangeTitleFont();
  EXPECT_EQ(w->Graph1.titleFont().style, 3);
  EXPECT_EQ(w->Graph1.titleFont().effect, 768);
  EXPECT_EQ(w->Graph1.titleFont().color, platform::draw::rgb(153, 102, 51));
  EXPECT_EQ(host.fontDialogTitles().back(), "Nastavení písma");
  const platform::draw::TextOp* title = nullptr;
  for (const auto& op : w->Graph1.drawing().ops)
    if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text == "Můj titulek") title = t;
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.bold && title->font.italic && title->font.underline && title->font.strikeout)
      << "the chosen styles are drawn, not only stored";
  vbf::ui::toolButton(w->Toolbar1, "GJ");
  EXPECT_EQ(w->Graph1.titleFont().style, 3) << "a rebuild keeps the chosen style of the title";
  EXPECT_EQ(w->Graph1.titleFont().effect, 768);
  EXPECT_EQ(w->Graph1.titleFont().color, platform::draw::rgb(153, 102, 51));
  EXPECT_EQ(w->Graph1.titleFont().name, "Arial");
  w->editing.ToggleThreeDimensional();
  EXPECT_EQ(w->Graph1.chartType(), 0);
  EXPECT_EQ(w->Graph1.footnoteText(), "Graf lze otáčet myší při stisku klávesy Ctrl.");
  w->editing.ToggleThreeDimensional();
  EXPECT_EQ(w->Graph1.footnoteText(), "");
  w->editing.RemoveLegend();
  EXPECT_FALSE(w->Toolbar1.button("LEGEND").value);
  w->editing.RemoveTitle();
  vbf::ui::toolButton(w->Toolbar1, "GJ");
  EXPECT_EQ(w->Graph1.titleText(), "") << "a removed title stays removed after a rebuild";
  EXPECT_FALSE(w->Graph1.showLegend());
  EXPECT_FALSE(host.clipboard().bitmap()) << "edits leave the clipboard alone";
  w->unload();
}

// A point of the chart where the double click hits that part, if the chart shows it.
std::optional<std::pair<vbf::Twips, vbf::Twips>> PointOn(const vbf::Chart& chart, vbf::ChartPart part) {
  for (vbf::Twips y = 0; y < chart.height(); y += 45)
    for (vbf::Twips x = 0; x < chart.width(); x += 45)
      if (chart.hitTest(x, y).part == part) return std::pair{x, y};
  return std::nullopt;
}

// Each part of a chart opens its own menu, other parts none; the series menu offers the 3D look only
// for bars and ticks it from the chart's state; the commands act on the chart of the tab in view.
TEST_F(GraphicsWindowTest, DoubleClickedPartsOpenTheirMenusAndTheCommandsActOnTheTabInView) {
  auto w = Start({Results(), "/k"});
  std::vector<std::string> opened;
  vbf::Menu* choose = nullptr;  // the item chosen in the next menu
  for (const char* menu : {"mnuTitle", "mnuLegend", "mnuFoot", "mnuSerie"})
    host.onPopup(menu, [&opened, &choose](vbf::Menu& m) {
      opened.push_back(m.name());
      if (choose) vbf::ui::menu(*std::exchange(choose, nullptr));
    });
  const auto dblClick = [&](vbf::Chart& chart, vbf::ChartPart part) {
    const auto point = PointOn(chart, part);
    ASSERT_TRUE(point) << static_cast<int>(part);
    vbf::ui::dblClickAt(chart, point->first, point->second);
  };
  ASSERT_EQ(w->Graph1.chartType(), 14);
  dblClick(w->Graph1, vbf::ChartPart::Series);
  EXPECT_FALSE(w->editing.mnuS3D.enabled()) << "a pie has no flat or 3D bars";
  dblClick(w->Graph1, vbf::ChartPart::Title);
  dblClick(w->Graph1, vbf::ChartPart::Legend);
  EXPECT_EQ(opened, (std::vector<std::string>{"mnuSerie", "mnuTitle", "mnuLegend"}));

  vbf::ui::click(w->cmdBilance);  // bars
  ASSERT_EQ(w->Graph1.chartType(), 1);
  opened.clear();
  dblClick(w->Graph1, vbf::ChartPart::AxisLabel);  // no menu of its own in this window
  dblClick(w->Graph1, vbf::ChartPart::Series);
  EXPECT_TRUE(w->editing.mnuS3D.enabled());
  EXPECT_FALSE(w->editing.mnuS3D.checked());
  choose = &w->editing.mnuS3D;
  dblClick(w->Graph1, vbf::ChartPart::Series);
  ASSERT_EQ(w->Graph1.chartType(), 0);
  dblClick(w->Graph1, vbf::ChartPart::Series);
  EXPECT_TRUE(w->editing.mnuS3D.checked()) << "the tick follows the chart";
  dblClick(w->Graph1, vbf::ChartPart::Footnote);  // the rotation hint
  EXPECT_EQ(opened, (std::vector<std::string>{"mnuSerie", "mnuSerie", "mnuSerie", "mnuFoot"}));

  host.expectInputBox("Zadejte prosím nový text:", "");
  w->editing.ChangeTitleText();
  EXPECT_NE(w->Graph1.titleText(), "") << "an empty answer keeps the title";

  vbf::ui::chooseTab(w->SSTab1, 1);
  vbf::ui::click(w->cmdBilanceRef);
  const std::string evaluated = w->Graph1.titleText();
  host.expectInputBox("Zadejte prosím nový text:", "Reference");
  w->editing.ChangeTitleText();
  EXPECT_EQ(w->Graph2.titleText(), "Reference");
  EXPECT_EQ(w->Graph1.titleText(), evaluated);
  w->unload();
  host.verifyDone();
}

TEST_F(GraphicsWindowTest, SeriesColourGoesToTheSeriesDoubleClickedAndTheDialogKeepsItsLastColour) {
  auto w = Start({Results(), "/b"});
  std::optional<std::pair<vbf::Twips, vbf::Twips>> point;
  for (vbf::Twips y = 0; y < w->Graph1.height() && !point; y += 60)
    for (vbf::Twips x = 0; x < w->Graph1.width() && !point; x += 60)
      if (w->Graph1.hitTest(x, y).part == vbf::ChartPart::Series && w->Graph1.hitTest(x, y).series == 2)
        point = {x, y};
  ASSERT_TRUE(point) << "the bar chart shows its second series";
  int popups = 0;
  host.onPopup("mnuSerie", [&](vbf::Menu&) { ++popups; });
  vbf::ui::dblClickAt(w->Graph1, point->first, point->second);
  ASSERT_EQ(popups, 1);
  const platform::draw::SeriesStyle first = w->Graph1.seriesStyle(1);
  host.expectColorDialog(vbf::Color{10 + 20 * 256 + 30 * 65536});
  w->editing.ChangeSeriesColour();
  EXPECT_EQ(w->Graph1.seriesStyle(2).fillColor, platform::draw::rgb(10, 20, 30));
  EXPECT_EQ(w->Graph1.seriesStyle(1).fillColor, first.fillColor) << "only the series double-clicked";
  host.expectColorDialog(std::nullopt);
  w->editing.ChangeSeriesColour();
  EXPECT_EQ(w->Graph1.seriesStyle(2).fillColor, platform::draw::rgb(10, 20, 30)) << "Cancel changes nothing";
  ASSERT_EQ(host.colorDialogPresets().size(), 2u);
  EXPECT_EQ(host.colorDialogPresets()[1].v, 10u + 20 * 256 + 30 * 65536) << "the dialog opens with its last colour";
  w->unload();
  host.verifyDone();
}

}  // namespace
}  // namespace graphics
