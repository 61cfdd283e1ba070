#include "calc/run/run_staging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <system_error>

#include "calc/run/error_marker.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/output_deletion.h"
#include "common/file_paths.h"
#include "common/task_run_lock.h"

namespace calc {
namespace fs = std::filesystem;

namespace {

fs::path TaskFolder(const std::string& task_prefix) {
  const fs::path parent = fs::path(task_prefix).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// The file name stem of the task: the base's name without its dot.
std::string StemName(const std::string& task_prefix) {
  const std::string name = fs::path(task_prefix).filename().string();
  return name.empty() ? name : name.substr(0, name.size() - 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The upper-cased names of what a run never reads: its outputs, their working files, the markers.
// (The markers are never staged, so among the staged files the set names the outputs.)
std::set<std::string> NamesNotStaged(const std::string& task_prefix) {
  std::set<std::string> names;
  for (const auto& path : OutputFilePaths(task_prefix)) {
    names.insert(common::UpperCaseText(path.filename().string()));
    names.insert(common::UpperCaseText(path.filename().string() + kWorkingFileSuffix));
  }
  names.insert(common::UpperCaseText(ErrorMarkerPath(task_prefix).filename().string()));
  names.insert(common::UpperCaseText(common::TaskRunLockPath(task_prefix).filename().string()));
  return names;
}

// A working file of a write that broke off: it holds no input and no result.
bool IsWorkingFile(const std::string& upper_name) {
  return EndsWith(upper_name, ".PART") || EndsWith(upper_name, ".~NEW");
}

// A file of the task: its name is the stem followed by "." or "_" (in any letter case, as the system
// finds task files), and it is no working file of an interrupted write.
bool IsTaskFile(const std::string& upper_name, const std::string& upper_stem) {
  if (upper_name.size() <= upper_stem.size() || upper_name.compare(0, upper_stem.size(), upper_stem) != 0) return false;
  const char next = upper_name[upper_stem.size()];
  if (next != '.' && next != '_') return false;
  return !IsWorkingFile(upper_name);
}

std::vector<fs::path> RegularFilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_error;
    if (it->is_regular_file(type_error)) files.push_back(it->path());
  }
  if (ec) throw FatalError(DiskErrorMessage(folder));
  std::sort(files.begin(), files.end());
  return files;
}

// What tells a staged file that the run changed from the copy it started with: a write through a
// working file gives it another inode, a write in place moves its modification time. The copy's time is
// set back to its original's, and at least two seconds into the past, so that even a write in the same
// tick of the system's coarse file clock as the copy moves it.
std::optional<RunStaging::FileStamp> StampOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return RunStaging::FileStamp{static_cast<std::uintmax_t>(status.st_size), static_cast<std::uintmax_t>(status.st_ino),
                               static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool SetBackModificationTime(const fs::path& original, const fs::path& copy) {
  std::error_code ec;
  const auto latest = fs::file_time_type::clock::now() - std::chrono::seconds(2);
  const auto time = std::min(fs::last_write_time(original, ec), latest);
  if (ec) return false;
  fs::last_write_time(copy, time, ec);
  return !ec;
}

// The folder's entries on the disk: the marker before the first rename, the renames before its removal.
bool SyncFolder(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// The upper-cased names of the hourly zone files. The run never writes one of them in place: each is
// replaced whole through a working file renamed over it (trimmed, or saved with results), which gives
// the staged name a file of its own. So the staged name may share the task file's data until then.
std::set<std::string> NamesReplacedWhole(const std::string& task_prefix) {
  std::set<std::string> names;
  for (int zone = 1; zone <= 99; ++zone)
    names.insert(common::UpperCaseText(HourlyZoneFilePath(task_prefix, zone).filename().string()));
  return names;
}

void RemoveFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace

std::vector<fs::path> StagedRecordFiles(const std::string& staged_prefix) {
  const std::string upper_stem = common::UpperCaseText(StemName(staged_prefix));
  const std::set<std::string> outputs = NamesNotStaged(staged_prefix);
  const std::set<std::string> hourly = NamesReplacedWhole(staged_prefix);
  std::vector<fs::path> records;
  for (const fs::path& file : RegularFilesOf(TaskFolder(staged_prefix))) {
    const std::string upper_name = common::UpperCaseText(file.filename().string());
    if (!IsTaskFile(upper_name, upper_stem) || outputs.contains(upper_name) || hourly.contains(upper_name)) continue;
    records.push_back(file);
  }
  return records;
}

fs::path StagingFolderPath(const std::string& task_prefix) {
  const std::string stem = StemName(task_prefix);
  return TaskFolder(task_prefix) / (stem + "_Vypocet" + kWorkingFileSuffix);
}

RunStaging::RunStaging(const std::string& task_prefix)
    : task_prefix_(task_prefix), task_folder_(TaskFolder(task_prefix)), folder_(StagingFolderPath(task_prefix)) {
  const std::string stem = StemName(task_prefix);
  staged_prefix_ = (folder_ / stem).string() + ".";
  // Under the task's run lock: a folder that is there was left by a run that was killed.
  std::error_code ec;
  fs::remove_all(folder_, ec);
  if (ec || !fs::create_directory(folder_, ec) || ec) throw FatalError(DiskErrorMessage(folder_));
  try {
    CopyTaskFiles();
  } catch (const FatalError&) {
    RemoveFolder(folder_);  // no destructor runs for a staging that was never made
    throw;
  }
}

void RunStaging::CopyTaskFiles() {
  const std::string upper_stem = common::UpperCaseText(StemName(task_prefix_));
  const std::set<std::string> not_staged = NamesNotStaged(task_prefix_);
  const std::set<std::string> linked = NamesReplacedWhole(task_prefix_);
  for (const fs::path& file : RegularFilesOf(task_folder_)) {
    const std::string upper_name = common::UpperCaseText(file.filename().string());
    if (!IsTaskFile(upper_name, upper_stem) || not_staged.contains(upper_name)) continue;
    const fs::path staged = folder_ / file.filename();
    // A link keeps the task file's inode, so a replacement still shows as another inode; its time is
    // left alone, as it is the task file's own. Where the disk takes no links the file is copied, and so
    // is a symbolic link (linked, it would be resolved from the working folder).
    std::error_code ec;
    if (linked.contains(upper_name) && !fs::is_symlink(fs::symlink_status(file, ec)) && !ec) {
      fs::create_hard_link(file, staged, ec);
      if (!ec) {
        const auto stamp = StampOf(staged);
        if (!stamp) throw FatalError(DiskErrorMessage(file));
        copied_[file.filename().string()] = *stamp;
        continue;
      }
    }
    ec.clear();
    if (!fs::copy_file(file, staged, fs::copy_options::overwrite_existing, ec) || ec)
      throw FatalError(DiskErrorMessage(file));
    const auto stamp = SetBackModificationTime(file, staged) ? StampOf(staged) : std::nullopt;
    if (!stamp) throw FatalError(DiskErrorMessage(file));
    copied_[file.filename().string()] = *stamp;
  }
}

RunStaging::~RunStaging() {
  if (!committed_) RemoveFolder(folder_);
}

void RunStaging::Commit() {
  std::vector<fs::path> changed;
  std::set<std::string> made;
  const std::set<std::string> outputs = NamesNotStaged(task_prefix_);
  for (const fs::path& staged : RegularFilesOf(folder_)) {
    const std::string name = staged.filename().string();
    const std::string upper_name = common::UpperCaseText(name);
    if (IsWorkingFile(upper_name)) continue;
    made.insert(upper_name);
    // A file the run left as it was is not moved back: the task's file stays whatever became of it
    // meanwhile. An output always replaces the old one, even with the same bytes: the task window
    // knows a new protocol from the earlier one by its file.
    const auto copied = copied_.find(name);
    if (!outputs.contains(upper_name) && copied != copied_.end() && StampOf(staged) == copied->second)
      continue;
    // The writers flushed to the disk what they flush (the record files); a rename moves no data.
    changed.push_back(staged);
  }
  if (!CreateErrorMarker(task_prefix_) || !SyncFolder(task_folder_))
    throw FatalError(DiskErrorMessage(ErrorMarkerPath(task_prefix_)));
  for (const fs::path& staged : changed) {
    if (::rename(staged.c_str(), (task_folder_ / staged.filename()).c_str()) != 0)
      throw FatalError(DiskErrorMessage(staged));
  }
  // An output of the previous run that this one did not write (a reference building no longer asked
  // for) would pass for one of this run's results.
  for (const auto& path : OutputFilePaths(task_prefix_)) {
    for (fs::path old : {path, fs::path(path.string() + kWorkingFileSuffix)}) {
      if (made.contains(common::UpperCaseText(old.filename().string())) || !common::FileExists(old)) continue;
      std::error_code ec;
      if (!fs::remove(old, ec) || ec) throw FatalError(DiskErrorMessage(old));
    }
  }
  if (!SyncFolder(task_folder_)) throw FatalError(DiskErrorMessage(ErrorMarkerPath(task_prefix_)));
  std::error_code ec;
  fs::remove(ErrorMarkerPath(task_prefix_), ec);
  if (ec || !SyncFolder(task_folder_)) throw FatalError(DiskErrorMessage(ErrorMarkerPath(task_prefix_)));
  committed_ = true;
  RemoveFolder(folder_);
}

}  // namespace calc
