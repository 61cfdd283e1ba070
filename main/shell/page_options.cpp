#include "main/shell/page_options.h"

#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"

namespace shell {

void ShowPageOptions(vbf::Runtime& runtime, ShellState& state) {
  frmVolby options(runtime, state.store, state.options);
  options.load();
  options.Restrict();
  PlaceForm(options, state.placement());
  options.show(true);
  if (options.loaded()) (void)options.unload();
}

}  // namespace shell
