// desktop_check_scenarios.cpp: what the scenarios of the desktop check share (see desktop_check.h):
// the task opened, its task page and zone page opened, a window held open over steps of its own, the calculation with its options confirmed and
// what it reported, and the zone's hourly file compared with the task window's regeneration.
#include "main/desktop_check/desktop_check.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/shell/main_window.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/csv/csv_table.h"
#include "platform/forms/ui.h"
#include "main/desktop_check/desktop_check_screen.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kalorin {
namespace {

namespace fs = std::filesystem;
using namespace screen;

constexpr int kYearHours = 8760, kHourlyColumns = 69;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void DesktopCheck::runScenario(const std::string& scenario, const std::filesystem::path& task) {
  if (scenario == "subzones") steps_ = subZoneScenario(task);
  else if (scenario == "systems") steps_ = systemsScenario(task);
  else if (scenario == "air") steps_ = airScenario(task);
  else if (scenario == "envelope") steps_ = envelopeScenario(task);
  else if (scenario == "typepages") steps_ = typePagesScenario(task);
  else if (scenario == "interfaces") steps_ = zoneInterfacesScenario(task);
  else if (scenario == "units") steps_ = unitsScenario(task);
  else if (scenario == "views") steps_ = viewsScenario(task);
  else if (scenario == "modalpages") steps_ = modalPagesScenario(task);
  else if (scenario == "responsive") steps_ = responsiveScenario(task);
  else if (scenario == "lifecycle" || scenario == "fit") {
    // These open the task themselves: from the File menu, or after the start dialog.
    steps_ = scenario == "fit" ? fitScenario(task) : lifecycleScenario(task);
    nextStep();
    return;
  } else throw std::runtime_error("no scenario " + scenario);
  main_.state().tasks.openTaskByPath(task.string());
  nextStep();
}

bool DesktopCheck::taskWindowShown(const std::filesystem::path& task) const {
  const auto* w = TaskWindow(runtime_, task.filename().string());
  return w && main_.activeForm() == w && !QApplication::activeModalWidget();
}

// Zone 1 from the task window's tree; returns when its page closed.
void DesktopCheck::openZonePage(taskwindow::MDIchildHestu& w) { OpenFromTree(w, "Objem1"); }

std::function<taskwindow::MDIchildHestu&()> DesktopCheck::taskWindowOf(const fs::path& task) const {
  return [this, caption = task.filename().string()]() -> taskwindow::MDIchildHestu& {
    return OpenTaskWindow(runtime_, caption);
  };
}

DesktopCheck::HeldWindow DesktopCheck::openHeld(std::vector<Step>& steps, HeldWindow window,
                                                const std::function<void()>& open) {
  steps.push_back(openStep(window.form, window.parent, open, window.opened));
  return window;
}

void DesktopCheck::closeHeldByBox(std::vector<Step>& steps, const HeldWindow& window) {
  steps.push_back(moveAndCloseStep(window.form, kByCloseBox, window.left_top, window.opened));
  steps.push_back(closedStep(window.form, kByCloseBox, window.parent, window.position_key, window.left_top,
                             window.opened));
}

DesktopCheck::TypesOverTaskPage DesktopCheck::openTypesOverTaskPage(std::vector<Step>& steps, const fs::path& task,
                                                                    const std::function<void()>& at_task_window) {
  const auto task_window = taskWindowOf(task);
  steps.push_back({[this, task] { return taskWindowShown(task); },
                   [this, at_task_window] {
                     reached("task_window");
                     if (at_task_window) at_task_window();
                   }});
  TypesOverTaskPage opened;
  opened.task_page = openHeld(steps, {"frmFilebox1", "", "FB1"}, [task_window] { vbf::ui::click(task_window().imgData); });
  opened.types = openHeld(steps, {"frmFilebox22", "frmFilebox1", "FB22"}, [this] {
    vbf::ui::click(OpenForm<pages::frmFilebox1>(runtime_, "the task page").cmdKce);
  });
  return opened;
}

void DesktopCheck::shootAndPress(const char* form_name, const std::string& file, const char* button) {
  Settle();
  shoot(form_name, file);
  PressButton(form_name, button);
}

void DesktopCheck::regenerateCalculateAndEnd(taskwindow::MDIchildHestu& w) {
  note("hourly_equals_regeneration", hourlyFileEqualsRegeneration(w.taskBase(), 1) ? "1" : "0");
  calculateAndNote(w, "after");
  endScenario();
}

// Every step ran: the report is written and the program closes.
void DesktopCheck::endScenario() {
  note("result", "ok");
  write();
  vbf::ui::closeBox(main_);
}

// The calculation options, confirmed as they are.
DesktopCheck::Step DesktopCheck::calculationOptionsStep() {
  return {[this] { return ShownForm<taskwindow::frmTypVyp>(runtime_) != nullptr; },
          [this] { vbf::ui::click(ShownForm<taskwindow::frmTypVyp>(runtime_)->cmdOK); }};
}

// Whether the zone's hourly file is the one the task window's regeneration writes for a copy of the
// task (the copy has no hourly files; every other file is the same).
bool DesktopCheck::hourlyFileEqualsRegeneration(const std::string& base, int zone) const {
  vbf::Host& host = runtime_.host();
  const main_hourly::HourlyZoneTask task{host, base, taskstore::ReadTaskRecordForOutputs(host, base), ','};
  const fs::path copy = folder_ / "regenerated";
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (const auto& entry : fs::directory_iterator(fs::path(base).parent_path()))
    if (entry.is_regular_file() && entry.path().extension() != ".csv") fs::copy_file(entry.path(), copy / entry.path().filename());
  const std::string window = (copy / fs::path(base).filename()).string();
  const main_hourly::HourlyZoneTask by_window{host, window, taskstore::ReadTaskRecordForOutputs(host, window), ','};
  taskwindow::CheckZoneHourlyFiles(by_window);
  // The input block: the calculation module adds its own rows to the file it read.
  platform::csv::CsvTable ours, theirs;
  if (!main_hourly::LoadHourlyTable(ours, task.hourly_file(zone)) ||
      !main_hourly::LoadHourlyTable(theirs, by_window.hourly_file(zone)))
    return false;
  for (int r = 0; r < kYearHours; ++r)
    for (int c = 0; c < kHourlyColumns; ++c)
      if (ours.cell(r, c) != theirs.cell(r, c)) return false;
  return true;
}

// The calculation from the task window, its options confirmed by the step that waits for them; what
// the results panel and the delivered-energy protocol say afterwards goes under `key`.
void DesktopCheck::calculateAndNote(taskwindow::MDIchildHestu& w, const std::string& key) {
  vbf::ui::click(w.imgVypocet);  // returns after the run
  std::string tips;
  for (int i = 0; i < 4; ++i) tips += (i ? " | " : "") + w.TaskToolTip.ToolText(w.pnlResult[i]);
  for (char& c : tips)
    if (c == '\r' || c == '\n') c = ' ';
  note(key + "_results", tips);
  const std::string base = w.taskBase();  // "…/RodinnyDum."
  const std::string delivered = Contents(base.substr(0, base.size() - 1) + "_PlaceneEnergie.out");
  note(key + "_delivered", delivered.empty() ? "<none>" : std::to_string(std::hash<std::string>{}(delivered)));
}

}  // namespace kalorin
