#include "main/taskstore/working_copy.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "main/taskstore/task_delete.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/fixed_text.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTempMarker = "~~temp~~";
constexpr const char* kStagingPrefix = "~~copy~~";  // matches no member of any task family

std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_regular_file(ec2)) files.push_back(it->path());
  }
  return files;
}

void remove_all_of(const std::vector<fs::path>& files) {
  std::error_code ec;
  for (const auto& f : files) fs::remove(f, ec);
}

}  // namespace

std::string WorkFolderPath(const std::string& work_directory, const std::string& task_name, int16_t slot) {
  return common::JoinPath(std::string(platform::text::trim_blanks(task_name)) + kTempMarker + std::to_string(slot),
                          work_directory);
}

bool CopyTaskToWorkFolder(const std::string& task_name, const std::string& task_directory,
                          const std::string& work_directory, int16_t slot) {
  const fs::path folder = WorkFolderPath(work_directory, task_name, slot);
  std::error_code ec;
  if (common::DirectoryExists(folder)) {
    for (const auto& f : files_in(folder)) {
      fs::remove(f, ec);
      if (ec) return false;
    }
  } else if (!fs::create_directory(folder, ec) || ec) {
    return false;
  }
  for (const auto& file : NamedTaskFiles(task_directory, task_name)) {
    if (!common::CopyFileReplacing(file, folder / file.filename())) return false;
  }
  // Each under its own name: a copy under the list's spelling would stand beside the next run's output.
  for (const auto& file : StemAndHourlyTaskFiles(task_directory, task_name)) {
    if (!common::CopyFileReplacing(file, folder / file.filename())) return false;
  }
  return true;
}

bool CopyTaskBack(vbf::Host& host, const std::string& task_name, const std::string& work_folder,
                  const std::string& target_directory) {
  const auto files = files_in(work_folder);
  // Stage every file beside the task first; the old files go only when all have arrived.
  std::vector<fs::path> staged;
  for (const auto& f : files) {
    const fs::path to = fs::path(target_directory) / (kStagingPrefix + f.filename().string());
    if (!common::CopyFileReplacing(f, to)) {
      remove_all_of(staged);
      std::error_code ec;
      fs::remove(to, ec);
      return false;
    }
    staged.push_back(to);
  }
  if (DeleteTaskFiles(host, task_name, target_directory)) {
    remove_all_of(staged);
    return false;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path final_path = fs::path(target_directory) / files[i].filename();
    std::error_code ec;
    fs::rename(staged[i], final_path, ec);
    if (ec) return false;  // the working folder still holds every file
  }
  remove_all_of(files);
  return true;
}

bool EditsInWorkingFolder(const TaskWindowSlot& slot) {
  return !common::SamePathText(slot.edit_directory, slot.task_directory);
}

void RemoveTempFolder(const std::string& folder) {
  if (folder.find(kTempMarker) == std::string::npos || !common::DirectoryExists(folder)) return;
  remove_all_of(files_in(folder));
  std::error_code ec;
  fs::remove(folder, ec);
}

}  // namespace taskstore
