// large_task_window.h: what the benches of the task window over the generated 99-zone apartment
// building (make_large_task) share: the task written with its hourly zone files prepared, and the main
// window with task windows opened over it as the task store opens them. A bench that includes it
// defines KALORIN_LARGE_TASK_PATH.
#pragma once

// The task window's headers name a member "slots", which Qt's headers would turn into a macro: they
// come first.
#include "main/taskwindow/task_window_registry.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/renderer.h"
#include "testsupport/process_run.h"

namespace large_task {

inline constexpr int kZones = 99;
inline const std::string kTask = "BytovyDum99";

// The 99-zone task written into `folder`, its hourly zone files prepared; its base ("" on a failure,
// which is said on the terminal).
inline std::string Prepare(const std::filesystem::path& folder) {
  const auto failed = [] {
    std::printf("Velkou úlohu nelze připravit.\n");
    return std::string();
  };
  if (testsupport::RunProgram({KALORIN_LARGE_TASK_PATH, folder.string()}) != 0) return failed();
  const std::string base = (folder / kTask / (kTask + ".")).string();
  vbf::ScriptedHost quiet([](const std::string&) {});
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  if (!tasks || tasks->empty()) return failed();
  main_hourly::HourlyZoneTask task{quiet, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(task);
  return base;
}

// The main window, shown, with its settings in `folder`, and the task windows it opens.
class Windows {
 public:
  explicit Windows(const std::filesystem::path& folder) : folder_(folder) {
    main_.setUpdateCheck([](vbf::StatusBar&) {});
    main_.show();
    QApplication::processEvents();
  }

  // Opens the task in a window of the next slot as the task store does; the window.
  taskwindow::MDIchildHestu& Open(const std::string& base) {
    const std::filesystem::path index = base + "kux";
    taskstore::TaskFileContents contents;
    contents.zone_count = kZones;
    (void)taskstore::WriteTaskFile(host_, index.string(), contents);
    const int slot = slots_.AllocTaskWindowSlot();
    slots_.slot(slot).task_name = kTask;
    slots_.slot(slot).task_directory = index.parent_path().string() + "/";
    slots_.slot(slot).edit_directory = index.parent_path().string() + "/";
    taskstore::TaskWindowFields fields;
    fields.slot = slot;
    fields.caption = index.string();
    fields.name_label = kTask;
    fields.zone_count = std::to_string(kZones);
    fields.opening_id = "0";
    registry_.ShowTaskWindow(fields);
    registry_.SetTaskWindowFiles(slot, index.string(), "");
    return *registry_.window(slot);
  }

  void Close(taskwindow::MDIchildHestu& window) {
    window.unload();
    QApplication::processEvents();
  }

  shell::ShellState& state() { return state_; }
  taskwindow::TaskWindowContext& context() { return context_; }
  shell::MDIKalorin& main() { return main_; }
  platform::qt::FormRenderer& renderer() { return renderer_; }

 private:
  std::filesystem::path folder_;
  platform::qt::QtHost host_;
  vbf::Runtime rt_{host_};
  platform::qt::FormRenderer renderer_{rt_, host_};
  shell::ShellState state_{shell::SettingsStore(folder_ / "config"), (folder_ / "program").string()};
  shell::MDIKalorin main_{rt_, state_};
  taskstore::TaskWindowSlots slots_;
  taskwindow::TaskWindowContext context_{rt_, state_, main_, slots_};
  taskwindow::TaskWindowRegistry registry_{context_};
};

}  // namespace large_task
