#include "calc/run/crew_threads.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "calc/run/run_heap.h"

namespace calc {

namespace {

// How long a thread with nothing to do keeps looking for its next piece of work before it sleeps. The
// batches of an hour's zones often follow one another within microseconds, and going to sleep and
// being woken costs both threads several microseconds of system time: looking about that long costs no
// more than one sleep would, and the thread is there at once. Longer gaps (the reading of a day, a
// pass's end) find it asleep. Looking longer saved no more processor time and holds a core that, on a
// busy machine, another thread of the run is waiting for.
constexpr std::chrono::nanoseconds kSpinTime{3000};

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield" ::: "memory");
#endif
}

// Sleeps in the kernel while `value` holds `seen` (or until a wake): the system's own wait, without the
// library's rounds of giving the core away first, which on a busy machine are system calls for nothing.
void SleepWhile(const std::atomic<std::uint32_t>& value, std::uint32_t seen) {
  (void)syscall(SYS_futex, reinterpret_cast<const std::uint32_t*>(&value), FUTEX_WAIT_PRIVATE, seen, nullptr,
                nullptr, 0);
}

void WakeSleepers(std::atomic<std::uint32_t>& value, int how_many) {
  (void)syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&value), FUTEX_WAKE_PRIVATE, how_many, nullptr,
                nullptr, 0);
}

// Looks for done(value) for a short while, then waits for it asleep. Counted in `sleepers` while
// asleep so that the thread that changes the value wakes it only when someone sleeps. The while is the
// thread's own `spin`: halved after a look that found nothing (down to a floor at which a look costs
// little), doubled after one that found the change (up to kSpinTime), so that a thread whose waits are
// long (a crew of many zones' hours, whose caller sums them all between batches) soon stops looking.
// True when the thread slept (or was about to).
template <class Done>
bool AwaitChange(const std::atomic<std::uint32_t>& value, std::atomic<std::uint32_t>& sleepers,
                 std::chrono::nanoseconds& spin, Done done) {
  constexpr std::chrono::nanoseconds kLeastSpin{500};
  if (done(value.load(std::memory_order_acquire))) return false;
  const auto until = std::chrono::steady_clock::now() + spin;
  do {
    for (int i = 0; i < 32; ++i) {
      Pause();
      if (!done(value.load(std::memory_order_acquire))) continue;
      spin = std::min(kSpinTime, 2 * spin);
      return false;
    }
  } while (std::chrono::steady_clock::now() < until);
  spin = std::max(kLeastSpin, spin / 2);
  // Counted before the value is looked at again, both sequentially consistent as the change and the
  // waker's look at the count are: either this look sees the change or the waker sees the sleeper.
  sleepers.fetch_add(1, std::memory_order_seq_cst);
  for (std::uint32_t now = value.load(std::memory_order_seq_cst); !done(now); now = value.load(std::memory_order_seq_cst))
    SleepWhile(value, now);
  sleepers.fetch_sub(1, std::memory_order_seq_cst);
  return true;
}

// After a sequentially consistent change of the value: wakes its sleepers, if any.
void Wake(std::atomic<std::uint32_t>& value, const std::atomic<std::uint32_t>& sleepers) {
  if (sleepers.load(std::memory_order_seq_cst) != 0) WakeSleepers(value, 1 << 30);
}

std::uint64_t Claim(std::uint32_t batch, std::uint32_t piece) {
  return static_cast<std::uint64_t>(batch) << 32 | piece;
}

// Marks a thread that takes no part in a batch as having no piece of it left.
constexpr std::uint32_t kNoPiecesOwned = 0xFFFFFFFFu;

}  // namespace

unsigned CrewThreads::ThreadsForBatch(std::size_t count, unsigned threads) {
  if (count == 0 || threads <= 1) return 1;
  const std::size_t rounds = (count + threads - 1) / threads;
  return static_cast<unsigned>((count + rounds - 1) / rounds);
}

CrewThreads::CrewThreads() : caller_spin_(kSpinTime), own_pieces_(std::make_unique<OwnPieces[]>(kMostThreads)) {}

CrewThreads::~CrewThreads() {
  stopping_.store(true, std::memory_order_seq_cst);
  for (unsigned helper = 1; helper <= helpers_.size(); ++helper) {
    own_pieces_[helper].given.fetch_add(1, std::memory_order_seq_cst);
    WakeSleepers(own_pieces_[helper].given, 1);
  }
  for (std::thread& t : helpers_) t.join();
}

CrewThreads& CrewThreads::OfThisThread() {
  thread_local CrewThreads crew;
  return crew;
}

std::exception_ptr CrewThreads::RunOnCaller(std::size_t count, const std::function<void(std::size_t)>& work) {
  for (std::size_t i = 0; i < count; ++i) {
    try {
      work(i);
    } catch (...) {
      return std::current_exception();  // the pieces after it would not have run one after another
    }
  }
  return nullptr;
}

std::exception_ptr CrewThreads::Run(std::size_t count, const std::function<void(std::size_t)>& work,
                                    unsigned threads) {
  if (count == 0) return nullptr;
  threads = ThreadsForBatch(count, std::min(threads, kMostThreads));
  if (threads > helpers_.size() + 1) {
    StartHelpers(threads - 1);
    threads = std::min(threads, static_cast<unsigned>(helpers_.size()) + 1);
  }
  if (threads == 1) return RunOnCaller(count, work);
  busy_ = true;
  faults_.assign(count, nullptr);
  // The claims carry the new number before the new work and count are out: a helper that looked at the
  // previous batch late and reads one of them can then claim nothing more of that batch (its count may
  // be larger than the previous one's, its work another's).
  // Every thread's claims carry it, those of the threads not taking part with nothing left to take.
  const std::uint32_t batch = ++batch_;
  for (unsigned t = 0; t <= helpers_.size(); ++t)
    own_pieces_[t].next.store(Claim(batch, t < threads ? 0 : kNoPiecesOwned), std::memory_order_relaxed);
  work_.store(&work, std::memory_order_release);
  count_.store(count, std::memory_order_release);
  helpers_wanted_.store(threads - 1, std::memory_order_release);
  pieces_left_.store(static_cast<std::uint32_t>(count), std::memory_order_relaxed);
  GiveBatch(batch, threads - 1);
  TakePieces(batch, count, 0, threads, work);
  AwaitChange(pieces_left_, pieces_left_sleepers_, caller_spin_, [](std::uint32_t left) { return left == 0; });
  busy_ = false;
  for (const std::exception_ptr& fault : faults_)
    if (fault) return fault;
  return nullptr;
}

void CrewThreads::GiveBatch(std::uint32_t batch, unsigned helpers) {
  // Sequentially consistent, as a helper's mark that it sleeps is: a helper about to sleep then either
  // sees the new number or is woken. The caller wakes only the first helper and gets on with its own
  // pieces (a wake costs the waker microseconds, and the caller's time is the batch's).
  for (unsigned helper = 1; helper <= helpers; ++helper)
    own_pieces_[helper].given.store(batch, std::memory_order_seq_cst);
  WakeHelpersAfter(0, helpers);
}

void CrewThreads::WakeHelpersAfter(unsigned helper, unsigned helpers) {
  // A tree: the caller wakes helper 1, helper h the helpers 2h and 2h + 1, so that no thread wakes more
  // than two and the last is woken after a few steps.
  for (const unsigned next : {2 * helper, 2 * helper + 1}) {
    if (next == 0 || next > helpers) continue;
    OwnPieces& own = own_pieces_[next];
    if (own.asleep.load(std::memory_order_seq_cst) != 0) WakeSleepers(own.given, 1);
  }
}

void CrewThreads::StartHelpers(unsigned helpers) {
  try {
    while (helpers_.size() < helpers) {
      const auto helper = static_cast<unsigned>(helpers_.size()) + 1;
      // A helper that comes in between batches takes none of the last one's pieces.
      own_pieces_[helper].next.store(Claim(batch_, kNoPiecesOwned), std::memory_order_relaxed);
      own_pieces_[helper].given.store(batch_, std::memory_order_relaxed);
      // The helper waits for a change of the number it is started with, not of one it reads once it
      // runs: it may first run after its first batch was given, or after the crew began to end.
      helpers_.emplace_back([this, helper, seen = batch_] { Help(helper, seen); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started (and the caller) do the work from now on.
  }
}

void CrewThreads::Help(unsigned helper, std::uint32_t seen) {
  PrepareThreadHeap();
  OwnPieces& own = own_pieces_[helper];
  std::chrono::nanoseconds spin = kSpinTime;
  for (;;) {
    AwaitChange(own.given, own.asleep, spin, [seen](std::uint32_t now) { return now != seen; });
    seen = own.given.load(std::memory_order_acquire);
    if (stopping_.load(std::memory_order_seq_cst)) return;
    // What was given with the batch, read after its number: when the batch has ended meanwhile and the
    // next one begun, its claims carry the next number and this helper takes nothing of it.
    const unsigned wanted = helpers_wanted_.load(std::memory_order_acquire);
    WakeHelpersAfter(helper, wanted);
    if (helper > wanted) continue;
    const std::size_t count = count_.load(std::memory_order_acquire);
    TakePieces(seen, count, helper, wanted + 1, *work_.load(std::memory_order_acquire));
  }
}

void CrewThreads::TakePieces(std::uint32_t batch, std::size_t count, unsigned self, unsigned threads,
                             const std::function<void(std::size_t)>& work) {
  // A helper that looked late may have read the next batch's threads, work or count with this batch's
  // number: the number in the claims no longer matches and it takes nothing.
  if (self >= threads) return;
  std::uint32_t ran = TakePiecesOf(self, batch, count, threads, work);
  // Then the pieces the others have not come to yet, the next thread's first.
  for (unsigned step = 1; step < threads; ++step) ran += TakePiecesOf((self + step) % threads, batch, count, threads, work);
  // Once for all the thread ran: the count is a line every thread of the batch writes.
  if (ran != 0 && pieces_left_.fetch_sub(ran, std::memory_order_seq_cst) == ran)
    Wake(pieces_left_, pieces_left_sleepers_);
}

std::uint32_t CrewThreads::TakePiecesOf(unsigned owner, std::uint32_t batch, std::size_t count, unsigned threads,
                                        const std::function<void(std::size_t)>& work) {
  std::atomic<std::uint64_t>& next = own_pieces_[owner].next;
  std::uint32_t ran = 0;
  for (;;) {
    std::uint64_t claim = next.load(std::memory_order_relaxed);
    std::size_t piece = 0;
    do {
      if (static_cast<std::uint32_t>(claim >> 32) != batch) return ran;
      const auto taken = static_cast<std::uint32_t>(claim);
      if (taken == kNoPiecesOwned) return ran;
      piece = owner + static_cast<std::size_t>(taken) * threads;
      if (piece >= count) return ran;
    } while (!next.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel, std::memory_order_relaxed));
    try {
      work(piece);
    } catch (...) {
      faults_[piece] = std::current_exception();
    }
    ++ran;
  }
}

}  // namespace calc
