// run_heap.h: the memory layout of the module's process. A run holds its hourly tables in memory (well
// over a hundred megabytes for a large task), built from hundreds of thousands of small blocks. On a
// virtual machine every fresh 4 KiB page costs a fault that is far dearer than the work done in it, so
// the module asks for its heaps' room in large steps. It asks for no 2 MiB pages: each would bring in
// whole what the run touches only in part, and double the run's resident memory (290 MB instead of
// 190 MB for ten zones with the reference building) for no measurable gain in time. The threads that
// share a run's work each take their blocks from a heap of their own: with one heap for all, every
// block taken or given back waits for the others' turns at its lock.
#pragma once

#include <cstddef>

namespace calc {

// Room of the program heap reserved up front. Only the pages a run touches are ever backed by memory.
inline constexpr std::size_t kRunHeapReserve = std::size_t{1} << 30;

// Call first thing in main, before any thread starts. Every step is a request the system may refuse;
// the run works the same without it, only more slowly.
void PrepareRunHeap(std::size_t reserve = kRunHeapReserve);

// Makes sure that the heap the calling thread takes its blocks from has room for a share of the run's
// work (a new heap made now when it has not). The program heap has it from PrepareRunHeap. For a
// thread that does a share of the run's work, before it starts on it: a thread heap is a fixed span of
// room, so a thread that fills one goes on in the next.
void PrepareThreadHeap();

}  // namespace calc
