#include "calc/run/work_crew.h"

#include <system_error>

namespace calc {

namespace {

// A batch of zone-hours takes a few to a few hundred microseconds and the next one follows soon after:
// a waiting thread first looks again for a while (leaving the processor to others now and then) before
// it sleeps, so that it is not woken through the kernel for every hour.
constexpr int kLooksBeforeSleep = 2000;

std::uint64_t Claim(std::uint32_t batch, std::uint32_t piece) {
  return static_cast<std::uint64_t>(batch) << 32 | piece;
}

template <class T, class Done>
void AwaitChange(const std::atomic<T>& value, Done done) {
  for (int look = 0; look < kLooksBeforeSleep; ++look) {
    if (done(value.load(std::memory_order_acquire))) return;
    if (look % 64 == 63) std::this_thread::yield();
  }
  for (T now = value.load(std::memory_order_acquire); !done(now); now = value.load(std::memory_order_acquire))
    value.wait(now, std::memory_order_acquire);
}

}  // namespace

WorkCrew::WorkCrew(unsigned threads) {
  try {
    for (unsigned n = 1; n < threads; ++n) helpers_.emplace_back([this] { Help(); });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started (and the caller) do the work.
  }
}

WorkCrew::~WorkCrew() {
  {
    std::lock_guard lock(job_mutex_);
    stopping_ = true;
    batch_.fetch_add(1, std::memory_order_release);
  }
  batch_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

std::exception_ptr WorkCrew::Run(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count == 0) return nullptr;
  faults_.assign(count, nullptr);
  if (helpers_.empty() || count == 1) {
    for (std::size_t i = 0; i < count; ++i) {
      try {
        work(i);
      } catch (...) {
        return std::current_exception();  // the pieces after it would not have run one after another
      }
    }
    return nullptr;
  }
  std::uint32_t batch = 0;
  {
    std::lock_guard lock(job_mutex_);
    work_ = &work;
    count_ = count;
    pieces_left_.store(count, std::memory_order_relaxed);
    batch = batch_.load(std::memory_order_relaxed) + 1;
    next_piece_.store(Claim(batch, 0), std::memory_order_relaxed);
    batch_.store(batch, std::memory_order_release);
  }
  batch_.notify_all();
  TakePieces(batch, count, work);
  AwaitChange(pieces_left_, [](std::size_t left) { return left == 0; });
  for (const std::exception_ptr& fault : faults_)
    if (fault) return fault;
  return nullptr;
}

void WorkCrew::Help() {
  std::uint32_t seen = 0;
  for (;;) {
    AwaitChange(batch_, [seen](std::uint32_t now) { return now != seen; });
    const std::function<void(std::size_t)>* work = nullptr;
    std::size_t count = 0;
    {
      std::lock_guard lock(job_mutex_);
      if (stopping_) return;
      seen = batch_.load(std::memory_order_relaxed);
      work = work_;
      count = count_;
    }
    TakePieces(seen, count, *work);
  }
}

void WorkCrew::TakePieces(std::uint32_t batch, std::size_t count, const std::function<void(std::size_t)>& work) {
  for (;;) {
    std::uint64_t claim = next_piece_.load(std::memory_order_relaxed);
    std::size_t piece = 0;
    do {
      // A helper that woke late may find the next batch already handed out: it takes nothing of it
      // with the previous batch's work.
      if (static_cast<std::uint32_t>(claim >> 32) != batch) return;
      piece = static_cast<std::uint32_t>(claim);
      if (piece >= count) return;
    } while (!next_piece_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel, std::memory_order_relaxed));
    try {
      work(piece);
    } catch (...) {
      faults_[piece] = std::current_exception();
    }
    EndPiece();
  }
}

void WorkCrew::EndPiece() {
  if (pieces_left_.fetch_sub(1, std::memory_order_acq_rel) == 1) pieces_left_.notify_one();
}

}  // namespace calc
