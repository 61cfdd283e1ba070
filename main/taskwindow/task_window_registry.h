// task_window_registry.h: the task windows of the main window. It is what the task store's opening,
// creating and renaming commands work through (taskstore::TaskWindowHost): it creates the window of a
// slot, fills its state and shows it as an MDI child; and it answers which task window is active and
// what its task base is. The main program owns one next to the main window and the slot records.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "main/taskstore/task_windows.h"
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {

class TaskWindowRegistry : public taskstore::TaskWindowHost {
 public:
  explicit TaskWindowRegistry(TaskWindowContext& context) : ctx_(context) {}

  [[nodiscard]] bool IsTaskWindowOpen(const std::string& task_path) const override;
  void ShowTaskWindow(const taskstore::TaskWindowFields& fields) override;
  void RenameTaskWindow(const taskstore::TaskWindowFields& fields) override;
  void SetTaskWindowFiles(int slot, const std::string& wrk_task_name, const std::string& picture) override;
  [[nodiscard]] std::optional<taskstore::ActiveTaskWindow> ActiveTask() const override;
  void ShowRecentFileEntry(int slot, int index, const std::string& path) override;
  [[nodiscard]] std::string RecentFileCaption(int index) const override;
  void SetBusy(bool busy) override;

  // The loaded window of the slot; nullptr when there is none.
  [[nodiscard]] MDIchildHestu* window(int slot) const;

 private:
  TaskWindowContext& ctx_;
  std::map<int, std::unique_ptr<MDIchildHestu>> windows_;
};

// The main window's active child when it is a task window; nullptr otherwise.
[[nodiscard]] MDIchildHestu* ActiveTaskWindow(const shell::MDIKalorin& main);
// wrkTaskName of the active task window without its last three characters ("" without one).
[[nodiscard]] std::string GetActiveTaskBase(const shell::MDIKalorin& main);
// The same without its last four characters (the base without the dot).
[[nodiscard]] std::string GetActiveTaskStem(const shell::MDIKalorin& main);

}  // namespace taskwindow
