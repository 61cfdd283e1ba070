// main.cpp: the entry point of the graphics module Kalorin2023GR. The arguments after the program
// name are the path of a task's XML results and a switch that chooses the first chart set ("/b" the
// annual balance, ...). The window needs a display; without one the program says so.
#include <memory>

#include "graphics/window/graphics_window.h"
#include "platform/qt/application.h"

int main(int argc, char** argv) {
  return platform::qt::run_window_program(
      "Kalorin2023GR", argc, argv, [](vbf::Runtime& runtime, platform::qt::WindowProgramStart start) {
        auto window = std::make_unique<graphics::frmGrafika>(
            runtime, graphics::GraphicsContext{start.store, std::move(start.folder), std::move(start.args)});
        window->start();
        return std::unique_ptr<vbf::Form>(std::move(window));
      });
}
