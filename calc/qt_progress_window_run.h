// qt_progress_window_run.h: runs the calculation module with its progress window on the desktop. The
// GUI thread runs Qt's event loop; a second thread constructs the module and serves its UI channel,
// handing every window call over to the GUI thread. The calculation starts only once the window is
// shown and the event loop runs.
#pragma once

#include <mutex>

#include "calc/frame/calculation_module.h"
#include "calc/frame/command_line.h"

namespace calc {

// "Storno" from any thread (the window's button, a signal watcher), also before the module exists:
// a request made before the module is attached is passed on as soon as it is.
class StornoRelay {
 public:
  void Request();
  void Attach(CalculationModule& module);
  void Detach();

 private:
  std::mutex mutex_;
  CalculationModule* module_ = nullptr;
  bool requested_early_ = false;
};

// Runs the whole module in the progress window; returns the module's exit code.
[[nodiscard]] int RunInProgressWindow(int& argc, char** argv, const CommandLine& line,
                                      const Calculation& calculation, StornoRelay& storno);

}  // namespace calc
