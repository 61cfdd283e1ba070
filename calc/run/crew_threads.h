// crew_threads.h: the helper threads of one run, kept from its first side-by-side work to its end and
// handed batch after batch of independent pieces (the zones of an hour, the tables of a task). Starting
// threads for every pass or call cost more than the work they shared, and hundreds of thread starts
// per run; a thread that hands out batches has its own crew, so the run beside the evaluated building
// shares nothing of it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace calc {

class CrewThreads {
 public:
  // The most threads a batch runs on, the caller among them.
  static constexpr unsigned kMostThreads = 64;

  CrewThreads();
  ~CrewThreads();
  CrewThreads(const CrewThreads&) = delete;
  CrewThreads& operator=(const CrewThreads&) = delete;

  // The crew of the calling thread, made with the first call and ended with the thread.
  [[nodiscard]] static CrewThreads& OfThisThread();

  // Whether a batch of this crew is running: a piece of it that hands out a batch of its own on the
  // same thread needs another crew.
  [[nodiscard]] bool Busy() const { return busy_; }

  // Runs work(0) .. work(count - 1) on at most `threads` threads, the calling thread taking pieces as
  // well, and returns when all have ended. The pieces must not depend on one another. Batch after batch
  // of the same size on the same threads, a thread takes the same pieces first (the caller piece 0, then
  // every n-th): a piece's data (a zone's matrices and table rows) then stay in that thread's caches from
  // one batch to the next. A thread done with its own pieces takes the others' that are left. Each
  // piece's exception is held; the one of the lowest-numbered piece that failed is returned (null when
  // none failed). On one thread the pieces after a failed one do not run, as one after another.
  [[nodiscard]] std::exception_ptr Run(std::size_t count, const std::function<void(std::size_t)>& work,
                                       unsigned threads);

  // How many of `threads` (the caller among them) a batch of `count` pieces takes: no more than the
  // pieces, and no more than finish it in as few rounds of pieces as all of them would.
  [[nodiscard]] static unsigned ThreadsForBatch(std::size_t count, unsigned threads);

 private:
  // Starts helpers until `helpers` run (fewer when the system has no more threads to give).
  void StartHelpers(unsigned helpers);
  void Help(unsigned helper, std::uint32_t seen);
  // Gives batch `batch` to helpers 1 .. `helpers` and wakes the first of them if it sleeps; each helper
  // wakes the next ones in turn (WakeHelpersAfter).
  void GiveBatch(std::uint32_t batch, unsigned helpers);
  void WakeHelpersAfter(unsigned helper, unsigned helpers);
  // Takes pieces of batch `batch` until none is left or the batch has moved on: first the pieces of
  // `self` (0 the caller, a helper its number), then those left of the batch's other threads.
  void TakePieces(std::uint32_t batch, std::size_t count, unsigned self, unsigned threads,
                  const std::function<void(std::size_t)>& work);
  // Claims and runs the pieces of `owner` one after another until none is left; returns how many it ran.
  std::uint32_t TakePiecesOf(unsigned owner, std::uint32_t batch, std::size_t count, unsigned threads,
                             const std::function<void(std::size_t)>& work);
  std::exception_ptr RunOnCaller(std::size_t count, const std::function<void(std::size_t)>& work);

  bool busy_ = false;  // the caller's
  std::chrono::nanoseconds caller_spin_;  // how long the caller looks for the batch's end before it sleeps
  // What the caller hands out with a batch's number. Written only while no piece is being taken.
  std::atomic<const std::function<void(std::size_t)>*> work_{nullptr};
  std::atomic<std::size_t> count_{0};
  std::atomic<unsigned> helpers_wanted_{0};  // helpers 1 .. helpers_wanted_ take part in the batch
  std::atomic<bool> stopping_{false};
  // The number of the last batch; the claims carry it.
  std::uint32_t batch_ = 0;
  // Per thread of the crew (the caller first): batch number << 32 | how many of the thread's own pieces
  // (self, self + threads, ...) are taken; for a helper also the number of the last batch it was given
  // (it waits for it to change: a helper a small batch does not need is left asleep) and whether it
  // sleeps. Each thread's on a cache line of its own.
  struct alignas(64) OwnPieces {
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint32_t> given{0};
    std::atomic<std::uint32_t> asleep{0};
  };
  std::unique_ptr<OwnPieces[]> own_pieces_;
  alignas(64) std::atomic<std::uint32_t> pieces_left_{0};
  std::atomic<std::uint32_t> pieces_left_sleepers_{0};  // the caller, when asleep on pieces_left_
  std::vector<std::exception_ptr> faults_;
  std::vector<std::thread> helpers_;
};

}  // namespace calc
