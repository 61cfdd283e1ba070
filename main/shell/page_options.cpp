/*
 * Builds a dialog for one call, loads and restricts it, applies the page's own locks, then places
 * it and shows it modally.
 */
#include "main/shell/page_options.h"

#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"

namespace shell {

void ShowPageOptions(vbf::Runtime& runtime, ShellState& state, PageShadingOptions locked,
                     const std::function<void(frmVolby&)>& adjust) {
  frmVolby options(runtime, state);
  options.load();
  options.Restrict();
  if (locked.openings) options.chkStineni.setEnabled(false);
  if (locked.walls) options.chkStineniSten.setEnabled(false);
  if (adjust) adjust(options);
  PlaceForm(options, state.placement());
  options.show(true);
  // Closing may only have hidden the form, so it is unloaded before it is destroyed.
  if (options.loaded()) (void)options.unload();
}

}  // namespace shell
