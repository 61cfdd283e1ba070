// task_windows.h: what the task store needs of the main window and its task windows, which the shell
// builds: the open-window test, filling and showing a task window, the active task window, the
// recent-files menus and the busy pointer. The shell implements it over MDIKalorin and MDIchildHestu;
// tests implement it with a small fake.
#pragma once

#include <optional>
#include <string>

#include "main/taskstore/task_file.h"

namespace taskstore {

// The fields of a task window that opening, creating and saving under a new name fill.
struct TaskWindowFields {
  int slot = 0;               // Tag
  std::string caption;        // the central task file in the task's own directory
  std::string name_label;     // Label4: ShortenText of the upper-case task name
  std::string name_tooltip;   // Label4's tool tip: the upper-case name when shortened, else empty
  std::string zone_count;     // PZ
  std::string opening_id;     // constrID
  std::string comment;        // txtKomentar
  std::string last_line;      // lblDopVar
  CertificateChoices certificate;  // KeptCertificate
};

// The active task window as the commands of its File menu see it.
struct ActiveTaskWindow {
  int slot = 0;                // its Tag
  std::string caption;         // Caption
  std::string wrk_task_name;   // wrkTaskName: the central task file in the edit directory
};

class TaskWindowHost {
 public:
  virtual ~TaskWindowHost() = default;

  // True when a task window's Caption equals the path, trimmed and ignoring case.
  [[nodiscard]] virtual bool IsTaskWindowOpen(const std::string& task_path) const = 0;
  // Creates (or loads afresh) the task window of the slot, fills its fields and shows it as a
  // modeless MDI child; its first activation runs after the current command.
  virtual void ShowTaskWindow(const TaskWindowFields& fields) = 0;
  // Tag, Caption and Label4 of the slot's window follow a new name (the other fields stay).
  virtual void RenameTaskWindow(const TaskWindowFields& fields) = 0;
  // wrkTaskName and lblPicture of the slot's window.
  virtual void SetTaskWindowFiles(int slot, const std::string& wrk_task_name, const std::string& picture) = 0;
  [[nodiscard]] virtual std::optional<ActiveTaskWindow> ActiveTask() const = 0;

  // Shows entry `index` (1 to 4) of the recent-files menu of the main window (slot 0) or of the task
  // window of a slot with that caption, and its separator.
  virtual void ShowRecentFileEntry(int slot, int index, const std::string& path) = 0;
  // The caption of entry `index` of the main window's recent-files menu.
  [[nodiscard]] virtual std::string RecentFileCaption(int index) const = 0;

  // The main window's mouse pointer: the hourglass while true.
  virtual void SetBusy(bool busy) = 0;
};

}  // namespace taskstore
