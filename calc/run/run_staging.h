// run_staging.h: a run computes on a copy of its task. Every file of the task the run reads is copied
// into a working folder beside the task files, the run reads and writes only there (protocols, results,
// the hourly zone files and the result fields in the records alike), and only a run that has ended well
// moves what it changed or made over the task's files. A stopped, failed or killed run leaves every
// file of the task as the previous run left it, byte for byte.
// The hourly zone files, the bulk of a large task, are linked into the working folder instead of copied
// where the disk allows it: the run never writes them in place, only replaces them whole through a
// working file renamed over the staged name, so the task's file keeps its bytes all the same.
//
// The move happens under the error marker: the marker is written before the first file is renamed and
// removed after the last, so a run killed in the middle of its commit leaves a mix only under a marker,
// which every reader takes for a failed run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace calc {

// The working folder of the task's runs: stem + "_Vypocet.part" beside the task files.
[[nodiscard]] std::filesystem::path StagingFolderPath(const std::string& task_prefix);

// The record files of a staged task: its files in the working folder that are no output, no hourly
// zone file and no working file of a write, in name order.
[[nodiscard]] std::vector<std::filesystem::path> StagedRecordFiles(const std::string& staged_prefix);

class RunStaging {
 public:
  // Removes the working folder a killed run left and copies (or links) the task's files into a fresh one. Throws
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

  // Moves every file the run changed or made over the task's file of its name, deletes the task's old
  // outputs the run did not make again and removes the error marker of an earlier failed run. Throws
  // FatalError with the disk-error message of the first file it cannot flush, rename or delete; the
  // marker then stays.
  void Commit();

 private:
  void CopyTaskFiles();

  std::string task_prefix_;
  std::filesystem::path task_folder_;
  std::filesystem::path folder_;
  std::string staged_prefix_;
  std::map<std::string, FileStamp> copied_;  // by file name: each staged copy as the run began with it
  bool committed_ = false;
};

}  // namespace calc
