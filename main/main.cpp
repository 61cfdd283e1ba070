// main.cpp: the entry point of the main program Kalorin2023. It builds the program-wide state, the
// main window with its commands wired to the task store, and runs the start-up. The desktop form
// renderer takes over when it is part of the build and a display is there; otherwise the start-up
// runs headless and the program says that it needs a display. The environment variable
// KALORIN_DESKTOP_CHECK runs the scripted check of the desktop program (desktop_check.h) for the
// end-to-end test; it is not meant for users.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "common/program_folder.h"
#include "main/app_wiring.h"
#include "main/options_command.h"
#include "main/shell/main_window.h"
#include "main/shell/startup.h"
#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

#ifdef KALORIN_HAVE_QT
#include <memory>

#include "main/desktop_check.h"
#include "platform/qt/application.h"
#endif

namespace {

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return (x11 && *x11) || (wayland && *wayland) || (platform && *platform);
}

// Headless, nobody can answer: every question is told on stderr and takes its default answer.
int RunHeadless() {
  vbf::ScriptedHost host([](const std::string& what) { std::fprintf(stderr, "Kalorin2023: %s\n", what.c_str()); });
  vbf::Runtime runtime(host);
  shell::ShellState state(platform::settings::SettingsStore::for_user(), common::program_folder().string());
  shell::MDIKalorin main_window(runtime, state);
  kalorin::AppWiring wiring(runtime, state, main_window);
  kalorin::ConnectOptionsCommand(runtime, state);
  try {
    shell::StartProgram(runtime, state, main_window);
    host.idle();
  } catch (const vbf::ProgramEnded& ended) {
    return ended.code;
  }
  std::fprintf(stderr, "Kalorin2023: the program needs a display (DISPLAY or WAYLAND_DISPLAY) to show its windows.\n");
  return 1;
}

#ifdef KALORIN_HAVE_QT
int RunOnDesktop(int argc, char** argv) {
  shell::ShellState state(platform::settings::SettingsStore::for_user(), common::program_folder().string());
  return platform::qt::run_application(argc, argv, [&](vbf::Runtime& runtime, platform::qt::ProgramObjects& objects) {
    auto& main_window = objects.make<shell::MDIKalorin>(runtime, state);
    objects.make<kalorin::AppWiring>(runtime, state, main_window);
    kalorin::ConnectOptionsCommand(runtime, state);
    // Scheduled first: the start-up may already wait in a message box.
    if (const auto folder = kalorin::DesktopCheckFolder()) {
      objects.make<kalorin::DesktopCheck>(runtime, main_window, *folder).start();
    }
    shell::StartProgram(runtime, state, main_window);
  });
}
#endif

}  // namespace

int main(int argc, char** argv) {
  try {
#ifdef KALORIN_HAVE_QT
    if (DisplayAvailable()) return RunOnDesktop(argc, argv);
#else
    (void)argc;
    (void)argv;
    (void)DisplayAvailable;
#endif
    return RunHeadless();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Kalorin2023: %s\n", error.what());
    return 1;
  }
}
