// task_session.h: the program state that the task commands share: the task being opened or created
// (TaskName, TaskDirectory, ZoneCount, LastOpeningId), the directory settings they read, and the
// services they work through. The main window owns one of each and hands them to the commands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/placement/window_placement.h"
#include "main/taskstore/task_window_slots.h"
#include "main/taskstore/task_windows.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/settings/settings_store.h"

namespace taskstore {

struct TaskSession {
  std::string TaskName;
  std::string TaskDirectory;
  int16_t ZoneCount = 0;
  float LastOpeningId = 0.0f;
  std::string ImportSourcePath;   // the previous-version task file chosen for an import ("" none)
  std::string ZorodorSourcePath;  // the Zorodor TV transfer file chosen for an import ("" none)
  std::string LastDialogDirectory;  // the folder of the file last chosen in a task file dialog
};

// The directory variables as the directory settings have set them.
struct TaskDirectories {
  std::string DataDirectory;
  std::string WorkDirectory;
  bool UseWorkDirectory = false;
  bool UseImplicitDirectory = false;
};

// Everything a task command works with.
struct TaskStoreContext {
  vbf::Runtime& rt;
  platform::settings::SettingsStore& settings;
  TaskWindowHost& windows;
  TaskWindowSlots& slots;
  TaskSession& session;
  const TaskDirectories& directories;
  // Where the commands' dialogs are placed (the form-position setting); unset: where they stand.
  std::function<placement::Placement()> placement = {};
  vbf::Host& host() const { return rt.host(); }
};

// The folder a task file dialog starts in: the data directory when the user wants it offered, and
// before any file was chosen (the program folder, where a dialog would start on its own, is no place
// for tasks); otherwise the folder of the file chosen last.
inline std::string DialogStartFolder(const TaskStoreContext& ctx) {
  const std::string& last = ctx.session.LastDialogDirectory;
  return ctx.directories.UseImplicitDirectory || last.empty() ? ctx.directories.DataDirectory : last;
}

// The application key of this version in the settings store.
inline constexpr const char* kApplicationKey = "Kalorin2023OXA";

}  // namespace taskstore
