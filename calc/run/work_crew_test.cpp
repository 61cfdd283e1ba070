// Tests of the crew that runs batch after batch of independent pieces: every piece of every batch runs
// once, a late helper never takes a piece of the next batch with the previous one's work, and the fault
// handed back is the one of the lowest-numbered failed piece.
#include "calc/run/work_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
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

// A batch takes no more threads than finish it in as few rounds of pieces as the whole crew would: the
// ten zones of an hour on a crew of eight take five (two rounds either way), not eight.
TEST(WorkCrewTest, ABatchTakesOnlyTheThreadsThatShortenIt) {
  struct Case {
    std::size_t pieces;
    unsigned crew, taken;
  };
  for (const Case c : {Case{0, 8, 1}, Case{1, 8, 1}, Case{3, 8, 3}, Case{8, 8, 8}, Case{9, 8, 5}, Case{10, 8, 5},
                       Case{16, 8, 8}, Case{99, 8, 8}, Case{10, 1, 1}, Case{10, 0, 1}})
    EXPECT_EQ(WorkCrew::ThreadsForBatch(c.pieces, c.crew), c.taken) << c.pieces << " pieces, crew of " << c.crew;
  // The threads that run a batch's pieces are no more than that.
  WorkCrew crew(8);
  for (int batch = 0; batch < 50; ++batch) {
    std::mutex lock;
    std::set<std::thread::id> threads;
    ASSERT_EQ(crew.Run(10, [&](std::size_t) {
      std::lock_guard hold(lock);
      threads.insert(std::this_thread::get_id());
    }), nullptr);
    EXPECT_LE(threads.size(), 5u);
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

// Between batches far apart the helpers sleep; the caller wakes one and that one the others. Each batch
// still finds all its helpers awake: its pieces, each long enough for all to take part, run on every
// thread of the crew.
TEST(WorkCrewTest, SleepingHelpersWakeForTheNextBatch) {
  WorkCrew crew(4);
  int whole_crew_batches = 0;
  constexpr int kBatches = 20;
  for (int batch = 0; batch < kBatches; ++batch) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // far longer than a helper looks
    std::mutex lock;
    std::set<std::thread::id> threads;
    ASSERT_EQ(crew.Run(8, [&](std::size_t) {
      {
        std::lock_guard hold(lock);
        threads.insert(std::this_thread::get_id());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }), nullptr);
    if (threads.size() == 4) ++whole_crew_batches;
  }
  // Not every one: on a busy machine a helper may come late to a batch now and then.
  EXPECT_GE(whole_crew_batches, kBatches / 2);
}

// A piece may hand out a batch of its own (a table's check in ranges of rows while the tables load side
// by side): on the caller's thread, whose crew is busy with the outer batch, as on a helper's. Every
// inner piece runs once and the outer batch still ends whole.
TEST(WorkCrewTest, APieceRunsABatchOfItsOwn) {
  WorkCrew outer(4);
  for (int batch = 0; batch < 50; ++batch) {
    std::vector<std::atomic<int>> runs(8 * 6);
    ASSERT_EQ(outer.Run(8, [&runs](std::size_t i) {
      WorkCrew inner(3);
      ASSERT_EQ(inner.Run(6, [&runs, i](std::size_t j) { ++runs[i * 6 + j]; }), nullptr);
    }), nullptr);
    for (std::size_t k = 0; k < runs.size(); ++k) ASSERT_EQ(runs[k], 1) << k << " of batch " << batch;
  }
}

// The crews of a thread's passes one after another share its threads: a crew made anew for each pass
// starts none once the first has.
TEST(WorkCrewTest, CrewsOfOneThreadShareItsThreads) {
  std::thread([] {
    std::atomic<int> threads{0};
    for (int pass = 0; pass < 20; ++pass) {
      WorkCrew crew(pass % 2 == 0 ? 4 : 3);
      ASSERT_EQ(crew.Run(8, [&threads](std::size_t) {
        thread_local bool counted = false;  // fresh on every thread that was never seen
        if (!counted) {
          counted = true;
          ++threads;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }), nullptr);
    }
    EXPECT_LE(threads, 4);
  }).join();
}

}  // namespace
}  // namespace calc
