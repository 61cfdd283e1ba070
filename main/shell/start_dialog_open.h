// start_dialog_open.h: the command that shows the start dialog and carries out the user's choice there:
// open an existing task, create a new one, or start one of the two imports. The dialog has made every
// check that needs the user before it hands over; this command then opens or creates the task with
// the same steps as the other task commands.
#pragma once

#include <string>

#include "main/shell/start_dialog.h"
#include "main/taskstore/task_commands.h"

namespace shell {

void OpenTaskFromStartDialog(const taskstore::TaskStoreContext& ctx, const taskstore::NewTaskServices& imports,
                             const StartDialogDirectories& directory_dialogs, char decimal_separator,
                             const std::string& extension);

// What the caller does with the hand-over fields of the start dialog.
struct StartDialogChoice {
  enum class Kind { Nothing, ImportZorodor, ImportPrevious, NewTask, OpenTask } kind = Kind::Nothing;
  std::string name_or_path;
  std::string directory;
  int16_t zone_count = 0;
};
StartDialogChoice ReadStartDialogChoice(const std::string& fn, const std::string& dir, const std::string& pz,
                                        char decimal_separator);

}  // namespace shell
