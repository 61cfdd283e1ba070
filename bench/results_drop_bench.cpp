// results_drop_bench.cpp: the results of a computed task dropped when its inputs change, as the task
// window drops them on the window's thread (the outputs deleted, each hourly zone file cut back to its
// input block). The generated 99-zone apartment building (make_large_task) is prepared and computed once
// by the calculation module; each iteration drops the results of a fresh copy of its files (the copy
// not timed). Goal: under 0,5 s for the 99 zones. Beside it, the cut of one zone file with 1..8 result
// blocks behind its input block, and a table's rows deleted one by one from its end: both linear in the
// rows (the table's cut moves no line).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/shell/calculation_outputs.h"
#include "main/taskwindow/calculation_command_line.h"
#include "platform/csv/csv_table.h"
#include "platform/csv/file_cut.h"
#include "platform/host/scripted_host.h"
#include "testsupport/process_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargeTaskZones = 99;

fs::path WorkFolder() {
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / ("kalorin_results_drop_" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// The computed 99-zone task, kept as it was after its run: its folder (empty when it could not be made).
fs::path ComputedLargeTask() {
  static const fs::path computed = []() -> fs::path {
    const fs::path work = WorkFolder() / "computed";
    fs::create_directories(work);
    if (testsupport::RunProgram({KALORIN_LARGE_TASK_PATH, work.string()}, WorkFolder() / "large.err.txt") != 0) return {};
    const fs::path folder = work / "BytovyDum99";
    const std::string base = (folder / "BytovyDum99.").string();
    if (testsupport::RunProgram({KALORIN_PREPARE_PATH, base}, WorkFolder() / "prepare.err.txt") != 0) return {};
    const auto module = taskwindow::CalculationCommandLine(KALORIN_CM_PATH, base, kLargeTaskZones,
                                                           taskwindow::CalculationOptions{}, false, false);
    if (testsupport::RunProgram(module, WorkFolder() / "module.err.txt") != 0) return {};
    return folder;
  }();
  return computed;
}

void BM_DropResultsOfTheLargeTask(benchmark::State& state) {
  const fs::path computed = ComputedLargeTask();
  if (computed.empty()) {
    state.SkipWithError("the 99-zone task could not be computed");
    return;
  }
  const fs::path copy = WorkFolder() / "copy";
  std::uintmax_t dropped_bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(copy);
    fs::copy(computed, copy);
    std::uintmax_t before = 0;
    for (const auto& entry : fs::directory_iterator(copy)) before += entry.file_size();
    state.ResumeTiming();
    vbf::ScriptedHost host([](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
    if (!shell::DeleteCalculationOutputs(host, (copy / "BytovyDum99.").string(), kLargeTaskZones))
      state.SkipWithError("the results could not be dropped");
    state.PauseTiming();
    std::uintmax_t after = 0;
    for (const auto& entry : fs::directory_iterator(copy)) after += entry.file_size();
    dropped_bytes = before - after;
    state.ResumeTiming();
  }
  state.counters["MiB_dropped"] = static_cast<double>(dropped_bytes) / (1024.0 * 1024.0);
  state.counters["goal_s"] = 0.5;
  fs::remove_all(copy);
}
BENCHMARK(BM_DropResultsOfTheLargeTask)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A zone file: column names, the input block of 8,763 rows, then `blocks` result blocks of 8,760 rows.
std::string ZoneFileText(int blocks) {
  std::string text = "hodina;t_e;Q_sol;Q_int;\r\n";
  for (int row = 0; row < shell::kHourlyZoneInputRows; ++row)
    text += std::to_string(row + 1) + ";-1,25;" + std::to_string(row % 97) + ",5;12,75;\r\n";
  for (int block = 0; block < blocks; ++block)
    for (int hour = 0; hour < 8760; ++hour)
      text += std::to_string(hour + 1) + ";20,03;1,5;" + std::to_string(hour % 13) + ",25;0;0;18,2;\r\n";
  return text;
}

void BM_CutOneZoneFile(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  const std::string text = ZoneFileText(blocks);
  const fs::path path = WorkFolder() / "zona.csv";
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    state.ResumeTiming();
    if (platform::csv::CutFileAfterRows(path, ';', true, shell::kHourlyZoneInputRows, 2) != platform::csv::FileCut::cut)
      state.SkipWithError("not cut");
  }
  state.SetComplexityN(static_cast<std::int64_t>(blocks) * 8760);
  fs::remove(path);
}
BENCHMARK(BM_CutOneZoneFile)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_TableRowsDeletedFromTheEnd(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  platform::csv::CsvTable loaded;
  loaded.set_has_column_names(true);
  loaded.load_text(ZoneFileText(blocks));
  for (auto _ : state) {
    state.PauseTiming();
    platform::csv::CsvTable table = loaded;
    state.ResumeTiming();
    for (int row = table.row_count() - 1; row >= shell::kHourlyZoneInputRows; --row) (void)table.delete_row(row);
    benchmark::DoNotOptimize(table.row_count());
  }
  state.SetComplexityN(static_cast<std::int64_t>(blocks) * 8760);
}
BENCHMARK(BM_TableRowsDeletedFromTheEnd)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(WorkFolder());
  return 0;
}
