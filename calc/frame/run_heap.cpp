#include "calc/frame/run_heap.h"

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <thread>

namespace calc {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Blocks up to this size come from the heap, not from a mapping of their own (the allocator's ceiling).
constexpr int kHeapBlockCeiling = 32 << 20;
// How far ahead of the heap's use its pages are made ready, and in what steps.
constexpr std::uintptr_t kReadyAhead = std::uintptr_t{32} << 20;
constexpr std::uintptr_t kReadyStep = std::uintptr_t{4} << 20;

std::uintptr_t RoundUp(std::uintptr_t value, std::uintptr_t step) { return (value + step - 1) & ~(step - 1); }

// The end of the heap's part in use: the heap's start plus what it holds below its free top.
std::uintptr_t HeapInUseEnd(std::uintptr_t heap_start) {
  const struct mallinfo2 info = mallinfo2();
  return heap_start + (info.arena > info.keepcost ? info.arena - info.keepcost : 0);
}

// Makes the heap's pages ready (backed by cleared memory) a little ahead of the blocks the run takes,
// on a thread of its own. A fresh page costs its first writer the clearing of it, which on a virtual
// machine is dearer than most of the work done in it; done here, the clearing runs beside the run
// instead of in it. The pages' content is not touched, so the run's own writes are never disturbed.
// The thread ends with the process; it sleeps longer while the heap does not grow.
void KeepHeapReadyAhead(std::uintptr_t heap_start, std::uintptr_t ready_from, std::uintptr_t heap_end) {
  std::uintptr_t ready = ready_from;
  auto pause = std::chrono::microseconds(250);
  while (ready < heap_end) {
    const std::uintptr_t wanted = std::min(heap_end, RoundUp(HeapInUseEnd(heap_start) + kReadyAhead, kReadyStep));
    if (ready >= wanted) {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::microseconds(20000));
      continue;
    }
    pause = std::chrono::microseconds(250);
    const std::uintptr_t next = std::min(wanted, ready + kReadyStep);
    if (madvise(reinterpret_cast<void*>(ready), next - ready, MADV_POPULATE_WRITE) != 0) return;  // not offered
    ready = next;
  }
}

}  // namespace

void PrepareRunHeap(std::size_t reserve) {
  // One heap for every thread: the worker's blocks then come from the program heap, which grows in the
  // steps set below, rather than from a thread heap that grows one page at a time.
  (void)mallopt(M_ARENA_MAX, 1);
  (void)mallopt(M_MMAP_THRESHOLD, kHeapBlockCeiling);
  // Freed room at the heap's end stays for the next blocks instead of going back to the system.
  (void)mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  // One growth of the heap by the whole reserve; the block that causes it goes straight back.
  (void)mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(reserve, std::numeric_limits<int>::max())));
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Through a volatile pointer, or the compiler drops an allocation nobody uses.
  void* volatile block = std::malloc(std::size_t{1} << 20);
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  (void)mallopt(M_TOP_PAD, 128 * 1024);  // later growth (a reserve outgrown) in ordinary steps again
  const std::uintptr_t first = RoundUp(start, kHugePage);
  if (end <= first + kHugePage) return;  // no reserve to speak of
  (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  // The thread takes no signals: the program decides which of its threads handles them.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  try {
    std::thread(KeepHeapReadyAhead, start, first, end & ~(kHugePage - 1)).detach();
  } catch (const std::system_error&) {
    // Without the thread every page is cleared by its first writer, as without the reserve.
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace calc
