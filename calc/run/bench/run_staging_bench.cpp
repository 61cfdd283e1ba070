// run_staging_bench.cpp: what a run's copy of its task costs, alone: the working folder made and
// filled with the task's files, then removed (a stopped run), for a task of 99 hourly zone files of the
// size the task window prepares and a few record files per zone. KALORIN_STAGING_TASK=<task prefix>
// measures a real task instead (its folder must be writable: the working folder goes beside it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/run/run_staging.h"

namespace {

namespace fs = std::filesystem;

// 99 zones: an hourly zone file of `zone_file_kib` and four record files of 8 KiB each.
std::string WriteSyntheticTask(const fs::path& folder, int zones, int zone_file_kib) {
  fs::create_directories(folder);
  const std::string row(1023, '7');
  for (int zone = 1; zone <= zones; ++zone) {
    const std::string number = (zone < 10 ? "0" : "") + std::to_string(zone);
    std::ofstream hourly(folder / ("Ukol_HodinovaData_Zona" + number + ".csv"), std::ios::binary);
    for (int k = 0; k < zone_file_kib; ++k) hourly << row << '\n';
    for (const char* letter : {"S", "O", "P", "J"})
      std::ofstream(folder / ("Ukol." + std::string(letter) + number), std::ios::binary) << std::string(8192, '\0');
  }
  for (const char* suffix : {"DT1", "DT2", "DT5", "DT6", "DT7"})
    std::ofstream(folder / ("Ukol." + std::string(suffix)), std::ios::binary) << std::string(16384, '\0');
  return (folder / "Ukol.").string();
}

void BM_StageTask(benchmark::State& state) {
  const char* given = std::getenv("KALORIN_STAGING_TASK");
  const fs::path folder = fs::temp_directory_path() / ("run_staging_bench_" + std::to_string(::getpid()));
  const std::string prefix = given ? std::string(given)
                                   : WriteSyntheticTask(folder, static_cast<int>(state.range(0)),
                                                        static_cast<int>(state.range(1)));
  for (auto _ : state) {
    calc::RunStaging staging(prefix);
    benchmark::DoNotOptimize(staging.StagedTaskPrefix());
  }
  std::error_code ec;
  if (!given) fs::remove_all(folder, ec);
}
BENCHMARK(BM_StageTask)->Args({99, 1400})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
