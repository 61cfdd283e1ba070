#include "main/taskstore/working_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "common/file_error.h"
#include "testsupport/headless_host.h"
#include "main/taskstore/task_delete.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& p, const std::string& s = "x") { std::ofstream(p, std::ios::binary) << s; }
std::string get(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
std::vector<std::string> names(const fs::path& dir) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
  std::sort(n.begin(), n.end());
  return n;
}

TEST(DeleteTaskFiles, RemovesTheFamilyOnlyAndNeverAsks) {
  testsupport::TempDir dir;
  // Both spellings of an output (the module's and the list's) go.
  for (const char* f : {"abc.kux", "abc.DT1", "abc.opn", "abc_REFERENCE.out", "abc_reference.out",
                        "abc_HodinovaData_Zona07.csv",
                        "abc_HodinovaData_Zona99.csv", "abc_HodinovaData_CelaBudova.csv", "abcd.kux",
                        "abcd_reference.out"}) {
    put(dir.path() / f);
  }
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  EXPECT_EQ(DeleteTaskFiles(host, "abc", dir.path().string()), std::nullopt);
  EXPECT_EQ(names(dir.path()),
            (std::vector<std::string>{"abc_HodinovaData_CelaBudova.csv", "abcd.kux", "abcd_reference.out"}));
  EXPECT_EQ(DeleteTaskFiles(host, "nic", dir.path().string()), std::nullopt);
  EXPECT_TRUE(host.messages().empty());
}

TEST(DeleteTaskFiles, AFolderThatCannotBeListedIsNoSuccess) {
  testsupport::TempDir dir;
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  // A folder that is not there holds nothing of the task: no message, no error.
  EXPECT_EQ(DeleteTaskFiles(host, "abc", (dir.path() / "chybi").string()), std::nullopt);
  // One that cannot be read reaches the caller: an overwrite must not go on beside the old files.
  fs::create_directory_symlink("smycka", dir.path() / "smycka");
  EXPECT_EQ(DeleteTaskFiles(host, "abc", (dir.path() / "smycka").string()), common::file_error::kPathFileAccessError);
  EXPECT_TRUE(host.messages().empty());
}

TEST(WorkingCopy, FolderNameAndCopyOutOfTheFamily) {
  testsupport::TempDir data, work;
  EXPECT_EQ(WorkFolderPath("/tmp", " Dum ", 3), "/tmp/Dum~~temp~~3");
  for (const char* f : {"Dum.kux", "Dum.DT1", "Dum_RKR.csv", "Dum_REFERENCE.out", "Dum_HodinovaData_Zona01.csv",
                        "Dum_HodinovaData_CelaBudova.csv", "Dum_dt1.tst"}) {
    put(data.path() / f, f);
  }
  const fs::path folder = WorkFolderPath(work.path().string(), "Dum", 2);
  fs::create_directory(folder);
  put(folder / "stale.txt");  // an existing working folder is emptied first
  ASSERT_TRUE(CopyTaskToWorkFolder("Dum", data.path().string(), work.path().string(), 2));
  // The module's output keeps its own spelling: the next run in the folder replaces it instead of
  // writing a second one beside it.
  EXPECT_EQ(names(folder), (std::vector<std::string>{"Dum.DT1", "Dum.kux", "Dum_HodinovaData_Zona01.csv",
                                                     "Dum_REFERENCE.out", "Dum_RKR.csv"}));
}

TEST(WorkingCopy, CopyBackReplacesTheTaskAndEmptiesTheFolder) {
  testsupport::TempDir data, work;
  for (const char* f : {"Dum.kux", "Dum.DT1", "Dum.opn", "Dum.DT2"}) put(data.path() / f, "old");
  // A file the user did not change keeps its last-change time through the copy and back, as the
  // system's copy keeps it (the task window's status tells when the data last changed).
  const auto edited = fs::last_write_time(data.path() / "Dum.kux") - std::chrono::hours(50);
  fs::last_write_time(data.path() / "Dum.kux", edited);
  ASSERT_TRUE(CopyTaskToWorkFolder("Dum", data.path().string(), work.path().string(), 1));
  const fs::path folder = WorkFolderPath(work.path().string(), "Dum", 1);
  EXPECT_EQ(fs::last_write_time(folder / "Dum.kux"), edited);
  fs::remove(folder / "Dum.DT2");                      // deleted while editing
  put(folder / "Dum.DT1", "new");                      // changed
  put(folder / "Dum_HodinovaData_CelaBudova.csv");     // a new output
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  ASSERT_TRUE(CopyTaskBack(host, "Dum", folder.string(), data.path().string()));
  EXPECT_EQ(names(data.path()), (std::vector<std::string>{"Dum.DT1", "Dum.kux", "Dum.opn",
                                                          "Dum_HodinovaData_CelaBudova.csv"}));
  EXPECT_EQ(get(data.path() / "Dum.DT1"), "new");
  EXPECT_EQ(fs::last_write_time(data.path() / "Dum.kux"), edited);
  EXPECT_TRUE(names(folder).empty());
  RemoveTempFolder(folder.string());
  EXPECT_FALSE(fs::exists(folder));
}

// A calculation in the working folder replaces the module's protocol under the module's own spelling;
// after the copy back the next open brings that protocol, not the one of the run before.
TEST(WorkingCopy, TheNextOpenBringsTheLastRunsOutputs) {
  testsupport::TempDir data, work;
  put(data.path() / "Dum.kux");
  put(data.path() / "Dum_REFERENCE.out", "run 1");
  ASSERT_TRUE(CopyTaskToWorkFolder("Dum", data.path().string(), work.path().string(), 1));
  const fs::path folder = WorkFolderPath(work.path().string(), "Dum", 1);
  fs::remove(folder / "Dum_REFERENCE.out");  // the module removes its old output by its own name
  put(folder / "Dum_REFERENCE.out", "run 2");
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  ASSERT_TRUE(CopyTaskBack(host, "Dum", folder.string(), data.path().string()));
  ASSERT_TRUE(CopyTaskToWorkFolder("Dum", data.path().string(), work.path().string(), 1));
  EXPECT_EQ(names(folder), (std::vector<std::string>{"Dum.kux", "Dum_REFERENCE.out"}));
  EXPECT_EQ(get(folder / "Dum_REFERENCE.out"), "run 2");
}

TEST(WorkingCopy, FailedCopyBackLosesNothing) {
  testsupport::TempDir data, work;
  for (const char* f : {"Dum.kux", "Dum.DT1"}) put(data.path() / f, "old");
  ASSERT_TRUE(CopyTaskToWorkFolder("Dum", data.path().string(), work.path().string(), 1));
  const fs::path folder = WorkFolderPath(work.path().string(), "Dum", 1);
  put(folder / "Dum.DT1", "new");
  // A folder where the task directory should be: the copy cannot arrive.
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  EXPECT_FALSE(CopyTaskBack(host, "Dum", folder.string(), (data.path() / "nic").string()));
  EXPECT_EQ(get(folder / "Dum.DT1"), "new");
  EXPECT_EQ(get(data.path() / "Dum.DT1"), "old");
  // A file in the way of one staged copy: the task directory keeps its old files.
  fs::create_directory(data.path() / "~~copy~~Dum.kux");
  EXPECT_FALSE(CopyTaskBack(host, "Dum", folder.string(), data.path().string()));
  EXPECT_EQ(get(data.path() / "Dum.DT1"), "old");
  EXPECT_EQ(names(folder), (std::vector<std::string>{"Dum.DT1", "Dum.kux"}));
  EXPECT_FALSE(fs::exists(data.path() / "~~copy~~Dum.DT1"));
}

TEST(WorkingCopy, RemoveTempFolderOnlyTouchesWorkingFolders) {
  testsupport::TempDir dir;
  put(dir.path() / "a.txt");
  RemoveTempFolder(dir.path().string());
  EXPECT_TRUE(fs::exists(dir.path() / "a.txt"));
}

}  // namespace
}  // namespace taskstore
