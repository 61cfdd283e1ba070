#include "calc/run/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "calc/run/run_heap.h"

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
  std::atomic<std::size_t> next{0};
  // The threads share the caller's: a piece that spreads its own work (a table's check in ranges of
  // rows) takes its share of them, not as many again.
  const std::size_t started = std::min<std::size_t>(count, std::max(threads, 1u));
  const unsigned share = std::max(1u, std::max(threads, 1u) / static_cast<unsigned>(std::max<std::size_t>(started, 1)));
  const auto take_pieces = [&] {
    const WorkThreadLimit limit(share);
    for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      PrepareThreadHeap();  // a piece (a zone's table) may fill the thread's heap and go on in another
      try {
        work(i);
      } catch (...) {
        faults[i] = std::current_exception();
      }
    }
  };
  // The calling thread takes pieces too, so one thread fewer is started.
  std::vector<std::thread> pool;
  pool.reserve(started);
  try {
    while (pool.size() + 1 < started) pool.emplace_back(take_pieces);
  } catch (const std::system_error&) {
    // No more threads to be had: the threads started (and this one) take the remaining pieces.
  }
  take_pieces();
  for (std::thread& t : pool) t.join();
  return faults;
}

void RethrowFirstFault(const std::vector<std::exception_ptr>& faults) {
  for (const std::exception_ptr& fault : faults)
    if (fault) std::rethrow_exception(fault);
}

}  // namespace calc
