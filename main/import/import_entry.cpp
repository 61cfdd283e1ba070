#include "main/import/import_entry.h"

#include <chrono>
#include <ctime>
#include <random>

#include "common/document_date.h"
#include "common/file_name_check.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/dialogs/frm_import_kalorin.h"
#include "main/import/envelope_import.h"
#include "main/import/task_data_import.h"
#include "main/import/type_file_import.h"
#include "main/import/usage_profile_import.h"
#include "main/import/zone_import.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_file.h"
#include "main/taskstore/task_naming.h"
#include "main/taskstore/task_open.h"
#include "platform/forms/form.h"
#include "platform/text/fixed_text.h"

namespace import_previous {
namespace fs = std::filesystem;
namespace {

using common::str;

constexpr std::string_view kImportDone = "Import dat z Kalorin 2020/21 byl úspěšně dokončen.";
constexpr std::string_view kImportProblems = "Při importu nastaly následující problémy:";
constexpr std::string_view kImportTitle = "Import dat";

// Strings of the three problems: two sentences each.
constexpr int kOwnProfilesText[] = {19115, 19116};
constexpr int kOrientationText[] = {19117, 19118};
constexpr int kMonthlyProfilesText[] = {20136, 20137};

std::string Problem(const int (&ids)[2]) { return "\r\n\r\n" + str(ids[0]) + "\r\n" + str(ids[1]); }

void ShowCannotCreateTask(vbf::Host& host) {
  host.beep();
  host.msgBox(str(66) + "\r\n\r\n" + str(67), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

// A fresh folder beside the target, on the same file system, so the finished task moves by renames.
// Its name does not carry the task's name, which may already be as long as a file name can be.
std::optional<fs::path> CreateStagingFolder(const fs::path& directory) {
  std::random_device random;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const fs::path folder = directory / (".import~" + std::to_string(random() % 1000000));
    std::error_code ec;
    if (fs::create_directory(folder, ec)) return folder;
  }
  return std::nullopt;
}

void RemoveFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

bool WriteIndexFile(vbf::Host& host, const fs::path& path, const std::string& source, int zone_count) {
  taskstore::TaskFileContents contents;
  contents.comment = std::string(kImportComment) + " " + std::string(platform::text::trim_blanks(source));
  contents.zone_count = static_cast<int16_t>(zone_count);
  return taskstore::WriteTaskFile(host, path, contents);
}

// The task's own folder, made here when the dialog only named it, goes again with a failed import:
// the user finds the data folder as it was. A folder that was there stays.
class TaskFolder {
 public:
  explicit TaskFolder(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    made_ = !fs::exists(folder_, ec) && !ec && fs::create_directory(folder_, ec);
  }
  ~TaskFolder() {
    std::error_code ec;
    if (made_) fs::remove(folder_, ec);  // only while it is empty
  }
  TaskFolder(const TaskFolder&) = delete;
  TaskFolder& operator=(const TaskFolder&) = delete;
  void keep() { made_ = false; }

 private:
  fs::path folder_;
  bool made_ = false;
};

using Moves = std::vector<std::pair<fs::path, fs::path>>;  // (from, to)

// Renames each file; false at the first failure, with the renames done so far in `done`.
bool RenameAll(const Moves& moves, Moves& done) {
  std::error_code ec;
  for (const auto& [from, to] : moves) {
    fs::rename(from, to, ec);
    if (ec) return false;
    done.emplace_back(from, to);
  }
  return true;
}

void UndoRenames(const Moves& done) {
  std::error_code ec;
  for (auto it = done.rbegin(); it != done.rend(); ++it) fs::rename(it->second, it->first, ec);
}

// The existing task's files moved into `aside`, so the new task can take their place and they can
// come back when it cannot.
bool SetAside(const fs::path& directory, const std::string& name, const fs::path& aside, Moves& done) {
  std::error_code ec;
  if (!fs::create_directory(aside, ec)) return false;
  Moves moves;
  for (const fs::path& file : taskstore::TaskFileFamily(directory, name)) moves.emplace_back(file, aside / file.filename());
  return RenameAll(moves, done);
}

// Moves every staged file into the task folder, the index file (".kux") last. On a failure the files
// already moved are taken back out of the task folder.
bool MoveIntoPlace(const fs::path& staging, const fs::path& directory, const std::string& index_name) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(staging, ec))
    if (entry.is_regular_file(ec) && entry.path().filename() != index_name) files.push_back(entry.path());
  files.push_back(staging / index_name);
  std::vector<fs::path> moved;
  for (const fs::path& file : files) {
    const fs::path target = directory / file.filename();
    fs::rename(file, target, ec);
    if (ec) {
      for (const fs::path& back : moved) fs::remove(back, ec);
      return false;
    }
    moved.push_back(target);
  }
  return true;
}

}  // namespace

std::string ClosingNotice(const ImportFlags& flags) {
  std::string text(kImportDone);
  if (!flags.own_profiles && !flags.monthly_profiles && !flags.orientation) return text;
  text += "\r\n\r\n" + std::string(kImportProblems);
  // The own profiles come first. After them the orientation precedes the monthly profiles; without
  // them the monthly profiles precede the orientation.
  if (flags.own_profiles) {
    text += Problem(kOwnProfilesText);
    if (flags.orientation) text += Problem(kOrientationText);
    if (flags.monthly_profiles) text += Problem(kMonthlyProfilesText);
  } else {
    if (flags.monthly_profiles) text += Problem(kMonthlyProfilesText);
    if (flags.orientation) text += Problem(kOrientationText);
  }
  return text;
}

bool RunConverters(ImportRun& run) {
  run.last_opening_id = 0.0f;
  bool (*const before_zones[])(ImportRun&) = {ImportTaskDataFile, ImportCompositionFile, ImportWindowTypeFile,
                                               ImportCurtainWallTypeFile, ImportEquipmentFile, ImportUsageProfileFile};
  for (auto convert : before_zones)
    if (!convert(run)) return false;
  run.flags.own_profiles = run.flags.monthly_profiles = false;
  if (!ImportZoneFile(run)) return false;
  run.flags.orientation = false;
  bool (*const after_zones[])(ImportRun&) = {ImportOpeningFiles, ImportOpaqueFiles,      ImportThermalBridgeFiles,
                                              ImportFloorFiles,   ImportUnheatedSpaceFiles, ImportCurtainWallFiles,
                                              ImportZoneLinkFile, ImportUnheatedSpaceUseFile};
  for (auto convert : after_zones)
    if (!convert(run)) return false;
  return true;
}

bool RunPreviousVersionImport(const taskstore::TaskStoreContext& ctx, const ImportEnvironment& env) {
  taskstore::TaskSession& session = ctx.session;
  vbf::Host& host = ctx.host();
  if (session.TaskName.empty()) return false;
  session.TaskName = taskstore::CutTaskName(session.TaskName);
  const std::string& name = session.TaskName;
  if (!common::IsValidFileName(name)) {
    host.beep();
    host.msgBox(str(common::kInvalidFileNameString), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return false;
  }
  const std::string stem = common::JoinPath(name, session.TaskDirectory);
  if (taskstore::RefuseNameOfOtherProgram(ctx, stem)) return false;
  const std::string task_path = stem + ".kux";
  std::error_code ec;
  const bool existing = common::FindFileIgnoringCase(task_path).has_value();
  if (existing && !taskstore::ConfirmOverwrite(ctx)) return false;
  const std::string source(platform::text::trim_blanks(session.ImportSourcePath));
  if (source.size() < 3 || !fs::is_regular_file(source, ec)) return false;

  TaskFolder folder(session.TaskDirectory);
  const auto staging = CreateStagingFolder(session.TaskDirectory);
  if (!staging) {
    ShowCannotCreateTask(host);
    return false;
  }
  const fs::path staged_index = *staging / (name + ".kux");
  if (!WriteIndexFile(host, staged_index, source, 1)) {
    ShowCannotCreateTask(host);
    RemoveFolder(*staging);
    return false;
  }
  ImportRun run{host, source.substr(0, source.size() - 3), (*staging / (name + ".")).string(), env.program_folder,
                env.task_defaults, env.decimal_separator};
  // The import holds the program without yielding: the hourglass tells the user it is working.
  run.busy = ctx.rt.hourglassSwitch();
  if (!RunConverters(run)) {
    RemoveFolder(*staging);
    return false;
  }
  if (!WriteIndexFile(host, staged_index, source, run.zone_count)) {
    ShowCannotCreateTask(host);
    RemoveFolder(*staging);
    return false;
  }
  // Only now does an existing task of the name give way: set aside, and back when the new one fails
  // to land; it goes with the staging folder.
  Moves set_aside;
  if ((existing && !SetAside(session.TaskDirectory, name, *staging / "previous", set_aside)) ||
      !MoveIntoPlace(*staging, session.TaskDirectory, name + ".kux")) {
    UndoRenames(set_aside);
    ShowCannotCreateTask(host);
    RemoveFolder(*staging);
    return false;
  }
  RemoveFolder(*staging);
  folder.keep();
  // The notice comes once the task is in place, so no success is told of a task that then fails to land.
  host.msgBox(ClosingNotice(run.flags), vbf::MsgButtons::OK, vbf::MsgIcon::Information, kImportTitle);
  session.ZoneCount = static_cast<int16_t>(run.zone_count);
  session.LastOpeningId = 0.0f;
  taskstore::OpenCheckedTask(ctx, task_path, session.TaskDirectory, true);
  return true;
}

ImportEnvironment ImportEnvironmentOf(const shell::ShellState& state) {
  ImportEnvironment env;
  env.program_folder = state.programFolder;
  env.decimal_separator = state.decimalSeparator();
  TaskDefaults& d = env.task_defaults;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  d.current_year = local.tm_year + 1900;
  if (state.options.InsertName) d.processor = std::string(platform::text::trim_blanks(state.options.UserName));
  if (state.options.InsertDate) d.date = common::ShortDateText(local);
  const auto setting = [&state](const char* key) {
    return std::string(platform::text::trim_blanks(state.store.get(shell::kAppKey, shell::kSettingsSection, key, "")));
  };
  if (std::atoi(setting("InsertDesigner").c_str()) != 0) {
    d.main_designer = setting("MainDesigner");
    d.main_designer_id = setting("ID_MainDesigner");
    d.responsible_designer = setting("ResponsibleDesigner");
    d.responsible_designer_id = setting("ID_RespDesigner");
  }
  if (state.options.InsertSpecialist) {
    const bool legal = std::atoi(setting("SpecType").c_str()) == 1;
    d.specialist_name = setting(legal ? "SpecNameC" : "SpecNameP");
    d.specialist_authorisation = setting(legal ? "SpecAuthorizC" : "SpecAuthorizP");
    d.specialist_telephone = setting(legal ? "SpecTelephoneC" : "SpecTelephoneP");
    d.specialist_email = setting(legal ? "SpecEmailC" : "SpecEmailP");
    if (legal) {
      d.responsible_person = setting("SpecRespPerson");
      d.responsible_person_authorisation = setting("SpecRespPersAuth");
      d.specialist_type = 1;
    }
  }
  return env;
}

void ImportPreviousVersionTask(const taskstore::TaskStoreContext& ctx, shell::ShellState& state) {
  ctx.session.ZoneCount = 0;
  dialogs::ShowImportPreviousVersionDialog(ctx.rt, state, ctx.windows, ctx.session,
                                           std::string(platform::text::trim_blanks(ctx.directories.DataDirectory)));
  (void)RunPreviousVersionImport(ctx, ImportEnvironmentOf(state));
}

}  // namespace import_previous
