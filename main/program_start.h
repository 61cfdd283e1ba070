// program_start.h: the start of the main program on a runtime, in one place for the program and for
// the scripted desktop check that runs it: the program-wide state, the main window with its commands
// wired to the task store and the task windows, and the start-up. What it made
// belongs to the caller, who keeps it while the runtime lives.
#pragma once

#include <functional>
#include <memory>

#include "main/app_wiring.h"
#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"

namespace vbf {
class Runtime;
}

namespace kalorin {

// The objects of a running main program; they go in reverse order: the wiring, the main window, the state.
struct MainProgram {
  std::unique_ptr<shell::ShellState> state;
  std::unique_ptr<shell::MDIKalorin> main_window;
  std::unique_ptr<AppWiring> wiring;
};

// Called with the wired main window just before the start-up runs (which may already wait in a
// message box): where the desktop check schedules its first step.
using BeforeStartUp = std::function<void(shell::MDIKalorin&)>;

// Builds the program on `runtime` into `program` and runs the start-up; when it returns the main
// window carries the program on. `program` is filled before the start-up, so what the start-up made
// is the caller's even when it ends the program with an exception.
void StartMainProgram(vbf::Runtime& runtime, MainProgram& program, const BeforeStartUp& before_start_up = {});

}  // namespace kalorin
