// page_entry_program.h: the whole main program headless for the entry of an example through the pages:
// settings in a temporary folder (data-change and closing checks on, limit checks off, no recall of
// name, date, specialist or designer), a temporary data folder for the scratch file, a fixed clock, the
// main window with the program's wiring, and a new task created through the File menu.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "main/app_wiring.h"
#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

namespace examples::entry {

// The locale of the process (LC_ALL and LANG) for a scope, the previous one put back at its end.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::optional<std::string> all_, lang_;
};

class PageEntryProgram {
 public:
  // Everything lives under `folder`; the host's failures go where the host was told.
  PageEntryProgram(vbf::ScriptedHost& host, vbf::Runtime& rt, const std::filesystem::path& folder);
  ~PageEntryProgram();

  // File > New: the name typed into the new-task dialog, the task opened in its window.
  taskwindow::MDIchildHestu& NewTask(const std::string& name);

  [[nodiscard]] std::filesystem::path tasks() const { return tasks_; }
  [[nodiscard]] std::filesystem::path data() const { return data_; }
  [[nodiscard]] shell::ShellState& state() { return state_; }
  [[nodiscard]] kalorin::AppWiring& wiring() { return *wiring_; }

 private:
  ScopedLocale czech_{"cs_CZ.UTF-8"};
  vbf::ScriptedHost& host_;
  vbf::Runtime& rt_;
  std::filesystem::path previous_directory_;
  std::filesystem::path tasks_, data_;
  shell::ShellState state_;
  std::unique_ptr<shell::MDIKalorin> main_;
  std::unique_ptr<kalorin::AppWiring> wiring_;
};

}  // namespace examples::entry
