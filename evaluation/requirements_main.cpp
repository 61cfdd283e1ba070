// requirements_main.cpp: the entry point of the requirements table Kalorin2023RQ. Arguments are
// ignored; the one window ends the program when it closes.
#include <cstdio>
#include <exception>
#include <memory>

#include "evaluation/requirements_window.h"
#include "platform/forms/runtime.h"
#include "platform/qt/application.h"

int main(int argc, char** argv) {
  if (!platform::qt::display_available()) {
    std::fprintf(stderr, "Kalorin2023RQ: program potřebuje grafické prostředí (proměnná DISPLAY nebo WAYLAND_DISPLAY).\n");
    return 1;
  }
  try {
    return platform::qt::run_application(argc, argv, [](vbf::Runtime& runtime, platform::qt::ProgramObjects& objects) {
      objects.make<evaluation::frmCharakt>(runtime).show();
    });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Kalorin2023RQ: %s\n", error.what());
    return 1;
  }
}
