// process_run.h: runs one of the system's programs as a process for a test, from an argument vector
// (never a shell), without a display and with its input from /dev/null, and waits for it to end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The program's exit code; -1 when it did not end normally (a signal) or could not be started.
// argv[0] is the program's path. Its error output goes to `error_output` and its output to
// `standard_output` (empty: /dev/null). Without a display the programs report on the terminal, so
// their messages are in the error output.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& error_output = {},
               const std::filesystem::path& standard_output = {});

}  // namespace testsupport
