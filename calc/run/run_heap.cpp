#include "calc/run/run_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace calc {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Blocks up to this size come from a heap, not from a mapping of their own (the allocator's ceiling).
constexpr int kHeapBlockCeiling = 32 << 20;
// The allocator's thread heaps: spans of this size, each aligned to its size.
constexpr std::uintptr_t kThreadHeapSpan = std::uintptr_t{64} << 20;
// Growth of a heap past its reserve, and the room of a new thread heap, in one step each: a thread
// heap is then writable whole when it is made instead of being opened one page after another.
constexpr int kHeapGrowthStep = static_cast<int>(kThreadHeapSpan);
// Room a thread is sure of in its heap when it starts on a share of the work (a zone's table is
// about ten megabytes); below the ceiling, so that it comes from the heap.
constexpr std::size_t kThreadShareRoom = std::size_t{24} << 20;
// Heaps at most: the threads of a run are the main one, the worker and a crew of a few; a thread that
// comes later shares a heap that an ended thread left.
constexpr int kMostHeaps = 16;

// The program heap's room: blocks there need nothing more.
std::atomic<std::uintptr_t> program_heap_start{0};

bool InProgramHeap(std::uintptr_t block) {
  const std::uintptr_t start = program_heap_start.load(std::memory_order_relaxed);
  return start != 0 && block >= start && block < reinterpret_cast<std::uintptr_t>(sbrk(0));
}

}  // namespace

void PrepareRunHeap(std::size_t reserve) {
  (void)mallopt(M_ARENA_MAX, kMostHeaps);
  (void)mallopt(M_MMAP_THRESHOLD, kHeapBlockCeiling);
  // Freed room at a heap's end stays for the next blocks instead of going back to the system.
  (void)mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  // One growth of the heap by the whole reserve; the block that causes it goes straight back.
  (void)mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(reserve, std::numeric_limits<int>::max())));
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Through a volatile pointer, or the compiler drops an allocation nobody uses.
  void* volatile block = std::malloc(std::size_t{1} << 20);
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  (void)mallopt(M_TOP_PAD, kHeapGrowthStep);
  program_heap_start.store(start, std::memory_order_relaxed);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (end > first + kHugePage) (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void PrepareThreadHeap() {
  // The spans asked for last; a thread's blocks come from its heaps' spans in turn.
  thread_local std::array<std::uintptr_t, 8> asked{};
  thread_local std::size_t next_slot = 0;
  // A block of the share's room comes from where the thread's next blocks will: the current heap when
  // it still has that room, else a new heap made now. Given back, it stays there as free room.
  void* volatile room = std::malloc(kThreadShareRoom);
  const auto block = reinterpret_cast<std::uintptr_t>(room);
  std::free(room);
  if (block == 0 || InProgramHeap(block)) return;
  const std::uintptr_t span = block & ~(kThreadHeapSpan - 1);
  if (std::find(asked.begin(), asked.end(), span) != asked.end()) return;
  asked[next_slot] = span;
  next_slot = (next_slot + 1) % asked.size();
  (void)madvise(reinterpret_cast<void*>(span), kThreadHeapSpan, MADV_HUGEPAGE);
}

}  // namespace calc
