// main.cpp: the entry point of the evaluation module Kalorin2023CP. Its command line is the task base;
// the words after the program name are joined with blanks, so a base with blanks passed unquoted is
// whole again. The window needs a display; without one the program says so.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "evaluation/evaluation_window.h"
#include "platform/forms/runtime.h"
#include "platform/qt/application.h"
#include "platform/settings/settings_store.h"

int main(int argc, char** argv) {
  if (!platform::qt::display_available()) {
    std::fprintf(stderr, "Kalorin2023CP: program potřebuje grafické prostředí (proměnná DISPLAY nebo WAYLAND_DISPLAY).\n");
    return 1;
  }
  try {
    platform::settings::SettingsStore store = platform::settings::SettingsStore::for_user();
    std::string base;
    for (int i = 1; i < argc; ++i) base += (i > 1 ? " " : "") + std::string(argv[i]);
    return platform::qt::run_application(argc, argv, [&](vbf::Runtime& runtime, platform::qt::ProgramObjects& objects) {
      objects.make<evaluation::frmCSN>(runtime, evaluation::EvaluationContext{store, base}).start();
    });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Kalorin2023CP: %s\n", error.what());
    return 1;
  }
}
