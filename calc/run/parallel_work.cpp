#include "calc/run/parallel_work.h"

#include <algorithm>
#include <thread>

#include "calc/run/run_heap.h"
#include "calc/run/work_crew.h"

namespace calc {

namespace {

constexpr unsigned kMostThreads = 8;

thread_local unsigned t_thread_limit = 0;  // 0: no limit of this thread's own

}  // namespace

unsigned WorkThreadCount() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  return t_thread_limit == 0 ? count : std::min(count, t_thread_limit);
}

WorkThreadLimit::WorkThreadLimit(unsigned threads) : previous_(t_thread_limit) {
  t_thread_limit = std::max(threads, 1u);
}

WorkThreadLimit::~WorkThreadLimit() { t_thread_limit = previous_; }

std::vector<std::exception_ptr> RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                                              unsigned threads) {
  std::vector<std::exception_ptr> faults(count);
  threads = std::max(threads, 1u);
  const auto taking = static_cast<unsigned>(std::min<std::size_t>(count, threads));
  // The threads share the caller's: a piece that spreads its own work (a table's check in ranges of
  // rows) takes its share of them, not as many again.
  const unsigned share = std::max(1u, threads / std::max(taking, 1u));
  const auto piece = [&](std::size_t i) {
    const WorkThreadLimit limit(share);
    PrepareThreadHeap();  // a piece (a zone's table) may fill the thread's heap and go on in another
    try {
      work(i);
    } catch (...) {
      faults[i] = std::current_exception();
    }
  };
  // On the run's crew, whose threads stay for the next call instead of being started anew for each.
  WorkCrew crew(taking);
  (void)crew.Run(count, piece);  // every piece holds its own fault
  return faults;
}

void RethrowFirstFault(const std::vector<std::exception_ptr>& faults) {
  for (const std::exception_ptr& fault : faults)
    if (fault) std::rethrow_exception(fault);
}

}  // namespace calc
