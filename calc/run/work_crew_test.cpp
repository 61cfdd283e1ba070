// Tests of the crew that runs batch after batch of independent pieces: every piece of every batch runs
// once, a late helper never takes a piece of the next batch with the previous one's work, and the fault
// handed back is the one of the lowest-numbered failed piece.
#include "calc/run/work_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace calc {
namespace {

TEST(WorkCrewTest, EveryPieceOfEveryBatchRunsOnce) {
  for (const unsigned threads : {1u, 2u, 8u}) {
    WorkCrew crew(threads);
    for (int batch = 0; batch < 3000; ++batch) {
      const std::size_t count = static_cast<std::size_t>(1 + batch % 13);
      std::vector<std::atomic<int>> runs(count);
      // The pieces of a batch write what the batch gives them: a piece run with another batch's work
      // would leave a wrong mark.
      const auto fault = crew.Run(count, [&runs, batch](std::size_t i) { runs[i] += batch + 1; });
      ASSERT_EQ(fault, nullptr);
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], batch + 1) << i << " of batch " << batch << ", " << threads << " threads";
    }
  }
}

TEST(WorkCrewTest, TheFaultOfTheFirstFailedPieceInOrderComesBack) {
  for (const unsigned threads : {1u, 4u}) {
    WorkCrew crew(threads);
    for (int batch = 0; batch < 200; ++batch) {
      std::atomic<int> ran{0};
      const auto fault = crew.Run(9, [&](std::size_t i) {
        ++ran;
        if (i == 3 || i == 7) throw std::runtime_error("piece " + std::to_string(i));
      });
      ASSERT_NE(fault, nullptr);
      try {
        std::rethrow_exception(fault);
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "piece 3");
      }
      // On the caller alone the pieces after the fault do not run, as one after another.
      if (threads == 1) {
        EXPECT_EQ(ran, 4);
      }
    }
    // A batch after a failed one runs whole.
    std::atomic<int> ran{0};
    EXPECT_EQ(crew.Run(5, [&](std::size_t) { ++ran; }), nullptr);
    EXPECT_EQ(ran, 5);
  }
}

}  // namespace
}  // namespace calc
