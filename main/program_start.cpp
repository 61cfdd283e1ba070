// program_start.cpp: the start of the main program (see program_start.h).
#include "main/program_start.h"

#include "common/program_folder.h"
#include "main/shell/startup.h"
#include "platform/forms/runtime.h"
#include "platform/settings/settings_store.h"

namespace kalorin {

// Builds state, window and wiring in that order, as each later constructor is handed the earlier
// objects, then runs the optional hook and the start-up.
void StartMainProgram(vbf::Runtime& runtime, MainProgram& program, const BeforeStartUp& before_start_up) {
  // Expects an empty `program`: refilling one would destroy the old state before its window and
  // wiring.
  program.state = std::make_unique<shell::ShellState>(platform::settings::SettingsStore::for_user(),
                                                      common::program_folder().string());
  program.main_window = std::make_unique<shell::MDIKalorin>(runtime, *program.state);
  program.wiring = std::make_unique<AppWiring>(runtime, *program.state, *program.main_window);
  // The default `{}` is an empty function, and calling it would throw.
  if (before_start_up) before_start_up(*program.main_window);
  shell::StartProgram(runtime, *program.state, *program.main_window);
}

}  // namespace kalorin
