// app_wiring.cpp: the task hooks of the main window pointed at the task store and its dialogs.
#include "main/app_wiring.h"

#include <string>

#include "main/shell/start_dialog_open.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_open.h"

namespace kalorin {

AppWiring::AppWiring(vbf::Runtime& runtime, shell::ShellState& state, shell::MDIKalorin& main_window)
    : state_(state),
      main_(main_window),
      windowContext_{runtime, state, main_window, slots_},
      registry_(windowContext_),
      storeContext_{runtime, state.store, registry_, slots_, session_, directories_} {
  connectTaskHooks();
}

const taskstore::TaskStoreContext& AppWiring::taskContext() {
  // The directories are read at the main window's load and changed by the options dialog.
  directories_.DataDirectory = state_.dirs.DataDirectory;
  directories_.WorkDirectory = state_.dirs.WorkDirectory;
  directories_.UseWorkDirectory = state_.dirs.UseWorkDirectory;
  directories_.UseImplicitDirectory = state_.options.UseImplicitDirectory;
  return storeContext_;
}

void AppWiring::connectTaskHooks() {
  shell::TaskCommandHooks& hooks = state_.tasks;
  // The new-task dialog and the two imports are windows of their own that this program does not have
  // yet: their commands stay without a hook and do nothing.
  hooks.openTaskWithDialog = [this](std::string_view extension) {
    taskstore::OpenTaskWithDialog(taskContext(), std::string(extension));
  };
  hooks.openTaskFromStartDialog = [this](std::string_view extension) {
    shell::OpenTaskFromStartDialog(taskContext(), taskstore::NewTaskServices{}, shell::StartDialogDirectories{},
                                   state_.decimalSeparator(), std::string(extension));
  };
  hooks.openTaskByPath = [this](const std::string& path) { taskstore::OpenTaskByPath(taskContext(), path); };
  hooks.loadRecentFilesMenu = [this] { taskstore::LoadRecentFilesMenu(taskContext()); };
  hooks.activeTaskBase = [this] { return taskwindow::GetActiveTaskBase(main_); };
}

}  // namespace kalorin
