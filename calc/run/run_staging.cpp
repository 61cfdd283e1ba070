#include "calc/run/run_staging.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "calc/run/error_marker.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/output_deletion.h"
#include "calc/run/parallel_work.h"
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

// A working file of a write (the run's, the task window's, the module's) or the run's own version of a
// file the user changed during the run: it holds no input and no result of the task.
bool IsWorkingFile(const std::string& upper_name) {
  return EndsWith(upper_name, ".PART") || EndsWith(upper_name, ".~NEW") || EndsWith(upper_name, ".~TMP") ||
         EndsWith(upper_name, common::UpperCaseText(kRunsVersionSuffix));
}

// A file of the task: its name is the stem followed by "." or "_" (in any letter case, as the system
// finds task files), and it is no working file of an interrupted write.
bool IsTaskFile(const std::string& upper_name, const std::string& upper_stem) {
  if (upper_name.size() <= upper_stem.size() || upper_name.compare(0, upper_stem.size(), upper_stem) != 0) return false;
  const char next = upper_name[upper_stem.size()];
  if (next != '.' && next != '_') return false;
  return !IsWorkingFile(upper_name);
}

// The task's central file: the task window's list of the task, which the run never reads. It is not
// staged, so the task window may store it while the run goes on.
bool IsCentralFile(const std::string& upper_name, const std::string& upper_stem) {
  return upper_name == upper_stem + ".KUX";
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
RunStaging::FileStamp StampOf(const struct stat& status) {
  return RunStaging::FileStamp{static_cast<std::uintmax_t>(status.st_size), static_cast<std::uintmax_t>(status.st_ino),
                               static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<RunStaging::FileStamp> StampOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return StampOf(status);
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int value) : fd(value) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

// The bytes of `from` into the empty `to`, inside the kernel: shared extents where the file system
// offers them (a reflink), an in-kernel copy otherwise, plain reads and writes as the last resort.
bool CopyBytes(int from, int to, std::uintmax_t size) {
  if (::ioctl(to, FICLONE, from) == 0) return true;
  std::uintmax_t left = size;
  while (left > 0) {
    const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, left, 0);
    if (moved > 0) {
      left -= static_cast<std::uintmax_t>(moved);
      continue;
    }
    if (moved == 0) return true;  // the file got shorter meanwhile: the stamp tells the commit
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
    break;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return false;
      done += put;
    }
  }
}

// The copy's time is its original's, and at least two seconds in the past, so that even a write of
// the run in the same tick of the system's coarse file clock as the copy moves it.
bool SetBackModificationTime(int fd, const struct stat& original) {
  struct timespec latest {};
  ::clock_gettime(CLOCK_REALTIME, &latest);
  latest.tv_sec -= 2;
  const struct timespec& from = original.st_mtim;
  const bool earlier = from.tv_sec < latest.tv_sec || (from.tv_sec == latest.tv_sec && from.tv_nsec < latest.tv_nsec);
  const struct timespec times[2] = {{0, UTIME_OMIT}, earlier ? from : latest};
  return ::futimens(fd, times) == 0;
}

// Writes the copy as an unnamed file of the working folder and gives it its name once it is whole;
// where the file system has no unnamed files, through a working file renamed. Returns 0 or the errno.
int WriteCopy(int from, const struct stat& original, const fs::path& to) {
  const mode_t mode = original.st_mode & 0666;
  Descriptor unnamed(::open(to.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (unnamed.fd >= 0) {
    if (!CopyBytes(from, unnamed.fd, static_cast<std::uintmax_t>(original.st_size)) ||
        !SetBackModificationTime(unnamed.fd, original))
      return errno;
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed.fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;  // no /proc: named below
    if (::lseek(from, 0, SEEK_SET) != 0) return errno;
  }
  const fs::path working = to.string() + ".~new";
  Descriptor named(::open(working.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, mode));
  if (named.fd < 0) return errno;
  if (!CopyBytes(from, named.fd, static_cast<std::uintmax_t>(original.st_size)) ||
      !SetBackModificationTime(named.fd, original) || ::rename(working.c_str(), to.c_str()) != 0)
    return errno;
  return 0;
}

// The folder's entries on the disk: the marker before the first rename, the renames before its removal.
bool SyncFolder(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// The upper-cased names of the hourly zone files: they are no record files.
std::set<std::string> HourlyZoneFileNames(const std::string& task_prefix) {
  std::set<std::string> names;
  for (int zone = 1; zone <= 99; ++zone)
    names.insert(common::UpperCaseText(HourlyZoneFilePath(task_prefix, zone).filename().string()));
  return names;
}

// Copies the task file into the working folder. The task file's identity is taken from the file the
// bytes are read from, before the copy: a change during the copy or after it shows at the commit. A
// symbolic link is copied with its bytes. Throws FatalError with the disk error of the file.
RunStaging::StagedCopy CopyIntoFolder(const fs::path& file, const fs::path& folder) {
  Descriptor from(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat original {};
  if (from.fd < 0 || ::fstat(from.fd, &original) != 0) throw FatalError(DiskErrorMessage(file, errno));
  const fs::path staged = folder / file.filename();
  if (const int error = WriteCopy(from.fd, original, staged); error != 0) throw FatalError(DiskErrorMessage(file, error));
  const auto stamp = StampOf(staged);
  if (!stamp) throw FatalError(DiskErrorMessage(file, errno));
  return {file.filename().string(), StampOf(original), *stamp};
}

// The folder and all in it. Its files go side by side first: a run's folder holds a thousand copies
// (two, with the reference building's folder inside), and freeing each file's blocks and cached pages
// one after another made the end of a run, or its stop, wait a tenth of a second or more. What is left
// (the emptied folders, a file that would not go) goes as before, which reports nothing either.
void RemoveFolder(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec)) files.push_back(it->path());
  try {
    (void)RunInParallel(files.size(), [&files](std::size_t i) {
      std::error_code ignored;
      fs::remove(files[i], ignored);
    });
  } catch (const std::exception&) {
    // No thread for it: remove_all below takes every file in turn.
  }
  fs::remove_all(folder, ec);
}

}  // namespace

std::string ChangedDuringRunMessage(const std::vector<std::string>& changed, const std::vector<std::string>& beside) {
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "„" : ", „") + name + "“";
  std::string text = changed.size() == 1 ? "Soubor úlohy " + names + " se během výpočtu změnil."
                                         : "Soubory úlohy " + names + " se během výpočtu změnily.";
  text += "\r\nVýsledky výpočtu nebyly uloženy: závisí na všech vstupních souborech úlohy. Úloha zůstala, jak jste ji upravili.";
  std::string kept;
  for (const std::string& name : beside) kept += (kept.empty() ? "„" : ", „") + name + "“";
  if (!kept.empty()) text += "\r\nVerze z výpočtu je uložena vedle: " + kept + ".";
  return text + "\r\nSpusťte výpočet znovu.";
}

std::vector<fs::path> StagedRecordFiles(const std::string& staged_prefix) {
  const std::string upper_stem = common::UpperCaseText(StemName(staged_prefix));
  const std::set<std::string> outputs = NamesNotStaged(staged_prefix);
  const std::set<std::string> hourly = HourlyZoneFileNames(staged_prefix);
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
  return TaskFolder(task_prefix) / (stem + kStagingFolderEnd);
}

RunStaging::RunStaging(const std::string& task_prefix)
    : task_prefix_(task_prefix), task_folder_(TaskFolder(task_prefix)), folder_(StagingFolderPath(task_prefix)) {
  const std::string stem = StemName(task_prefix);
  staged_prefix_ = (folder_ / stem).string() + ".";
  // Under the task's run lock: a folder that is there was left by a run that was killed.
  std::error_code ec;
  fs::remove_all(folder_, ec);
  if (ec || !fs::create_directory(folder_, ec) || ec) throw FatalError(DiskErrorMessage(folder_, ec.value()));
  try {
    CopyTaskFiles();
  } catch (const FatalError&) {
    RemoveFolder(folder_);  // no destructor runs for a staging that was never made
    throw;
  }
}

std::string SpaceShortMessage(std::uintmax_t task_bytes, std::uintmax_t available) {
  const std::uintmax_t needed = 2 * task_bytes;
  if (available >= needed) return {};
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  // What is needed rounded up, what is free rounded down: never "needs 12, has 12".
  const auto mib = [](std::uintmax_t bytes, bool up) {
    return std::to_string((bytes + (up ? kMiB - 1 : 0)) / kMiB) + " MiB";
  };
  return "Na disku s úlohou není dost volného místa pro výpočet: výpočet pracuje na kopii souborů úlohy (" +
         mib(task_bytes, true) + ") a potřebuje asi dvojnásobek jejich velikosti, tj. " + mib(needed, true) +
         ", volných je " + mib(available, false) + ".\r\nUvolněte místo na disku a spusťte výpočet znovu.";
}

void RunStaging::CopyTaskFiles() {
  const std::string upper_stem = common::UpperCaseText(StemName(task_prefix_));
  const std::set<std::string> not_staged = NamesNotStaged(task_prefix_);
  const std::set<std::string> hourly = HourlyZoneFileNames(task_prefix_);
  std::vector<fs::path> records, zone_files;
  for (const fs::path& file : RegularFilesOf(task_folder_)) {
    const std::string upper_name = common::UpperCaseText(file.filename().string());
    if (!IsTaskFile(upper_name, upper_stem) || not_staged.contains(upper_name) || IsCentralFile(upper_name, upper_stem))
      continue;
    (hourly.contains(upper_name) ? zone_files : records).push_back(file);
  }
  // Said before the copy starts, not by the disk error of a copy or a save cut short.
  std::uintmax_t task_bytes = 0;
  for (const auto* files : {&records, &zone_files})
    for (const fs::path& file : *files) {
      std::error_code size_ec;
      const std::uintmax_t size = fs::file_size(file, size_ec);
      if (!size_ec) task_bytes += size;
    }
  std::error_code space_ec;
  const fs::space_info space = fs::space(folder_, space_ec);
  if (!space_ec)
    if (const std::string short_of = SpaceShortMessage(task_bytes, space.available); !short_of.empty())
      throw FatalError(short_of);
  // The record files first, then the hourly zone files, the bulk of a large task, side by side: each
  // copy is its own file's alone.
  for (const fs::path& file : records) Keep(CopyIntoFolder(file, folder_));
  std::vector<StagedCopy> copies(zone_files.size());
  RethrowFirstFault(RunInParallel(zone_files.size(), [&](std::size_t n) { copies[n] = CopyIntoFolder(zone_files[n], folder_); }));
  for (const StagedCopy& copy : copies) Keep(copy);
}

void RunStaging::Keep(const StagedCopy& copy) {
  copied_[copy.name] = copy.copy;
  originals_[copy.name] = copy.original;
}

std::vector<std::string> RunStaging::TaskFilesChangedSince(const std::vector<fs::path>& to_move) const {
  // Every staged file is an input of the run: one that is not what it was at the copy (replaced,
  // written in place or deleted) changed under the run.
  std::set<std::string> changed;
  for (const auto& [name, original] : originals_)
    if (StampOf(task_folder_ / name) != original) changed.insert(name);
  // A file the run would make that the user made meanwhile is the user's too.
  for (const fs::path& staged : to_move) {
    const std::string name = staged.filename().string();
    if (!originals_.contains(name) && !outputs_.contains(common::UpperCaseText(name)) &&
        common::FileExists(task_folder_ / name))
      changed.insert(name);
  }
  return {changed.begin(), changed.end()};
}

void RunStaging::KeepRunsVersionsBeside(const std::vector<fs::path>& to_move) {
  for (const fs::path& staged : to_move) {
    const std::string name = staged.filename().string();
    if (std::find(changed_during_run_.begin(), changed_during_run_.end(), name) == changed_during_run_.end()) continue;
    const fs::path kept = task_folder_ / (name + kRunsVersionSuffix);
    if (::rename(staged.c_str(), kept.c_str()) != 0) throw FatalError(DiskErrorMessage(kept, errno));
    kept_beside_.push_back(kept.filename().string());
  }
}

std::string RunStaging::ChangedDuringRun() const {
  return changed_during_run_.empty() ? std::string() : ChangedDuringRunMessage(changed_during_run_, kept_beside_);
}

RunStaging::~RunStaging() {
  if (!committed_) RemoveFolder(folder_);
}

void RunStaging::Commit() {
  std::vector<fs::path> changed;
  std::set<std::string> made;
  const std::set<std::string> outputs = NamesNotStaged(task_prefix_);
  outputs_ = outputs;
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
  // The results of a whole-building run depend on every input file: when the user changed any of them
  // meanwhile, nothing of this run replaces anything. The task stays as the user left it (the earlier
  // results with it, whole), and the run's own versions of the changed files go beside them.
  changed_during_run_ = TaskFilesChangedSince(changed);
  if (!changed_during_run_.empty()) {
    KeepRunsVersionsBeside(changed);
    RemoveFolder(folder_);
    return;
  }
  if (!CreateErrorMarker(task_prefix_) || !SyncFolder(task_folder_))
    throw FatalError(DiskErrorMessage(ErrorMarkerPath(task_prefix_)));
  for (const fs::path& staged : changed) {
    if (::rename(staged.c_str(), (task_folder_ / staged.filename()).c_str()) != 0)
      throw FatalError(DiskErrorMessage(task_folder_ / staged.filename(), errno));
  }
  // An output of the previous run that this one did not write (a reference building no longer asked
  // for) would pass for one of this run's results.
  for (const auto& path : OutputFilePaths(task_prefix_)) {
    for (fs::path old : {path, fs::path(path.string() + kWorkingFileSuffix)}) {
      if (made.contains(common::UpperCaseText(old.filename().string())) || !common::FileExists(old)) continue;
      std::error_code ec;
      if (!fs::remove(old, ec) || ec) throw FatalError(DiskErrorMessage(old, ec.value()));
    }
  }
  if (!SyncFolder(task_folder_)) throw FatalError(DiskErrorMessage(ErrorMarkerPath(task_prefix_)));
  if (!DeleteErrorMarker(task_prefix_) || !SyncFolder(task_folder_))
    throw FatalError(DiskErrorMessage(ErrorMarkerPath(task_prefix_)));
  committed_ = true;
  RemoveFolder(folder_);
}

}  // namespace calc
