// import_entry.h: ImportPreviousVersionTask, the one entry of the import of a task of the previous
// program version (2020/21). The import dialog names the new task and the old task file; the name
// checks run; every converter then writes into a temporary folder beside the target, and only a
// complete task moves into place (its index file last) and opens like any other task. After any
// failure the target folder is as it was and nothing opens; the previous task is only read.
#pragma once

#include <string>

#include "main/import/import_run.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/task_session.h"

namespace import_previous {

inline constexpr std::string_view kImportComment = "Data importovaná z programu Kalorin 2020/21. Jméno původní úlohy:";

// What the import needs besides the task store: the settings' defaults of a new task, the program
// folder and the decimal separator of the hourly files.
struct ImportEnvironment {
  TaskDefaults task_defaults;
  std::filesystem::path program_folder;
  char decimal_separator = ',';
};

// The defaults of a new task and the program folder from the shell's state.
[[nodiscard]] ImportEnvironment ImportEnvironmentOf(const shell::ShellState& state);

// The whole command: the dialog, then RunPreviousVersionImport.
void ImportPreviousVersionTask(const taskstore::TaskStoreContext& ctx, shell::ShellState& state);

// The import of session.ImportSourcePath into session.TaskName in session.TaskDirectory (as the dialog
// leaves them). True when the task was imported and opened.
bool RunPreviousVersionImport(const taskstore::TaskStoreContext& ctx, const ImportEnvironment& env);

// The closing notice for the raised flags.
[[nodiscard]] std::string ClosingNotice(const ImportFlags& flags);

// Runs the fifteen converters in their order into `run.new_base`; false at the first failure.
bool RunConverters(ImportRun& run);

}  // namespace import_previous
