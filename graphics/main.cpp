// main.cpp: the entry point of the graphics module Kalorin2023GR. The arguments after the program
// name are the path of a task's XML results and a switch that chooses the first chart set ("/b" the
// annual balance, ...). The window needs a display; without one the program says so.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "graphics/window/graphics_window.h"
#include "platform/forms/runtime.h"
#include "platform/qt/application.h"
#include "platform/settings/settings_store.h"

namespace {

bool DisplayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

std::string OwnFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "Kalorin2023GR: the program needs a display (DISPLAY or WAYLAND_DISPLAY) to show its window.\n");
    return 1;
  }
  try {
    platform::settings::SettingsStore store = platform::settings::SettingsStore::for_user();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::unique_ptr<graphics::frmGrafika> window;
    const int code = platform::qt::run_application(argc, argv, [&](vbf::Runtime& runtime) {
      window = std::make_unique<graphics::frmGrafika>(runtime, graphics::GraphicsContext{store, OwnFolder(), args});
      window->start();
    });
    // The runtime the window belonged to is gone with the event loop; the process ends now.
    (void)window.release();
    return code;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Kalorin2023GR: %s\n", error.what());
    return 1;
  }
}
