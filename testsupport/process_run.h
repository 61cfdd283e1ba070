// process_run.h: runs one of the system's programs as a process for a test, from an argument vector
// (never a shell), without a display and with its input from /dev/null, and waits for it to end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  std::vector<std::string> argv;           // argv[0] is the program's path
  std::filesystem::path error_output;      // its error output; empty: /dev/null
  std::filesystem::path standard_output;   // its output; empty: /dev/null
};

// The program's exit code; -1 when it did not end normally (a signal) or could not be started.
// Without a display the programs report on the terminal, so their messages are in the error output.
int RunProgram(const ProgramRun& run);

}  // namespace testsupport
