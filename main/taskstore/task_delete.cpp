#include "main/taskstore/task_delete.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_error.h"
#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "main/taskstore/task_naming.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

enum class Outcome { Done, GaveUp, Unhandled };

// Runs `attempt` (which answers its error) until it succeeds or the file-error prompt says otherwise.
template <class Attempt>
Outcome with_prompt(vbf::Host& host, const fs::path& path, int& code, Attempt attempt) {
  for (;;) {
    const std::error_code ec = attempt();
    if (!ec) return Outcome::Done;
    code = common::FileErrorCodeFromErrno(ec.value(), path);
    switch (common::FileErrorPrompt(host, code)) {
      case common::FileErrorAction::Retry: continue;
      case common::FileErrorAction::GiveUp: return Outcome::GaveUp;
      case common::FileErrorAction::NotAFileError: return Outcome::Unhandled;
    }
  }
}

}  // namespace

std::optional<int> DeleteTaskFiles(vbf::Host& host, const std::string& task_name, const std::string& directory) {
  // A folder that cannot be read is told like a file that cannot be deleted: passing over it quietly
  // would let an overwrite keep the old task's data files beside the new task's.
  std::vector<fs::path> named;
  int code = 0;
  switch (with_prompt(host, directory, code, [&] {
    std::error_code ec;
    named = NamedTaskFiles(directory, task_name, &ec);
    return ec;
  })) {
    case Outcome::Done: break;
    case Outcome::GaveUp: return std::nullopt;
    case Outcome::Unhandled: return code;
  }
  for (const auto& file : named) {
    switch (with_prompt(host, file, code, [&] {
      std::error_code ec;
      fs::remove(file, ec);
      return ec;
    })) {
      case Outcome::Done: break;
      case Outcome::GaveUp: return std::nullopt;
      case Outcome::Unhandled: return code;
    }
  }
  // Every letter-case variant goes: one left behind would pass for the task's output later.
  for (const auto& file : StemAndHourlyTaskFiles(directory, task_name)) common::DeleteFileIfExists(file);
  return std::nullopt;
}

}  // namespace taskstore
