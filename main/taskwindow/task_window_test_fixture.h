// task_window_test_fixture.h: a headless main program for the task window's tests: settings and the
// program folder in a temporary folder, the main window, the slot records and the task windows, and a
// small task written into a task folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/records/task_record.h"
#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/task_window_registry.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {

class TaskWindowTest : public testsupport::HeadlessTest {
 protected:
  TaskWindowTest() {
    std::filesystem::create_directories(tasks);
    main.setUpdateCheck([](vbf::StatusBar&) {});
    main.show();
    host.idle();
  }

  // Writes <tasks>/<name>.kux and a blank <name>.DT1 and opens the task in a window of the next slot.
  MDIchildHestu& OpenTask(const std::string& name, int zones = 1) {
    const std::string index = (tasks / (name + ".kux")).string();
    taskstore::TaskFileContents contents;
    contents.comment = "Komentář " + name;
    contents.zone_count = static_cast<int16_t>(zones);
    EXPECT_TRUE(taskstore::WriteTaskFile(host, index, contents));
    const auto record = common::records::new_task_record(2024);  // the task file of a new task
    Write(tasks / (name + ".DT1"), std::string(record.bytes().begin(), record.bytes().end()));
    const int slot = slots.AllocTaskWindowSlot();
    slots.slot(slot).task_name = name;
    slots.slot(slot).task_directory = tasks.string() + "/";
    slots.slot(slot).edit_directory = tasks.string() + "/";
    taskstore::TaskWindowFields fields;
    fields.slot = slot;
    fields.caption = index;
    fields.name_label = name;
    fields.zone_count = std::to_string(zones);
    fields.opening_id = "0";
    fields.comment = contents.comment;
    registry.ShowTaskWindow(fields);
    registry.SetTaskWindowFiles(slot, index, "");
    host.idle();
    return *registry.window(slot);
  }

  static void Write(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Stored(std::string_view key) { return state.store.get(shell::kAppKey, "Settings", key, "<none>"); }

  testsupport::TempDir dir;
  std::filesystem::path tasks = dir.path() / "tasks";
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), (dir.path() / "program").string()};
  shell::MDIKalorin main{rt, state};
  taskstore::TaskWindowSlots slots;
  TaskWindowContext context{rt, state, main, slots};
  TaskWindowRegistry registry{context};
};

}  // namespace taskwindow
