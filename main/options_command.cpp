// options_command.cpp: the options command of the main program.
#include "main/options_command.h"

#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"

namespace kalorin {

void ConnectOptionsCommand(vbf::Runtime& runtime, shell::ShellState& state) {
  state.tasks.showOptions = [&runtime, &state] {
    shell::frmVolby dialog(runtime, state);
    dialog.load();
    shell::PlaceForm(dialog, state.placement());
    dialog.show(true);
    // OK and Storno unload the dialog themselves; this covers a dialog that was only hidden.
    if (dialog.loaded()) (void)dialog.unload();
  };
}

}  // namespace kalorin
