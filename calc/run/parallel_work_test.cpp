// Tests of spreading independent pieces of work over threads: every piece runs once, whatever the
// number of threads, and the faults come back in the pieces' places.
#include "calc/run/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace calc {
namespace {

TEST(ParallelWorkTest, EveryPieceRunsOnceAndFaultsKeepTheirPlaces) {
  for (const unsigned threads : {1u, 3u, 16u}) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{11}}) {
      std::vector<std::atomic<int>> runs(count);
      const auto faults = RunInParallel(
          count,
          [&](std::size_t i) {
            ++runs[i];
            if (i % 4 == 2) throw std::runtime_error("piece " + std::to_string(i));
          },
          threads);
      ASSERT_EQ(faults.size(), count);
      for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(runs[i], 1) << i << " with " << threads << " threads";
        EXPECT_EQ(faults[i] != nullptr, i % 4 == 2) << i;
      }
      try {
        RethrowFirstFault(faults);
        EXPECT_LE(count, 2u) << "no fault rethrown";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "piece 2");  // the first in order, whichever ended first
      }
      for (std::size_t i = 2; i < count; i += 4) {
        try {
          std::rethrow_exception(faults[i]);
        } catch (const std::runtime_error& e) {
          EXPECT_EQ(e.what(), "piece " + std::to_string(i));  // each piece's own fault in its place
        }
      }
    }
  }
}

}  // namespace
}  // namespace calc
