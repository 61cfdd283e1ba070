#include "main/taskstore/task_window_slots.h"

namespace taskstore {

int TaskWindowSlots::AllocTaskWindowSlot() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].free) {
      slots_[i].free = false;
      return static_cast<int>(i) + 1;
    }
  }
  slots_.push_back({});
  return upper_bound();
}

}  // namespace taskstore
