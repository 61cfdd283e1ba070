// progress_window_library.h: the progress window lives in a library of its own, loaded only when the
// module shows it. A run without a display (a batch run) so never loads the desktop's libraries, whose
// start alone would cost it more than its preparation. The library lies at a fixed place beside the
// module's own folder (<bin>/../lib/kalorin2023/), in the build tree as once installed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "calc/driver/calculation_module.h"
#include "calc/driver/storno_relay.h"
#include "calc/run/command_line.h"
#include "calc/driver/window_run_host.h"

namespace calc {

// The library's file name and its place relative to the module's folder.
inline constexpr const char* kProgressWindowLibraryName = "kalorin2023cm_progress_window.so";
inline constexpr const char* kProgressWindowLibraryFolder = "../lib/kalorin2023";

// Said once on stderr when a display is there but the window's library cannot be loaded.
inline constexpr const char* kNoProgressWindowMessage =
    "Kalorin2023CM: okno průběhu výpočtu nelze otevřít, průběh výpočtu se vypisuje do terminálu.";

// Where the module running now finds the library; empty when its own path is unknown.
[[nodiscard]] std::filesystem::path ProgressWindowLibraryPath();

// Runs the module in the progress window of the library and returns its exit code; nothing when the
// library cannot be loaded (the caller then reports on the terminal).
[[nodiscard]] std::optional<int> RunInProgressWindowLibrary(int& argc, char** argv, const CommandLine& line,
                                                            const Calculation& calculation, StornoRelay& storno);

}  // namespace calc
