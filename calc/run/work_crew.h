// work_crew.h: a share of the run's crew of threads (crew_threads.h) for a pass, handed many small
// batches of independent pieces one after another (the zones of one hour, hour after hour). The threads
// are the run's, kept from one pass to the next; a crew only says how many of them its batches take.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace calc {

class WorkCrew {
 public:
  // `threads` counts the calling thread too: a crew of 1 (or 0) runs every batch on the caller, piece
  // after piece. The threads start with the first batch that needs them.
  explicit WorkCrew(unsigned threads);
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // Runs work(0) .. work(count - 1) on the calling thread's crew (CrewThreads::Run), at most ThreadCount
  // threads at once. A piece that runs a batch of its own on the caller's thread runs it on a crew of
  // its own for the time of that batch.
  [[nodiscard]] std::exception_ptr Run(std::size_t count, const std::function<void(std::size_t)>& work);

  // The most threads a batch runs on, the caller among them.
  [[nodiscard]] unsigned ThreadCount() const { return threads_; }

  // How many of `threads` (the caller among them) a batch of `count` pieces takes: no more than the
  // pieces, and no more than finish it in as few rounds of pieces as all of them would.
  [[nodiscard]] static unsigned ThreadsForBatch(std::size_t count, unsigned threads);

 private:
  unsigned threads_;
};

}  // namespace calc
