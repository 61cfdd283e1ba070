// work_crew.h: a few threads kept for the length of a pass, handed many small batches of independent
// pieces one after another (the zones of one hour, hour after hour). Starting threads for each batch
// would cost more than the pieces themselves; the crew's threads stay and sleep until the next batch.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace calc {

class WorkCrew {
 public:
  // `threads` counts the calling thread too: a crew of 1 (or 0) starts no thread and runs every batch
  // on the caller, piece after piece. The threads start with the first batch that needs them.
  explicit WorkCrew(unsigned threads);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // Runs work(0) .. work(count - 1), the calling thread taking pieces as well, and returns when all have
  // ended. The pieces must not depend on one another. Batch after batch of the same size, a thread takes
  // the same pieces first (the caller piece 0, then every n-th): a piece's data (a zone's matrices and
  // table rows) then stay in that thread's caches from one batch to the next instead of moving to the
  // core that happened to claim it. A thread done with its own pieces takes the others' that are left.
  // Each piece's exception is held; the one of the
  // lowest-numbered piece that failed is returned (null when none failed), so the caller stops as the
  // same pieces run one after another would have stopped it.
  [[nodiscard]] std::exception_ptr Run(std::size_t count, const std::function<void(std::size_t)>& work);

  // The most threads a batch runs on, the caller among them.
  [[nodiscard]] unsigned ThreadCount() const { return most_threads_; }

  // How many of `threads` (the caller among them) a batch of `count` pieces takes: no more than the
  // pieces, and no more than finish it in as few rounds of pieces as all of them would.
  [[nodiscard]] static unsigned ThreadsForBatch(std::size_t count, unsigned threads);

 private:
  // Starts helpers until `helpers` run (fewer when the system has no more threads to give).
  void StartHelpers(unsigned helpers);
  void Help(unsigned helper, std::uint32_t seen);
  // Takes pieces of batch `batch` until none is left or the batch has moved on: first the pieces of
  // `self` (0 the caller, a helper its number), then those left of the batch's other threads.
  void TakePieces(std::uint32_t batch, std::size_t count, unsigned self, unsigned threads,
                  const std::function<void(std::size_t)>& work);
  // Claims and runs the pieces of `owner` one after another until none is left.
  void TakePiecesOf(unsigned owner, std::uint32_t batch, std::size_t count, unsigned threads,
                    const std::function<void(std::size_t)>& work);

  unsigned most_threads_;
  // What the caller hands out with a batch's number. Written only while no piece is being taken.
  std::atomic<const std::function<void(std::size_t)>*> work_{nullptr};
  std::atomic<std::size_t> count_{0};
  std::atomic<unsigned> helpers_wanted_{0};  // helpers 1 .. helpers_wanted_ take part in the batch
  std::atomic<bool> stopping_{false};
  // The helpers wait for the next batch number, the caller for no piece left; both are 32-bit so that
  // a thread that has to sleep sleeps on the value itself.
  alignas(64) std::atomic<std::uint32_t> batch_{0};
  // Per thread of the crew (the caller first): batch number << 32 | how many of the thread's own pieces
  // (self, self + threads, ...) are taken. Each on a cache line of its own.
  struct alignas(64) OwnPieces {
    std::atomic<std::uint64_t> next{0};
  };
  std::unique_ptr<OwnPieces[]> own_pieces_;
  alignas(64) std::atomic<std::uint32_t> pieces_left_{0};
  // The threads asleep on batch_ and on pieces_left_: a change wakes them only when there are any.
  alignas(64) std::atomic<std::uint32_t> batch_sleepers_{0};
  std::atomic<std::uint32_t> pieces_left_sleepers_{0};
  std::vector<std::exception_ptr> faults_;
  std::vector<std::thread> helpers_;
};

}  // namespace calc
