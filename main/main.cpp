// main.cpp: the entry point of the main program Kalorin2023. With a display it starts the program
// (program_start.h) on the desktop form renderer and runs until the main window closes; without one
// it says at once that it needs one. The program reads no command line.
#include <cstdio>
#include <cstdlib>
#include <exception>

#ifdef KALORIN_HAVE_QT
#include "main/program_start.h"
#include "platform/qt/application.h"
#endif

namespace {

constexpr const char* kNeedsDisplay =
    "Kalorin2023: program potřebuje grafické prostředí (proměnná DISPLAY nebo WAYLAND_DISPLAY).\n";

#ifdef KALORIN_HAVE_QT
int RunOnDesktop(int argc, char** argv) {
  kalorin::MainProgram program;
  const int code = platform::qt::run_application(
      argc, argv, [&program](vbf::Runtime& runtime) { kalorin::StartMainProgram(runtime, program); });
  // The runtime the windows belonged to is gone with the event loop; the process ends now.
  (void)program.wiring.release();
  (void)program.main_window.release();
  return code;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  try {
#ifdef KALORIN_HAVE_QT
    if (platform::qt::display_available()) return RunOnDesktop(argc, argv);
#else
    (void)argc;
    (void)argv;
#endif
    std::fputs(kNeedsDisplay, stderr);
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Kalorin2023: %s\n", error.what());
    return 1;
  }
}
