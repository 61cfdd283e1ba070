// The imported fixture task is ready to calculate: the calculation module runs on it to its end and
// leaves its results file.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/program_folder.h"
#include "main/import/import_entry.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "testsupport/headless_host.h"
#include "testsupport/old_task_fixture.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace import_previous {
namespace {

namespace fs = std::filesystem;

class ImportedTaskCalculation : public testsupport::HeadlessTest {};

// Runs the whole import on a fixture task, then starts the module as a separate process on the
// files the import left on disk.
TEST_F(ImportedTaskCalculation, ModuleCompletesAndWritesItsResults) {
#ifndef KALORIN_CM_PATH
  GTEST_SKIP() << "the calculation module is not part of this build";
#else
  testsupport::TempDir dir;
  const auto fixture = testsupport::WriteOldTaskFixture(dir.path() / "stara");
  fs::create_directories(dir.path() / "ulohy");
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  taskstore::testing::FakeTaskWindows windows;
  taskstore::TaskWindowSlots slots;
  // The last field is the import source: the import drops its three-letter extension to get the
  // base of all the old file names.
  taskstore::TaskSession session{"Nova", (dir.path() / "ulohy").string(), 0, 0.0f, fixture.wvx.string()};
  taskstore::TaskDirectories directories;
  taskstore::TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
  ImportEnvironment env;
  // The task data converter looks for climate data here; without it the monthly values would stay
  // zero.
  env.program_folder = common::program_folder();
  // Must be queued before the import runs; this title belongs to the closing notice, shown once
  // the files are in place.
  host.expectMsgBox(vbf::Title("Import dat"), vbf::MsgResult::OK);
  ASSERT_TRUE(RunPreviousVersionImport(ctx, env));

  // The trailing dot stays, so a bare suffix completes a name: "Nova." and "out" give "Nova.out".
  const fs::path base = dir.path() / "ulohy" / "Nova.";
  const testsupport::ProcessResult result = testsupport::RunProcess(
      {KALORIN_CM_PATH, "\"" + base.string() + "\"", "01", "1", "c", "0", "0", "0", "1", "1", "0", "1"},
      dir.path() / "ulohy", testsupport::WithoutDisplay());
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  // Exit code 0 alone is not enough: the closing message must also have been printed.
  EXPECT_NE(result.out.find("Ukončení výpočtu"), std::string::npos) << result.out;
  EXPECT_TRUE(fs::exists(base.string() + "out"));
  EXPECT_FALSE(fs::exists(base.string() + "err"));
#endif
}

}  // namespace
}  // namespace import_previous
