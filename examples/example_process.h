// example_process.h: the example tasks computed as the task window computes them, for the tests over
// the bundled examples: a program run as a process without a display, and a copy of a bundled task
// with its hourly zone files prepared.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace examples {

// Runs the program with its arguments and returns its exit code, -1 when it did not end normally. Its
// output goes to /dev/null, its error output to `error_output`. Without a display the module reports on
// the terminal, so its messages are in that error output. A non-empty `locale` is set as LC_ALL (and
// LANG) of the program, so that the user's decimal separator the files carry is fixed.
int RunProgram(const std::vector<std::string>& argv, const std::string& error_output = "/dev/null",
               const std::string& locale = {});

// Copies the bundled task `examples`/`task` into `folder` and prepares its hourly zone files with the
// preparation program; returns the task base ("<folder>/<task>."), empty when the preparation failed.
std::string CopyPreparedTask(const std::filesystem::path& examples, const std::string& prepare_program,
                             const std::filesystem::path& folder, const std::string& task,
                             const std::string& locale = {});

// The module's eleven arguments as the task window passes them: task base, zone count ("01".."99"),
// protocol type 1, colour, the switches, the reference building and the mean-transmittance-only run.
std::vector<std::string> ModuleArguments(const std::string& module, const std::string& base, const std::string& zones,
                                         bool reference, bool mean_u_only);

}  // namespace examples
