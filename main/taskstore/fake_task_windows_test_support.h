// fake_task_windows_test_support.h: a TaskWindowHost for the tests of the task commands: it keeps
// the fields of every task window shown, the recent-files menus and the busy pointer in plain
// members. Header only, used by *_test.cpp files.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "main/taskstore/task_windows.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace taskstore::testing {

struct FakeTaskWindow {
  TaskWindowFields fields;
  std::string wrk_task_name;
  std::string picture;
  bool open = true;
  std::map<int, std::string> recent;  // menu entries shown, by index
};

class FakeTaskWindows : public TaskWindowHost {
 public:
  std::map<int, FakeTaskWindow> windows;  // by slot
  std::map<int, std::string> main_recent;
  std::optional<int> active;
  int busy_changes = 0;
  bool busy = false;
  std::function<void(bool)> on_busy;  // told of every change of the pointer, when set
  bool fail_to_show = false;  // ShowTaskWindow raises an error, as a window that cannot be made

  bool IsTaskWindowOpen(const std::string& task_path) const override {
    for (const auto& [slot, w] : windows) {
      if (w.open && platform::text::equal_ignoring_case(platform::text::trim_blanks(w.fields.caption),
                                                         platform::text::trim_blanks(task_path))) {
        return true;
      }
    }
    return false;
  }
  void ShowTaskWindow(const TaskWindowFields& fields) override {
    if (fail_to_show) throw std::runtime_error("no window");
    FakeTaskWindow window;
    window.fields = fields;
    windows[fields.slot] = window;
    active = fields.slot;
  }
  void RenameTaskWindow(const TaskWindowFields& fields) override {
    auto& f = windows.at(fields.slot).fields;
    f.caption = fields.caption;
    f.name_label = fields.name_label;
    f.name_tooltip = fields.name_tooltip;
  }
  void SetTaskWindowFiles(int slot, const std::string& wrk, const std::string& picture) override {
    windows.at(slot).wrk_task_name = wrk;
    windows.at(slot).picture = picture;
  }
  std::optional<ActiveTaskWindow> ActiveTask() const override {
    if (!active) return std::nullopt;
    const auto& w = windows.at(*active);
    return ActiveTaskWindow{*active, w.fields.caption, w.wrk_task_name};
  }
  void ShowRecentFileEntry(int slot, int index, const std::string& path) override {
    if (slot == 0) {
      main_recent[index] = path;
    } else {
      windows.at(slot).recent[index] = path;
    }
  }
  std::string RecentFileCaption(int index) const override {
    const auto it = main_recent.find(index);
    return it == main_recent.end() ? std::string() : it->second;
  }
  void SetBusy(bool on) override {
    busy = on;
    ++busy_changes;
    if (on_busy) on_busy(on);
  }
};

}  // namespace taskstore::testing
