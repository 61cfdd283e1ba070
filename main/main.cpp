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
  return platform::qt::run_application(argc, argv, [](vbf::Runtime& runtime, platform::qt::ProgramObjects& objects) {
    kalorin::StartMainProgram(runtime, objects.make<kalorin::MainProgram>());
  });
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
