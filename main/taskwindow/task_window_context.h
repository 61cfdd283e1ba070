// task_window_context.h: what every task window works with besides its own controls: the runtime and
// host, the main program's state (settings, directories, options), the main window whose status bar,
// toolbar and active child the window reads, the slot records of the open tasks, and the hooks through
// which the window reaches the parts of the program that are built elsewhere (the calculation launch,
// the data pages, the certificate).
#pragma once

#include <functional>
#include <string>

#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_window_slots.h"
#include "main/protocols/charts/charted_protocol.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/task_menus.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace taskwindow {

struct TaskWindowContext {
  vbf::Runtime& rt;
  shell::ShellState& shell;
  shell::MDIKalorin& main;
  taskstore::TaskWindowSlots& slots;
  // The data pages the task windows open; each page registers its function here.
  DataPages pages{};
  // The commands of the task menus that other parts carry out; the program sets those it has.
  TaskMenuCommands commands{};
  // The charts that the charted protocol inserts; an unset one inserts nothing.
  ProtocolChartDrawers charts{};

  [[nodiscard]] vbf::Host& host() const { return rt.host(); }
  [[nodiscard]] shell::SettingsStore& store() const { return shell.store; }
};

}  // namespace taskwindow
