// control_charts.cpp: the chart-control chart sets, their rows, settings and legend panels.
#include "graphics/charts/control_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/charts/chart_editing.h"
#include "common/number_format.h"
#include "common/rounded_parts.h"
#include "graphics/charts/legend_panels.h"
#include "graphics/graphics_strings.h"
#include "platform/text/utf8.h"

namespace graphics {
namespace {

namespace draw = platform::draw;

constexpr int kBars = 1, kPie = 14;
constexpr std::size_t kLabelCharacters = 20;

// Counts characters and not bytes: Czech letters take two bytes in UTF-8, and a cut by bytes could
// split one. A label of 20 characters stays whole; a longer one becomes its first 20 and three
// dots, 23 in all.
std::string CutLabel(const std::string& label) {
  if (platform::text::character_count(label) <= kLabelCharacters) return label;
  return platform::text::first_characters(label, kLabelCharacters) + "...";
}

// Clears the chart's box and fits the chart control to it.
void StartChart(ChartTab& tab) {
  tab.chartBox.canvas().setPicture(nullptr);
  tab.chartBox.canvas().cls();
  // A box with a border loses 30 twips in each direction, which is one pixel of 15 twips on either
  // side.
  const double border = tab.chartBox.borderStyle != 0 ? 30 : 0;
  tab.chart.move(0, 0, tab.chartBox.width() - border, tab.chartBox.height() - border);
  // The legend panel is emptied here as well, so a builder has to call StartChart before it draws
  // its legend.
  tab.legend.canvas().setPicture(nullptr);
  tab.legend.canvas().cls();
}

// Fills the chart with one column and the rows as series, and its common settings.
void FillChart(ChartTab& tab, const ChartInput& input, const std::vector<ChartRow>& rows, int type, double titleSize,
               const std::string& title) {
  vbf::Chart& chart = tab.chart;
  // The rebuild sets only the title's size: its name, style, effects and colour stay as the user chose
  // them in the font dialog, also when a resize or another chart set builds the chart again.
  draw::ChartFont font = chart.titleFont();
  // The title font must be read before this call and set again after the rows are in, with only
  // its size changed.
  chart.reset();
  chart.setChartType(type);
  // With the series in rows and a single column, each ChartRow becomes a series of its own, which
  // can have its own colour and its own legend entry.
  chart.setSeriesInRows(true);
  chart.setColumnCount(1);
  // At least one row is asked for, even when the list is empty.
  chart.setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
  chart.setColumn(1);
  chart.setColumnLabel("");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Selects the row that setData and setRowLabel then write to. The control counts rows from 1,
    // the vector from 0.
    chart.setRow(static_cast<int>(i) + 1);
    chart.setData(rows[i].value);
    chart.setRowLabel(rows[i].label);
  }
  font.size = titleSize;
  chart.setTitleFont(font);
  chart.setTitleText(input.options.showTitle ? title : "");
  chart.setShowLegend(input.options.showLegend);
  chart.setFootnoteText("");
  chart.setVisible(true);
}

// An empty chart with a note in its footnote (no rows to show).
void EmptyChart(ChartTab& tab, const ChartInput& input, int type, const std::string& title, const std::string& note) {
  // One blank row of value 0 stands in for the missing data. The legend and the footnote are set
  // after this call, because FillChart sets the first from the options and blanks the second.
  FillChart(tab, input, {{"", 0}}, type, 12, title);
  tab.chart.setShowLegend(false);
  tab.chart.setFootnoteText(note);
}

// The two axis titles of a bar chart, in 10-point type.
void SetAxisTitles(vbf::Chart& chart, const std::string& category, const std::string& value) {
  for (const auto& [axis, text] : {std::pair{vbf::ChartAxis::Category, category}, std::pair{vbf::ChartAxis::Value, value}}) {
    // The font is read, given its new size and written back, so the rest of it stays as it was on
    // that axis.
    draw::ChartFont font = chart.axisTitleFont(axis);
    font.size = 10;
    chart.setAxisTitleFont(axis, font);
    chart.setAxisTitle(axis, text);
  }
}

// The builders call this last, when the rows, the titles and any footnote are in place; a later
// change to the chart would not be in the snapshot.
void Snapshot(ChartTab& tab) { chartedit::RefreshChartSnapshot(tab.chart, tab.chartBox); }

std::string Fixed1(float value, char separator) { return common::FormatPattern(value, "##0.0", separator); }

// The panel of the annual balance: no numbers, the same for every unit.
void DrawBalanceLegend(vbf::PictureBox& panel, const std::string& name, bool reference) {
  DrawLegendHeadAt2(panel, name);
  PrintLegendLine(panel, 2, 2, "Dodaná energie");
  if (reference) PrintLegendLine(panel, 2, 3, gs(322));
  LegendRule(panel, reference ? 140 : 110);
  static constexpr std::array<const char*, 7> kLines{"Roční dodaná energie", "zahrnuje energii na", "vytápění, chlazení,",
                                                     "přípravu TV, nucené", "větrání, úpravu", "vlhkosti, osvětlení",
                                                     "a pomocná zařízení."};
  double line = reference ? 5 : 4;
  for (const char* text : kLines) PrintLegendLine(panel, 2, line++, text);
}

struct CarrierTexts {
  const char* title;
  const char* heading;
  const char* unit;
};
// The texts are literals, so the returned pointers stay valid. CO2 leaves the switch and is
// answered by the last return, which gives the function a result on every path.
CarrierTexts CarrierTextsOf(CarrierQuantity quantity) {
  switch (quantity) {
    case CarrierQuantity::Delivered:
      return {"Rozdělení dodané energie podle energonositelů", "Rozdělení dodané energie", " MWh/a"};
    case CarrierQuantity::PrimaryEnergy:
      return {"Rozdělení primární energie z neobnov. zdrojů podle energonositelů", "Rozdělení prim. energie", " MWh/a"};
    case CarrierQuantity::CO2: break;
  }
  return {"Rozdělení emisí CO2 podle energonositelů", "Rozdělení emisí CO2", " t/a"};
}

// The reference tab has no CO2 chart, so that choice falls back to primary energy. The builder
// applies this once and passes the result to the rows, the title and the legend, which keeps the
// three in step.
CarrierQuantity EffectiveQuantity(bool reference, CarrierQuantity quantity) {
  if (reference && quantity == CarrierQuantity::CO2) return CarrierQuantity::PrimaryEnergy;
  return quantity;
}

float CarrierValue(const EnergyCarrier& c, CarrierQuantity quantity) {
  switch (quantity) {
    case CarrierQuantity::Delivered: return c.delivered;
    case CarrierQuantity::PrimaryEnergy: return c.primaryEnergy;
    case CarrierQuantity::CO2: break;
  }
  return c.co2;
}

}  // namespace

// The carrier's whole name: a name cut after 13 characters ("elektřina ze ") no longer says which
// carrier it is.
std::string CarrierLegendLine(const EnergyCarrier& carrier, CarrierQuantity quantity, char separator,
                              const std::string& unit) {
  // The unit is joined on without a space, so the unit texts begin with one: a value of 1 gives
  // "plyn: 1,0 MWh/a".
  return carrier.name + ": " + Fixed1(CarrierValue(carrier, quantity), separator) + unit;
}

namespace {

void DrawCarrierLegend(vbf::PictureBox& panel, const CalculationResults& results, bool reference,
                       CarrierQuantity quantity, float remainder, char separator) {
  const CarrierTexts texts = CarrierTextsOf(quantity);
  DrawLegendHeadAt2(panel, results.buildingName);
  PrintLegendLine(panel, 2, 2, texts.heading);
  if (reference) PrintLegendLine(panel, 2, 3, gs(322));
  LegendRule(panel, reference ? 140 : 110);
  const std::vector<EnergyCarrier>& carriers = reference ? results.referenceCarriers : results.carriers;
  const std::string unit = reference ? " MWh/a" : texts.unit;
  const double first = (reference && carriers.size() > 6) ? 6 : 5;
  const std::size_t shown = std::min<std::size_t>(carriers.size(), 6);
  // A line too wide for the panel gives its value a line of its own when the panel has the room for
  // all of them; otherwise each line shrinks to fit.
  draw::Canvas& canvas = panel.canvas();
  // The text starts at 2 on a scale of 100 across the panel, and a line that would end beyond 95
  // counts as too wide.
  auto tooWide = [&](const std::string& text) { return 2 + canvas.textWidth(text) > 95; };
  // Counts the lines the panel would take with all wide lines split: two for a wide one, one for
  // any other and one for the remainder.
  double needed = carriers.size() > 6 ? 1 : 0;
  for (std::size_t i = 0; i < shown; ++i)
    needed += tooWide(CarrierLegendLine(carriers[i], quantity, separator, unit)) ? 2 : 1;
  const bool split = first + needed <= 500 / canvas.textHeight("zk") - 0.5;
  double line = first;
  for (std::size_t i = 0; i < shown; ++i) {
    const std::string text = CarrierLegendLine(carriers[i], quantity, separator, unit);
    if (split && tooWide(text)) {
      PrintLegendLine(panel, 2, line, carriers[i].name + ":");
      // The value stands indented, at 8 instead of 2, so that it reads as belonging to the name
      // above it.
      PrintLegendLine(panel, 8, line + 1, Fixed1(CarrierValue(carriers[i], quantity), separator) + unit);
      line += 2;
    } else {
      PrintLegendLine(panel, 2, line, text);
      line += 1;
    }
  }
  if (carriers.size() > 6) PrintLegendLine(panel, 2, line, "zbytek: " + Fixed1(remainder, separator) + unit);
}

// Turns MWh into kWh and spreads them over the area in square metres, so the area must not be
// zero. ChartSpecificDeliveredEnergy tests it before it asks for rows or a legend.
float Specific(float mwh, float area) { return mwh * 1000.0F / area; }

// The rows of the six purposes come first in the specific-energy chart; a cogeneration row follows.
constexpr std::size_t kPurposeRows = 6;

std::string SpecificLine(const std::string& text, float value, char separator) {
  return text + ": " + common::FormatPattern(value, "###0", separator) + " kWh/m2";
}

// The rows must come from SpecificEnergyRows for the same building: their order decides which
// values are rounded together, and the total is taken from that building's results.
void DrawSpecificEnergyLegend(vbf::PictureBox& panel, const CalculationResults& results, bool reference,
                              const std::vector<ChartRow>& rows, char separator) {
  DrawLegendHeadAt2(panel, results.buildingName);
  PrintLegendLine(panel, 2, 2, gs(282));
  if (reference) PrintLegendLine(panel, 2, 3, gs(322));
  LegendRule(panel, reference ? 140 : 110);
  double line = reference ? 5.5 : 4.5;
  const float area = results.energyRelevantArea;
  const AnnualDeliveredEnergy& e = reference ? results.reference : results.evaluated;
  // The six purposes are listed above their total: rounded as one set, so that the lines as printed
  // make the total line as printed (48,5 + 19,9 + 13,5 + 0,6 kWh/m2 read 49 + 20 + 14 + 1 under a total
  // of 83 when each is rounded on its own). The electricity of cogeneration is no part of the total.
  std::vector<float> shown;
  for (std::size_t i = 0; i < rows.size() && i < kPurposeRows; ++i) shown.push_back(rows[i].value);
  shown = common::PartsMakingTotal(shown, Specific(e.total, area), 0);
  // Cogeneration is added behind the rounded purposes with its value unchanged, so that shown has
  // an entry for each row and the loop below can use one index for both.
  for (std::size_t i = kPurposeRows; i < rows.size(); ++i) shown.push_back(rows[i].value);
  // A line wider than the panel (the longest item text with a value of two digits) shrinks to fit
  // rather than losing its value past the edge.
  for (std::size_t i = 0; i < rows.size(); ++i)
    PrintLegendLine(panel, 2, line++, SpecificLine(rows[i].label, shown[i], separator));
  double last = line - 1;
  if (!reference && results.nationalVariant == "SK") {
    PrintLegendLine(panel, 2, last + 1,
                          gs(327) + ": -" +
                              common::FormatPattern(Specific(results.electricityExport, area), "###0", separator) +
                              " kWh/m2");
    last += 1;
  }
  PrintLegendLine(panel, 2, last + 1.5,
                        gs(283) + " " + common::FormatPattern(Specific(e.total, area), "###0", separator) + " kWh/m2");
}

constexpr const char* kNoAreaNote = "Energeticky vztažná plocha budovy není kladná, měrné hodnoty nelze zobrazit.";
constexpr const char* kNoCarrierNote = "Výsledky výpočtu neuvádějí žádné energonositele.";

}  // namespace

float ZeroIfNegligible(float value) { return std::abs(value) < 0.01F ? 0.0F : value; }

std::vector<ChartRow> HeatFlowRows(const CalculationResults& results, bool bars) {
  auto shown = [bars](float v) { return bars ? ZeroIfNegligible(v) : v; };
  std::vector<ChartRow> rows{{gs(223), shown(results.heatTransferHv)}, {gs(226), shown(results.heatTransferHtj)}};
  // The test looks at the flow itself and not at the value shown, so a flow of 0.005 has a row in
  // both charts, with 0 as its value in the bars. Zero and negative flows have none.
  for (const Construction& c : results.constructions)
    if (c.heatTransfer > 0) rows.push_back({CutLabel(c.label), shown(c.heatTransfer)});
  return rows;
}

std::vector<ChartRow> AnnualBalanceRows(const CalculationResults& results, bool reference, const EnergyUnit& unit) {
  const AnnualDeliveredEnergy& e = reference ? results.reference : results.evaluated;
  // Both parts of the unit divide, so neither may be zero. With a factor of 1 / 3.6, 50 MWh become
  // 180 GJ.
  auto shown = [&unit](float mwh) { return mwh / unit.factor / unit.divisor; };
  std::vector<ChartRow> rows{{gs(264), shown(e.heating)},  {gs(267), shown(e.hotWater)},
                             {gs(268), shown(e.lighting)}, {gs(265), shown(e.cooling)},
                             {gs(266), shown(e.ventilation)}, {gs(284), shown(e.humidity)}};
  if (reference) return rows;
  // The export is tested against zero and not for being positive, because a negative export has a
  // row too.
  const bool exportRow = results.electricityExport != 0, chpRow = e.chpElectricity > 0;
  // A negative cogeneration ends the list at the six purposes, before the export is looked at, so
  // the export row goes with it.
  if (e.chpElectricity < 0) return rows;
  if (chpRow) rows.push_back({gs(332), shown(e.chpElectricity)});
  if (exportRow) rows.push_back({"Export elektřiny", shown(results.electricityExport)});
  return rows;
}

std::vector<ChartRow> SpecificEnergyRows(const CalculationResults& results, bool reference) {
  const AnnualDeliveredEnergy& e = reference ? results.reference : results.evaluated;
  const float area = results.energyRelevantArea;
  std::vector<ChartRow> rows{{gs(264), Specific(e.heating, area)},  {gs(267), Specific(e.hotWater, area)},
                             {gs(268), Specific(e.lighting, area)}, {gs(265), Specific(e.cooling, area)},
                             {gs(266), Specific(e.ventilation, area)}, {gs(284), Specific(e.humidity, area)}};
  if (!reference && e.chpElectricity > 0) rows.push_back({gs(332), Specific(e.chpElectricity, area)});
  return rows;
}

std::vector<ChartRow> CarrierRows(const CalculationResults& results, bool reference, CarrierQuantity quantity,
                                  float& remainder) {
  const std::vector<EnergyCarrier>& carriers = reference ? results.referenceCarriers : results.carriers;
  // Set to zero before the loop, so the caller's earlier value does not matter and the result is
  // defined without carriers too.
  remainder = 0;
  std::vector<ChartRow> rows;
  for (std::size_t i = 0; i < carriers.size(); ++i) {
    const float value = CarrierValue(carriers[i], quantity);
    if (i < 6) {
      // A negative carrier keeps its row with a value of 0, so rows and carriers stay at the same
      // index. Past the sixth, a negative value is left out of the sum instead.
      rows.push_back({carriers[i].name, value >= 0 ? value : 0});
    } else if (value >= 0) {
      remainder += value;
    }
  }
  // The number of carriers decides, not the sum, so seven carriers have this row even when the
  // remainder is 0.
  if (carriers.size() > 6) rows.push_back({"zbylé energonositele", remainder});
  return rows;
}

ChartOutcome ChartHeatFlowPie(ChartTab& tab, const ChartInput& input) {
  StartChart(tab);
  DrawHeatFlowLegendFrame(tab.legend, input.results.buildingName);
  FillChart(tab, input, HeatFlowRows(input.results, false), kPie, 14, gs(230));
  Snapshot(tab);
  return {kKeyLegend | kKeyTitle};
}

ChartOutcome ChartHeatFlowBars(ChartTab& tab, const ChartInput& input) {
  StartChart(tab);
  DrawHeatFlowLegendFrame(tab.legend, input.results.buildingName);
  FillChart(tab, input, HeatFlowRows(input.results, true), kBars, 14, gs(230));
  // The axis titles follow FillChart, which resets the chart first.
  SetAxisTitles(tab.chart, gs(251), gs(252));
  Snapshot(tab);
  return {kKeyLegend | kKeyTitle};
}

ChartOutcome ChartAnnualBalance(ChartTab& tab, const ChartInput& input) {
  StartChart(tab);
  DrawBalanceLegend(tab.legend, input.results.buildingName, tab.reference);
  FillChart(tab, input, AnnualBalanceRows(input.results, tab.reference, input.options.unit), kBars, 12,
            tab.reference ? "Rozdělení celkové roční dodané energie referenční budovy na dílčí části"
                          : "Rozdělení celkové roční dodané energie budovy na dílčí části");
  SetAxisTitles(tab.chart, "Část roční dodané energie", "Dodaná energie [" + input.options.unit.label + "]");
  Snapshot(tab);
  unsigned keys = kKeyGJ | kKeyMWH | kKeyLegend | kKeyTitle;
  // Energy per square metre needs a positive area, so the key for it stays disabled without one.
  if (input.results.energyRelevantArea > 0) keys |= kKeyKW;
  return {keys};
}

ChartOutcome ChartSpecificDeliveredEnergy(ChartTab& tab, const ChartInput& input) {
  StartChart(tab);
  const std::string title = gs(tab.reference ? 326 : 281);
  // Written as a negated comparison so that an area that is not a number ends up here as well,
  // together with zero and negative ones. The legend then gets its head alone, and the chart a
  // note.
  if (!(input.results.energyRelevantArea > 0)) {
    DrawLegendHeadAt2(tab.legend, input.results.buildingName);
    EmptyChart(tab, input, kPie, title, kNoAreaNote);
    Snapshot(tab);
    return {kKeyLegend | kKeyTitle};
  }
  const std::vector<ChartRow> rows = SpecificEnergyRows(input.results, tab.reference);
  DrawSpecificEnergyLegend(tab.legend, input.results, tab.reference, rows, input.options.decimalSeparator);
  FillChart(tab, input, rows, kPie, 12, title);
  Snapshot(tab);
  return {kKeyLegend | kKeyTitle};
}

ChartOutcome ChartEnergyCarriers(ChartTab& tab, const ChartInput& input) {
  StartChart(tab);
  const CarrierQuantity quantity = EffectiveQuantity(tab.reference, input.options.quantity);
  float remainder = 0;
  // The rows come before the legend because this call also works out the remainder that the legend
  // prints.
  const std::vector<ChartRow> rows = CarrierRows(input.results, tab.reference, quantity, remainder);
  DrawCarrierLegend(tab.legend, input.results, tab.reference, quantity, remainder, input.options.decimalSeparator);
  if (rows.empty()) {
    EmptyChart(tab, input, kPie, CarrierTextsOf(quantity).title, kNoCarrierNote);
  } else {
    FillChart(tab, input, rows, kPie, 12, CarrierTextsOf(quantity).title);
  }
  Snapshot(tab);
  // The reference tab leaves out the CO2 key, in line with EffectiveQuantity, which would show
  // primary energy for it.
  return {tab.reference ? (kKeyQF | kKeyQP | kKeyLegend | kKeyTitle)
                        : (kKeyQF | kKeyQP | kKeyCO2 | kKeyLegend | kKeyTitle)};
}

void FormatChartSeries(vbf::Chart& chart) {
  struct Row {
    draw::Color fill;
    int style, pattern;
    draw::Color pattern_colour;
  };
  constexpr draw::Color kB = draw::rgb(0, 0, 0), kW = draw::rgb(255, 255, 255);
  // Series k takes entry k - 1. The fill (10, 128, 10) is used for both the seventh and the
  // eleventh entry, and their patterns keep the two apart.
  static constexpr std::array<Row, 11> kTable{{{draw::rgb(255, 0, 0), 3, 14, kB},
                                               {draw::rgb(0, 255, 0), 3, 17, kB},
                                               {draw::rgb(255, 255, 64), 2, 11, kB},
                                               {draw::rgb(0, 0, 255), 2, 14, kB},
                                               {draw::rgb(128, 64, 0), 3, 17, kW},
                                               {draw::rgb(0, 255, 255), 2, 12, kB},
                                               {draw::rgb(10, 128, 10), 2, 15, kW},
                                               {draw::rgb(128, 0, 0), 2, 6, kW},
                                               {draw::rgb(0, 128, 0), 2, 15, kB},
                                               {draw::rgb(0, 0, 128), 2, 3, kW},
                                               {draw::rgb(10, 128, 10), 2, 11, kW}}};
  // Stops at the shorter of the two: a chart with 3 series gets 3 styles, and with 15 series the
  // last four keep the look they have.
  const int count = std::min<int>(chart.model().seriesCount(), static_cast<int>(kTable.size()));
  for (int k = 1; k <= count; ++k) {
    const Row& row = kTable[static_cast<std::size_t>(k - 1)];
    // Starts from a default style and not from the series' present one, so a field not set below
    // goes back to its default.
    draw::SeriesStyle style;
    style.fillColor = row.fill;
    style.fillStyle = row.style;
    style.pattern = row.pattern;
    style.patternColor = row.pattern_colour;
    style.outlineStyle = 1;
    style.outlineColor = kB;
    chart.setSeriesStyle(k, style);
  }
}

}  // namespace graphics
