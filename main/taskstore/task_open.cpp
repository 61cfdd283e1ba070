/*
 * Opens a task from its path: refuses a second window, passes the lock test, reads and rewrites
 * the central task file, shows the window, chooses the directory to edit in and leaves a lock
 * file. The steps share ctx.session, whose TaskName, ZoneCount and LastOpeningId must be set
 * before the window is built from them. The slot ties the window to its record of directories. A
 * std::exception thrown along the way ends in the same message as an unreadable task.
 */
#include "main/taskstore/task_open.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/taskstore/frm_delete_opn.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_naming.h"
#include "main/taskstore/working_copy.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

// The opening identifier as the window shows it ("12", "3.5").
std::string number_text(float value) {
  // Whole values print without a decimal part. The bound of 1e9 keeps the conversion to long long
  // in range and sends infinity to the other branch; NaN fails the first comparison.
  if (std::floor(value) == value && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
  return platform::text::general_decimal(static_cast<double>(value), 6);
}

}  // namespace

// True means refused, after the user has been told, so the caller just stops.
bool RefuseOpenTwice(const TaskStoreContext& ctx, const std::string& task_path) {
  if (!ctx.windows.IsTaskWindowOpen(task_path)) return false;
  ctx.host().beep();
  ctx.host().msgBox(common::str(17273), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(17270));
  return true;
}

bool PassLockTest(const TaskStoreContext& ctx, const std::string& task_path) {
  const std::optional<placement::Placement> where =
      ctx.placement ? std::optional<placement::Placement>(ctx.placement()) : std::nullopt;
  // The pointer refers into the local optional, which lives until the call returns; null is passed
  // when the context has no placement function.
  return PassStaleLock(ctx.rt, task_path, where ? &*where : nullptr);
}

void ShowCannotWorkWithTask(vbf::Host& host) {
  host.beep();
  host.msgBox(common::str(76), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
}

// Only the last dot counts: "Dum.v2.kux" gives "Dum.v2".
std::string NameWithoutExtension(const std::string& file_name) {
  const auto dot = file_name.rfind('.');
  return dot == std::string::npos ? file_name : file_name.substr(0, dot);
}

void SetNameLabel(TaskWindowFields& fields, const std::string& task_name) {
  const std::string upper = platform::text::to_upper(task_name);
  fields.name_label = ShortenText(upper);
  // The tooltip is filled only when the label was shortened, that is from 20 characters up.
  fields.name_tooltip = fields.name_label != upper ? upper : "";
}

int ShowNewTaskWindow(const TaskStoreContext& ctx, const std::string& task_path, const std::string& task_directory,
                      const TaskFileContents& contents) {
  // The slot number is at least 1, whatever the allocation returns.
  const int slot = std::max(1, ctx.slots.AllocTaskWindowSlot());
  TaskWindowSlot& record = ctx.slots.slot(slot);
  record.free = false;
  record.task_name = ctx.session.TaskName;
  record.task_directory = task_directory;
  // Stays empty until SetUpEditDirectory fills it for the same slot.
  record.edit_directory.clear();

  TaskWindowFields fields;
  fields.slot = slot;
  fields.caption = task_path;
  SetNameLabel(fields, ctx.session.TaskName);
  // The zone count and identifier come from the session, not from contents, so the caller must
  // have stored them there first.
  fields.zone_count = std::to_string(ctx.session.ZoneCount);
  fields.opening_id = number_text(ctx.session.LastOpeningId);
  fields.comment = contents.comment;
  fields.last_line = contents.last_line;
  fields.certificate = contents.certificate;
  ctx.windows.ShowTaskWindow(fields);
  return slot;
}

void SetUpEditDirectory(const TaskStoreContext& ctx, int slot, const std::string& task_path, bool with_picture) {
  TaskWindowSlot& record = ctx.slots.slot(slot);
  const TaskDirectories& dirs = ctx.directories;
  std::string wrk_task_name = task_path;
  std::string picture = TaskBase(task_path) + "JPG";
  // The task's own directory is the default and remains in force when no work directory is used or
  // the copying fails.
  record.edit_directory = record.task_directory;
  if (dirs.UseWorkDirectory) {
    const auto folder = WorkFolderPath(dirs.WorkDirectory, ctx.session.TaskName, static_cast<int16_t>(slot));
    ctx.windows.SetBusy(true);
    const bool copied = CopyTaskToWorkFolder(ctx.session.TaskName, record.task_directory, dirs.WorkDirectory,
                                             static_cast<int16_t>(slot));
    ctx.windows.SetBusy(false);
    if (copied) {
      record.edit_directory = folder;
    } else {
      ctx.host().beep();
      ctx.host().msgBox(common::str(17285), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
      // Clears away whatever the failed copying left; the user then goes on working in the task's
      // own directory.
      RemoveTempFolder(folder);
    }
    // Reached after success and failure alike, so it is built from edit_directory: the work folder
    // in the first case, the original directory in the second.
    wrk_task_name = common::JoinPath(record.task_name + "." + kTaskFileExtension, record.edit_directory);
    picture = common::JoinPath(record.task_name + ".jpg", record.edit_directory);
  }
  // Every file of the open task is named from wrkTaskName: it names the central task file as it stands
  // (the copy keeps the letters it had, "DUM.KUX"), so that its rewrites replace it.
  if (auto found = common::FindFileIgnoringCase(wrk_task_name)) wrk_task_name = found->string();
  std::string shown_picture;
  // The picture path stays empty when none was asked for or none exists. The lookup ignores case,
  // so "JPG" and ".jpg" above find the same files.
  if (with_picture) {
    if (auto found = common::FindFileIgnoringCase(picture)) shown_picture = found->string();
  }
  ctx.windows.SetTaskWindowFiles(slot, wrk_task_name, shown_picture);
}

// False only when copying fails and the user does not choose to retry. An existing lock, or a
// central file that cannot be found, counts as success and nothing is written.
bool CreateTaskLock(const TaskStoreContext& ctx, const std::string& task_directory, const std::string& task_name) {
  const std::string stem = common::JoinPath(task_name, task_directory);
  if (common::FindFileIgnoringCase(stem + "." + kLockFileExtension)) return true;
  const auto index = common::FindFileIgnoringCase(stem + "." + kTaskFileExtension);
  if (!index) return true;
  for (;;) {
    std::error_code ec;
    // The lock is a copy of the central task file. Each retry starts the copy afresh and may
    // overwrite what an earlier attempt left.
    fs::copy_file(*index, stem + "." + kLockFileExtension, fs::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    const int code = common::FileErrorCodeFromErrno(ec.value(), stem + "." + kLockFileExtension);
    if (common::FileErrorPrompt(ctx.host(), code) != common::FileErrorAction::Retry) return false;
  }
}

void OpenTaskByPath(const TaskStoreContext& ctx, const std::string& task_path) {
  if (RefuseOpenTwice(ctx, task_path)) return;
  if (!PassLockTest(ctx, task_path)) return;

  // Cleared first, so that no earlier task's name remains in the session when the file is not
  // found and the function returns without a message.
  ctx.session.TaskName.clear();
  try {
    const auto listed = common::FindFileIgnoringCase(task_path);
    if (!listed) return;
    // Takes the name as it is spelled on disk: for the path "/dat/DUM.kux" and a file "Dum.kux"
    // the session gets "Dum".
    ctx.session.TaskName = NameWithoutExtension(listed->filename().string());
    const std::string task_directory = common::SplitPath(task_path).directory;
    OpenCheckedTask(ctx, task_path, task_directory, false);
  } catch (const std::exception&) {
    ShowCannotWorkWithTask(ctx.host());
  }
}

namespace {

void OpenTaskSteps(const TaskStoreContext& ctx, const std::string& task_path, const std::string& task_directory,
                   bool add_recent) {
  vbf::Host& host = ctx.host();
  // The file itself, in whatever letters it stands on the disk: rewriting it under the letters of the
  // path given would leave a second central task file beside it.
  const auto found = common::FindFileIgnoringCase(task_path);
  const fs::path central = found ? *found : fs::path(task_path);
  TaskFileContents contents;
  // The reader leaves a field alone when its line cannot be read, so the session's values go in
  // beforehand and survive in that case.
  contents.zone_count = ctx.session.ZoneCount;
  contents.opening_id = ctx.session.LastOpeningId;
  const auto status = ReadTaskFile(host, central, contents, true);
  // Tested before wrong_format because a missing file sets both flags and needs this message too.
  // For a wrong format alone the reader has already told the user.
  if (status.failed) {
    ShowCannotWorkWithTask(host);
    return;
  }
  if (status.wrong_format) return;
  ctx.session.ZoneCount = contents.zone_count;
  ctx.session.LastOpeningId = contents.opening_id;
  // Puts the identifier adjusted by the reader back on disk: with 12 in the file and 7 as the
  // largest in the opening files, 7 is stored. It comes before SetUpEditDirectory, so a working
  // copy is taken from the updated file.
  if (!WriteTaskFile(host, central, contents)) {
    ShowCannotWorkWithTask(host);
    return;
  }
  const int slot = ShowNewTaskWindow(ctx, task_path, task_directory, contents);
  if (add_recent) {
    AddRecentFile(ctx, task_path);
  } else {
    RefreshRecentFilesMenus(ctx);  // the path came from the lists
  }
  // Needs the slot and the task directory that ShowNewTaskWindow has just recorded.
  SetUpEditDirectory(ctx, slot, task_path, true);
  (void)CreateTaskLock(ctx, task_directory, ctx.session.TaskName);
}

}  // namespace

// Expects the caller to have done the double-opening and lock tests and to have set
// ctx.session.TaskName, as OpenTaskByPath does.
void OpenCheckedTask(const TaskStoreContext& ctx, const std::string& task_path, const std::string& task_directory,
                     bool add_recent) {
  // An unexpected failure of any step is told as the task that cannot be worked with; what the steps
  // before it did stays done.
  try {
    OpenTaskSteps(ctx, task_path, task_directory, add_recent);
  } catch (const std::exception&) {
    ShowCannotWorkWithTask(ctx.host());
  }
}

}  // namespace taskstore
