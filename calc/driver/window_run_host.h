// window_run_host.h: where the module and its progress window's library (progress_window_library.h)
// meet. The library calls back only through the virtual functions below, so neither side needs a symbol
// of the other besides the library's one entry point, and the library links no calculation code.
#pragma once

#include <functional>

#include "calc/run/progress_view.h"

namespace calc {

// What the window's library needs of the module.
class WindowRunHost {
 public:
  virtual ~WindowRunHost() = default;
  // Constructs the module over the window and runs it; called on a thread of the library's making once
  // the window is shown. Returns the module's exit code.
  virtual int RunModule(ProgressView& window) = 0;
  // "Storno" pressed in the window.
  virtual void RequestStorno() = 0;
  // The window's answer to every wait (callable from any thread), while the window exists.
  virtual void AttachWindow(std::function<void()> answer_waits) = 0;
  virtual void DetachWindow() = 0;
};

// The library's one entry point: runs Qt's event loop with the window until the module has ended.
using RunInWindowEntry = int (*)(int* argc, char** argv, WindowRunHost* host);
inline constexpr const char* kRunInWindowEntryName = "kalorin2023cm_run_in_progress_window";

}  // namespace calc
