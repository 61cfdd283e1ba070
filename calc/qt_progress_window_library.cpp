// The entry point of the progress window's library, which the module loads when it has a display
// (calc/driver/progress_window_library.h).
#include <type_traits>

#include "calc/qt_progress_window_run.h"

extern "C" __attribute__((visibility("default"))) int kalorin2023cm_run_in_progress_window(int* argc, char** argv,
                                                                                          calc::WindowRunHost* host) {
  return calc::RunInProgressWindow(*argc, argv, *host);
}

static_assert(std::is_same_v<decltype(&kalorin2023cm_run_in_progress_window), calc::RunInWindowEntry>);
