// paid_energy_protocol.cpp: the series, lines and file of the paid-energy protocol.
#include "calc/protocol/paid_energy_protocol.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "calc/run/fatal_error.h"
#include "calc/model/protocol_texts.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol_file.h"
#include "platform/rtf/rtf_code_page.h"
#include "common/number_mask.h"
#include "common/program_version.h"
#include "common/rounded_parts.h"

namespace calc {
namespace {

// Sums the energy delivered to the building into nine monthly kWh series, turns them into a table
// in MWh and writes it as an RTF file. WritePaidEnergyProtocol drives the run:
// PaidEnergyProtocolLines joins head, title, table and legend in memory, and the table takes its
// numbers from ComputePaidEnergySeries. Before printing, the table is rounded as a whole so that
// its written figures add up both ways. Columns are known by position alone, so terms, captions,
// units and tab stops must keep one order. kTotal (8) is both the index of the total column and
// the number of use columns before it.
constexpr std::size_t kTotal = kPaidEnergyColumns - 1;
const std::string kProgramIdentification = "Kalorin " + std::string(common::kProgramVersion) + " - výpočetní modul";
constexpr const char* kCaptions[kPaidEnergyColumns] = {"  Qf,H", "  Qf,C", "Qf,RH", "  Qf,F", " Qf,W",
                                                       "  Qf,L", "Qf,KA", "  Qf,A", "Q,fuel"};
// Each element is one printed line. Neighbouring literals without a comma between them join into
// one element, so a comma lost or added changes the line breaks.
constexpr const char* kLegend[] = {
    "Q,f,H je vypočtená spotřeba energie na vytápění; Q,f,C je vypočtená spotřeba energie na chlazení; Q,f,RH je "
    "vypočtená",
    "spotřeba energie na úpravu vlhkosti vzduchu; Q,f,F je vypočtená spotřeba energie na nucené větrání; Q,f,W je "
    "vypočtená",
    "spotřeba energie na přípravu teplé vody; Q,f,L je vypočtená spotřeba energie na osvětlení (a případně i na "
    "spotřebiče,",
    "Q,f,KA je vypočtená spotřeba energie na spotřebiče a energie spotřebovaná kogenerací na výrobu exportované",
    "elektřiny, nespotřebované elektřiny a na pokrytí tech. ztrát (využitá elektřina je součástí ostatních "
    "dodaných",
    "energií); Q,f,A je pomocná energie a Q,fuel je celková dodaná energie."};

// The month at the first stop, each column's figures (and its caption and unit) ending at its own
// right-hand stop, the rule under the table reaching the last stop.
constexpr const char* kTableStops =
    "\\pard\\tx0\\tx300\\tqr\\tx1650\\tqr\\tx2650\\tqr\\tx3550\\tqr\\tx4500\\tqr\\tx5400\\tqr\\tx6300\\tqr\\tx7200"
    "\\tqr\\tx8100\\tqr\\tx9000\\tx9100";

using Terms = std::array<double, kTotal>;

// The terms of an included zone in month m, by column.
Terms ZoneTerms(const Zone& z, std::size_t m) {
  // Widened before subtracting, so that the differences are not rounded to float before they reach
  // the sums.
  const auto d = [](float v) { return static_cast<double>(v); };
  // The position in this list is the column index. Lighting is reduced by the appliances because
  // they have a column of their own: 800 with 300 for appliances gives 500 and 300, so the total
  // counts 800 once.
  return {d(z.QfuelH_total[m]) - d(z.QfuelH_solar[m]) - d(z.QfuelH_okoli[m]),
          d(z.QfuelC_total[m]) - d(z.QfuelC_solar[m]) - d(z.QfuelC_okoli[m]),
          d(z.QfuelHum[m]) + d(z.QfuelDehum[m]),
          d(z.QfuelF_total[m]),
          d(z.QfuelW_total[m]) - d(z.QfuelW_solar[m]) - d(z.QfuelW_okoli[m]),
          d(z.QfuelL[m]) - d(z.QfuelAppl[m]),
          d(z.QfuelAppl[m]),
          d(z.QfuelA[m])};
}

// Unheated spaces feed the ventilation, lighting and auxiliary columns only; the zeroed Terms
// leave the other columns unchanged.
Terms UnheatedSpaceTerms(const UnheatedZone& u, std::size_t m) {
  Terms terms{};
  terms[3] = u.QfuelF[m];
  terms[5] = u.QfuelL[m];
  terms[7] = u.QfuelOther[m];
  return terms;
}

// The total takes the same unrounded terms as the columns and is not formed from the stored column
// sums. A term that reaches the series by another way would be missing from the total.
void AddTerms(const FloatRounding& rounding, PaidEnergySeries& series, std::size_t m, const Terms& terms) {
  for (std::size_t c = 0; c < kTotal; ++c) {
    rounding.Add(series[c][m], terms[c]);
    rounding.Add(series[kTotal][m], terms[c]);
  }
}

float Mwh(float kwh) { return static_cast<float>(static_cast<double>(kwh) / 1000.0); }

// The table's figures [MWh]: rows 1..12 the months, row 0 the "Suma" row; the last column the totals.
struct Figures {
  // Both grids are kept because the choice between dashes and a written zero needs the value
  // before the table's rounding.
  std::array<std::array<float, kPaidEnergyColumns>, 13> value{};  // as computed
  std::array<std::array<float, kPaidEnergyColumns>, 13> shown{};  // as written
};

// A figure as written: dashes for one that is practically zero, otherwise its written value (which the
// table's rounding may have brought to zero: then it reads as a zero, not as nothing).
std::string Cell(float value, float shown, char separator) {
  const std::string zero = IsPracticallyZero(value) ? std::string("--------") : FixedText(0.0f, 3, separator);
  return FormatValueUnit("", zero, shown, separator);
}

// The months' cells make their month's total and each column's months its "Suma" as written, and the
// "Suma" row and the months' totals the year's total: the table is rounded as one grid to the year's
// total as written, each figure to one of its two neighbouring thousandths. A table whose figures need
// fewer decimals (above 99999 MWh), whose year is written as nothing (below zero), or that cannot be
// rounded so keeps each figure rounded on its own.
void RoundAsOneTable(Figures& f) {
  // Works from the margins inwards: first the month totals and column sums are fitted to the year,
  // then the cells to those margins. Every early return leaves `shown` as the caller filled it,
  // because nothing is written to it before the last check has passed.
  constexpr std::size_t kMonths = 12;
  const float year = f.value[0][kTotal];
  // Figures that print as dashes count as zero, so they take no part in the fitting.
  const auto written = [](float x) { return IsPracticallyZero(x) ? 0.0f : x; };
  for (const auto& row : f.value)
    for (const float x : row)
      if (!(std::fabs(x) < 99999.0f)) return;
  // The comparison above is negated so that a NaN, which fails every comparison, also leaves the
  // table as it is.
  if (year < 0) return;
  std::vector<float> month_totals, column_sums;
  for (std::size_t m = 1; m <= kMonths; ++m) month_totals.push_back(written(f.value[m][kTotal]));
  for (std::size_t c = 0; c < kTotal; ++c) column_sums.push_back(written(f.value[0][c]));
  month_totals = common::PartsMakingTotal(month_totals, year, 3);
  column_sums = common::PartsMakingTotal(column_sums, year, 3);
  // Whole thousandths as integers make the sums and comparisons exact: 1.201 becomes 1201.
  const auto units = [](float x) { return std::lround(static_cast<double>(x) * 1000.0); };
  std::vector<std::vector<double>> exact;
  std::vector<long> row_totals, column_totals;
  std::vector<double> column_exact;
  for (std::size_t m = 1; m <= kMonths; ++m) {
    exact.emplace_back();
    for (std::size_t c = 0; c < kTotal; ++c) exact.back().push_back(static_cast<double>(written(f.value[m][c])) * 1000.0);
    row_totals.push_back(units(month_totals[m - 1]));
  }
  for (std::size_t c = 0; c < kTotal; ++c) {
    column_totals.push_back(units(column_sums[c]));
    column_exact.push_back(static_cast<double>(written(f.value[0][c])) * 1000.0);
  }
  long year_units = 0;
  for (const long total : row_totals) year_units += total;
  // The fitted month totals must make the year as printed, otherwise the grid is not used. For
  // months of 1.2012 and 0.5006 the year 1.7018 prints as 1.702, and 1201 + 501 = 1702 passes.
  if (year_units != units(common::ValueThroughMask(year, "0.000"))) return;
  // Example in thousandths: January 1000.6 and 200.6 under 1201, February 500.6 under 501, column
  // sums 1501 and 201. January's heating goes down to 1000, so 1000 + 201 = 1201 and 1000 + 501 =
  // 1501. An empty result means that no grid was found.
  const auto cells = common::RoundListedTwice(exact, row_totals, column_exact, column_totals);
  if (!cells) return;
  const auto figure = [](long u) { return static_cast<float>(static_cast<double>(u) / 1000.0); };
  for (std::size_t m = 1; m <= kMonths; ++m) {
    for (std::size_t c = 0; c < kTotal; ++c) f.shown[m][c] = figure((*cells)[m - 1][c]);
    f.shown[m][kTotal] = figure(row_totals[m - 1]);
  }
  // The year's own corner is not set here; AddTable prints it from `value`.
  for (std::size_t c = 0; c < kTotal; ++c) f.shown[0][c] = figure(column_totals[c]);
}

Figures TableFigures(const PaidEnergySeries& series) {
  Figures f;
  // The year is summed from the converted monthly totals, not converted from the yearly kWh
  // series, so it belongs to the same figures as the rows above it.
  float total = 0;  // the twelve monthly totals [MWh]
  for (std::size_t m = 1; m <= 12; ++m) {
    for (std::size_t c = 0; c < kPaidEnergyColumns; ++c) f.value[m][c] = Mwh(series[c][m]);
    total += f.value[m][kTotal];
  }
  for (std::size_t c = 0; c < kTotal; ++c) f.value[0][c] = Mwh(series[c][0]);
  f.value[0][kTotal] = total;
  // Must come before the rounding, which may return without writing anything.
  f.shown = f.value;
  RoundAsOneTable(f);
  return f;
}

// The task's texts are escaped because a brace or backslash typed by the user would otherwise act
// as RTF markup: {A}\2 is written as \{A\}\\2. The second \pard replaces the tab stops of the
// heading, so that the field values line up at 1600.
void AddTitle(std::vector<std::string>& lines, const RunContext& rc) {
  const std::string banner = "\\par \\plain\\f5\\fs10\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ";
  const std::string title = "\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab\\tab\\cf1 ";
  const std::string label = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
  const auto& task = rc.task.Record;  // its texts read trimmed of blanks
  lines.insert(lines.end(),
               {"\\pard\\tx0\\tx300\\tx600\\tx9100", "\\par", banner,
                title + "MĚSÍČNÍ ENERGIE DODANÉ DO BUDOVY BEZ ZAPOČÍTÁNÍ",
                title + "ENERGIÍ ZÍSKANÝCH Z OKOLNÍHO PROSTŘEDÍ",
                title + "podle vyhlášky č. 264/2020 Sb. a ČSN 730540-2", banner, "\\par",
                "\\par \\plain\\f5\\fs20\\ql\\ulnone \\tab\\cf0 "
                "a podle EN ISO 52016-1, EN ISO 13370, EN ISO 13789, EN 16798-7 a dalších norem",
                "\\par", "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab Kalorin " + std::string(common::kProgramVersion), "\\par", "\\par",
                "\\pard\\tx0\\tx300\\tx1600",
                label + "Název úlohy: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone " + platform::rtf::escape_text(task.text("NazevBudovy")),
                label + "Zpracovatel: \\tab " + platform::rtf::escape_text(task.text("Zpracovatel")),
                label + "Zakázka: \\tab " + platform::rtf::escape_text(task.text("Zakazka")),
                label + "Datum: \\tab " + platform::rtf::escape_text(task.text("Datum")), "\\par", "\\par"});
}

void AddTable(std::vector<std::string>& lines, const PaidEnergySeries& series, char separator) {
  lines.insert(lines.end(),
               {"\\pard\\tx0\\tx300\\tx600\\tx9100",
                "\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4 \\tab "
                "CELKOVÁ ENERGIE DODANÁ DO BUDOVY Z ENERGETICKÝCH SOUSTAV: \\tab\\highlight0\\cf0 ",
                "\\par",
                kTableStops,
                "\\par \\plain\\f5\\fs20\\ql\\b\\ulnone \\tab\\ul\\cf1 "
                "Energie dodaná do budovy bez započítání energie z okolního prostředí:",
                "\\par \\plain\\f5\\fs6\\ql\\ulnone\\cf0 "});
  // One leading tab reaches the stop at 300, then each caption takes one right-hand stop. A new
  // column therefore needs a caption, a unit and a stop as well as its term.
  std::string head = "\\par \\plain\\f5\\fs16\\b\\ql\\ulnone \\tab Měsíc";
  for (const char* caption : kCaptions) head += std::string(" \\tab ") + caption;
  lines.push_back(head);
  lines.push_back(
      "\\par \\plain\\f5\\fs16\\b\\ql\\ulnone \\tab\\tab [MWh] \\tab [MWh] \\tab [MWh] \\tab [MWh] \\tab [MWh] "
      "\\tab [MWh] \\tab [MWh] \\tab [MWh] \\tab [MWh]");
  // Computed once for both the month rows and the sum row, since the two are rounded together.
  const Figures f = TableFigures(series);
  for (std::size_t m = 1; m <= 12; ++m) {
    std::string row = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab " + std::to_string(m);
    for (std::size_t c = 0; c < kPaidEnergyColumns; ++c) row += " \\tab " + Cell(f.value[m][c], f.shown[m][c], separator);
    lines.push_back(row);
  }
  // The rule is drawn by ten underlined tabs: the nine right-hand stops and the one at 9100.
  lines.push_back("\\par \\plain\\f5\\fs8\\ql\\ulnone \\tab\\ul \\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab ");
  std::string sums = "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab\\b Suma:";
  for (std::size_t c = 0; c < kTotal; ++c) sums += " \\tab " + Cell(f.value[0][c], f.shown[0][c], separator);
  const float year = f.value[0][kTotal];
  // A negative year is passed on as zero and so prints as dashes, while the column sums beside it
  // keep their sign.
  sums += " \\tab " + FormatValueUnit("", "--------", year < 0 ? 0.0f : year, separator);
  lines.push_back(sums);
}

void AddLegend(std::vector<std::string>& lines) {
  lines.push_back("\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");
  lines.push_back("\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");
  lines.push_back("\\pard\\tx0\\tx300\\tx1200");
  lines.push_back(std::string("\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab Vysvětlivky: \\tab ") + kLegend[0]);
  for (std::size_t i = 1; i < std::size(kLegend); ++i)
    lines.push_back(std::string("\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab\\tab ") + kLegend[i]);
  // The closing brace in the last line ends the RTF group opened by the first head line, so
  // nothing may be added after the legend.
  lines.insert(lines.end(), {"\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab ", "\\pard\\tx0\\tx300\\tx4300\\tx5700\\tx7200",
                             "\\par",
                             std::string("\\par \\plain\\f5\\fs16\\ql\\b\\ulnone \\tab ") + kProgramIdentification,
                             "\\par", "\\par }"});
}

}  // namespace

std::string PaidEnergyProtocolPath(const std::string& task_prefix) {
  // Drops the last character of the prefix, which is expected to be its dot: "Dum." gives
  // "Dum_PlaceneEnergie.out". The empty prefix is kept apart because size() - 1 would wrap around.
  const std::string stem = task_prefix.empty() ? task_prefix : task_prefix.substr(0, task_prefix.size() - 1);
  return stem + "_PlaceneEnergie.out";
}

PaidEnergySeries ComputePaidEnergySeries(const RunContext& rc) {
  PaidEnergySeries series{};
  const Building& building = rc.buildings.EvaluatedBuilding;
  for (std::size_t m = 1; m <= 12; ++m) {
    for (int i = 1; i <= rc.options.ZoneCount; ++i) {
      const Zone& zone = rc.Zones.At(i);
      if (zone.Zahrnout) AddTerms(rc.rounding, series, m, ZoneTerms(zone, m));
    }
    for (const UnheatedZone& space : rc.buildings.UnheatedZones)
      AddTerms(rc.rounding, series, m, UnheatedSpaceTerms(space, m));
    Terms cogeneration{};
    // Added once a month for the whole building, outside the zone loop; inside it the amount would
    // be counted once per zone.
    cogeneration[6] = building.sum_QfuelK[m];
    AddTerms(rc.rounding, series, m, cogeneration);
    // Runs after all of the month's terms are in, since it adds the finished month to the year at
    // index 0. Totals of 6416 and 50 give a year of 6466.
    for (Monthly13& column : series) rc.rounding.Add(column[0], column[m]);
  }
  return series;
}

std::vector<std::string> PaidEnergyProtocolLines(const RunContext& rc, char decimal_separator) {
  std::vector<std::string> lines = ProtocolHeadLines(rc.options.GreyOutputs);
  AddTitle(lines, rc);
  AddTable(lines, ComputePaidEnergySeries(rc), decimal_separator);
  AddLegend(lines);
  return lines;
}

void WritePaidEnergyProtocol(RunContext& rc) {
  const std::string path = PaidEnergyProtocolPath(rc.options.TaskPrefix);
  const std::string working = ProtocolWorkingPath(path);
  {
    // Binary mode keeps the explicit \r\n from being translated again on Windows.
    std::ofstream out(working, std::ios::binary | std::ios::trunc);
    for (const std::string& line : PaidEnergyProtocolLines(rc, UserDecimalSeparator())) {
      if (!out) break;  // writes after the first failure are skipped
      out << platform::rtf::rtf_bytes_from_utf8(line) << "\r\n";
    }
    // Closing flushes the buffer, so a disk that fills up at the very end is still seen by the
    // check below. It also releases the file before it is renamed.
    out.close();
    if (!out) {
      // The error code overload keeps a failed removal from throwing in place of the disk error.
      std::error_code ignored;
      std::filesystem::remove(working, ignored);
      DiskError(path);
    }
  }
  std::error_code error;
  // Only a completely written file takes the final name; until then an earlier protocol stays
  // untouched.
  std::filesystem::rename(working, path, error);
  if (error) DiskError(path);
}

}  // namespace calc
