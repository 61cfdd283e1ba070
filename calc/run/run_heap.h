// run_heap.h: the memory layout of the module's process. A run holds its hourly tables in memory (well
// over a hundred megabytes for a large task), built from hundreds of thousands of small blocks. On a
// virtual machine every fresh 4 KiB page costs a fault that is far dearer than the work done in it, and
// the allocator's per-thread heaps grow page by page (one protection change each), so the module keeps
// all its blocks in one heap and asks for that heap's room in 2 MiB pages where the system allows it.
#pragma once

#include <cstddef>

namespace calc {

// Room of the heap reserved up front. Only the pages a run touches are ever backed by memory.
inline constexpr std::size_t kRunHeapReserve = std::size_t{1} << 30;

// Call first thing in main, before any thread starts. Every step is a request the system may refuse;
// the run works the same without it, only more slowly.
void PrepareRunHeap(std::size_t reserve = kRunHeapReserve);

}  // namespace calc
