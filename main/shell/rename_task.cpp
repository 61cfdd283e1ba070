#include "main/shell/rename_task.h"

#include <filesystem>
#include <vector>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/utf8.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// The last three characters (not bytes) of a UTF-8 name.
std::string LastThreeCharacters(const std::string& name) {
  std::size_t start = name.size();
  for (int chars = 0; chars < 3 && start > 0;) {
    --start;
    if ((static_cast<unsigned char>(name[start]) & 0xC0) != 0x80) ++chars;
  }
  return name.substr(start);
}

bool IsOfTask(const std::string& file_name, const std::string& task_name) {
  const std::size_t prefix = task_name.size() + 1;
  return file_name.size() > prefix && platform::text::equal_ignoring_case(file_name.substr(0, prefix), task_name + ".");
}

// The names in `directory` that the listing task name + ".*" yields; a missing directory lists nothing.
std::vector<std::string> ListTaskFiles(const std::string& directory, const std::string& task_name,
                                       std::error_code& error) {
  std::vector<std::string> names;
  error.clear();
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec == std::errc::no_such_file_or_directory) return names;
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsOfTask(name, task_name)) names.push_back(name);
  }
  error = ec;
  return names;
}

}  // namespace

RenameResult RenameTaskFiles(const std::string& old_name, const std::string& new_name, const std::string& directory,
                             const FileErrorHandler& on_file_error) {
  const std::string old_stem = common::JoinPath(old_name, directory);
  const std::string new_stem = common::JoinPath(new_name, directory);

  std::vector<std::string> names;
  for (;;) {
    std::error_code error;
    names = ListTaskFiles(directory, old_name, error);
    if (!error) break;
    switch (on_file_error(error)) {
      case FileErrorChoice::Retry: continue;
      case FileErrorChoice::GiveUp: return {RenameOutcome::GaveUp, error};
      case FileErrorChoice::PassOn: return {RenameOutcome::Failed, error};
    }
  }
  for (const std::string& name : names) {
    common::MoveFileIgnoringCase(common::JoinPath(name, directory), new_stem + "." + LastThreeCharacters(name));
  }

  for (const std::string& suffix : taskstore::FamilyStemSuffixes()) {
    common::MoveFileIgnoringCase(old_stem + suffix, new_stem + suffix);
  }

  for (int zone = 1; zone <= 99; ++zone) {
    common::MoveFileIgnoringCase(taskstore::HourlyZoneFilePath(old_stem, zone),
                                 taskstore::HourlyZoneFilePath(new_stem, zone));
  }
  return {};
}

}  // namespace shell
