// process.h: starting other programs (the calculation module, the PDF generator, outside catalogue
// programs, an editor), opening a document or web address with the desktop's opener, and the
// temporary folder. Programs get an argument vector, never a command line for a shell: nothing in an
// argument can change what is run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::process {

// arguments[0] names the program: a path, or a bare name looked up on PATH.
using Arguments = std::vector<std::string>;

// Starts the program and waits, without a time limit, until it ends. The exit code is not read:
// callers judge by what the program leaves on disk. False when the program could not be started.
[[nodiscard]] bool run_and_wait(const Arguments& arguments);

// How a program that was waited for ended: by itself with an exit code, or by a signal.
struct ProgramEnd {
  std::optional<int> exit_code;  // set when the program ended by itself
  int signal = 0;                // the signal that ended it, else 0
  // Neither: the wait lost the program (its status could not be read).
  [[nodiscard]] bool known() const { return exit_code.has_value() || signal != 0; }
};

// The same, calling `while_waiting` every few milliseconds until the program has ended (a window
// repaints itself there while the program runs), and telling how it ended: a caller can tell a program
// that crashed or was killed from one that ended by itself. Nothing when it could not be started.
[[nodiscard]] std::optional<ProgramEnd> run_and_wait(const Arguments& arguments,
                                                     const std::function<void()>& while_waiting);

// As run_and_wait, for a program whose exit code tells whether it did its work: the exit code, or
// nothing when the program could not be started or did not end normally (killed by a signal).
[[nodiscard]] std::optional<int> run_and_wait_for_exit_code(const Arguments& arguments);

// Starts the program and returns at once; it runs on after this process ends and is never left as
// a zombie. False when the program could not be started.
[[nodiscard]] bool start(const Arguments& arguments);

// Opens a file or web address with the desktop's opener program (xdg-open), without waiting. A
// relative path starting with "-" is passed as "./-..." so that it cannot act as an option.
// False when the opener could not be started (whether it then finds an application is its affair).
[[nodiscard]] bool open_document(std::string_view document_or_url, const std::string& opener = "xdg-open");

// The user's temporary folder: TMPDIR when it names a folder, else /tmp.
std::filesystem::path temp_folder();

}  // namespace platform::process
