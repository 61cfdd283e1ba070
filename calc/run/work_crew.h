// work_crew.h: a few threads kept for the length of a pass, handed many small batches of independent
// pieces one after another (the zones of one hour, hour after hour). Starting threads for each batch
// would cost more than the pieces themselves; the crew's threads stay and wait for the next batch.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace calc {

class WorkCrew {
 public:
  // `threads` counts the calling thread too: a crew of 1 (or 0) starts no thread and runs every batch
  // on the caller, piece after piece.
  explicit WorkCrew(unsigned threads);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // Runs work(0) .. work(count - 1), the calling thread taking pieces as well, and returns when all have
  // ended. The pieces must not depend on one another. Each piece's exception is held; the one of the
  // lowest-numbered piece that failed is returned (null when none failed), so the caller stops as the
  // same pieces run one after another would have stopped it.
  [[nodiscard]] std::exception_ptr Run(std::size_t count, const std::function<void(std::size_t)>& work);

  [[nodiscard]] unsigned ThreadCount() const { return static_cast<unsigned>(helpers_.size()) + 1; }

 private:
  void Help();
  // Takes pieces of batch `batch` until none is left or the batch has moved on.
  void TakePieces(std::uint32_t batch, std::size_t count, const std::function<void(std::size_t)>& work);
  void EndPiece();

  std::mutex job_mutex_;  // guards work_ and count_ while a batch is handed out
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t count_ = 0;
  bool stopping_ = false;
  std::atomic<std::uint32_t> batch_{0};        // numbered batches; the helpers wait for the next number
  std::atomic<std::uint64_t> next_piece_{0};   // batch number << 32 | next piece to take
  std::atomic<std::size_t> pieces_left_{0};
  std::vector<std::exception_ptr> faults_;
  std::vector<std::thread> helpers_;
};

}  // namespace calc
