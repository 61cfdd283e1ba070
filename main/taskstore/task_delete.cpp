#include "main/taskstore/task_delete.h"

#include <filesystem>
#include <system_error>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "main/taskstore/task_naming.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

enum class Outcome { Deleted, GaveUp, Unhandled };

Outcome delete_with_prompt(vbf::Host& host, const fs::path& file, int& code) {
  for (;;) {
    std::error_code ec;
    fs::remove(file, ec);
    if (!ec) return Outcome::Deleted;
    code = common::FileErrorCodeFromErrno(ec.value(), file);
    switch (common::FileErrorPrompt(host, code)) {
      case common::FileErrorAction::Retry: continue;
      case common::FileErrorAction::GiveUp: return Outcome::GaveUp;
      case common::FileErrorAction::NotAFileError: return Outcome::Unhandled;
    }
  }
}

void delete_quietly(const std::string& path) {
  if (auto found = common::FindFileIgnoringCase(path)) common::DeleteFileIfExists(*found);
}

}  // namespace

std::optional<int> DeleteTaskFiles(vbf::Host& host, const std::string& task_name, const std::string& directory) {
  for (const auto& file : NamedTaskFiles(directory, task_name)) {
    int code = 0;
    switch (delete_with_prompt(host, file, code)) {
      case Outcome::Deleted: break;
      case Outcome::GaveUp: return std::nullopt;
      case Outcome::Unhandled: return code;
    }
  }
  const std::string stem = common::JoinPath(task_name, directory);
  for (const auto& suffix : FamilyStemSuffixes()) delete_quietly(stem + suffix);
  for (int zone = 1; zone <= 99; ++zone) delete_quietly(HourlyZoneFilePath(stem, zone));
  return std::nullopt;
}

}  // namespace taskstore
