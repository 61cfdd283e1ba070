#include "calc/run/input_data_message.h"

#include "calc/run/run_staging.h"

namespace calc {
namespace {

// The cause in the user's words, or nothing for a cause the user cannot tell from a file.
std::string DiskErrorCause(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "disk je plný";
    case EROFS:
      return "disk je jen pro čtení";
    case EACCES:
    case EPERM:
      return "přístup odepřen";
    default:
      return "";
  }
}

bool IsWorkingFolder(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::string end = kStagingFolderEnd;
  return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string DiskErrorMessage(const std::filesystem::path& file, int error) {
  const std::string cause = DiskErrorCause(error);
  // The working folder itself, or a file in it: the task's folder is the one the user can free or open.
  std::filesystem::path task_folder;
  std::string name = file.filename().string();
  if (IsWorkingFolder(file)) {
    task_folder = file.parent_path();
    name.clear();
  } else if (IsWorkingFolder(file.parent_path())) {
    task_folder = file.parent_path().parent_path();
  }
  std::string text = kDiskErrorMessage;
  if (!name.empty()) text += "\r\nSoubor „" + name + "“" + (cause.empty() ? "" : ": " + cause) + ".";
  if (!task_folder.empty()) {
    const std::string folder = std::filesystem::absolute(task_folder).lexically_normal().string();
    text += "\r\nSložka úlohy „" + folder + "“" + (name.empty() && !cause.empty() ? ": " + cause : "") + ".";
  }
  return text;
}

}  // namespace calc
