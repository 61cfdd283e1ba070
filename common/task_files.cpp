/*
 * Builds the path of a task's file from the task base and a suffix per kind, and finds or removes
 * the file there. Finding and removing both start from TaskFilePath, so a changed suffix reaches
 * them together. An empty base counts as a task without files: nothing is found, and removal
 * succeeds.
 */
#include "common/task_files.h"

#include <system_error>
#include <vector>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "platform/text/utf8.h"

namespace common {
namespace fs = std::filesystem;

std::string_view TaskFileSuffix(TaskFile kind) {
  switch (kind) {
    case TaskFile::kRecord: return records::TaskRecordLayout::kFileSuffix;
    case TaskFile::kResults: return "exm";
    case TaskFile::kProtocol: return "out";
    case TaskFile::kFailedRunMarker: return "err";
    case TaskFile::kCertificateData: return "pd5";
    case TaskFile::kLabelData: return "pd2";
  }
  return {};
}

bool TaskNameFitsFileNames(std::string_view name) {
  // Counts bytes, not letters: the suffix takes 33 of 255, leaving 222, and a letter such as "ř"
  // uses two in UTF-8.
  return name.size() + kLongestTaskFileSuffix.size() <= kLongestFileNameBytes;
}

fs::path TaskFilePath(const std::string& task_base, TaskFile kind) {
  return records::task_file_path(task_base, TaskFileSuffix(kind));
}

std::optional<fs::path> FindTaskFile(const std::string& task_base, TaskFile kind) {
  if (task_base.empty()) return std::nullopt;
  return FindFileIgnoringCase(TaskFilePath(task_base, kind));
}

bool RemoveTaskFileInAnyCase(const std::string& task_base, TaskFile kind) {
  if (task_base.empty()) return true;
  const fs::path written = TaskFilePath(task_base, kind);
  // A bare "Dum.err" has no parent path; its folder is the current one.
  const fs::path folder = written.has_parent_path() ? written.parent_path() : fs::path(".");
  const std::string wanted = written.filename().string();
  // Collected first and removed afterwards, so the folder does not change under the iterator.
  std::vector<fs::path> spellings;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (platform::text::equal_ignoring_case(it->path().filename().string(), wanted) && FileExists(it->path()))
      spellings.push_back(it->path());
  }
  // A missing folder holds no file to remove; any other listing error gives up before anything is
  // removed.
  if (ec && ec != std::errc::no_such_file_or_directory) return false;
  bool all_gone = true;
  for (const fs::path& file : spellings) {
    std::error_code removed;
    // A file that vanished meanwhile gives false without an error and counts as gone.
    if (!fs::remove(file, removed) && removed) all_gone = false;
  }
  return all_gone;
}

}  // namespace common
