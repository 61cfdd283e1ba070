// run_program.h: running one of the system's programs as a child process in a test and waiting for
// it, with its output kept out of the test's own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Runs argv[0] with the arguments and waits. Its input is /dev/null, its output and error output go
// to `log` (/dev/null when empty); `prepare` runs in the child just before the program starts (to
// change its environment). The exit code, -1 when the program did not end normally.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log = {},
               const std::function<void()>& prepare = {});

}  // namespace testsupport
