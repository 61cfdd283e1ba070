// main.cpp: the entry point of the protocol viewer Kalorin2023ED. The arguments after the program
// name are the main protocol's path and, optionally, "/n" (printing forbidden). The window needs a
// display; without one the program says so.
#include <memory>

#include "platform/qt/application.h"
#include "viewer/viewer_window.h"

int main(int argc, char** argv) {
  return platform::qt::run_window_program(
      "Kalorin2023ED", argc, argv, [](vbf::Runtime& runtime, platform::qt::WindowProgramStart start) {
        auto window = std::make_unique<viewer::frmVystup>(
            runtime, viewer::ViewerContext{start.store, std::move(start.folder), std::move(start.args)});
        window->start();
        return std::unique_ptr<vbf::Form>(std::move(window));
      });
}
