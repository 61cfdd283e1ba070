// page_entry_program.cpp: the headless program of the page entry (see page_entry_program.h).
#include "examples/page_entry_program.h"

#include <chrono>
#include <cstdlib>

#include "common/program_folder.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/shell/startup.h"
#include "main/shell/user_settings.h"
#include "platform/forms/ui.h"

namespace examples::entry {

namespace fs = std::filesystem;

namespace {

// The settings a new user of the entry has: the checks the script answers switched on, nothing recalled
// from earlier tasks, and no start dialog.
void WriteSettings(shell::SettingsStore& store, const fs::path& data) {
  shell::UserSettings s = shell::ReadUserSettings(store);
  s.DataChangeCheck = true;
  s.CheckFormsOnClose = true;
  s.CheckLimits = false;
  s.InsertName = false;
  s.InsertDate = false;
  s.InsertSpecialist = false;
  (void)shell::WriteUserSettings(store, s);
  (void)store.save(shell::kAppKey, shell::kSettingsSection, "InsertDesigner", "0");
  (void)store.save(shell::kAppKey, "Settings", "FirstStart", "1");
  (void)store.save(shell::kAppKey, "Settings", "FirstDialog", "1");
  (void)store.save(shell::kAppKey, "Data Directory", "Directory", data.string());
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

}  // namespace

ScopedLocale::ScopedLocale(const char* name) : all_(Variable("LC_ALL")), lang_(Variable("LANG")) {
  setenv("LC_ALL", name, 1);
  setenv("LANG", name, 1);
}

ScopedLocale::~ScopedLocale() {
  Restore("LC_ALL", all_);
  Restore("LANG", lang_);
}

PageEntryProgram::PageEntryProgram(vbf::ScriptedHost& host, vbf::Runtime& rt, const fs::path& folder)
    : host_(host),
      rt_(rt),
      previous_directory_(fs::current_path()),
      tasks_(folder / "ulohy"),
      data_(folder / "data"),
      state_(shell::SettingsStore(folder / "config"), (folder / "program").string()) {
  for (const fs::path& p : {tasks_, data_, folder / "program", folder / "bin", folder / "user"}) fs::create_directories(p);
  state_.binFolder = (folder / "bin").string();
  state_.userFolder = (folder / "user").string();
  // The installed program's catalogues and its national climate data (the solar pages compute the
  // production of their systems from it when they close).
  for (const char* file : {"vivur32bp.mdb", "vivur32.mdb", "KatKci32bp.mdb", "KatKci32.mdb", "GenClimData_Czechia.csv"})
    fs::copy_file(common::program_folder() / file, folder / "program" / file, fs::copy_options::overwrite_existing);
  WriteSettings(state_.store, data_);
  main_ = std::make_unique<shell::MDIKalorin>(rt_, state_);
  main_->setUpdateCheck([](vbf::StatusBar&) {});
  wiring_ = std::make_unique<kalorin::AppWiring>(rt_, state_, *main_);
  // A fixed day in the examples' year: the requirement level's default follows the year.
  wiring_->pages().today = [] { return std::chrono::year_month_day{std::chrono::year{2023}, std::chrono::month{12},
                                                                   std::chrono::day{17}}; };
  shell::StartProgram(rt_, state_, *main_);
  host_.idle();
}

PageEntryProgram::~PageEntryProgram() {
  wiring_.reset();
  main_.reset();
  std::error_code ignored;
  fs::current_path(previous_directory_, ignored);
}

taskwindow::MDIchildHestu& PageEntryProgram::NewTask(const std::string& name) {
  host_.onModal("frmJmenoUlohy", [name](vbf::Form& form) {
    auto& dialog = static_cast<dialogs::frmJmenoUlohy&>(form);
    if (dialog.chkZalozitAdresar.value() != 0) vbf::ui::click(dialog.chkZalozitAdresar);
    vbf::ui::type(dialog.txtJmeno, name);
    vbf::ui::click(dialog.cmdOK);
  });
  vbf::ui::menu(main_->mnuSouborItem[0]);
  host_.idle();
  for (int slot = 1; slot <= wiring_->slots().upper_bound(); ++slot)
    if (auto* w = wiring_->windows().window(slot); w != nullptr && w->taskBase().find(name) != std::string::npos)
      return *w;
  throw std::runtime_error("no window for the new task " + name);
}

}  // namespace examples::entry
