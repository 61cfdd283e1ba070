// collector_use_section.cpp: the use of the collector heat in the building.
#include "main/protocols/solar/collector_use_section.h"

#include <memory>
#include <numeric>
#include <optional>

#include "common/number_mask.h"
#include "common/numeric.h"
#include "common/string_table.h"
#include "main/protocols/charts/hourly_results.h"
#include "main/protocols/charts/solar_charts.h"
#include "main/protocols/solar/solar_rtf.h"
#include "main/protocols/solar/solar_sections.h"

namespace solar {
namespace {

using common::str;
using protocols::ProtocolText;

// Writes the RTF section about the use of collector heat: the listed zones first, then charts, a
// month table and year figures. WriteCollectorUseSection drives it all. Its zone loop must finish
// before ReadHeat runs, because the last listed zone's number takes part in the search for the
// hourly file. The four series read there feed the charts and the year figures, while the monthly
// sums handed back by the used-heat chart feed the table. Two productions meet here: the caller's
// `production` fills the months, and the hourly series gives the year.
constexpr std::string_view kSpacer2Tab = "\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ";
constexpr std::string_view kSpacer2Blank = "\\par \\plain\\f5\\fs2\\ql\\ulnone ";
constexpr std::string_view kSpacer10Tab = "\\par \\plain\\f5\\fs10\\ql\\ulnone \\tab ";
constexpr std::string_view kSpacer6Blank = "\\par \\plain\\f5\\fs6\\ql\\ulnone ";
constexpr std::string_view kEmpty18 = "\\par \\plain\\f5\\fs18\\ql\\ulnone";
constexpr std::string_view kNote = "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab ";
constexpr std::string_view kTableBold = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b ";

// Columns of the collector heat: produced, stored, not used, used.
constexpr int kBuildingColumns[4] = {5, 6, 7, 8};
// The same four quantities in the same order as above. Index k must mean one quantity in both
// arrays and in HeatSeries::hourly, since ReadHeat pairs them by position.
constexpr int kZoneColumns[4] = {16, 17, 18, 19};

// Codes 0 to 2 map to consecutive texts, so 2 gives 16668; any other code falls back to 19882.
int UseText(int use) { return use >= 0 && use <= 2 ? 16666 + use : 19882; }

// One series takes 35,040 bytes. Holding them by pointer means that returning the struct moves
// four pointers instead of copying the values.
struct HeatSeries {
  std::unique_ptr<std::array<float, 8760>> hourly[4];
};

// All or nothing: without a source, or when one column cannot be read, the result is empty. A
// caller that gets a value may therefore dereference all four pointers.
std::optional<HeatSeries> ReadHeat(const std::string& base, int last_zone) {
  const auto source = charts::FindHourlyResultSource(base, last_zone);
  if (!source) return std::nullopt;
  HeatSeries heat;
  for (int k = 0; k < 4; ++k) {
    heat.hourly[k] = std::make_unique<std::array<float, 8760>>();
    if (!charts::ReadHourlyValues(source->file, source->column(kBuildingColumns[k], kZoneColumns[k]),
                                  source->firstRow(), *heat.hourly[k]))
      return std::nullopt;
  }
  return heat;
}

// The 0.0f start keeps the sum in single precision. A constant 300 Wh over 8,760 hours gives 2,628
// kWh.
float YearKwh(const std::array<float, 8760>& wh) { return std::accumulate(wh.begin(), wh.end(), 0.0f) / 1000; }

}  // namespace

void WriteCollectorUseSection(ProtocolText& text, const SolarProtocolRun& run, const std::vector<ActiveZone>& zones,
                              int zone_count, const std::function<bool(const common::records::ZoneRecord&)>& listed,
                              const std::array<float, 12>& production) {
  text.Line(rtf::kPar);
  text.Line(rtf::kPar);
  rtf::WriteSectionHeading(text, 23355, "\\pard\\tx0\\tx300\\tx4000\\tx9100");
  text.Line("\\par \\plain\\f5\\fs2\\ql\\ulnone");
  int last_zone = 0;
  // last_zone ends as the last listed zone in vector order, not the highest number, and stays 0
  // when no zone is listed.
  for (const ActiveZone& zone : zones) {
    if (!listed(zone.record)) continue;
    last_zone = zone.number;
    const std::string label =
        zone_count < 2 ? str(19877) + ":" : str(19877) + " " + str(19878) + " " + std::to_string(zone.number) + ":";
    text.Line(std::string(rtf::kNormal) + label + " \\tab " + str(UseText(zone.record.u8("sk_PouzitiKolektoru"))));
    rtf::LabelledLine(text, 19879, str(zone.record.i16("sk_PouzitPrebytkyKolektoru") != 0 ? 19880 : 19881));
  }
  const std::optional<HeatSeries> heat = ReadHeat(run.run.task_base, last_zone);
  if (!heat) return;
  const char sep = run.run.decimal_separator;
  // Writes the caption and chart and returns the monthly sums made in the same pass. Because it
  // writes as it computes, the order of its calls is the order of the charts in the document.
  auto daily_chart = [&](const std::array<float, 8760>& wh, int caption, platform::draw::Color color) {
    std::array<float, 365> daily{};
    std::array<float, 12> monthly{};
    common::SumHourlyToDailyMonthly(wh, daily, monthly);
    text.Line(kEmpty18);
    text.Line(std::string(rtf::kNormal) + str(caption));
    text.Line(rtf::kSpacer6NoTab);
    WriteChart(text, run, [&](auto& c) { return charts::DrawDailySeriesChart(c, daily, color, true, sep); });
    text.Line(rtf::kSpacer6);
    return monthly;
  };
  // The names bind by position and must follow the order of the column arrays; a changed order
  // there would still compile and swap the figures.
  const auto& [produced, stored, unused, used] = heat->hourly;
  const float produced_year = YearKwh(*produced);
  (void)daily_chart(*produced, 19883, charts::kDailyProductionColor);
  std::array<float, 8760> stored_kwh{};
  for (std::size_t h = 0; h < 8760; ++h) stored_kwh[h] = (*stored)[h] / 1000;
  // With nothing stored all year, both the caption and the chart are left out. The other three
  // series are charted even when they are zero.
  if (std::accumulate(stored_kwh.begin(), stored_kwh.end(), 0.0f) > 0) {
    text.Line(std::string(rtf::kNormal) + str(19885));
    text.Line(rtf::kSpacer6NoTab);
    WriteChart(text, run, [&](auto& c) {
      return charts::DrawHourlyProductionChart(c, stored_kwh, platform::draw::rgb(0, 102, 153), sep);
    });
    text.Line(rtf::kSpacer6);
  }
  const float unused_year = YearKwh(*unused);
  (void)daily_chart(*unused, 19886, platform::draw::rgb(183, 46, 33));
  const float used_year = YearKwh(*used);
  const std::array<float, 12> used_monthly = daily_chart(*used, 19887, platform::draw::rgb(0, 124, 173));

  text.Line(kSpacer10Tab);
  text.Line(kSpacer10Tab);
  text.Line("\\pard\\tx0\\tx300\\tx1100\\tx3200\\tx5100");
  text.Line(std::string(rtf::kNormal) + str(23319) + " \\tab " + str(19888) + " \\tab " + str(19889) + " \\tab " +
            str(19890));
  text.Line(kSpacer2Tab);
  // RTF tab stops last until the next \pard, so these serve the unit row and the twelve month rows
  // below.
  text.Line("\\pard\\tx0\\tx400\\tx1600\\tx3600\\tx6100");
  text.Line(std::string(rtf::kTableHeading) + "[kWh] \\tab [kWh] \\tab [kWh]");
  text.Line(kSpacer2Tab);
  bool negative = false;
  for (std::size_t m = 0; m < 12; ++m) {
    const float rest = production[m] - used_monthly[m];
    // One month below zero is enough to bring the note under the table. The test uses the
    // unrounded difference, so a month short by 0.001 kWh is starred too.
    negative |= rest < 0;
    text.Line(std::string(rtf::kNormal) + std::to_string(m + 1) + " \\tab " + text.F(production[m], "#######0.00") +
              " \\tab " + text.F(used_monthly[m], "#######0.00") + " \\tab " + text.F(rest, "#######0.00") +
              (rest < 0 ? "*" : ""));
  }
  if (negative) {
    text.Line(kSpacer2Tab);
    text.Line(std::string(kNote) + str(19899));
  }
  text.Line(rtf::kPar);
  text.Line("\\pard\\tx0\\tx300\\tx6400");
  auto year = [&](float v) { return text.F(v, "###########0.0") + " kWh/rok"; };
  rtf::LabelledLine(text, 19891, year(produced_year));
  // The table's months are the heat this protocol computed with its own model, the year above is the
  // calculation's, whose irradiance differs in details. Where the months as printed do not
  // add up to the year as printed, a note tells which is which and gives the months' sum.
  double months = 0;
  // Sums the months as rounded to two decimals: twelve months of 10.014 kWh count as 10.01 each
  // and make 120.12, not 120.168.
  for (const float v : production) months += common::ValueThroughMask(v, "0.00");
  // Compares the formatted texts, so a difference that one decimal hides raises no note: 2628.01
  // and 2628.04 both read as 2628.0.
  if (year(static_cast<float>(months)) != year(produced_year)) {
    text.Line(kSpacer2Blank);
    text.Line(std::string(kNote) +
              "Poznámka: Celková roční produkce je součtem hodinových hodnot výpočtu energetické náročnosti budovy;");
    text.Line(std::string(kNote) + "produkce jednotlivých měsíců v tabulce výše (celkem " +
              text.F(static_cast<float>(months), "#######0.00") + " kWh/rok) je spočtena modelem tohoto");
    text.Line(std::string(kNote) + "protokolu, jehož výpočet slunečního ozáření se v detailech liší.");
    text.Line(kSpacer6Blank);
  }
  text.Line(std::string(rtf::kBoldUnderlined) + str(19892) + " \\tab " + year(used_year));
  text.Line(kSpacer6Blank);
  rtf::LabelledLine(text, 19893, year(unused_year));
  text.Line(kSpacer6Blank);
  // What is left of the calculation's production after the used and unused heat: 2628 - 2190 - 350
  // leaves 88 kWh. It is taken from unrounded sums, so it can differ in the last digit from the
  // printed lines.
  rtf::LabelledLine(text, 19896, year(produced_year - used_year - unused_year));
  text.Line(std::string(kNote) + str(19897));
  text.Line(std::string(kNote) + str(19898));
  text.Line(kSpacer6Blank);
  // Guards the division: a year without production gets no share line. With 2190 kWh used of 2628
  // kWh the share is 83.3 %.
  if (produced_year > 0)
    text.Line(std::string(kTableBold) + str(19894) + " \\tab " + text.F(used_year * 100 / produced_year, "###########0.0") +
              " %");
  text.Line(rtf::kPar);
}

}  // namespace solar
