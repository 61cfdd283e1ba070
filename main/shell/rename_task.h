// rename_task.h: giving all files of one task in one directory a new task name: the index and lock
// files, the data and per-zone files and the outputs named base + extension, the fifteen stem-suffixed
// outputs and the hourly zone files 01 to 99. The whole-building hourly file keeps its old name. The
// caller has refused unusable new names and names in use: a file of the new name is replaced.
#pragma once

#include <functional>
#include <string>
#include <system_error>

namespace vbf {
class Host;
}

namespace shell {

// What the file-error prompt chose: repeat the failed step, give up quietly, or pass the error on
// (a code the prompt does not handle).
enum class FileErrorChoice { Retry = 0, GiveUp = 2, PassOn = 3 };
using FileErrorHandler = std::function<FileErrorChoice(const std::error_code&)>;

// The user's handler: the file error's message with its buttons (retry or cancel where the error
// allows it); an error without a message of its own is passed on.
[[nodiscard]] FileErrorHandler PromptingFileErrorHandler(vbf::Host& host, std::string directory);

enum class RenameOutcome {
  Done,    // everything that existed was renamed
  GaveUp,  // the prompt gave up; what was not renamed yet keeps the old name
  Failed,  // the error was passed on (in `error`); nothing more was renamed
};

struct RenameResult {
  RenameOutcome outcome = RenameOutcome::Done;
  std::error_code error;
};

// Renames the task `old_name` in `directory` (with or without a trailing separator) to `new_name`
// (task names without extension):
//   1. every file old name + ".*" becomes new name + "." + the last three characters of its file name
//      (A.kux -> B.kux, A.html -> B.tml);
//   2. old name + suffix -> new name + suffix for the fifteen stem suffixes, each output keeping the
//      spelling of its own suffix (the one the module's next run writes and replaces);
//   3. the hourly zone files 01 to 99.
// Files are found ignoring letter case; a rename between names equal apart from case does nothing.
// A failing directory listing goes to `on_file_error`.
[[nodiscard]] RenameResult RenameTaskFiles(const std::string& old_name, const std::string& new_name,
                                           const std::string& directory, const FileErrorHandler& on_file_error);

}  // namespace shell
