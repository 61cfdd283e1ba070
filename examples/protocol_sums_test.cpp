// The protocols of the bundled example tasks read as a specialist checks them by hand: each example
// computed with its reference building, then every total of the calculation protocols against the lines
// listed under it (a zone's delivered energy, the building's delivered and primary energy, the carrier
// table), the zones against their building, and every U of the compositions protocol against the U the
// calculation used (the XML results). A line that the total holds but no line shows fails here.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "examples/example_run_support.h"
#include "main/protocols/input/input_protocols.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Task {
  const char* name;
  const char* zones;
};

// One protocol line "label <tab> number unit", the label trimmed.
struct Line {
  std::string label;
  std::optional<double> value;
};

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<double> Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  return value;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
    cells.push_back(Trimmed(std::string_view(line).substr(from, tab - from)));
    from = tab + 1;
  }
  cells.push_back(Trimmed(std::string_view(line).substr(from)));
  std::erase_if(cells, [](const std::string& c) { return c.empty(); });
  return cells;
}

// The paragraphs of an RTF protocol as text, one per line.
std::vector<std::string> ProtocolText(const fs::path& path) {
  const auto read = platform::rtf::read_rtf(examples::ReadFile(path));
  EXPECT_TRUE(read.document) << path;
  if (!read.document) return {};
  const std::string text = platform::rtf::plain_text(*read.document);
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  lines.push_back(text.substr(from));
  return lines;
}

Line ParseLine(const std::string& text) {
  const std::vector<std::string> cells = Cells(text);
  if (cells.size() < 2) return {cells.empty() ? std::string() : cells[0], std::nullopt};
  return {cells[0], Number(cells[1])};
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Printed with three decimals: each line may be off by half a thousandth; a total's remainder below
// what the protocol leaves unlisted is allowed for the Singles' rounding of the sums.
double Tolerance(std::size_t lines, double total) { return 0.0005 * static_cast<double>(lines + 1) + 0.011 + 1e-5 * std::fabs(total); }

// The last digit a protocol value shows: three decimals, at most seven significant digits (a Single's).
double LastDigit(double value) {
  const double magnitude = std::fabs(value);
  return magnitude < 1000 ? 0.001 : std::pow(10.0, std::floor(std::log10(magnitude)) - 6);
}

// The lines from the one starting with `heading` up to the next line starting with any of `ends`.
std::vector<Line> Section(const std::vector<std::string>& text, std::size_t from, std::initializer_list<std::string_view> ends) {
  std::vector<Line> lines;
  for (std::size_t i = from + 1; i < text.size(); ++i) {
    const Line line = ParseLine(text[i]);
    for (std::string_view end : ends)
      if (StartsWith(line.label, end)) return lines;
    lines.push_back(line);
  }
  return lines;
}

struct Sum {
  double parts = 0;
  std::size_t count = 0;
  double rounding = 0;  // half the last shown digit of each part
  std::optional<double> total;
};

// The lines whose label starts with one of `parts`, and the one whose label is `total`.
Sum SumOf(const std::vector<Line>& lines, std::initializer_list<std::string_view> parts, std::string_view total) {
  Sum sum;
  for (const Line& line : lines) {
    if (!line.value) continue;
    if (line.label == total) {
      sum.total = line.value;
      continue;
    }
    for (std::string_view part : parts)
      if (StartsWith(line.label, part)) {
        sum.parts += *line.value;
        sum.rounding += LastDigit(*line.value) / 2;
        ++sum.count;
        break;
      }
  }
  return sum;
}

void ExpectReconciles(const Sum& sum, const std::string& what) {
  ASSERT_TRUE(sum.total) << what << ": no total";
  EXPECT_GT(sum.count, 0u) << what;
  EXPECT_NEAR(sum.parts, *sum.total, Tolerance(sum.count, *sum.total)) << what;
}

// The delivered energy's total and its lines are summed alike from the same hours: the lines as shown
// make the total as shown to within its last digit.
void ExpectReconcilesToTheLastDigit(const Sum& sum, const std::string& what) {
  ExpectReconciles(sum, what);
  if (sum.total) EXPECT_NEAR(sum.parts, *sum.total, sum.rounding + LastDigit(*sum.total)) << what;
}


void CheckCalculationProtocol(const fs::path& path) {
  SCOPED_TRACE(path.filename().string());
  const std::vector<std::string> text = ProtocolText(path);
  ASSERT_FALSE(text.empty());
  double zones_total = 0, spaces_total = 0;
  std::vector<double> zone_heating;
  std::optional<double> building_heating, building_total, building_primary, carriers_delivered, carriers_primary;
  std::optional<double> building_co2, carriers_co2, pv_produced, pv_loss, pv_uncounted;
  double pv_used = 0, pv_exported = 0, primary_reduction = 0;
  std::size_t zones = 0, carrier_rows = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string heading = Trimmed(text[i]);
    const bool zone_results = StartsWith(heading, "Zóna č.") && heading.ends_with("(roční hodnoty)");
    if (zone_results) {
      const auto lines = Section(text, i, {"Zóna č.", "SOUHRN PRO BUDOVU", "Nevytápěný prostor"});
      const Sum delivered = SumOf(lines, {"Dodaná energie na", "Pomocná energie", "Ostatní dodaná energie"},
                                  "Celková dodaná energie zóny:");
      ExpectReconcilesToTheLastDigit(delivered, heading);
      if (delivered.total) zones_total += *delivered.total;
      for (const Line& line : lines)
        if (line.label == "Potřeba tepla na vytápění:" && line.value) zone_heating.push_back(*line.value);
      ++zones;
    } else if (StartsWith(heading, "Nevytápěný prostor č.")) {
      const auto lines = Section(text, i, {"Zóna č.", "SOUHRN PRO BUDOVU", "Nevytápěný prostor"});
      spaces_total += SumOf(lines, {"Dodaná energie na", "Ostatní dodaná energie"}, "").parts;
    } else if (heading == "ENERGETICKÁ NÁROČNOST BUDOVY (roční hodnoty)") {
      const auto lines = Section(text, i, {"}"});
      const Sum delivered = SumOf(lines, {"Dodaná energie na", "Pomocná energie", "Ostatní dodaná energie"},
                                  "Celková dodaná energie Q,fuel:");
      ExpectReconcilesToTheLastDigit(delivered, "dodaná energie budovy");
      building_total = delivered.total;
      const Sum primary = SumOf(lines,
                                {"Neobnovitelná primární energie na", "Neobnovitelná primární energie z",
                                 "Ostatní neobnovitelná primární energie",
                                 "Snížení neobnovitelné primární energie"},
                                "Celková neobnovitelná primární energie:");
      ExpectReconciles(primary, "primární energie budovy");
      building_primary = primary.total;
      primary_reduction = SumOf(lines, {"Snížení neobnovitelné primární energie"}, "").parts;
      const Sum co2 = SumOf(lines, {"Emise CO2 na", "Emise CO2 z"}, "Celkové emise CO2:");
      ExpectReconciles(co2, "emise CO2 budovy");
      building_co2 = co2.total;
      for (const Line& line : lines) {
        if (line.label == "Potřeba tepla na vytápění:") building_heating = line.value;
        if (line.label == "Elektřina vyrobená fotovoltaickými systémy:") pv_produced = line.value;
        if (StartsWith(line.label, "Ztráty elektřiny z FV")) pv_loss = line.value;
        if (StartsWith(line.label, "Elektřina z FV nezapočtená")) pv_uncounted = line.value;
      }
    } else if (StartsWith(heading, "Energonositel") && heading.find("Q,fuel") != std::string::npos) {
      // The carrier table: Q,fuel, E,pN and CO2 of each carrier, then "Celkem".
      std::array<double, 3> sums{};
      for (std::size_t k = i + 1; k < text.size(); ++k) {
        const std::vector<std::string> cells = Cells(text[k]);
        if (cells.size() < 4) break;
        const bool total = cells[0] == "Celkem";
        std::array<double, 3> row{};
        for (std::size_t c = 0; c < 3; ++c) row[c] = Number(cells[cells.size() - 3 + c]).value_or(NAN);
        if (!total) {
          if (cells[0] == "elektřina z FV užitá v budově") pv_used = row[0];
          if (cells[0] == "elektřina z FV exportovaná") pv_exported = row[1] / Number(cells[1]).value_or(NAN);
          // A carrier at f,pN 1,00 shows its delivered energy twice.
          if (Number(cells[1]) == 1.0) EXPECT_NEAR(row[0], row[1], 0.01) << cells[0] << ": Q,fuel a E,pN";
          for (std::size_t c = 0; c < 3; ++c) sums[c] += row[c];
          ++carrier_rows;
          continue;
        }
        // The rows as shown make "Celkem" as shown.
        for (std::size_t c = 0; c < 3; ++c) {
          const double unit = c == 2 ? 0.001 : 0.1;
          EXPECT_EQ(std::lround(sums[c] / unit), std::lround(row[c] / unit)) << "sloupec " << c << " tabulky energonositelů";
        }
        carriers_delivered = row[0];
        carriers_primary = row[1];
        carriers_co2 = row[2];
        break;
      }
    }
  }
  ASSERT_GT(zones, 0u);
  ASSERT_TRUE(building_total && building_primary && carriers_delivered && carriers_primary);
  EXPECT_GT(carrier_rows, 0u);
  // The zones and the unheated spaces make the building; the carriers deliver the same energy. The
  // carriers sum the same hours in another order: their Singles may part by a few millionths.
  EXPECT_NEAR(zones_total + spaces_total, *building_total, Tolerance(zones, *building_total)) << "zóny a budova";
  const auto carrier_tolerance = [&](double total) { return 0.05 * static_cast<double>(carrier_rows + 1) + 5e-6 * total; };
  EXPECT_NEAR(*carriers_delivered, *building_total, carrier_tolerance(*building_total)) << "energonositele";
  // The reference building's total is its carriers' primary energy less the reduction of its requirement.
  EXPECT_NEAR(*carriers_primary + primary_reduction, *building_primary, carrier_tolerance(*building_primary))
      << "energonositele";
  // The emissions by use add up to what the carriers emit.
  if (building_co2 && carriers_co2) EXPECT_NEAR(*building_co2, *carriers_co2, 0.002) << "emise CO2";
  // What the panels produce is used in the building, exported, left uncounted or lost in storage.
  if (pv_produced) {
    ASSERT_TRUE(pv_loss && pv_uncounted);
    EXPECT_NEAR(pv_used + pv_exported + *pv_uncounted + *pv_loss, *pv_produced, 0.2) << "bilance FV";
  }
  // A single zone's heating need is its building's.
  if (zones == 1 && building_heating) {
    ASSERT_EQ(zone_heating.size(), 1u);
    EXPECT_NEAR(zone_heating[0], *building_heating, 0.0011) << "potřeba tepla zóny a budovy";
  }
}

// The paid-energy table as shown adds up both ways: each month's cells make its Q,fuel, each column's
// months its "Suma", and the "Suma" row the year (dashes read as nothing).
void CheckPaidEnergyProtocol(const fs::path& path) {
  SCOPED_TRACE(path.filename().string());
  std::vector<std::vector<long>> months;
  std::vector<long> sums;
  for (const std::string& text : ProtocolText(path)) {
    const std::vector<std::string> cells = Cells(text);
    if (cells.size() != 10 || !(cells[0] == "Suma:" || cells[0] == std::to_string(months.size() + 1))) continue;
    std::vector<long> row;
    for (std::size_t c = 1; c < cells.size(); ++c) row.push_back(std::lround(Number(cells[c]).value_or(0.0) * 1000.0));
    (cells[0] == "Suma:" ? sums : months.emplace_back()) = row;
  }
  ASSERT_EQ(months.size(), 12u);
  ASSERT_EQ(sums.size(), 9u);
  months.push_back(sums);
  for (std::size_t m = 0; m < months.size(); ++m) {
    long cells = 0;
    for (std::size_t c = 0; c < 8; ++c) cells += months[m][c];
    EXPECT_EQ(cells, months[m][8]) << "měsíc " << m + 1;
  }
  for (std::size_t c = 0; c < 9; ++c) {
    long column = 0;
    for (std::size_t m = 0; m < 12; ++m) column += months[m][c];
    EXPECT_EQ(column, sums[c]) << "sloupec " << c;
  }
}

// The U each opaque construction type has in the results: <Name> and <U> of the evaluated building's
// <Constructions> rows.
std::map<std::string, std::set<double>> CalculatedU(const fs::path& results) {
  const std::string xml = examples::ReadFile(results);
  const auto begin = xml.find("<Constructions>");
  const auto end = xml.find("</Constructions>", begin);
  std::map<std::string, std::set<double>> found;
  if (begin == std::string::npos || end == std::string::npos) return found;
  const auto field = [&](std::string_view tag, std::size_t from) -> std::optional<std::pair<std::string, std::size_t>> {
    const std::string open = "<" + std::string(tag) + ">";
    const auto at = xml.find(open, from);
    if (at == std::string::npos || at > end) return std::nullopt;
    const auto close = xml.find("</", at);
    return std::pair{xml.substr(at + open.size(), close - at - open.size()), close};
  };
  for (auto name = field("Name", begin); name; name = field("Name", name->second)) {
    const auto u = field("U", name->second);
    if (!u) break;
    found[name->first].insert(Number(u->first).value_or(NAN));
  }
  return found;
}

// By composition name: the U its block shows ("Součinitel prostupu tepla konstrukce U:" or the direct
// U) and the U values it shows as used by the calculation.
struct CompositionU {
  std::optional<double> own;
  std::set<double> used;
};

std::map<std::string, CompositionU> ProtocolU(const fs::path& protocol) {
  std::map<std::string, CompositionU> blocks;
  std::string current;
  for (const std::string& text : ProtocolText(protocol)) {
    const std::vector<std::string> cells = Cells(text);
    if (cells.size() < 2) continue;
    if (cells[0] == "Název konstrukce:") current = cells[1];
    if (current.empty()) continue;
    const auto value = Number(cells[1]);
    // The U of the layers, or a U entered directly ("Přímo zadaná hodnota / součinitele prostupu tepla U:").
    if (cells[0] == "Součinitel prostupu tepla konstrukce U:" || cells[0] == "součinitele prostupu tepla U:")
      blocks[current].own = value;
    if (cells[0] == "Součinitel prostupu tepla použitý ve výpočtu:" && value) blocks[current].used.insert(*value);
  }
  return blocks;
}

class ProtocolSums : public testsupport::HeadlessTest, public ::testing::WithParamInterface<Task> {};

TEST_P(ProtocolSums, EveryTotalHoldsItsLinesAndEveryUIsTheCalculations) {
  const Task task = GetParam();
  testsupport::TempDir dir;
  examples::UseFixedLocale();
  const std::string base = examples::CopyPreparedTask(dir.path(), task.name);
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, task.zones, true, false)), 0);
  const std::string stem = examples::TaskStem(base);
  CheckCalculationProtocol(base + "out");
  CheckCalculationProtocol(stem + "_REFERENCE.out");
  CheckPaidEnergyProtocol(stem + "_PlaceneEnergie.out");

  const std::vector<int> failed = protocols::WriteInputProtocols({host, base, false, ',', {}}, {}, {});
  EXPECT_TRUE(failed.empty());
  const auto shown = ProtocolU(stem + "_Konstrukce.out");
  ASSERT_FALSE(shown.empty());
  std::size_t compared = 0;
  for (const auto& [name, values] : CalculatedU(base + "exm")) {
    const auto block = shown.find(name);
    if (block == shown.end()) continue;  // a window or door type: not a composition
    for (double u : values) {
      ++compared;
      const CompositionU& c = block->second;
      const bool as_own = c.own && std::fabs(*c.own - u) < 0.0006;
      EXPECT_TRUE(as_own || c.used.contains(u))
          << name << ": the calculation used U " << u << ", the protocol shows " << c.own.value_or(NAN)
          << (c.used.empty() ? "" : " and a differing U used");
      // A differing U is shown only where it differs.
      for (double used : c.used) EXPECT_GE(std::fabs(used - c.own.value_or(NAN)), 0.0005) << name;
    }
  }
  EXPECT_GT(compared, 0u) << "no composition of the protocol found in the results";
}

// The carriers of the evaluated building in the XML results: name, delivered energy in total and by
// use, in MWh.
struct ResultCarrier {
  std::string name;
  double total = 0;
  std::map<std::string, double> uses;
};

std::vector<ResultCarrier> ResultCarriers(const std::string& xml) {
  std::vector<ResultCarrier> carriers;
  const auto begin = xml.find("<EnergyCarriers>", xml.find("<evlBuilding>"));
  const auto end = xml.find("</EnergyCarriers>", begin);
  const auto text = [&](const std::string& tag, std::size_t from, std::size_t to) -> std::optional<std::string> {
    const auto at = xml.find("<" + tag + ">", from);
    if (at == std::string::npos || at > to) return std::nullopt;
    const auto close = xml.find("</" + tag + ">", at);
    return xml.substr(at + tag.size() + 2, close - at - tag.size() - 2);
  };
  for (int n = 1; begin != std::string::npos; ++n) {
    const std::string tag = "EnergyCarrier" + std::to_string(n);
    const auto from = xml.find("<" + tag + ">", begin);
    if (from == std::string::npos || from > end) break;
    const auto to = xml.find("</" + tag + ">", from);
    ResultCarrier c;
    c.name = text("Name", from, to).value_or("");
    c.total = Number(text("Qfuel_Total", from, to).value_or("")).value_or(NAN);
    for (const char* use : {"Heating", "Cooling", "Ventilation", "Humidity", "HotWater", "Lighting", "Other"})
      c.uses[use] = Number(text(std::string("Qfuel_") + use, from, to).value_or("")).value_or(NAN);
    carriers.push_back(std::move(c));
  }
  return carriers;
}

// The protocol's carrier rows: name, f,pN, f,CO2, Q,fuel [kWh], E,pN [kWh], CO2 [t]; "Celkem" left out.
std::vector<std::vector<std::string>> ProtocolCarrierRows(const fs::path& protocol) {
  const std::vector<std::string> text = ProtocolText(protocol);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string heading = Trimmed(text[i]);
    if (!StartsWith(heading, "Energonositel") || heading.find("Q,fuel") == std::string::npos) continue;
    for (std::size_t k = i + 1; k < text.size(); ++k) {
      std::vector<std::string> cells = Cells(text[k]);
      if (cells.size() < 4 || cells[0] == "Celkem") break;
      rows.push_back(std::move(cells));
    }
    break;
  }
  return rows;
}

// Warm-air heating of a zone heated by a gas boiler, its air device's carrier left at the record's 0 (gas,
// as the zone page keeps it for "všechna VZT zařízení použitá v zóně"): the fans are electric and their
// energy is the zone's auxiliary energy. The XML results and the protocol book every kWh on one carrier:
// each carrier's uses add up to its delivered energy, the carriers' heating to the building's, the
// protocol's rows are the XML's carriers, and each row's CO2 is its energy times its factor.
TEST(CarrierOutputs, WarmAirFansLeftOnTheGasCodeAreElectricityInTheResultsAndTheProtocol) {
  testsupport::TempDir dir;
  examples::UseFixedLocale();
  const std::string base = examples::CopyPreparedTask(dir.path(), "BytovyDum", [](const std::string& b) {
    examples::EditZoneRecord(b, 1, [](auto& z) {
      z.set_u8("vyt_TypSoustavy", 1);
      z.set_u8("vyt_TypSoustavyVetrani", 0);
      z.set_f32("vyt_TPrivodu", 40.0f);
      z.set_f32("vyt_Recirkulace", 0.0f);
      z.set_text("vyt_TypVZT", "Teplovzdušná jednotka");
      z.set_u8("vyt_VZT_Typ", 1);
      z.set_f32("vyt_VZT_MernyPrikon", 1500.0f);
      z.set_u8("vyt_VZT_TypVypoctuVC", 1);
      z.set_f32("vyt_VZT_VahCinitel", 1.0f);
      z.set_u8("vyt_VZT_Energonositel", 0);
    });
  });
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "10", true, false)), 0);
  const std::string xml = examples::ReadFile(base + "exm");
  const std::vector<ResultCarrier> carriers = ResultCarriers(xml);
  ASSERT_EQ(carriers.size(), 2u);  // the boiler's gas and grid electricity
  EXPECT_EQ(carriers[0].name, "zemní plyn");
  EXPECT_EQ(carriers[1].name, "elektřina ze sítě");
  // The fans ran: the heating's auxiliary energy holds them (pumps alone stay near 1,2 MWh here).
  const auto heating_aux = examples::EvaluatedBuildingValue(xml, "Heating_AuxE", "QauxH_Annual");
  ASSERT_TRUE(heating_aux);
  EXPECT_GT(*heating_aux, 1.4);
  double heating = 0;
  for (const ResultCarrier& c : carriers) {
    double uses = 0;
    for (const auto& [use, value] : c.uses) uses += value;
    EXPECT_NEAR(uses, c.total, 1e-4) << c.name;
    heating += c.uses.at("Heating");
  }
  const auto building_heating = examples::EvaluatedBuildingValue(xml, "Heating_Total", "QfuelH_Annual");
  ASSERT_TRUE(building_heating);
  EXPECT_NEAR(heating, *building_heating, 1e-4);

  const auto rows = ProtocolCarrierRows(base + "out");
  ASSERT_EQ(rows.size(), carriers.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0], carriers[i].name);
    const double delivered = Number(row[3]).value_or(NAN);
    EXPECT_NEAR(delivered, carriers[i].total * 1000, 0.06) << row[0];
    EXPECT_NEAR(Number(row[5]).value_or(NAN), delivered * Number(row[2]).value_or(NAN) / 1000, 0.002) << row[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ProtocolSums,
                         ::testing::Values(Task{"RodinnyDum", "01"}, Task{"DvouzonovyDum", "02"},
                                           Task{"BytovyDum", "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
