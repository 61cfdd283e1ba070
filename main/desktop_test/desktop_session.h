// desktop_session.h: a private desktop for a desktop test: Xvfb on a display number it picks itself
// (-displayfd), with the window manager openbox on it, ready once the manager has announced itself on
// the root window (_NET_SUPPORTING_WM_CHECK). The windows of the programs under test are then framed,
// placed, moved and closed by a window manager as on a user's desktop. Both processes end with the
// session. In CI (the variable CI set) a desktop test that cannot have its session fails; elsewhere it
// is skipped.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "main/desktop_test/desktop_support.h"

extern char** environ;

namespace desktop_run {

// Whether a desktop test must run: in CI a missing display or window manager is a failure.
inline bool DesktopRequired() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0';
}

namespace session_detail {

using namespace std::chrono_literals;

inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The environment of this process with DISPLAY set to `display` ("" leaves it out).
inline std::vector<std::string> EnvironmentWithDisplay(const std::string& display) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "XAUTHORITY") env.push_back(text);
  }
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  return env;
}

// Starts `argv` with `env`; `out_fd`, when not -1, becomes the child's descriptor `child_fd`; its other
// output goes nowhere.
inline pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, int out_fd = -1, int child_fd = 1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // What it says besides `out_fd` is of no use to the test's output.
  for (const int quiet : {1, 2})
    if (out_fd == -1 || quiet != child_fd) posix_spawn_file_actions_addopen(&actions, quiet, "/dev/null", O_WRONLY, 0);
  if (out_fd != -1) posix_spawn_file_actions_adddup2(&actions, out_fd, child_fd);
  auto args = Pointers(argv);
  auto vars = Pointers(env);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

// What the descriptor gives until it closes or `limit` passes.
inline std::string ReadUntilClosed(int fd, std::chrono::milliseconds limit) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[256];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.find('\n') != std::string::npos) break;
  }
  return text;
}

inline void End(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 50 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(20ms);
  if (::waitpid(pid, &status, WNOHANG) == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  pid = -1;
}

}  // namespace session_detail

class DesktopSession {
 public:
  // screen: "<width>x<height>x<depth>".
  explicit DesktopSession(const std::string& screen = "1280x1024x24") { start(screen); }
  ~DesktopSession() {
    session_detail::End(manager_);
    session_detail::End(server_);
  }
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  [[nodiscard]] bool ready() const { return error_.empty(); }
  // Why the session could not start (the package to install among it).
  [[nodiscard]] const std::string& error() const { return error_; }
  [[nodiscard]] const std::string& display() const { return display_; }  // ":<number>"

 private:
  void start(const std::string& screen) {
    using namespace session_detail;
    for (const char* program : {"Xvfb", "openbox", "xprop"})
      if (!FindOnPath(program)) {
        error_ = std::string(program) + " is not installed (scripts/setup.sh installs xvfb, openbox and x11-utils)";
        return;
      }
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
      error_ = "no pipe for Xvfb";
      return;
    }
    server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp"},
                    EnvironmentWithDisplay(""), pipe_fds[1], 3);
    ::close(pipe_fds[1]);
    const std::string number = server_ > 0 ? ReadUntilClosed(pipe_fds[0], 20s) : std::string();
    ::close(pipe_fds[0]);
    if (number.empty() || number.find_first_not_of("0123456789\n") != std::string::npos) {
      error_ = "Xvfb did not start a display";
      return;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    // On a loaded machine openbox has been seen to end at once on a display number that the previous
    // session had only just given back; started again it comes up, so a flaky start is not a failure.
    for (int attempt = 0; attempt < 3; ++attempt) {
      manager_ = Spawn({"openbox", "--sm-disable"}, EnvironmentWithDisplay(display_));
      if (manager_ > 0 && waitForManager()) return;
      End(manager_);
      std::this_thread::sleep_for(500ms);
    }
    error_ = "the window manager openbox did not start on " + display_;
  }

  // The manager is up once the root window names its check window. On a loaded machine (a full parallel
  // build beside the tests) openbox can take well over ten seconds to get there, so the wait runs by the
  // clock, and ends at once when openbox itself has gone.
  [[nodiscard]] bool waitForManager() const {
    using namespace session_detail;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
      siginfo_t gone{};  // looked at without reaping it: the destructor still ends it
      if (::waitid(P_PID, static_cast<id_t>(manager_), &gone, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          gone.si_pid == manager_)
        return false;
      int pipe_fds[2];
      if (::pipe(pipe_fds) != 0) return false;
      pid_t probe = Spawn({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, EnvironmentWithDisplay(display_),
                          pipe_fds[1], 1);
      ::close(pipe_fds[1]);
      const std::string said = ReadUntilClosed(pipe_fds[0], 2s);
      ::close(pipe_fds[0]);
      int status = 0;
      if (probe > 0) ::waitpid(probe, &status, 0);
      if (said.find("window id #") != std::string::npos) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace desktop_run
