// task_window_slots.h: the slot records parallel to the task windows, indexed from 1: task name, task
// directory, edit directory (the working folder or the task directory) and the free flag. A window
// keeps its slot number in its Tag; the lowest free slot is reused, the list never shrinks.
#pragma once

#include <string>
#include <vector>

namespace taskstore {

struct TaskWindowSlot {
  std::string task_name;
  std::string task_directory;
  std::string edit_directory;
  bool free = false;
};

class TaskWindowSlots {
 public:
  // The lowest free slot (marked in use), else a new one at the end.
  int AllocTaskWindowSlot();
  // The largest slot number; 0 while there is none.
  [[nodiscard]] int upper_bound() const { return static_cast<int>(slots_.size()); }
  // Slot 1 to upper_bound().
  TaskWindowSlot& slot(int number) { return slots_.at(static_cast<std::size_t>(number - 1)); }
  [[nodiscard]] const TaskWindowSlot& slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
  // What the task window does when it unloads.
  void release(int number) { slot(number).free = true; }

 private:
  std::vector<TaskWindowSlot> slots_;
};

}  // namespace taskstore
