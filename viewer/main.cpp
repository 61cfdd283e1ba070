// main.cpp: the entry point of the protocol viewer Kalorin2023ED. The arguments after the program
// name are the main protocol's path and, optionally, "/n" (printing forbidden). The window needs a
// display; without one the program says so. A start on a protocol that a running viewer shows hands
// it to that viewer, which reads the protocols again if the task was computed since, and comes to the
// front, and ends: the user never reads an old protocol in a window under the new one.
#include <QCoreApplication>
#include <memory>

#include "platform/qt/application.h"
#include "platform/qt/document_channel.h"
#include "viewer/protocol_files.h"
#include "viewer/viewer_window.h"

int main(int argc, char** argv) {
  return platform::qt::run_window_program(
      "Kalorin2023ED", argc, argv, [](vbf::Runtime& runtime, platform::qt::WindowProgramStart start) {
        const std::optional<viewer::CommandLine> line = viewer::ParseCommandLine(start.args);
        platform::qt::DocumentChannel* channel = nullptr;
        if (line) {
          channel = new platform::qt::DocumentChannel("Kalorin2023ED", line->protocol, QCoreApplication::instance());
          if (channel->handOver()) return std::unique_ptr<vbf::Form>();
        }
        auto window = std::make_unique<viewer::frmVystup>(
            runtime, viewer::ViewerContext{start.store, std::move(start.folder), std::move(start.args)});
        window->start();
        if (channel) {
          viewer::frmVystup* shown = window.get();
          (void)channel->listen([shown] {
            shown->ShowProtocolsAgain();
            platform::qt::RaiseWindow("frmVystup");
          });
        }
        return std::unique_ptr<vbf::Form>(std::move(window));
      });
}
