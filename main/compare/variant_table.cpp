// variant_table.cpp: reading a variant's results, the grid's texts, the table copy and the chart series.
#include "main/compare/variant_table.h"

#include <cstdint>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/hourly_cell.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/results_whole.h"
#include "common/string_table.h"
#include "common/xml_file_read.h"
#include "platform/text/fixed_text.h"

namespace compare {
namespace {

// Turns a results file into four values, the values into the texts of a grid row, and those texts
// into the clipboard table or a chart's series. Nothing is kept here between calls; the caller's
// grid carries the texts from one stage to the next. The charts therefore show numbers as rounded
// for display: a heating need of 48.3 is charted as 48.
std::string Trim(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

}  // namespace

// ResultsTableText starts at index 1, so the header of the number column appears in the grid but
// not in the copied table.
const std::array<const char*, 6> kColumnHeaders{"Číslo",
                                                "Označení varianty",
                                                "Měrný tep. tok [W/K]",
                                                "Měrná potřeba tepla na vytápění [kWh/(m2.a)]",
                                                "Snížení měrné potřeby tepla na vytápění [%]",
                                                "Měrná dodaná energie [kWh/(m2.a)]"};

// The checks go from the file's presence over a complete run and parsing to the data version, and
// each failure returns at once. The values are read only after all of them, so a result is never
// partly filled.
std::optional<VariantValues> LoadVariantValues(vbf::Host& host, const std::string& requested) {
  // The task base takes "EXM" while the calculation module names the file in its own letter case.
  const std::optional<std::filesystem::path> located = common::FindFileIgnoringCase(requested);
  const std::string path = located ? located->string() : requested;
  if (!located || !common::FileExists(path)) {
    host.beep();
    host.msgBox("Neexistují potřebná data!\r\nProveďte nejprve výpočet dané úlohy.", vbf::MsgButtons::OK,
                vbf::MsgIcon::Exclamation, common::str(28));
    return std::nullopt;
  }
  // Results that a failed run left (a mix of two runs, or of none) are compared with nothing.
  if (!common::ResultsFileIsWhole(path)) {
    host.beep();
    host.msgBox(common::FailedRunMessage("Výsledky úlohy nelze porovnat."), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                common::str(28));
    return std::nullopt;
  }
  common::CXMLFileRead xml(host);
  int32_t error = 0;
  // An empty return text means that the file was parsed; the error number is not consulted.
  if (!xml.LoadXMLFile(path, error).empty()) return std::nullopt;
  (void)xml.Root();
  bool found = false;
  const std::string version = xml.GetNodeValue("//Building/DataVersion", false, found);
  // The version is compared as text after trimming, so "2023" or "2023.1" is refused just like a
  // missing node.
  if (!found || Trim(version) != "2023.0") {
    host.beep();
    host.msgBox(common::str(18974) + "\r\n" + common::str(18975), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                common::str(28));
    return std::nullopt;
  }
  // The found flag is dropped on purpose of the call's form only: a missing number node does not
  // end the load, unlike a missing version.
  auto number = [&xml](const char* node) {
    bool ignored = false;
    return common::HourlyCellNumber(xml.GetNodeValue(node, false, ignored));
  };
  VariantValues v;
  v.name = Trim(xml.GetNodeValue("//Building/Name", false, found));
  v.heatTransfer = number("//Building/evlBuilding/HeatTransferCoeffs/H");
  v.heatingNeed = number("//Building/evlBuilding/EnergyNeedForHeating/QHnd_EnergyRelArea");
  v.deliveredEnergy = number("//Building/evlBuilding/EnergyUse/Qfuel_EnergyRelArea");
  return v;
}

std::array<std::string, 5> VariantRowTexts(const VariantValues& v, const VariantValues& current, bool isCurrent,
                                           char sep) {
  std::array<std::string, 5> row{v.name, common::FormatPattern(v.heatTransfer, "#####0.0", sep),
                                 common::FormatPattern(v.heatingNeed, "#####0", sep), "",
                                 common::FormatPattern(v.deliveredEnergy, "#####0", sep)};
  // Row 1 gets a fixed zero instead of the formula, which would divide 0 by 0 for a current task
  // without heating need.
  if (isCurrent) {
    row[3] = common::FormatPattern(0, "0.0", sep);
  } else if (current.heatingNeed != 0) {
    // With a current need of 100, a variant of 75 gives 25.0 and one of 120 gives -20.0. The
    // unrounded needs are used, so 50.4 against 50.0 gives -0.8 although both cells show 50.
    const float reduction = static_cast<float>((1 - v.heatingNeed / current.heatingNeed) * 100);
    row[3] = common::FormatPattern(reduction, "#####0.0", sep);
  }
  return row;
}

std::string ResultsTableText(const std::array<std::array<std::string, 5>, kVariants>& rows) {
  std::string text;
  // The leading tab leaves the cell above the row numbers blank, which keeps the headers over
  // their columns.
  for (int c = 1; c <= 5; ++c) text += std::string("\t") + kColumnHeaders[static_cast<std::size_t>(c)];
  text += "\r\n";
  for (int r = 0; r < kVariants; ++r) {
    text += std::to_string(r + 1);
    // Cleared rows are written too, as their number and five tabs, so the pasted table keeps its
    // shape.
    for (const std::string& cell : rows[static_cast<std::size_t>(r)]) text += "\t" + cell;
    if (r + 1 < kVariants) text += "\r\n";
  }
  return text;
}

std::vector<ChartSeries> ComparisonSeries(const std::array<std::array<std::string, 5>, kVariants>& cells, int column,
                                          char sep) {
  std::vector<ChartSeries> series;
  for (int r = 1; r <= kVariants; ++r) {
    const auto& row = cells[static_cast<std::size_t>(r - 1)];
    const double value = common::TextToNumber(row[static_cast<std::size_t>(column - 1)], sep);
    // The displayed text decides: a need of 0.3 stands in the grid as 0 and is left out. The grid
    // row is kept because positions in the series shift when rows are skipped.
    if (value > 0) series.push_back({Trim(row[0]), value, r});
  }
  if (series.size() <= 1) series.clear();
  return series;
}

std::vector<ChartSeries> ReductionSeries(const std::array<std::array<std::string, 5>, kVariants>& cells, char sep) {
  std::vector<ChartSeries> series;
  for (int r = 1; r <= kVariants; ++r) {
    const auto& row = cells[static_cast<std::size_t>(r - 1)];
    // With a current need of 0, row 1 fails the first test and the other rows have empty
    // reductions, so nothing is charted.
    if (common::TextToNumber(row[2], sep) <= 0 || row[3].empty()) continue;
    // A reduction of 0 (the current task, or a variant as good as it) stands as a small bar, so
    // that every variant entered keeps its place in the chart.
    const double reduction = common::TextToNumber(row[3], sep);
    // Negative reductions pass unchanged. The test sees the one-decimal text, so a reduction of
    // 0.04 also counts as 0 and becomes 0.1.
    series.push_back({Trim(row[0]), reduction == 0 ? 0.1 : reduction, r});
  }
  if (series.size() <= 1) series.clear();
  return series;
}

}  // namespace compare
