// Speed of the number texts of the hourly result cells: FixedText over values shaped like a zone's
// result row (many plain zeros, energies and temperatures with three decimals), against the exact
// conversions it stands for, and the cells' codes alone (FixedDecimalCode). Run calc_model_bench (not
// part of ctest).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/model/protocol_texts.h"

namespace {

std::vector<float> ResultLikeValues() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> energy(0.0f, 5000.0f);
  std::uniform_real_distribution<float> temperature(-15.0f, 30.0f);
  std::vector<float> values;
  for (int i = 0; i < 4096; ++i) {
    const int kind = i % 4;
    values.push_back(kind == 0 ? 0.0f : kind == 1 ? temperature(random) : energy(random) / (kind == 2 ? 1.0f : 1000.0f));
  }
  return values;
}

template <std::string (*Text)(float, int, char)>
void BM_ResultCellTexts(benchmark::State& state) {
  const std::vector<float> values = ResultLikeValues();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const float v : values) {
      const std::string text = Text(v, 3, ',');
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values.size()));
}

// The codes of the same cells as a result line holds them (FixedDecimalCode), without their texts.
void BM_ResultCellCodes(benchmark::State& state) {
  const std::vector<float> values = ResultLikeValues();
  std::uint32_t all = 0;
  for (auto _ : state) {
    for (const float v : values) all ^= calc::FixedDecimalCode(v, 3);
    benchmark::DoNotOptimize(all);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values.size()));
}

BENCHMARK(BM_ResultCellCodes);
BENCHMARK(BM_ResultCellTexts<calc::FixedText>);
BENCHMARK(BM_ResultCellTexts<calc::FixedTextByConversion>);

}  // namespace
