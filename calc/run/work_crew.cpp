#include "calc/run/work_crew.h"

#include <algorithm>
#include <system_error>

#include "calc/run/run_heap.h"

namespace calc {

namespace {

// Waits until done(value) holds, asleep in the kernel: a thread with nothing to do gives its core to
// the others (the progress window's thread, the other programs of the desktop) instead of looking for
// work on it. Counted in `sleepers` while asleep so that the thread that changes the value wakes it
// (Wake, WakeOne) only when someone sleeps. A wake is a system call even with nobody to wake when
// another thread sleeps on an address that shares the wait table's slot. True when the thread slept (or
// was about to).
template <class Done>
bool AwaitChange(const std::atomic<std::uint32_t>& value, std::atomic<std::uint32_t>& sleepers, Done done) {
  if (done(value.load(std::memory_order_acquire))) return false;
  // Counted before the value is looked at again, both sequentially consistent as the change and the
  // waker's look at the count are: either this look sees the change or the waker sees the sleeper.
  sleepers.fetch_add(1, std::memory_order_seq_cst);
  for (std::uint32_t now = value.load(std::memory_order_seq_cst); !done(now); now = value.load(std::memory_order_seq_cst))
    value.wait(now, std::memory_order_acquire);
  sleepers.fetch_sub(1, std::memory_order_seq_cst);
  return true;
}

// After a sequentially consistent change of the value: wakes its sleepers, if any.
void Wake(std::atomic<std::uint32_t>& value, const std::atomic<std::uint32_t>& sleepers) {
  if (sleepers.load(std::memory_order_seq_cst) != 0) value.notify_all();
}

// As Wake, but one sleeper only: the kernel then wakes one thread in the call instead of all of them.
void WakeOne(std::atomic<std::uint32_t>& value, const std::atomic<std::uint32_t>& sleepers) {
  if (sleepers.load(std::memory_order_seq_cst) != 0) value.notify_one();
}

std::uint64_t Claim(std::uint32_t batch, std::uint32_t piece) {
  return static_cast<std::uint64_t>(batch) << 32 | piece;
}

}  // namespace

unsigned WorkCrew::ThreadsForBatch(std::size_t count, unsigned threads) {
  if (count == 0 || threads <= 1) return 1;
  const std::size_t rounds = (count + threads - 1) / threads;
  return static_cast<unsigned>((count + rounds - 1) / rounds);
}

// Marks a thread that takes no part in a batch as having no piece of it left.
constexpr std::uint32_t kNoPiecesOwned = 0xFFFFFFFFu;

WorkCrew::WorkCrew(unsigned threads)
    : most_threads_(std::max(threads, 1u)), own_pieces_(std::make_unique<OwnPieces[]>(most_threads_)) {
  PrepareThreadHeap();
}

WorkCrew::~WorkCrew() {
  stopping_.store(true, std::memory_order_relaxed);
  batch_.fetch_add(1, std::memory_order_seq_cst);
  batch_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

std::exception_ptr WorkCrew::Run(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count == 0) return nullptr;
  unsigned threads = ThreadsForBatch(count, most_threads_);
  if (threads > helpers_.size() + 1) {
    StartHelpers(threads - 1);
    threads = std::min(threads, most_threads_);
  }
  if (threads == 1) {
    for (std::size_t i = 0; i < count; ++i) {
      try {
        work(i);
      } catch (...) {
        return std::current_exception();  // the pieces after it would not have run one after another
      }
    }
    return nullptr;
  }
  faults_.assign(count, nullptr);
  // The claims carry the new number before the new work and count are out: a helper that looked at the
  // previous batch late and reads one of them can then claim nothing more of that batch (its count may
  // be larger than the previous one's, its work another's).
  // Every thread's claims carry it, those of the threads not taking part with nothing left to take.
  const std::uint32_t batch = batch_.load(std::memory_order_relaxed) + 1;
  for (unsigned t = 0; t < most_threads_; ++t)
    own_pieces_[t].next.store(Claim(batch, t < threads ? 0 : kNoPiecesOwned), std::memory_order_relaxed);
  work_.store(&work, std::memory_order_release);
  count_.store(count, std::memory_order_release);
  helpers_wanted_.store(threads - 1, std::memory_order_release);
  pieces_left_.store(static_cast<std::uint32_t>(count), std::memory_order_relaxed);
  // Sequentially consistent, as the wait's own check for sleepers is: a helper about to sleep then
  // either sees the new number or is woken. The caller wakes one sleeping helper and gets on with its
  // own pieces; that helper wakes the others (a wake costs the waker microseconds for every thread it
  // wakes, and the caller's time is the batch's).
  batch_.store(batch, std::memory_order_seq_cst);
  WakeOne(batch_, batch_sleepers_);
  TakePieces(batch, count, 0, threads, work);
  AwaitChange(pieces_left_, pieces_left_sleepers_, [](std::uint32_t left) { return left == 0; });
  for (const std::exception_ptr& fault : faults_)
    if (fault) return fault;
  return nullptr;
}

void WorkCrew::StartHelpers(unsigned helpers) {
  const std::uint32_t seen = batch_.load(std::memory_order_relaxed);
  try {
    while (helpers_.size() < helpers) {
      const auto helper = static_cast<unsigned>(helpers_.size()) + 1;
      helpers_.emplace_back([this, helper, seen] { Help(helper, seen); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started (and the caller) do the work from now on.
    most_threads_ = static_cast<unsigned>(helpers_.size()) + 1;
  }
}

void WorkCrew::Help(unsigned helper, std::uint32_t seen) {
  PrepareThreadHeap();
  for (;;) {
    // A helper that slept may have been the one the caller woke: it wakes the rest. Should its wake
    // have gone to a helper already asleep on the new number (which sleeps on), the caller's own
    // pieces and those it takes from the others still end the batch, and the next batch wakes them.
    if (AwaitChange(batch_, batch_sleepers_, [seen](std::uint32_t now) { return now != seen; }))
      Wake(batch_, batch_sleepers_);
    seen = batch_.load(std::memory_order_acquire);
    if (stopping_.load(std::memory_order_relaxed)) return;
    // A small batch leaves the helpers it does not need waiting for the next one.
    const unsigned wanted = helpers_wanted_.load(std::memory_order_acquire);
    if (helper > wanted) continue;
    const std::size_t count = count_.load(std::memory_order_acquire);
    TakePieces(seen, count, helper, wanted + 1, *work_.load(std::memory_order_acquire));
  }
}

void WorkCrew::TakePieces(std::uint32_t batch, std::size_t count, unsigned self, unsigned threads,
                          const std::function<void(std::size_t)>& work) {
  // A helper that looked late may have read the next batch's threads, work or count with this batch's
  // number: the number in the claims no longer matches and it takes nothing. The threads of any batch
  // are no more than the claims kept, which the crew made for its most threads.
  if (self >= threads) return;
  TakePiecesOf(self, batch, count, threads, work);
  // Then the pieces the others have not come to yet, the next thread's first.
  for (unsigned step = 1; step < threads; ++step) TakePiecesOf((self + step) % threads, batch, count, threads, work);
}

void WorkCrew::TakePiecesOf(unsigned owner, std::uint32_t batch, std::size_t count, unsigned threads,
                            const std::function<void(std::size_t)>& work) {
  std::atomic<std::uint64_t>& next = own_pieces_[owner].next;
  for (;;) {
    std::uint64_t claim = next.load(std::memory_order_relaxed);
    std::size_t piece = 0;
    do {
      if (static_cast<std::uint32_t>(claim >> 32) != batch) return;
      const auto taken = static_cast<std::uint32_t>(claim);
      if (taken == kNoPiecesOwned) return;
      piece = owner + static_cast<std::size_t>(taken) * threads;
      if (piece >= count) return;
    } while (!next.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel, std::memory_order_relaxed));
    try {
      work(piece);
    } catch (...) {
      faults_[piece] = std::current_exception();
    }
    if (pieces_left_.fetch_sub(1, std::memory_order_seq_cst) == 1) Wake(pieces_left_, pieces_left_sleepers_);
  }
}

}  // namespace calc
