#include "main/shell/rename_task.h"

#include <filesystem>
#include <vector>

#include "common/file_error.h"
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

FileErrorHandler PromptingFileErrorHandler(vbf::Host& host, std::string directory) {
  return [&host, directory = std::move(directory)](const std::error_code& error) {
    switch (common::FileErrorPrompt(host, common::FileErrorCodeFromErrno(error.value(), directory))) {
      case common::FileErrorAction::Retry: return FileErrorChoice::Retry;
      case common::FileErrorAction::GiveUp: return FileErrorChoice::GiveUp;
      case common::FileErrorAction::NotAFileError: break;
    }
    return FileErrorChoice::PassOn;
  };
}

RenameResult RenameTaskFiles(const std::string& old_name, const std::string& new_name, const std::string& directory,
                             const FileErrorHandler& on_file_error) {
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

  // The outputs keep the letter case of their suffix ("_REFERENCE.out" as the module writes it), each
  // spelling that is there moved on its own: renamed to the list's spelling, the file would stand beside
  // the next run's output as a stale second one.
  for (const fs::path& file : taskstore::StemAndHourlyTaskFiles(directory, old_name)) {
    const std::string target = new_stem + file.filename().string().substr(old_name.size());
    if (common::SamePathText(file.string(), target)) continue;
    // A file of the new name in other letters is the same output to the user: it goes, or it would
    // stand beside the renamed one and be found in its place.
    common::DeleteFileIgnoringCase(target);
    std::error_code ec;
    fs::rename(file, target, ec);  // passed over, as every error of the moves
  }
  return {};
}

}  // namespace shell
