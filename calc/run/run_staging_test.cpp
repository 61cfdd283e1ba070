#include "calc/run/run_staging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// The task keeps its files until the commit, which moves the files the run replaced or wrote in place
// over the task's own.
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

// The working copy shares no file with the task: a zone file written in place after the copy (as the
// task window's trim writes it) leaves the run's copy as it was.
TEST(RunStaging, TaskFileWrittenInPlaceAfterTheCopyDoesNotReachTheRun) {
  Task task;
  RunStaging staging(task.prefix);
  const fs::path staged = fs::path(staging.StagedTaskPrefix()).parent_path() / task.zone_file.filename();
  {
    std::fstream in_place(task.zone_file, std::ios::in | std::ios::out | std::ios::binary);
    in_place.seekp(12);
    in_place << '9';
  }
  EXPECT_EQ(testsupport::ReadWholeFile(task.zone_file), "Hodina;A\r\n1;9\r\n");
  EXPECT_EQ(testsupport::ReadWholeFile(staged), "Hodina;A\r\n1;2\r\n");
  struct stat task_status {}, staged_status {};
  ASSERT_EQ(::stat(task.zone_file.c_str(), &task_status), 0);
  ASSERT_EQ(::stat(staged.c_str(), &staged_status), 0);
  EXPECT_NE(task_status.st_ino, staged_status.st_ino);
}

// The bytes of every file of the folder, by name.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> bytes;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) bytes[entry.path().filename().string()] = testsupport::ReadWholeFile(entry.path());
  return bytes;
}

// The results of a whole-building run depend on every input file: when the user changes a zone file
// or a record file while the run goes on (by a replacement, in place, or by deleting it), nothing of
// the run replaces anything. The task's files stay as the user left them, the earlier outputs with
// them; the run's versions of the files it wrote go beside the changed ones, and the message names them.
TEST(RunStaging, FileChangedBesideTheRunCommitsNothingAndIsNamed) {
  struct Case {
    const char* how;
    std::function<void(const Task&)> change;
    std::vector<std::string> named;
  } cases[] = {
      {"replaced", [](const Task& t) { Replace(t.records, "the user's records"); }, {"Ukol.DT1"}},
      {"written in place", [](const Task& t) { std::ofstream(t.records, std::ios::binary | std::ios::app) << "+"; },
       {"Ukol.DT1"}},
      {"a file the run only reads", [](const Task& t) { Replace(t.folder.path() / "Ukol.D01", "heat source 2"); },
       {"Ukol.D01"}},
      {"zone and record file", [](const Task& t) {
         Replace(t.zone_file, "Hodina;A\r\n1;7\r\n");
         Replace(t.folder.path() / "Ukol.S01", "other walls");
       }, {"Ukol.S01", "Ukol_HodinovaData_Zona01.csv"}},
      {"deleted", [](const Task& t) { fs::remove(t.folder.path() / "Ukol.S01"); }, {"Ukol.S01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Task task;
    Write(task.folder.path() / "Ukol.S01", "walls");
    Write(task.folder.path() / "Ukol.D01", "heat source");
    Write(task.folder.path() / "Ukol.out", "the earlier protocol");
    Write(task.folder.path() / "Ukol_REFERENCE.out", "an earlier reference protocol");
    std::map<std::string, std::string> expected;
    std::string message;
    {
      RunStaging staging(task.prefix);
      const fs::path folder = fs::path(staging.StagedTaskPrefix()).parent_path();
      Write(folder / task.records.filename(), "run's results");
      Write(folder / "Ukol.S01", "walls with results");
      Replace(folder / task.zone_file.filename(), "Hodina;A\r\n1;2\r\nresults\r\n");
      Write(folder / "Ukol.out", "the new protocol");
      c.change(task);
      expected = FolderBytes(task.folder.path());
      staging.Commit();
      message = staging.ChangedDuringRun();
    }
    std::map<std::string, std::string> after = FolderBytes(task.folder.path());
    std::vector<std::string> beside;
    for (const std::string& name : c.named) {
      const std::string kept = name + kRunsVersionSuffix;
      if (name != "Ukol.D01") {  // the run wrote its own version of every other one
        EXPECT_TRUE(after.contains(kept)) << kept;
        beside.push_back(kept);
      }
      after.erase(kept);
    }
    EXPECT_EQ(after, expected) << "the task's files are as the user left them";
    EXPECT_FALSE(fs::exists(task.folder.path() / "Ukol.err"));
    EXPECT_FALSE(fs::exists(StagingFolderPath(task.prefix)));
    EXPECT_EQ(message, ChangedDuringRunMessage(c.named, beside));
    for (const std::string& name : c.named) EXPECT_NE(message.find("„" + name + "“"), std::string::npos) << message;
    EXPECT_NE(message.find("Výsledky výpočtu nebyly uloženy"), std::string::npos) << message;
    EXPECT_NE(message.find("Spusťte výpočet znovu."), std::string::npos) << message;
  }
}

// The readers count the failed-run marker in any letter case: a committed run removes it under every
// spelling that stands (one a copy brought, one a run on the base in other letters left), and leaves
// another task's marker alone.
TEST(RunStaging, CommitRemovesTheFailedRunMarkerInAnyLetterCase) {
  Task task;
  for (const char* name : {"Ukol.ERR", "UKOL.err", "Ukol.Err", "Jiny.err"}) Write(task.folder.path() / name, "");
  RunStaging staging(task.prefix);
  Write(fs::path(staging.StagedTaskPrefix()).parent_path() / task.records.filename(), "run's results");
  staging.Commit();
  std::vector<std::string> markers;
  for (const auto& entry : fs::directory_iterator(task.folder.path()))
    if (entry.path().extension() == ".err" || entry.path().extension() == ".ERR" || entry.path().extension() == ".Err")
      markers.push_back(entry.path().filename().string());
  EXPECT_EQ(markers, std::vector<std::string>{"Jiny.err"});
  EXPECT_EQ(testsupport::ReadWholeFile(task.records), "run's results");
}

// The central file is the task window's; the run never reads it, so storing it meanwhile stops nothing.
TEST(RunStaging, CentralFileIsNotStagedAndMayChangeDuringTheRun) {
  Task task;
  Write(task.folder.path() / "Ukol.kux", "task");
  RunStaging staging(task.prefix);
  const fs::path folder = fs::path(staging.StagedTaskPrefix()).parent_path();
  EXPECT_FALSE(fs::exists(folder / "Ukol.kux"));
  Write(folder / task.records.filename(), "run's results");
  Replace(task.folder.path() / "Ukol.kux", "task stored meanwhile");
  staging.Commit();
  EXPECT_EQ(staging.ChangedDuringRun(), "");
  EXPECT_EQ(testsupport::ReadWholeFile(task.records), "run's results");
}

// Working files of the task window, of the module and of an interrupted write hold no input: they are
// not staged, so one that goes away during the copy stops nothing; nor is the run's version of a file.
TEST(RunStaging, WorkingFilesAreNeverStaged) {
  Task task;
  for (const char* name : {"Ukol.DT2.~tmp", "Ukol_HodinovaData_Zona01.csv.~TMP", "Ukol.S01.~new", "Ukol.out.part",
                           "Ukol.DT1.~vypocet"})
    Write(task.folder.path() / name, "x");
  RunStaging staging(task.prefix);
  std::vector<std::string> staged;
  for (const auto& entry : fs::directory_iterator(fs::path(staging.StagedTaskPrefix()).parent_path()))
    staged.push_back(entry.path().filename().string());
  std::sort(staged.begin(), staged.end());
  EXPECT_EQ(staged, (std::vector<std::string>{"Ukol.DT1", "Ukol_HodinovaData_Zona01.csv"}));
}

// The run says before it starts that the disk cannot hold the copy and what the run adds to it.
TEST(RunStaging, SaysWhenTheDiskHasNotTwiceTheTasksSize) {
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  EXPECT_EQ(SpaceShortMessage(6 * kMiB, 12 * kMiB), "");
  EXPECT_EQ(SpaceShortMessage(6 * kMiB, 12 * kMiB - 1),
            "Na disku s úlohou není dost volného místa pro výpočet: výpočet pracuje na kopii souborů úlohy (6 MiB) a "
            "potřebuje asi dvojnásobek jejich velikosti, tj. 12 MiB, volných je 11 MiB.\r\nUvolněte místo na disku a "
            "spusťte výpočet znovu.");
  EXPECT_NE(SpaceShortMessage(5 * kMiB + 1, 3 * kMiB).find("(6 MiB)"), std::string::npos);
}

}  // namespace
}  // namespace calc
