// The numbers behind the charts: the rows of the chart-control charts, the drawn charts' geometry
// and sums, the legend texts and the series look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>

#include "graphics/charts/control_charts.h"
#include "graphics/charts/drawn_charts.h"
#include "graphics/charts/legend_panels.h"
#include "graphics/courses/hourly_files.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

// The graphics window's chart tab as the charts draw into it: the chart, its drawing box and the
// legend panel.
struct ChartWindow {
  // The members are built in the order they are declared, host first and chart last, so the form
  // and its controls all exist when this body shows the form. Each member takes the ones above it,
  // so reordering them would break construction.
  ChartWindow() { form.show(); }
  // The returned tab holds references to this window's controls, so the window must outlive it.
  // Both buildings draw into the same controls here; the flag alone tells the builders which
  // results to take.
  ChartTab tab(bool reference) { return ChartTab{chartBox, chart, drawBox, legend, reference}; }
  vbf::ScriptedHost host;
  vbf::Runtime rt{host};
  vbf::Form form{rt, "frmGrafika"};
  vbf::PictureBox chartBox{form, "Picture1"}, drawBox{form, "Picture2"}, legend{form, "frmLegenda"};
  vbf::Chart chart{form, "Graph1", &chartBox};
};

// Keeps the order of the rows, so comparing the result with a list checks the order of the rows as
// well as their texts.
std::vector<std::string> Labels(const std::vector<ChartRow>& rows) {
  std::vector<std::string> out;
  for (const ChartRow& r : rows) out.push_back(r.label);
  return out;
}

TEST(ChartRows, AnnualBalanceRowsByCogenerationAndExport) {
  struct Case {
    float chp, exported;
    std::size_t rows;
    std::string seventh;
  };
  // With cogeneration 2 and export -3 both extra rows follow the six purposes, which makes 8. With
  // cogeneration 0 the export row moves up to index 6. A negative cogeneration drops the export
  // row too, so {-1, -3} gives 6 rows although there is an export.
  for (const Case& c : {Case{2, -3, 8, "Výroba elektřiny KVET"}, Case{0, -3, 7, "Export elektřiny"},
                        Case{2, 0, 7, "Výroba elektřiny KVET"}, Case{0, 0, 6, ""}, Case{-1, -3, 6, ""}}) {
    CalculationResults r;
    r.evaluated.chpElectricity = c.chp;
    r.electricityExport = c.exported;
    const std::vector<ChartRow> rows = AnnualBalanceRows(r, false, EnergyUnit{});
    ASSERT_EQ(rows.size(), c.rows) << c.chp << " " << c.exported;
    // Index 6 exists only when an extra row was added, so the cases with 6 rows must not read it.
    if (c.rows > 6) EXPECT_EQ(rows[6].label, c.seventh);
    // The export keeps its sign in the rows: -3 stays -3 and is not clipped to zero.
    if (c.rows == 8) EXPECT_FLOAT_EQ(rows[7].value, -3);
    // The reference building has the six purposes alone, whatever cogeneration and export the
    // results carry.
    EXPECT_EQ(AnnualBalanceRows(r, true, EnergyUnit{}).size(), 6u);
  }
}

TEST(ChartRows, AnnualBalanceUnits) {
  CalculationResults r;
  r.evaluated.heating = 50;
  struct Case {
    EnergyUnit unit;
    float heating;
  };
  // Each value is divided by factor and then by divisor: 50 / (1 / 3.6) = 180 for GJ, and 50 /
  // (2000 / 1000) = 25 for kWh/m2. The tolerance of 1e-3 absorbs 1 / 3.6 being rounded to float.
  for (const Case& c : {Case{{"MWh", 1, 1}, 50}, Case{{"GJ", static_cast<float>(1 / 3.6), 1}, 180},
                        Case{{"kWh/m2", 1, 2000.0F / 1000}, 25}})
    EXPECT_NEAR(AnnualBalanceRows(r, false, c.unit)[0].value, c.heating, 1e-3) << c.unit.label;
  EXPECT_EQ(Labels(AnnualBalanceRows(r, false, EnergyUnit{})),
            (std::vector<std::string>{"Vytápění", "Příprava TV", "Osvětlení", "Chlazení", "Nucené větrání", "Úprava RHi"}));
}

TEST(ChartRows, CarriersSixThenTheRemainder) {
  CalculationResults r;
  // The first six values get rows of their own. Of the other four, 3 and 2 make the remainder 5;
  // -1 is skipped, as adding it would give 4, and 0 changes nothing.
  for (float v : {1.F, 2.F, 3.F, 4.F, 5.F, 6.F, 3.F, -1.F, 2.F, 0.F}) r.carriers.push_back({"E", v, v * 2, 0});
  float remainder = 0;
  const std::vector<ChartRow> rows = CarrierRows(r, false, CarrierQuantity::Delivered, remainder);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[6].label, "zbylé energonositele");
  EXPECT_FLOAT_EQ(remainder, 5);
  // With exactly six carriers nothing is left over, so the remainder row must disappear instead of
  // standing there with a zero.
  r.carriers.resize(6);
  r.carriers[2].delivered = -4;
  const std::vector<ChartRow> six = CarrierRows(r, false, CarrierQuantity::Delivered, remainder);
  ASSERT_EQ(six.size(), 6u);
  EXPECT_FLOAT_EQ(six[2].value, 0) << "a negative carrier is a wedge of size 0";
  // The second carrier has delivered energy 2 and primary energy 4, so a 4 here proves that the
  // quantity chooses the field.
  EXPECT_FLOAT_EQ(CarrierRows(r, false, CarrierQuantity::PrimaryEnergy, remainder)[1].value, 4);
}

TEST(ChartRows, HeatFlowsAndNegligibleValues) {
  CalculationResults r;
  r.heatTransferHv = 50;
  r.heatTransferHtj = 0.004F;
  // The first label is longer than 20 characters and is cut to "SO1  Střecha nad oby" plus three
  // dots. Heat flows of 0 and -1 get no row, while 0.005 is above zero and does get one.
  r.constructions = {{"SO1  Střecha nad obytnou částí", 10}, {"ST2  Stěna", 0}, {"OK1  Okno", 0.005F},
                     {"PDL  Podlaha", -1}};
  const std::vector<ChartRow> pie = HeatFlowRows(r, false), bars = HeatFlowRows(r, true);
  EXPECT_EQ(Labels(pie), (std::vector<std::string>{"Tep.tok větráním", "Tep.tok tep. vazbami",
                                                    "SO1  Střecha nad oby...", "OK1  Okno"}));
  EXPECT_FLOAT_EQ(pie[1].value, 0.004F);
  // In the bar chart a negligible flow is shown as 0 but its row stays, so the indices match those
  // of the pie, where 0.004 is kept as it is.
  EXPECT_FLOAT_EQ(bars[1].value, 0);
  EXPECT_FLOAT_EQ(bars[3].value, 0);
  // The limit itself is not negligible: 0.01 passes unchanged and 0.0099 becomes 0. The size of
  // the value decides, not its sign, so -0.0099 becomes 0 and -2 stays.
  for (auto [in, out] : {std::pair{0.0099F, 0.F}, {-0.0099F, 0.F}, {0.01F, 0.01F}, {-2.F, -2.F}})
    EXPECT_FLOAT_EQ(ZeroIfNegligible(in), out) << in;
}

TEST(ChartRows, SpecificEnergyPerSquareMetre) {
  CalculationResults r;
  r.energyRelevantArea = 160;
  r.evaluated.heating = 16;
  r.evaluated.chpElectricity = 1.6F;
  const std::vector<ChartRow> rows = SpecificEnergyRows(r, false);
  ASSERT_EQ(rows.size(), 7u);
  // 16 MWh are 16000 kWh, and over 160 m2 that makes 100 kWh/m2; the cogeneration of 1.6 MWh makes
  // 10 in the same way.
  EXPECT_FLOAT_EQ(rows[0].value, 100);
  EXPECT_FLOAT_EQ(rows[6].value, 10);
  EXPECT_EQ(SpecificEnergyRows(r, true).size(), 6u);
}

// The purposes' lines of the specific panel make its total line as printed, a cogeneration line
// standing on its own: each rounded alone, 48,50 + 19,94 + 13,54 + 0,06 + 0,56 kWh/m2 would read
// 49 + 20 + 14 + 0 + 1 = 84 above "Celkem: 83 kWh/m2".
TEST(LegendTexts, SpecificPurposesMakeTheTotalLine) {
  for (const bool reference : {false, true}) {
    ChartWindow w;
    vbf::PictureBox& legend = w.legend;
    CalculationResults r;
    r.buildingName = "Dům";
    r.energyRelevantArea = 1440;
    r.nationalVariant = "CZ";
    // Both buildings get the same energies, so one list of expected lines serves both tabs and
    // differs only by the cogeneration line.
    for (AnnualDeliveredEnergy* e : {&r.evaluated, &r.reference}) {
      // Over 1440 m2 these values make about 48.50, 19.94, 13.54, 0.06 and 0.56 kWh/m2, and the
      // total about 82.60, printed as 83. The printed parts 48 + 20 + 14 + 0 + 1 make the same 83,
      // with heating rounded down to close the gap.
      e->heating = 69.84537F;
      e->hotWater = 28.71126F;
      e->lighting = 19.49343F;
      e->cooling = 0.08690675F;
      e->ventilation = 0.8034112F;
      e->total = 118.9405F;
    }
    // 0.72 MWh over 1440 m2 is 0.5 kWh/m2, which prints as 1. It is set for the evaluated building
    // and must not disturb the rounding of the six purposes.
    r.evaluated.chpElectricity = 0.72F;
    const ChartOptions options;
    ChartTab tab = w.tab(reference);
    (void)ChartSpecificDeliveredEnergy(tab, ChartInput{r, options});
    std::vector<std::string> lines;
    // The ending "kWh/m2" picks out the item lines and the total and leaves out the name and the
    // headings. The list keeps the order of drawing, so the order of the lines is checked too.
    for (const auto& op : legend.canvas().displayList().ops)
      if (const auto* text = std::get_if<platform::draw::TextOp>(&op); text && text->text.ends_with("kWh/m2"))
        lines.push_back(text->text);
    std::vector<std::string> expected{"Vytápění: 48 kWh/m2", "Příprava TV: 20 kWh/m2", "Osvětlení: 14 kWh/m2",
                                      "Chlazení: 0 kWh/m2",  "Nucené větrání: 1 kWh/m2", "Úprava RHi: 0 kWh/m2"};
    if (!reference) expected.push_back("Výroba elektřiny KVET: 1 kWh/m2");
    expected.push_back("Celkem: 83 kWh/m2");
    EXPECT_EQ(lines, expected) << (reference ? "reference" : "evaluated");
  }
}

// The panel of the specific delivered energy: each text at its line (in heights of "zk") and inside
// the designed panel, also the longest item text with a value of two digits.
TEST(LegendTexts, SpecificEnergyPanelLines) {
  struct Case {
    bool reference;
    float chp;
    std::string variant;
    std::vector<std::pair<std::string, double>> lines;  // start of the text, its line
  };
  const std::vector<Case> cases{
      {false, 0, "CZ", {{"Vytápění: 100 kWh/m2", 4.5}, {"Úprava RHi: 0 kWh/m2", 9.5}, {"Celkem: 138 kWh/m2", 11}}},
      {false, 1.6F, "CZ", {{"Výroba elektřiny KVET: 10 kWh/m2", 10.5}, {"Celkem: 138 kWh/m2", 12}}},
      {false, 1.6F, "SK", {{"Elektřina z FV: -5 kWh/m2", 11.5}, {"Celkem: 138 kWh/m2", 13}}},
      {true, 1.6F, "SK", {{"referenční budovy", 3}, {"Vytápění: 50 kWh/m2", 5.5}, {"Celkem: 75 kWh/m2", 12}}},
  };
  for (const Case& c : cases) {
    ChartWindow w;
    vbf::PictureBox& legend = w.legend;
    vbf::Chart& chart = w.chart;
    legend.setWidth(2145);
    legend.setHeight(3120);
    CalculationResults r;
    r.buildingName = "Dům";
    r.energyRelevantArea = 160;
    r.nationalVariant = c.variant;
    // The export is set in all cases, so the variant and the tab alone decide whether its line
    // appears. 0.8 MWh over 160 m2 gives the 5 of that line.
    r.electricityExport = 0.8F;
    r.evaluated.heating = 16;
    r.evaluated.chpElectricity = c.chp;
    r.evaluated.total = 22.08F;
    r.reference.heating = 8;
    r.reference.total = 12;
    const ChartOptions options;
    ChartTab tab = w.tab(c.reference);
    (void)ChartSpecificDeliveredEnergy(tab, ChartInput{r, options});
    EXPECT_EQ(chart.rowCount(), !c.reference && c.chp > 0 ? 7 : 6);

    // At 15 twips to a pixel the panel is 2145 / 15 = 143 pixels wide, and 98 hundredths of that
    // put the limit near 140.1 pixels. The check below allows half a pixel more for rounding.
    const double right = 98.0 / 100 * legend.width() / 15.0;  // pixels
    // The map is keyed by the text, so a text drawn twice would count once, with the place of its
    // last drawing.
    std::map<std::string, double> printed;                     // text, its top in pixels
    for (const auto& op : legend.canvas().displayList().ops) {
      const auto* text = std::get_if<platform::draw::TextOp>(&op);
      if (text == nullptr) continue;
      printed[text->text] = text->topLeft.y;
      EXPECT_LE(text->topLeft.x + text->width, right + 0.5) << text->text << " runs past the panel";
    }
    // Lines counted from the heading, which stands at line 2.
    ASSERT_TRUE(printed.contains("Měrná dodaná energie"));
    // The height of one line is taken from the panel itself, as half the top of the heading, so
    // the check does not depend on the font. It is copied before the loop below, which divides the
    // heading's own entry as well.
    const double line = printed["Měrná dodaná energie"] / 2;
    for (auto& entry : printed) entry.second /= line;
    for (const auto& [start, at] : c.lines) {
      const auto it = std::find_if(printed.begin(), printed.end(), [&](const auto& p) { return p.first.starts_with(start); });
      ASSERT_NE(it, printed.end()) << start;
      EXPECT_NEAR(it->second, at, 0.05) << start;
    }
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(), [](const auto& p) { return p.first.starts_with("Elektřina z FV"); }),
              !c.reference && c.variant == "SK" ? 1 : 0);
  }
}

// The panel of the energy carriers: heading, carrier lines and the remainder at their lines (in
// heights of "zk") and inside the designed panel, for each quantity on both tabs; the reference
// panel shows primary energy for CO2 and always in MWh/a.
TEST(LegendTexts, CarrierPanelLines) {
  struct Case {
    bool reference;
    CarrierQuantity quantity;
    std::size_t carriers;
    std::vector<std::pair<std::string, double>> lines;  // start of the text, its line
  };
  const std::vector<Case> cases{
      {false, CarrierQuantity::Delivered, 2,
       {{"Rozdělení dodané energie", 2}, {"plyn: 1,0 MWh/a", 5}, {"síť: 2,0 MWh/a", 6}}},
      {false, CarrierQuantity::PrimaryEnergy, 7,
       {{"Rozdělení prim. energie", 2}, {"plyn: 2,0 MWh/a", 5}, {"síť: 4,0 MWh/a", 6}, {"zbytek: 14,0 MWh/a", 11}}},
      {false, CarrierQuantity::CO2, 7, {{"Rozdělení emisí CO2", 2}, {"plyn: 0,5 t/a", 5}, {"zbytek: 3,5 t/a", 11}}},
      {true, CarrierQuantity::Delivered, 2,
       {{"Rozdělení dodané energie", 2}, {"referenční budovy", 3}, {"plyn: 1,0 MWh/a", 5}}},
      {true, CarrierQuantity::CO2, 7,
       {{"Rozdělení prim. energie", 2}, {"plyn: 2,0 MWh/a", 6}, {"zbytek: 14,0 MWh/a", 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.reference ? "reference, " : "evaluated, ") << static_cast<int>(c.quantity)
                                    << ", " << c.carriers << " carriers");
    ChartWindow w;
    vbf::PictureBox& legend = w.legend;
    vbf::Chart& chart = w.chart;
    legend.setWidth(2145);
    legend.setHeight(3120);
    CalculationResults r;
    r.buildingName = "Dům";
    // Only the list of the building on show is filled; a builder that read the other one would
    // find no carriers and fail the row count.
    std::vector<EnergyCarrier>& carriers = c.reference ? r.referenceCarriers : r.carriers;
    for (std::size_t i = 0; i < c.carriers; ++i) {
      const float v = static_cast<float>(i + 1);
      // The short names keep each carrier on a single line, which the expected line numbers count
      // on.
      carriers.push_back({i == 0 ? "plyn" : i == 1 ? "síť" : "E" + std::to_string(i), v, 2 * v, v / 2});
    }
    ChartOptions options;
    options.quantity = c.quantity;
    ChartTab tab = w.tab(c.reference);
    (void)ChartEnergyCarriers(tab, ChartInput{r, options});
    // Up to six carriers have a row each, and the remainder adds a seventh, so seven is the upper
    // limit.
    EXPECT_EQ(chart.rowCount(), static_cast<int>(std::min<std::size_t>(c.carriers, 7)));

    const double right = 98.0 / 100 * legend.width() / 15.0;  // pixels
    std::map<std::string, double> printed;                     // text, its top in pixels
    for (const auto& op : legend.canvas().displayList().ops) {
      const auto* text = std::get_if<platform::draw::TextOp>(&op);
      if (text == nullptr) continue;
      std::string shown = text->text;  // the user's decimal separator read as ","
      // Only a full stop right before a digit is replaced, so the one in "Rozdělení prim.
      // energie", which a space follows, stays and the heading can still be found.
      for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        if (shown[i] == '.' && std::isdigit(static_cast<unsigned char>(shown[i + 1]))) shown[i] = ',';
      printed[shown] = text->topLeft.y;
      EXPECT_LE(text->topLeft.x + text->width, right + 0.5) << text->text << " runs past the panel";
    }
    const std::string& heading = c.lines.front().first;
    ASSERT_TRUE(printed.contains(heading));
    const double line = printed[heading] / 2;
    for (auto& entry : printed) entry.second /= line;
    for (const auto& [start, at] : c.lines) {
      const auto it = std::find_if(printed.begin(), printed.end(), [&](const auto& p) { return p.first.starts_with(start); });
      ASSERT_NE(it, printed.end()) << start;
      EXPECT_NEAR(it->second, at, 0.05) << start;
    }
  }
}


TEST(ChartGeometry, HoursDaysMonthsAndBars) {
  // The hours count from 1 in a year of 365 days. Hour 24 still belongs to day 1 and hour 25 opens
  // day 2; hour 744 = 31 * 24 is the last of January and hour 745 the first of February.
  for (auto [hour, day, month] : {std::tuple{1, 1, 1}, {24, 1, 1}, {25, 2, 1}, {744, 31, 1}, {745, 32, 2},
                                  {8760, 365, 12}}) {
    EXPECT_EQ(DayOfHour(hour), day) << hour;
    EXPECT_EQ(MonthOfHour(hour), month) << hour;
  }
  // The year's 8760 hours are spread over 850 units from x = 100: 744 / 8760 * 850 = 72.2 for the
  // end of January, and 8016 / 8760 * 850 = 777.8 for the end of November.
  EXPECT_NEAR(MonthLineX(744), 172.2, 0.05);
  EXPECT_NEAR(MonthLineX(8016), 877.8, 0.05);
  // A month takes 850 / 12 units, which is six parts of 850 / 72. The bar leaves one part free on
  // either side and fills the four between.
  const auto [left1, right1] = MonthBarSpan(1);
  EXPECT_NEAR(left1, 100 + 850.0 / 72, 1e-9);
  EXPECT_NEAR(right1, 100 + 5 * 850.0 / 72, 1e-9);
  // A day's bar is as wide as a whole day and centred on the day's own point, so the bar of day 1
  // runs from half a day to one and a half days past x = 100.
  const auto [dayLeft, dayRight] = DayBarSpan(1);
  EXPECT_NEAR(dayRight - dayLeft, 850.0 / 365, 1e-5);
  EXPECT_NEAR((dayLeft + dayRight) / 2, 100 + 850.0 / 365, 1e-5);
  // Two zero ends would leave a range of no height and nothing to scale by, so the range is opened
  // to 1 and -1.
  const ValueRange flat = WidenedRange(0, 0);
  EXPECT_EQ(flat.top, 1);
  EXPECT_EQ(flat.bottom, -1);
  // The expected value goes through the same float as the argument: 12.34 as a double differs from
  // 12.34F by more than this comparison allows.
  EXPECT_DOUBLE_EQ(WidenedRange(12.34F, 0).scale(), 490 / static_cast<double>(12.34F));
}

TEST(ChartSums, HourlyToDailyMonthlyAndDailyRules) {
  HourlySeries hourly{};
  hourly.fill(1000);
  DailySeries daily{};
  MonthlySeries monthly{};
  HourlyToDailyMonthly(hourly, daily, monthly);
  // The results are a thousandth of the sums: 24 hours of 1000 make 24, the 744 hours of January
  // make 744 and the 672 hours of February make 672.
  EXPECT_FLOAT_EQ(daily[0], 24);
  EXPECT_FLOAT_EQ(monthly[0], 744);
  EXPECT_FLOAT_EQ(monthly[1], 672);
  DailySumsKWh(hourly, daily);
  EXPECT_FLOAT_EQ(daily[364], 24);
  // A constant 3 tells the two rules apart: DailyValues leaves it at 3, while DailySums adds 24
  // hours to 72 and does not divide by 1000.
  hourly.fill(3);
  DailyValues(hourly, daily);
  EXPECT_FLOAT_EQ(daily[100], 3);
  DailySums(hourly, daily);
  EXPECT_FLOAT_EQ(daily[100], 72);
}

// Which hourly file a drawn chart reads and from which line: the whole-building file whenever it is
// there, else the first zone file that exists (zone files are never added up), with the block of the
// evaluated or of the reference building.
TEST(ChartSums, HourlySourceFollowsTheFilesOfTheTask) {
  struct Case {
    std::vector<std::string> files;
    bool reference;
    std::string chosen;  // empty: no source
    int zone, firstLine;
  };
  // The reference block starts 8763 lines after the evaluated one, in the building file (1 and
  // 8764) as in a zone file (8765 and 17528). A zone number has exactly two digits, so "Zona99" is
  // found while "Zona100" and "Zona1" are not.
  const std::vector<Case> cases{
      {{"_HodinovaData_CelaBudova.csv", "_HodinovaData_Zona01.csv"}, false, "_HodinovaData_CelaBudova.csv", 0, 1},
      {{"_HodinovaData_CelaBudova.csv", "_HodinovaData_Zona01.csv"}, true, "_HodinovaData_CelaBudova.csv", 0, 8764},
      {{"_HodinovaData_Zona01.csv"}, false, "_HodinovaData_Zona01.csv", 1, 8765},
      {{"_HodinovaData_Zona02.csv", "_HodinovaData_Zona05.csv"}, true, "_HodinovaData_Zona02.csv", 2, 17528},
      {{"_HodinovaData_Zona99.csv"}, false, "_HodinovaData_Zona99.csv", 99, 8765},
      {{"_HodinovaData_Zona100.csv", "_HodinovaData_Zona1.csv"}, false, "", 0, 0},
      {{}, false, "", 0, 0},
  };
  for (const Case& c : cases) {
    // Each case gets a folder of its own, as a file left by an earlier case would change which
    // source is found.
    testsupport::TempDir dir;
    const std::string stem = (dir.path() / "Dum").string();
    // The temporary stream closes at the end of the statement, so the file exists before the
    // search. One short line is enough, since the choice goes by the names and not by the
    // contents.
    for (const std::string& f : c.files) std::ofstream(stem + f) << "x\n";
    const std::optional<HourlySource> source = FindHourlySource(TaskStem(stem + ".exm"), c.reference);
    const std::string label = (c.files.empty() ? std::string("none") : c.files.front()) + (c.reference ? " ref" : "");
    // The optional is empty here, so the loop must move on before the checks below read through
    // it.
    if (c.chosen.empty()) {
      EXPECT_FALSE(source) << label;
      continue;
    }
    ASSERT_TRUE(source) << label;
    EXPECT_EQ(source->path, stem + c.chosen) << label;
    EXPECT_EQ(source->building, c.zone == 0) << label;
    EXPECT_EQ(source->zone, c.zone) << label;
    EXPECT_EQ(source->firstLine, c.firstLine) << label;
    // Of the two column numbers the first is for the whole-building file and the second for a zone
    // file.
    EXPECT_EQ(source->column(29, 39), c.zone == 0 ? 29 : 39) << label;
  }
}

TEST(ChartSums, MonthlyStackClipsOtherUsesAtZero) {
  // The first series is the total and the others are uses. In February 10000 - 4000 - 3000 leaves
  // 3000 kWh, shown as 3 MWh of other uses. In January the further 5000 brings the uses to 12000,
  // and the rest of -2000 becomes 0.
  std::array<MonthlySeries, 5> kwh{};
  kwh[0].fill(10000);  // total
  kwh[1].fill(4000);
  kwh[2].fill(3000);
  kwh[3][0] = 5000;  // January: the uses exceed the total
  const MonthlyStack stack = MonthlyDeliveredStack(kwh);
  EXPECT_FLOAT_EQ(stack[4][0], 0);
  EXPECT_FLOAT_EQ(stack[4][1], 3);
  EXPECT_FLOAT_EQ(stack[0][1], 4);
}

TEST(LegendTexts, TitlesAndDates) {
  EXPECT_EQ(LegendTitle("Rodinný dům Mošnov po"), "RODINNÝ DŮM MOŠNOV PO");
  EXPECT_EQ(LegendTitleTrimmed("  abcdefghijklmnopqrs tuvwxy  "), "ABCDEFGHIJKLMNOPQRS TUVWXY");
  // Days count from 0, so 58 = 31 + 28 - 1 is 28 February and 59 is 1 March. The end of a day
  // reads 24:00 of that day, not 0:00 of the next. Outside the year, -1 gives no date, and 365
  // goes on counting in December.
  for (auto [day, start, text] : {std::tuple{0, true, "1. 1. 0:00"}, {58, false, "28. 2. 24:00"},
                                  {59, true, "1. 3. 0:00"}, {364, false, "31. 12. 24:00"}, {-1, true, " 0:00"},
                                  {365, true, "32. 12. 0:00"}})
    EXPECT_EQ(DayDateText(day, start), text) << day;
}

// The annual primary energy in MWh with one decimal in the locale's sign; the reference panel adds the
// note on the reduction by the decree.
TEST(LegendTexts, PrimaryEnergyLine) {
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  vbf::Form form(rt, "frmGrafika");
  vbf::PictureBox legend{form, "frmLegenda"};
  form.show();
  legend.setWidth(2145);
  legend.setHeight(3120);
  // 123456 kWh are 123.456 MWh and round to 123,5. A zero still prints a digit on both sides of
  // the separator.
  for (auto [kwh, reference, line] : {std::tuple{123456.0F, false, "za rok: 123,5 MWh"}, {0.0F, true, "za rok: 0,0 MWh"}}) {
    DrawPrimaryEnergyLegend(legend, "Dům", kwh, reference, ',');
    std::vector<std::string> texts;
    for (const auto& op : legend.canvas().displayList().ops)
      if (const auto* t = std::get_if<platform::draw::TextOp>(&op)) texts.push_back(t->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    // Comparing the search with the flag checks both directions: the note must be there for the
    // reference building and must be missing for the evaluated one.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "MPO ČR č. 264/2020 Sb.)") != texts.end(), reference) << line;
  }
}

// Every line of the legends of the drawn charts ends inside the panel, in the designed panel and in
// the taller one of a maximised window (whose type is fitted to the height, not to the fixed width);
// a line that is made smaller keeps the place of the panel's type, level with its coloured box.
TEST(LegendTexts, LinesEndInsideThePanel) {
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  vbf::Form form(rt, "frmGrafika");
  vbf::PictureBox legend{form, "frmLegenda"};
  form.show();
  legend.setWidth(2145);
  for (double height : {3120.0, 6000.0}) {
    legend.setHeight(height);
    const double right = legend.width() / 15.0, unit = legend.height() / 15.0 / 500;  // pixels
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not stand in one list.
    const auto draws = {+[](vbf::PictureBox& p) { DrawDeliveredEnergyLegend(p, "Dům"); },
                        +[](vbf::PictureBox& p) { DrawPrimaryEnergyLegend(p, "Dům", 123456, true, ','); }};
    for (const auto draw : draws) {
      draw(legend);
      // Measured after drawing, with the font the legend has left on the canvas. The height is in
      // the panel's own units, 500 to its full height, and is turned into pixels by unit below.
      const double lineHeight = legend.canvas().textHeight("zk");
      int texts = 0;
      for (const auto& op : legend.canvas().displayList().ops) {
        const auto* t = std::get_if<platform::draw::TextOp>(&op);
        if (t == nullptr || t->text == "DŮM") continue;
        ++texts;
        EXPECT_LE(t->topLeft.x + t->width, right + 0.5) << t->text << " runs past the panel at " << height;
        if (t->text == "- přípravu teplé vody")
          EXPECT_NEAR(t->topLeft.y, 7.1 * lineHeight * unit, 1) << "the line keeps its place at " << height;
      }
      // Guards the checks in the loop above, which would pass without testing anything if no text
      // had been drawn.
      EXPECT_GE(texts, 4) << height;
    }
  }
}

TEST(SeriesLook, FixedStylesForElevenSeries) {
  vbf::ScriptedHost host;
  vbf::Runtime rt(host);
  vbf::Form form(rt, "f");
  vbf::Chart chart(form, "Graph1");
  chart.setSeriesInRows(true);
  // With the series in rows, 15 rows make 15 series, more than the 11 that have a fixed look.
  chart.setRowCount(15);
  // Kept from before the formatting, to show at the end that the twelfth series is left alone.
  const platform::draw::SeriesStyle twelfth = chart.seriesStyle(12);
  FormatChartSeries(chart);
  EXPECT_EQ(chart.seriesStyle(1).fillColor, platform::draw::rgb(255, 0, 0));
  EXPECT_EQ(chart.seriesStyle(1).pattern, 14);
  // Series 7 and 11 share their fill, so the pattern is what tells them apart.
  EXPECT_EQ(chart.seriesStyle(7).fillColor, chart.seriesStyle(11).fillColor);
  EXPECT_NE(chart.seriesStyle(7).pattern, chart.seriesStyle(11).pattern);
  EXPECT_EQ(chart.seriesStyle(10).patternColor, platform::draw::rgb(255, 255, 255));
  EXPECT_EQ(chart.seriesStyle(5).outlineColor, platform::draw::rgb(0, 0, 0));
  EXPECT_EQ(chart.seriesStyle(12), twelfth);
}

}  // namespace
}  // namespace graphics
