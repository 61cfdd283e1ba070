// desktop_check_main.cpp: the entry point of kalorin2023_desktop_check, the scripted check of the
// desktop program that the desktop tests run (desktop_check.h). It starts the main program as
// Kalorin2023 does and schedules the check on the event loop before the start-up, which may already
// wait in a message box. A test program: it is not installed and not built into the programs' folder.
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "main/desktop_check/desktop_check.h"
#include "main/program_start.h"
#include "platform/qt/application.h"

namespace {

int crash_report = -1;

// A crash leaves its stack in crash.txt of the report folder, for the test to show, then ends the
// program as the signal would.
void ReportCrash(int signal_number) {
  if (crash_report != -1) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, crash_report);
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void ReportCrashesInto(const std::string& folder) {
  crash_report = ::open((folder + "/crash.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  void* warm_up[1];
  (void)backtrace(warm_up, 1);  // loads what backtrace() needs now, not inside the handler
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, ReportCrash);
}

}  // namespace

int main(int argc, char** argv) {
  const auto plan = kalorin::DesktopCheckPlanOf(std::vector<std::string>(argv + 1, argv + argc));
  if (!plan) {
    std::fprintf(stderr, "usage: %s <report folder> [<task index file> [<scenario>]]\n", argv[0]);
    return 2;
  }
  if (!platform::qt::display_available()) {
    std::fprintf(stderr, "%s: no display (DISPLAY or WAYLAND_DISPLAY)\n", argv[0]);
    return 2;
  }
  ReportCrashesInto(plan->folder.string());
  try {
    int qt_argc = 1;  // the check's own arguments are not Qt's
    return platform::qt::run_application(qt_argc, argv, [&](vbf::Runtime& runtime, platform::qt::ProgramObjects& objects) {
      kalorin::StartMainProgram(runtime, objects.make<kalorin::MainProgram>(), [&](shell::MDIKalorin& main_window) {
        objects.make<kalorin::DesktopCheck>(runtime, main_window, *plan).start();
      });
    });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
}
