// process_run.cpp: fork and exec with redirected output, polling waits and the kill at the limit.
#include "testsupport/process_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace testsupport {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);

int OpenOutput(const std::filesystem::path& path) {
  if (path.empty()) return open("/dev/null", O_WRONLY);
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const OutputFiles& files,
                            const Environment& environment) {
  const int null = open("/dev/null", O_RDONLY);
  const int out_fd = OpenOutput(files.out);
  const int err_fd = OpenOutput(files.err);
  if (null < 0 || out_fd < 0 || err_fd < 0) _exit(126);
  dup2(null, STDIN_FILENO);
  dup2(out_fd, STDOUT_FILENO);
  dup2(err_fd, STDERR_FILENO);
  for (const auto& [name, value] : environment) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // The test runner may block signals; the program starts with none blocked, as from a shell.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

Environment WithoutDisplay() {
  return {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
}

Environment Offscreen() {
  return {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "offscreen"}};
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

OutputFiles FilesIn(const std::filesystem::path& output_dir) {
  static int started = 0;
  const std::string stem = "process" + std::to_string(++started);
  return {output_dir / (stem + ".out.txt"), output_dir / (stem + ".err.txt")};
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& output_dir,
                           const Environment& environment)
    : ChildProcess(argv, FilesIn(output_dir), environment) {}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, OutputFiles files, const Environment& environment)
    : files_(std::move(files)) {
  pid_ = fork();
  if (pid_ == 0) ExecChild(argv, files_, environment);
  ended_ = pid_ < 0;
}

ChildProcess::~ChildProcess() {
  if (!Ended()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

bool ChildProcess::Ended() {
  if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

bool ChildProcess::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    if (Ended()) return condition();
    std::this_thread::sleep_for(kPollInterval);
  }
  return condition();
}

void ChildProcess::Signal(int signal_number) {
  if (!Ended()) kill(pid_, signal_number);
}

ProcessResult ChildProcess::Wait(std::chrono::milliseconds limit) {
  ProcessResult result;
  if (!WaitFor([this] { return Ended(); }, limit)) {
    result.timed_out = true;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    ended_ = true;
  }
  if (pid_ > 0 && WIFEXITED(status_)) result.exit_code = WEXITSTATUS(status_);
  if (pid_ > 0 && WIFSIGNALED(status_) && !result.timed_out) result.signal = WTERMSIG(status_);
  result.out = ReadWholeFile(files_.out);
  result.err = ReadWholeFile(files_.err);
  return result;
}

std::string ChildProcess::Output() const { return ReadWholeFile(files_.out); }

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& output_dir,
                         const Environment& environment, std::chrono::milliseconds limit) {
  ChildProcess process(argv, output_dir, environment);
  return process.Wait(limit);
}

int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& error_output,
               const std::filesystem::path& standard_output) {
  ChildProcess process(argv, OutputFiles{standard_output, error_output}, WithoutDisplay());
  return process.Wait(std::chrono::hours(24)).exit_code;
}

}  // namespace testsupport
