/*
 * Shows the start dialog modally, turns its three hand-over texts into a StartDialogChoice and
 * then starts an import, creates a task or opens one. The dialog lives in an inner scope, so it is
 * gone before the chosen action begins. Name, directory and zone count reach the task store
 * through the shared session, which is why the session is filled before the create or open step
 * runs.
 */
#include "main/shell/start_dialog_open.h"

#include <cmath>

#include "common/file_paths.h"
#include "common/number_text.h"
#include "main/taskstore/task_open.h"
#include "platform/text/fixed_text.h"

namespace shell {
namespace {

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

void open_handed_over_task(const taskstore::TaskStoreContext& ctx, const std::string& path) {
  const auto split = common::SplitPath(path);
  ctx.session.TaskName = split.file_name;
  ctx.session.TaskDirectory = split.directory;
  if (split.file_name.empty() || split.directory.empty()) {
    taskstore::ShowCannotWorkWithTask(ctx.host());
    return;
  }
  // The session keeps the bare name; the extension stays in the path that is passed on separately.
  ctx.session.TaskName = taskstore::NameWithoutExtension(split.file_name);
  // The dialog made the open-window and lock tests before it handed the path over.
  taskstore::OpenCheckedTask(ctx, path, split.directory, true);
}

}  // namespace

StartDialogChoice ReadStartDialogChoice(const std::string& fn, const std::string& dir, const std::string& pz,
                                        char decimal_separator) {
  StartDialogChoice choice;
  const std::string code = trimmed(pz);
  // The codes are tested before the name, so an import wins even if fn holds text.
  if (code == "Zorodor") {
    choice.kind = StartDialogChoice::Kind::ImportZorodor;
  } else if (code == "Kalorin") {
    choice.kind = StartDialogChoice::Kind::ImportPrevious;
  } else if (!trimmed(fn).empty()) {
    choice.name_or_path = trimmed(fn);
    choice.directory = trimmed(dir);
    choice.zone_count = static_cast<int16_t>(std::lround(common::TextToNumber(pz, decimal_separator)));
    // A directory marks a new task: "Byt" with "/d/Byt" creates, "/d/Dum.kux" with no directory
    // opens.
    choice.kind = choice.directory.empty() ? StartDialogChoice::Kind::OpenTask : StartDialogChoice::Kind::NewTask;
  }
  return choice;
}

void OpenTaskFromStartDialog(const taskstore::TaskStoreContext& ctx, const taskstore::NewTaskServices& imports,
                             const StartDialogDirectories& directory_dialogs, char decimal_separator,
                             const std::string& extension) {
  StartDialogChoice choice;
  {
    frmFirst dialog(ctx.rt, ctx, decimal_separator, directory_dialogs);
    dialog.show(true);
    // Closed by its window button, the dialog is unloaded and hands over nothing.
    if (dialog.loaded()) {
      // The texts are copied out before the unload and outlive the dialog in choice.
      choice = ReadStartDialogChoice(dialog.txtFN.text(), dialog.txtDir.text(), dialog.txtPZ.text(), decimal_separator);
      dialog.unload();
    }
  }
  switch (choice.kind) {
    case StartDialogChoice::Kind::Nothing:
      return;
    case StartDialogChoice::Kind::ImportZorodor:
      // An unset callback makes the import a silent no-op; calling an empty std::function would
      // throw.
      if (imports.import_hook) imports.import_hook();
      return;
    case StartDialogChoice::Kind::ImportPrevious:
      if (imports.import_previous_version_task) imports.import_previous_version_task();
      return;
    case StartDialogChoice::Kind::NewTask:
      ctx.session.TaskName = taskstore::CutTaskName(choice.name_or_path);
      ctx.session.TaskDirectory = choice.directory;
      ctx.session.ZoneCount = choice.zone_count;
      taskstore::CreateTaskInDirectory(ctx, extension);
      return;
    case StartDialogChoice::Kind::OpenTask:
      open_handed_over_task(ctx, choice.name_or_path);
      return;
  }
}

}  // namespace shell
