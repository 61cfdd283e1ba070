// task_page_test_fixture.h: the headless fixture of the task page's tests: a task folder, a climate
// catalogue folder, the shell state over settings in a temporary folder (decimal comma, no options
// that fill fields from the settings unless a test turns them on), and the page over a task.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/records/task_record.h"
#include "main/registration/task_page_registration.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages::testing {

namespace fs = std::filesystem;
using common::records::TaskRecord;

class TaskPageTest : public testsupport::HeadlessTest {
 protected:
  TaskPageTest() {
    state.DecimalPointIsDot = false;
    state.options.InsertName = false;
    state.options.InsertDate = false;
    state.options.InsertSpecialist = false;
    state.options.CheckFormsOnClose = false;
    state.dirs.HourlyClimateDir = (dir.path() / "RKR").string();
    fs::create_directories(dir.path() / "RKR");
  }
  ~TaskPageTest() override {
    if (page && page->loaded()) (void)page->unload();
  }

  [[nodiscard]] std::string Base(const std::string& name = "Dum") const { return (dir.path() / name).string() + "."; }

  // A climate set of the catalogue: the uniform data under another name.
  void AddClimateSet(const std::string& name) {
    fs::copy_file(fs::path(std::getenv("KALORIN_HOME")) / "GenClimData_Czechia.csv",
                  dir.path() / "RKR" / (name + ".csv"));
  }

  TaskPageContext Context(const std::string& base) {
    TaskPageContext c = MakeTaskPageContext(rt, pages, base, zoneCount, "0");
    c.currentYear = [] { return 2023; };
    c.today = [] { return std::string("18.12.2023"); };
    return c;
  }

  frmFilebox1& Open(const std::string& base) {
    page = std::make_unique<frmFilebox1>(rt, pages.services, Context(base));
    page->load();
    page->show();
    return *page;
  }

  void Close() { (void)page->unload(); }

  static TaskRecord ReadRecord(const std::string& base) {
    std::ifstream in(base + "DT1", std::ios::binary);
    std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.size(), TaskRecord::kLength);
    all.resize(TaskRecord::kLength);
    return TaskRecord::from_bytes(all);
  }

  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  ProgramPages pages{state};
  std::string zoneCount = "1";
  std::unique_ptr<frmFilebox1> page;
};

}  // namespace pages::testing
