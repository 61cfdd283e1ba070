// variant_table.h: the numbers of the comparison of variants: the four values read from a task's
// XML results, the texts of a grid row, the table copied to the clipboard and the series of the four
// comparison charts, which are made from the grid's texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace compare {

inline constexpr int kVariants = 10;

struct VariantValues {
  std::string name;
  float heatTransfer = 0;   // H [W/K]
  float heatingNeed = 0;    // [kWh/(m2.a)]
  float deliveredEnergy = 0;  // [kWh/(m2.a)]
};

// Reads a results file; shows the messages of a missing file, of results a failed run left and of
// another data version (a file that does not parse fails without one). nullopt when the load failed.
[[nodiscard]] std::optional<VariantValues> LoadVariantValues(vbf::Host& host, const std::string& path);

// Columns 1..5 of a grid row: name, H, need, reduction against the current task, delivered energy.
// The reduction of the current task (v 0) is "0,0"; with a current need of 0 the reduction cell is
// left empty (it has no value) and the delivered energy is written all the same.
std::array<std::string, 5> VariantRowTexts(const VariantValues& values, const VariantValues& current, bool isCurrent,
                                           char decimalSeparator);

// The header texts of columns 0..5.
extern const std::array<const char*, 6> kColumnHeaders;

// The table as the clipboard gets it: header line, then rows 1..10 (eleven lines, no final line end).
std::string ResultsTableText(const std::array<std::array<std::string, 5>, kVariants>& rows);

// The series of a comparison chart: (label, value) of the charted rows in row order, with the grid
// row (1..10) each comes from.
struct ChartSeries {
  std::string label;
  double value = 0;
  int row = 0;
  friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};
// `cells[r][c]`: the grid's texts of rows 1..10, columns 1..5 (index 0..4). Column c counts 2..5.
// Charts with fewer than two series are not drawn (empty result).
std::vector<ChartSeries> ComparisonSeries(const std::array<std::array<std::string, 5>, kVariants>& cells, int column,
                                          char decimalSeparator);
// The reduction chart: every row with a heating need and a reduction, a reduction of 0 charted as 0.1
// (row 1 always has one); drawn when at least two rows pass.
std::vector<ChartSeries> ReductionSeries(const std::array<std::array<std::string, 5>, kVariants>& cells,
                                         char decimalSeparator);

}  // namespace compare
