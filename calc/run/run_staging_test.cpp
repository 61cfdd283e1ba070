#include "calc/run/run_staging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A write as the run's savers do it: a working file renamed over the file.
void Replace(const fs::path& path, const std::string& bytes) {
  Write(path.string() + ".part", bytes);
  ASSERT_EQ(std::rename((path.string() + ".part").c_str(), path.c_str()), 0);
}

struct Task {
  testsupport::TempDir folder;
  std::string prefix = (folder.path() / "Ukol.").string();
  fs::path zone_file = folder.path() / "Ukol_HodinovaData_Zona01.csv";
  fs::path records = folder.path() / "Ukol.DT1";
  Task() {
    Write(zone_file, "Hodina;A\r\n1;2\r\n");
    Write(records, "records");
  }
};

// The zone file is staged without a copy of its bytes, yet the task keeps them until the commit, which
// moves the replaced file over the task's own; a record written in place stays the staging's alone.
TEST(RunStaging, StagedZoneFilesReplacedByTheRunReachTheTaskOnlyAtTheCommit) {
  for (const bool commit : {false, true}) {
    Task task;
    {
      RunStaging staging(task.prefix);
      const fs::path folder = fs::path(staging.StagedTaskPrefix()).parent_path();
      const fs::path staged_zone = folder / task.zone_file.filename();
      ASSERT_EQ(testsupport::ReadWholeFile(staged_zone), "Hodina;A\r\n1;2\r\n");
      Replace(staged_zone, "Hodina;A\r\n1;3\r\n");
      Write(folder / task.records.filename(), "changed");
      EXPECT_EQ(testsupport::ReadWholeFile(task.zone_file), "Hodina;A\r\n1;2\r\n");
      EXPECT_EQ(testsupport::ReadWholeFile(task.records), "records");
      if (commit) staging.Commit();
    }
    EXPECT_EQ(testsupport::ReadWholeFile(task.zone_file), commit ? "Hodina;A\r\n1;3\r\n" : "Hodina;A\r\n1;2\r\n");
    EXPECT_EQ(testsupport::ReadWholeFile(task.records), commit ? "changed" : "records");
    EXPECT_FALSE(fs::exists(StagingFolderPath(task.prefix)));
  }
}

// A zone file the run leaves as it was is not moved back, and keeps its time.
TEST(RunStaging, UnchangedZoneFileStaysTheTasksOwn) {
  Task task;
  struct stat before {};
  ASSERT_EQ(::stat(task.zone_file.c_str(), &before), 0);
  {
    RunStaging staging(task.prefix);
    staging.Commit();
  }
  struct stat after {};
  ASSERT_EQ(::stat(task.zone_file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(testsupport::ReadWholeFile(task.zone_file), "Hodina;A\r\n1;2\r\n");
}

// A zone file that is a symbolic link with a relative target is staged with its bytes, not as a link
// that would be resolved from the working folder.
TEST(RunStaging, ZoneFileBehindARelativeSymbolicLinkIsStagedWithItsBytes) {
  Task task;
  fs::create_directory(task.folder.path() / "data");
  Write(task.folder.path() / "data" / "zona2.csv", "Hodina\r\n2\r\n");
  fs::create_symlink("data/zona2.csv", task.folder.path() / "Ukol_HodinovaData_Zona02.csv");
  RunStaging staging(task.prefix);
  const fs::path staged = fs::path(staging.StagedTaskPrefix()).parent_path() / "Ukol_HodinovaData_Zona02.csv";
  EXPECT_FALSE(fs::is_symlink(staged));
  EXPECT_EQ(testsupport::ReadWholeFile(staged), "Hodina\r\n2\r\n");
}

}  // namespace
}  // namespace calc
