// Speed of holding a table's hour rows column by column (HourNumbers::HoldEveryCell) when every column
// differs by the hour: each column takes its room in the rows as it is read, and the time must grow with
// the columns held, not with their square. Run calc_model_bench (not part of ctest) and compare the
// times of 64, 128 and 256 columns: about twice from one to the next (17, 41, 78 ms here; with one copy
// of the held rows a column, 33, 106, 568 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "calc/model/hour_numbers.h"
#include "calc/model/hourly_file_access.h"

namespace {

void BM_HoldColumnsThatDifferByTheHour(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  std::string text;
  for (int column = 0; column < columns; ++column) text += (column ? ";c" : "c") + std::to_string(column);
  text += "\n";
  for (int row = 0; row < calc::HourNumbers::kRows; ++row) {
    for (int column = 0; column < columns; ++column) text += (column ? ";" : "") + std::to_string((row + column) % 10);
    text += "\n";
  }
  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.set_has_column_names(true);
  table.set_stamp_band_rows(calc::kEvaluatedBlockStart);
  table.load_text(text);
  for (auto _ : state) {
    calc::HourNumbers numbers;
    benchmark::DoNotOptimize(numbers.HoldEveryCell(table));
  }
  state.SetComplexityN(columns);
}
BENCHMARK(BM_HoldColumnsThatDifferByTheHour)->RangeMultiplier(2)->Range(64, 256)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
