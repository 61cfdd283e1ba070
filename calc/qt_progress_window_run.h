// qt_progress_window_run.h: runs the calculation module with its progress window on the desktop. The
// GUI thread runs Qt's event loop; a second thread runs the module through its host, which serves the
// module's UI channel and hands every window call over to the GUI thread. The calculation starts only
// once the window is shown and the event loop runs.
#pragma once

#include "calc/driver/window_run_host.h"

namespace calc {

// Runs the whole module in the progress window; returns the module's exit code.
[[nodiscard]] int RunInProgressWindow(int& argc, char** argv, WindowRunHost& host);

}  // namespace calc
