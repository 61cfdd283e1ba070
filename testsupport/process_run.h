// process_run.h: runs one of the system's programs as a process for a test, as the desktop or a script
// starts it: an argument vector (never a shell), standard input from /dev/null, its output and error
// output into files, environment variables set or removed. A test can wait for what the process leaves
// on disk, send it a signal and wait for its end within a limit; a process still running when the limit
// passes, or when the object goes, is killed, so no test leaves a process behind.
//
//   testsupport::ChildProcess module({KALORIN_CM_PATH, base, "01", ...}, dir.path(), {{"DISPLAY", std::nullopt}});
//   ASSERT_TRUE(module.WaitFor([&] { return fs::exists(marker); }, 60s));
//   module.Signal(SIGTERM);
//   const testsupport::ProcessResult result = module.Wait(10s);
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Variables to set (a value) or to remove (nullopt) in the child's environment.
using Environment = std::map<std::string, std::optional<std::string>>;

// Without a display: the module and the desktop programs report on the terminal.
[[nodiscard]] Environment WithoutDisplay();
// The offscreen Qt platform: the windows exist and wait for their users, but nothing is shown.
[[nodiscard]] Environment Offscreen();

struct ProcessResult {
  int exit_code = -1;      // -1 when the process did not end by itself
  int signal = 0;          // the signal that ended it, 0 when it exited
  bool timed_out = false;  // still running at the limit: killed
  std::string out;         // standard output
  std::string err;         // error output
};

// Where the output and the error output go; an empty path is /dev/null.
struct OutputFiles {
  std::filesystem::path out;
  std::filesystem::path err;
};

class ChildProcess {
 public:
  // Starts argv[0] with `argv`; the output files are written into `output_dir`.
  ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& output_dir,
               const Environment& environment = {});
  ChildProcess(const std::vector<std::string>& argv, OutputFiles files, const Environment& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Polls `condition` until it holds (true) or the process ended or the limit passed (false).
  bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);
  void Signal(int signal_number);
  [[nodiscard]] bool Running() { return !Ended(); }
  // Waits for the end within `limit`; a process still running then is killed and marked timed out.
  ProcessResult Wait(std::chrono::milliseconds limit);
  [[nodiscard]] std::string Output() const;  // standard output so far

 private:
  bool Ended();

  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  OutputFiles files_;
};

// Starts, waits within `limit` and returns the result.
[[nodiscard]] ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& output_dir,
                                       const Environment& environment = {},
                                       std::chrono::milliseconds limit = std::chrono::minutes(5));

// Runs the program without a display and waits for its end: its exit code, -1 when it did not end by
// itself. Its error output goes to `error_output` and its output to `standard_output` (empty:
// /dev/null); without a display the programs report on the terminal, so their messages are in the
// error output.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& error_output = {},
               const std::filesystem::path& standard_output = {});

// The whole content of a file, "" when it cannot be read.
[[nodiscard]] std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace testsupport
