#include "calc/run/work_crew.h"

#include <algorithm>

#include "calc/run/crew_threads.h"
#include "calc/run/run_heap.h"

namespace calc {

WorkCrew::WorkCrew(unsigned threads) : threads_(std::clamp(threads, 1u, CrewThreads::kMostThreads)) {
  PrepareThreadHeap();
}

unsigned WorkCrew::ThreadsForBatch(std::size_t count, unsigned threads) {
  return CrewThreads::ThreadsForBatch(count, threads);
}

std::exception_ptr WorkCrew::Run(std::size_t count, const std::function<void(std::size_t)>& work) {
  CrewThreads& crew = CrewThreads::OfThisThread();
  if (!crew.Busy()) return crew.Run(count, work, threads_);
  CrewThreads nested;  // rare: the nested batch gets threads of its own, as many as its crew asks for
  return nested.Run(count, work, threads_);
}

}  // namespace calc
