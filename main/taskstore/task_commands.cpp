/*
 * Carries out the commands that create, open and save a task under another name. Each one clears
 * the session's TaskName, lets a dialog fill in the choice, passes it through the refusals and
 * questions, and only then touches files and windows. The session carries the chosen name between
 * the steps, including into the message texts. A finished create or save ends in the same order:
 * window, recent files, edit directory, lock.
 */
#include "main/taskstore/task_commands.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "common/task_files.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_delete.h"
#include "main/taskstore/task_file.h"
#include "main/taskstore/task_naming.h"
#include "main/taskstore/task_open.h"
#include "main/taskstore/text_helpers.h"
#include "main/taskstore/working_copy.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

using common::str;

constexpr std::array<const char*, 8> kOtherProgramExtensions = {".hst", ".zlm", ".zvk", ".wvx",
                                                                ".vrk", ".vqj", ".mbr", ".r7j"};
// The new-task dialog returns these two codes in ZoneCount in place of a number of zones. Being
// negative, they cannot be mistaken for a real count.
constexpr int16_t kImportZorodorCode = -2000;
constexpr int16_t kImportPreviousCode = -2500;
constexpr std::size_t kMaxNameLength = 250;
constexpr long kOpenFlags = 4108;  // file must exist, current directory unchanged, read-only box hidden
// The open flags without the demand that the file exist (4108 - 4096 = 12), since a task may be
// saved under a new name.
constexpr long kSaveFlags = 12;
constexpr const char* kTaskNameTooLong =
    "Jméno úlohy je příliš dlouhé: soubory úlohy by na disku nebylo možné založit.";
constexpr const char* kShortenTaskName = "Zkraťte prosím jméno úlohy.";

std::string upper(const std::string& s) { return platform::text::to_upper(s); }

}  // namespace

// Cuts by characters, not bytes, so a multi-byte letter is never split: 300 letters of two bytes
// each keep 250 letters, or 500 bytes. Trimming follows the cut, which may itself leave a blank at
// the end.
std::string CutTaskName(const std::string& name) {
  std::size_t pos = 0;
  for (std::size_t chars = 0; pos < name.size() && chars < kMaxNameLength; ++chars) {
    // A byte that yields no code point is stepped over and counted as one character, so malformed
    // text still has an end.
    if (!platform::text::next_code_point(name, pos)) ++pos;
  }
  return std::string(platform::text::trim_blanks(name.substr(0, pos)));
}

namespace {

// The question names session.TaskName, so the session must already hold the name of the task to be
// overwritten.
bool ask_overwrite(const TaskStoreContext& ctx, vbf::MsgIcon icon) {
  const auto answer = ctx.host().msgBox(str(63) + upper(ctx.session.TaskName) + str(64) + "\r\n" + str(65),
                                        vbf::MsgButtons::YesNo, icon, str(28));
  return answer == vbf::MsgResult::Yes;
}

void report_cannot_write(const TaskStoreContext& ctx, const std::string& reason = {}) {
  ctx.host().msgBox(str(84) + upper(ctx.session.TaskName) + str(85) + (reason.empty() ? "" : "\r\n" + reason),
                    vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

struct ChosenTask {
  std::string task_path;
  std::string directory;
};

// TaskName from the chosen title, the directory from the chosen path, the path of the central task file.
ChosenTask take_choice(const TaskStoreContext& ctx, const std::string& chosen, const std::string& extension) {
  // Changes the session as well as returning the paths: the name and the last dialog directory
  // stay set even if the command is refused afterwards.
  const auto split = common::SplitPath(chosen);
  ctx.session.TaskName = NameWithoutExtension(split.file_name);
  ctx.session.LastDialogDirectory = split.directory;
  return {common::JoinPath(ctx.session.TaskName, split.directory) + "." + extension, split.directory};
}

}  // namespace

// Copies a task's files to another name or directory. Note the sense of the result: true means
// that a copy failed, and files copied before the failure remain for the caller to remove.
bool CopyTaskFiles(TaskWindowHost& windows, const std::string& source_name, const std::string& source_directory,
                   const std::string& target_name, const std::string& target_directory) {
  windows.SetBusy(true);
  // Every return below goes through this, so the busy pointer is switched off on each of those
  // paths.
  const auto done = [&](bool failed) {
    windows.SetBusy(false);
    return failed;
  };
  // A missing directory gives false, just as a finished copy does. A caller that must tell them
  // apart has to test the directory itself, as SaveTaskAs does for its target.
  if (!common::DirectoryExists(source_directory) || !common::DirectoryExists(target_directory)) return done(false);
  const std::string target_stem = common::JoinPath(target_name, target_directory);
  // A file of the target's name in other letters is the same file to every lookup here: it goes first,
  // or it would stay beside the copy and could be read in its place. Never the source itself.
  const auto copy_over = [](const fs::path& file, const std::string& target) {
    if (!common::SamePathText(file.string(), target)) common::DeleteFileIgnoringCase(target);
    return common::CopyFileReplacing(file, target);
  };
  for (const fs::path& file : NamedTaskFiles(source_directory, source_name)) {
    // The last three characters of the file name are carried over: Dum.S01 copied to the name Haus
    // becomes Haus.S01.
    if (!copy_over(file, target_stem + "." + RightThreeChars(file.filename().string()))) return done(true);
  }
  // The outputs keep the letter case of their suffix ("_REFERENCE.out" as the module writes it): under
  // the list's spelling the copy would stand beside the next run's file as a stale second one.
  for (const fs::path& file : StemAndHourlyTaskFiles(source_directory, source_name)) {
    // Everything after the source name is kept as found: for source Dum and target Haus,
    // Dum_REFERENCE.out becomes Haus_REFERENCE.out.
    const std::string target = target_stem + file.filename().string().substr(source_name.size());
    if (!copy_over(file, target)) return done(true);
  }
  return done(false);
}

// True means refused, with the message already shown. One existing file with the stem and a listed
// extension is enough; the extensions carry their own dot, so the stem must come without one.
bool RefuseNameOfOtherProgram(vbf::Host& host, const std::string& stem) {
  for (const char* ext : kOtherProgramExtensions) {
    if (!common::FindFileIgnoringCase(stem + ext)) continue;
    host.beep();
    host.msgBox(str(16802) + "\r\n" + str(16803), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return true;
  }
  return false;
}

bool RefuseTooLongTaskName(vbf::Host& host, const std::string& name) {
  if (common::TaskNameFitsFileNames(name)) return false;
  host.beep();
  host.msgBox(std::string(kTaskNameTooLong) + "\r\n" + kShortenTaskName, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
              str(28));
  return true;
}

bool RefuseNameOfOtherProgram(const TaskStoreContext& ctx, const std::string& stem) {
  return RefuseNameOfOtherProgram(ctx.host(), stem);
}

bool ConfirmOverwrite(const TaskStoreContext& ctx) { return ask_overwrite(ctx, vbf::MsgIcon::Question); }

// Expects TaskName, TaskDirectory and ZoneCount to be set in the session. The task file is written
// before any window opens, so a failed write ends with a message and no window for a task that
// does not exist.
void CreateTaskInDirectory(const TaskStoreContext& ctx, const std::string& extension) {
  TaskSession& session = ctx.session;
  const std::string stem = common::JoinPath(session.TaskName, session.TaskDirectory);
  const std::string task_path = stem + "." + extension;
  if (RefuseNameOfOtherProgram(ctx, stem)) return;
  if (common::FindFileIgnoringCase(task_path)) {
    if (!ask_overwrite(ctx, vbf::MsgIcon::Question)) return;
    if (DeleteTaskFiles(ctx.host(), session.TaskName, session.TaskDirectory)) return;  // an unhandled file error
  }
  TaskFileContents contents;
  contents.zone_count = session.ZoneCount;
  if (!WriteTaskFile(ctx.host(), task_path, contents)) {
    ctx.host().beep();
    ctx.host().msgBox(str(66) + "\r\n\r\n" + str(67), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  session.LastOpeningId = 0.0f;
  const int slot = ShowNewTaskWindow(ctx, task_path, session.TaskDirectory, contents);
  AddRecentFile(ctx, task_path);
  // Needs the slot that ShowNewTaskWindow returned. The lock comes last, and its result is
  // dropped: the task stays open without one.
  SetUpEditDirectory(ctx, slot, task_path, false);
  (void)CreateTaskLock(ctx, session.TaskDirectory, session.TaskName);
}

void CreateNewTask(const TaskStoreContext& ctx, const NewTaskServices& services, const std::string& extension) {
  TaskSession& session = ctx.session;
  // Values left from an earlier command must not pass for an answer: an empty name after the
  // dialog is how a cancelled choice is recognised.
  session.TaskName.clear();
  session.TaskDirectory.clear();
  session.ZoneCount = 0;
  services.show_new_task_dialog(session, std::string(platform::text::trim_blanks(ctx.directories.DataDirectory)));
  // The import codes are tested before the name, as an import may come back without one. ZoneCount
  // is reset first so that the code is not later read as a count.
  if (session.ZoneCount == kImportZorodorCode) {
    session.ZoneCount = 0;
    if (services.import_hook) services.import_hook();
    return;
  }
  if (session.ZoneCount == kImportPreviousCode) {
    session.ZoneCount = 0;
    if (services.import_previous_version_task) services.import_previous_version_task();
    return;
  }
  if (session.TaskName.empty()) return;
  // The name is shortened before any path is built from it, so the files, window and lock all
  // share the cut form.
  session.TaskName = CutTaskName(session.TaskName);
  CreateTaskInDirectory(ctx, extension);
}

void OpenTaskWithDialog(const TaskStoreContext& ctx, const std::string& extension) {
  vbf::Host& host = ctx.host();
  ctx.session.TaskName.clear();
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Open;
  spec.filter = str(77) + extension + ")|*." + extension + str(78);
  spec.title = str(79);
  spec.initDir = DialogStartFolder(ctx);
  spec.flags = kOpenFlags;
  const auto chosen = host.fileDialog(spec);
  if (!chosen) return;

  // Both tests use the path as chosen and run before take_choice, so a refusal leaves TaskName
  // empty and the last dialog directory unchanged.
  if (RefuseOpenTwice(ctx, *chosen)) return;
  if (!PassLockTest(ctx, *chosen)) return;
  const ChosenTask task = take_choice(ctx, *chosen, extension);
  if (ctx.session.TaskName.empty()) return;

  if (!common::FindFileIgnoringCase(task.task_path)) {
    host.beep();
    host.msgBox(str(80) + upper(ctx.session.TaskName) + str(81), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                str(28));
    return;
  }
  OpenCheckedTask(ctx, task.task_path, task.directory, true);
}

// Saves the active task under another name and moves its window over to it. Example: Dum lives in
// D and is edited in working folder W; saving it as Haus in E copies W to D as Dum, then W to E as
// Haus, removes W and the Dum lock in D, and points the slot at Haus.
void SaveTaskAs(const TaskStoreContext& ctx, const std::string& extension) {
  vbf::Host& host = ctx.host();
  const auto active = ctx.windows.ActiveTask();
  if (!active) return;
  ctx.session.TaskName.clear();
  vbf::FileDialogSpec spec;
  spec.kind = vbf::FileDialogKind::Save;
  spec.fileName = active->caption;
  spec.filter = str(77) + extension + ")|*." + extension;
  spec.title = str(83);
  spec.initDir = DialogStartFolder(ctx);
  spec.flags = kSaveFlags;
  const auto chosen = host.fileDialog(spec);
  if (!chosen) return;
  const ChosenTask target = take_choice(ctx, *chosen, extension);

  // A task shown in a window cannot be the target, since its files would be replaced while that
  // window works on them.
  if (ctx.windows.IsTaskWindowOpen(target.task_path)) {
    host.beep();
    host.msgBox(str(17274) + "\r\n" + str(17275), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(17270));
    return;
  }
  if (!PassLockTest(ctx, target.task_path)) return;
  if (ctx.session.TaskName.empty()) return;
  // The copy would find no folder to write into, and the window would carry a name no file bears.
  if (!common::DirectoryExists(target.directory)) {
    report_cannot_write(ctx, str(72));
    return;
  }

  const int slot = active->slot;
  // A reference into the slot table: until the fields are set near the end, it still describes the
  // old task, and the copies and the lock removal depend on that.
  TaskWindowSlot& record = ctx.slots.slot(slot);
  if (common::FindFileIgnoringCase(target.task_path)) {
    if (!ask_overwrite(ctx, vbf::MsgIcon::Exclamation)) return;
    (void)DeleteTaskFiles(host, ctx.session.TaskName, target.directory);  // an unhandled error: go on
  }
  const bool working_copy = EditsInWorkingFolder(record);
  if (working_copy) {
    // The edited state first goes back to the old task's own directory, so the old task keeps it.
    (void)DeleteTaskFiles(host, record.task_name, record.task_directory);
    if (CopyTaskFiles(ctx.windows, record.task_name, record.edit_directory, record.task_name,
                      record.task_directory)) {
      // The command stops while the working folder is still in place and the slot still points to
      // the old task.
      report_cannot_write(ctx);
      return;
    }
  }
  if (CopyTaskFiles(ctx.windows, record.task_name, record.edit_directory, ctx.session.TaskName, target.directory)) {
    // A task copied in part is no task: what was written under the new name goes again.
    (void)DeleteTaskFiles(host, ctx.session.TaskName, target.directory);
    report_cannot_write(ctx);
    return;
  }
  // The working folder is the source of both copies, so it may go only after the second has
  // succeeded.
  if (working_copy) RemoveTempFolder(record.edit_directory);
  // Must run before the record takes the new name and directory, or the old task's lock would be
  // looked for under the new ones and stay behind.
  common::DeleteFileIgnoringCase(common::JoinPath(record.task_name + "." + kLockFileExtension,
                                                  record.task_directory));
  record.free = false;
  record.task_name = ctx.session.TaskName;
  record.task_directory = target.directory;

  TaskWindowFields fields;
  fields.slot = slot;
  fields.caption = target.task_path;
  SetNameLabel(fields, ctx.session.TaskName);
  ctx.windows.RenameTaskWindow(fields);
  AddRecentFile(ctx, target.task_path);
  // Follows the update of the record, so the slot already names the new task when its edit
  // directory is set up.
  SetUpEditDirectory(ctx, slot, target.task_path, true);
  (void)CreateTaskLock(ctx, target.directory, ctx.session.TaskName);
}

}  // namespace taskstore
