#include "calc/run/run_heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace calc {

namespace {

// Blocks up to this size come from a heap, not from a mapping of their own (the allocator's ceiling).
constexpr int kHeapBlockCeiling = 32 << 20;
// Growth of a heap past its reserve, and the room of a new thread heap (the allocator's span of one),
// in one step each: a thread heap is then writable whole when it is made instead of being opened one
// page after another.
constexpr int kHeapGrowthStep = 64 << 20;
// Room a thread is sure of in its heap when it starts on a share of the work (a zone's table is
// about ten megabytes); below the ceiling, so that it comes from the heap.
constexpr std::size_t kThreadShareRoom = std::size_t{24} << 20;
// Heaps at most: the threads of a run are the main one, the worker and a crew of a few; a thread that
// comes later shares a heap that an ended thread left.
constexpr int kMostHeaps = 16;

}  // namespace

void PrepareRunHeap(std::size_t reserve) {
  (void)mallopt(M_ARENA_MAX, kMostHeaps);
  (void)mallopt(M_MMAP_THRESHOLD, kHeapBlockCeiling);
  // Freed room at a heap's end stays for the next blocks instead of going back to the system.
  (void)mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  // One growth of the heap by the whole reserve; the block that causes it goes straight back.
  (void)mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(reserve, std::numeric_limits<int>::max())));
  // Through a volatile pointer, or the compiler drops an allocation nobody uses.
  void* volatile block = std::malloc(std::size_t{1} << 20);
  std::free(block);
  (void)mallopt(M_TOP_PAD, kHeapGrowthStep);
}

void PrepareThreadHeap() {
  // A block of the share's room comes from where the thread's next blocks will: the current heap when
  // it still has that room, else a new heap made now. Given back, it stays there as free room.
  void* volatile room = std::malloc(kThreadShareRoom);
  std::free(room);
}

}  // namespace calc
