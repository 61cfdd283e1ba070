// application.h: the desktop program's entry in one call: creates the QApplication, the QtHost,
// the Runtime and the renderer, lets the program open its first windows in `start`, and runs the
// event loop until no form is loaded any more (the program's last window unloaded) or the program
// ends. What `start` makes is handed over in ProgramObjects and destroyed, in reverse order, before
// the renderer and the runtime. Needs a display (or QT_QPA_PLATFORM=offscreen); running without
// one is the caller's decision.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/program_objects.h"
#include "platform/settings/settings_store.h"

#include <functional>

namespace vbf {
class Runtime;
class Form;
}

namespace platform::qt {

int run_application(int argc, char** argv, const std::function<void(vbf::Runtime&, ProgramObjects&)>& start);

// Whether there is a display to show windows on: X11, Wayland or a Qt platform chosen explicitly.
bool display_available();

// What a program of one window gets to make its window: the user's settings, its own folder and the
// command-line arguments after the program name.
struct WindowProgramStart {
  platform::settings::SettingsStore& store;
  std::string folder;
  std::vector<std::string> args;
};

// The whole main() of a program of one window: says so on stderr and ends with 1 without a display;
// otherwise makes the window with `make` (which starts it) and runs until it unloads; the window is
// destroyed before the runtime. Errors that escape are told on stderr with the program's name.
int run_window_program(const char* program, int argc, char** argv,
                       const std::function<std::unique_ptr<vbf::Form>(vbf::Runtime&, WindowProgramStart)>& make);

}  // namespace platform::qt
