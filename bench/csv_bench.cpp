// csv_bench.cpp: loading and saving an hourly file (a header line and 8,760 hour lines of ";"-separated
// decimal-comma numbers with a trailing delimiter), 70 columns as the input block and 400 columns as a
// zone file with result blocks appended, through the disk; result blocks written cell by cell and
// saved. Goal: load + save of 70 columns well under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

#include "platform/csv/csv_table.h"

namespace {

namespace fs = std::filesystem;

std::string hourly_text(int columns) {
  std::string text;
  for (int c = 0; c < columns; ++c) text += "Column " + std::to_string(c) + " [W/m2];";
  text += "\r\n";
  for (int hour = 1; hour <= 8760; ++hour) {
    text += std::to_string(hour);
    for (int c = 1; c < columns; ++c) {
      text += ';';
      text += std::to_string((hour * 37 + c * 11) % 5000) + "," + std::to_string((hour + c) % 1000);
    }
    text += ";\r\n";
  }
  return text;
}

fs::path write_sample(int columns) {
  const fs::path path = fs::temp_directory_path() /
                        ("kalorin_bench_" + std::to_string(::getpid()) + "_" + std::to_string(columns) + ".csv");
  std::ofstream(path, std::ios::binary) << hourly_text(columns);
  return path;
}

void BM_LoadAndSaveHourlyFile(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const fs::path in = write_sample(columns);
  fs::path out = in;
  out += ".out";
  for (auto _ : state) {
    platform::csv::CsvTable table;
    table.set_has_column_names(true);
    if (!table.load_file(in) || !table.save_file(out)) state.SkipWithError("file error");
    benchmark::DoNotOptimize(table.row_count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 *
                          static_cast<std::int64_t>(fs::file_size(in)));
  fs::remove(in);
  fs::remove(out);
}
BENCHMARK(BM_LoadAndSaveHourlyFile)->Arg(70)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_ReadEveryCell(benchmark::State& state) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(hourly_text(70));
  for (auto _ : state) {
    std::size_t total = 0;
    for (int r = 0; r < 8760; ++r) {
      for (int c = 0; c < 70; ++c) total += table.cell(r, c).size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 8760 * 70);
}
BENCHMARK(BM_ReadEveryCell)->Unit(benchmark::kMillisecond);

// Heap held by a loaded 400-column hourly file, per cell (the text of a cell here is about 7 bytes
// with its delimiter).
void BM_MemoryPerCell(benchmark::State& state) {
  const std::string text = hourly_text(400);
  double per_cell = 0;
  for (auto _ : state) {
    const std::size_t before = ::mallinfo2().uordblks;
    auto table = std::make_unique<platform::csv::CsvTable>();
    table->set_has_column_names(true);
    table->load_text(text);
    const std::size_t after = ::mallinfo2().uordblks;
    per_cell = static_cast<double>(after - before) / (8761.0 * 400.0);
    benchmark::DoNotOptimize(table->row_count());
  }
  state.counters["heap_bytes_per_cell"] = per_cell;
  state.counters["file_bytes_per_cell"] = static_cast<double>(text.size()) / (8761.0 * 400.0);
}
BENCHMARK(BM_MemoryPerCell)->Unit(benchmark::kMillisecond)->Iterations(3);

// The calculation's pattern: a result block of 40 columns appended below the input block, cell by cell,
// as texts (argument 0), as decimals (argument 1), or as decimals into rows reserved as one block
// (argument 2, as the calculation writes its numbers); the heap the block takes per cell.
void BM_WriteResultBlock(benchmark::State& state) {
  const std::string input = hourly_text(70);
  const bool decimals = state.range(0) >= 1;
  const bool reserved = state.range(0) == 2;
  const platform::csv::Decimal number{1234567, 3, false, ','};
  double per_cell = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<platform::csv::CsvTable>();
    table->set_has_column_names(true);
    table->load_text(input);
    const std::size_t before = ::mallinfo2().uordblks;
    state.ResumeTiming();
    if (reserved) table->reserve_decimal_rows(8764, 8760, 42, ',');
    for (int h = 1; h <= 8760; ++h) {
      for (int c = 0; c < 40; ++c) {
        if (decimals)
          table->set_decimal_cell(8763 + h, c, number);
        else
          table->set_cell(8763 + h, c, "1234,567");
      }
    }
    state.PauseTiming();
    per_cell = static_cast<double>(::mallinfo2().uordblks - before) / (8760.0 * 40.0);
    benchmark::DoNotOptimize(table->row_count());
    table.reset();
    state.ResumeTiming();
  }
  state.counters["heap_bytes_per_cell"] = per_cell;
}
BENCHMARK(BM_WriteResultBlock)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Saving a zone table with two result blocks held as decimals (their texts made while saving).
void BM_SaveResultBlocks(benchmark::State& state) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.load_text(hourly_text(70));
  for (int h = 1; h <= 2 * 8763; ++h)
    for (int c = 0; c < 42; ++c)
      table.set_decimal_cell(8762 + h, c, platform::csv::Decimal{static_cast<std::uint32_t>((h * 37 + c * 11) % 5000000), 3, false, ','});
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = table.save_text();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveResultBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
