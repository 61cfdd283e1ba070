#include "calc/run/run_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace calc {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Blocks up to this size come from the heap, not from a mapping of their own (the allocator's ceiling).
constexpr int kHeapBlockCeiling = 32 << 20;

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
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (end > first + kHugePage) (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace calc
