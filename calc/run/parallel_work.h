// parallel_work.h: independent pieces of a run's work spread over a few threads. The loading and the
// saving of the zones' hourly tables are most of a large task's file work, and one table's reading,
// checking or formatting needs nothing of another's, so they run side by side. A piece touches only its
// own data (its own table, its own numbers); what the run shares stays with the calling thread.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

namespace calc {

// At most this many threads: the tables of a task are few, and more threads than cores only wait.
[[nodiscard]] unsigned WorkThreadCount();

// While it lives, WorkThreadCount on the thread that made it gives at most `threads` (at least 1): two
// runs side by side share the machine's cores instead of each taking as many as one run alone.
class WorkThreadLimit {
 public:
  explicit WorkThreadLimit(unsigned threads);
  ~WorkThreadLimit();
  WorkThreadLimit(const WorkThreadLimit&) = delete;
  WorkThreadLimit& operator=(const WorkThreadLimit&) = delete;

 private:
  unsigned previous_;
};

// Runs work(0) .. work(count - 1), at most `threads` at once (the calling thread is one of them), and
// returns when all have ended. Each piece's exception is caught and handed back in the piece's place (a
// null pointer where the piece ended normally), so the caller can stop the run with the fault the first
// piece in order would have stopped it with, as if the pieces had run one after another.
[[nodiscard]] std::vector<std::exception_ptr> RunInParallel(std::size_t count,
                                                            const std::function<void(std::size_t)>& work,
                                                            unsigned threads = WorkThreadCount());

// Rethrows the first fault in the pieces' order, if there is one.
void RethrowFirstFault(const std::vector<std::exception_ptr>& faults);

}  // namespace calc
