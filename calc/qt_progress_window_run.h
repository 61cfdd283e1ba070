// qt_progress_window_run.h: runs the calculation module with its progress window on the desktop. The
// GUI thread runs Qt's event loop; a second thread constructs the module and serves its UI channel,
// handing every window call over to the GUI thread. The calculation starts only once the window is
// shown and the event loop runs.
#pragma once

#include <functional>
#include <mutex>

#include "calc/driver/calculation_module.h"
#include "calc/run/command_line.h"

namespace calc {

// "Storno" from any thread (the window's button, a signal watcher), also before the module exists:
// a request made before the module is attached is passed on as soon as it is.
class StornoRelay {
 public:
  void Request();
  // The end asked for from outside (SIGTERM, SIGINT): "Storno", and "OK" to the open box, the final
  // wait and every later one, so the module ends in every state: a run as "Storno" ends it, a fatal
  // message or the final list at once.
  void RequestEnd();
  void Attach(CalculationModule& module);
  void Detach();
  // The window that answers the waits; `answer_waits` must be callable from any thread.
  void AttachWindow(std::function<void()> answer_waits);
  void DetachWindow();

 private:
  std::mutex mutex_;
  CalculationModule* module_ = nullptr;
  bool requested_early_ = false;
  bool end_requested_ = false;
  std::function<void()> answer_waits_;
};

// Runs the whole module in the progress window; returns the module's exit code.
[[nodiscard]] int RunInProgressWindow(int& argc, char** argv, const CommandLine& line,
                                      const Calculation& calculation, StornoRelay& storno);

}  // namespace calc
