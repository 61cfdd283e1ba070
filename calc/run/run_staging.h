// run_staging.h: a run computes on a copy of its task. Every file of the task the run reads is copied
// into a working folder beside the task files, the run reads and writes only there (protocols, results,
// the hourly zone files and the result fields in the records alike), and only a run that has ended well
// moves what it changed or made over the task's files. A stopped, failed or killed run leaves every
// file of the task as the previous run left it, byte for byte.
// The working copy shares no file with the task: a task file written in place after the copy (as the
// task window trims a zone file) does not reach the run. The bytes are copied inside the kernel, as
// shared extents where the file system offers them, so the copy of a large task stays fast.
//
// A task file the user changed while the run went on is never overwritten: the commit compares each
// task file with the identity (inode, size, modification time) it had at the copy. Since the results
// of the whole building depend on every input file, a change to any of them commits nothing: the task
// keeps the user's files and the earlier results, the run's version of a changed file it wrote goes
// beside it (name + kRunsVersionSuffix), and the run ends with a message naming the file.
//
// The move happens under the error marker: the marker is written before the first file is renamed and
// removed after the last, so a run killed in the middle of its commit leaves a mix only under a marker,
// which every reader takes for a failed run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace calc {

// The run's version of a task file the user changed during the run: beside it, never staged.
inline constexpr const char* kRunsVersionSuffix = ".~vypocet";

// The stop of a run whose task files (`changed`) were changed by the user while it went on; `beside`
// names the run's versions left beside them.
[[nodiscard]] std::string ChangedDuringRunMessage(const std::vector<std::string>& changed,
                                                  const std::vector<std::string>& beside);

// The stop of a run whose task needs more free space than its disk has: the working copy of its files
// and what the run adds to them take about twice the task's size (`task_bytes`) on top of the task; ""
// when `available` holds it.
[[nodiscard]] std::string SpaceShortMessage(std::uintmax_t task_bytes, std::uintmax_t available);

// The end of the working folder's name.
inline constexpr const char* kStagingFolderEnd = "_Vypocet.part";

// The working folder of the task's runs: stem + kStagingFolderEnd beside the task files.
[[nodiscard]] std::filesystem::path StagingFolderPath(const std::string& task_prefix);

// The record files of a staged task: its files in the working folder that are no output, no hourly
// zone file and no working file of a write, in name order.
[[nodiscard]] std::vector<std::filesystem::path> StagedRecordFiles(const std::string& staged_prefix);

class RunStaging {
 public:
  // Removes the working folder a killed run left and copies the task's files into a fresh one. Throws
  // FatalError with the disk-error message of the file that cannot be copied.
  explicit RunStaging(const std::string& task_prefix);
  // Removes the working folder unless the run was committed.
  ~RunStaging();
  RunStaging(const RunStaging&) = delete;
  RunStaging& operator=(const RunStaging&) = delete;

  // The task prefix the run works on: the working folder + the task's file name stem + ".".
  [[nodiscard]] const std::string& StagedTaskPrefix() const { return staged_prefix_; }

  // A staged file as the run began with it.
  struct FileStamp {
    std::uintmax_t size = 0;
    std::uintmax_t inode = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const FileStamp&) const = default;
  };

  // A task file copied into the working folder: its name, its identity and its copy's.
  struct StagedCopy {
    std::string name;
    FileStamp original;
    FileStamp copy;
  };

  // Moves every file the run changed or made over the task's file of its name, deletes the task's old
  // outputs the run did not make again and removes the error marker of an earlier failed run. Throws
  // FatalError with the disk-error message of the first file it cannot flush, rename or delete; the
  // marker then stays. When a task file changed since the copy, nothing moves and nothing is deleted:
  // the run's versions of the changed files go beside them and ChangedDuringRun tells the user.
  void Commit();

  // After the commit: the message naming the task files the user changed during the run (the results
  // then not saved), or "".
  [[nodiscard]] std::string ChangedDuringRun() const;

 private:
  void CopyTaskFiles();
  void Keep(const StagedCopy& copy);
  // The names of the staged task files that are not what they were at the copy, and of the files among
  // `to_move` the user made meanwhile, in name order.
  [[nodiscard]] std::vector<std::string> TaskFilesChangedSince(const std::vector<std::filesystem::path>& to_move) const;
  // Moves the run's versions among `to_move` of the files changed during the run beside the task's.
  void KeepRunsVersionsBeside(const std::vector<std::filesystem::path>& to_move);

  std::string task_prefix_;
  std::filesystem::path task_folder_;
  std::filesystem::path folder_;
  std::string staged_prefix_;
  std::map<std::string, FileStamp> copied_;     // by file name: each staged copy as the run began with it
  std::map<std::string, FileStamp> originals_;  // by file name: each task file as it was copied
  std::set<std::string> outputs_;                // upper-cased names of the outputs, at the commit
  std::vector<std::string> changed_during_run_;  // task files the user changed while the run went on
  std::vector<std::string> kept_beside_;         // the run's versions of them, beside the task's
  bool committed_ = false;
};

}  // namespace calc
