// application.h: the desktop program's entry in one call: creates the QApplication, the QtHost,
// the Runtime and the renderer, lets the program open its first windows in `start`, and runs the
// event loop until the last window closes or the program ends. Needs a display (or
// QT_QPA_PLATFORM=offscreen); running without one is the caller's decision.
#pragma once

#include <functional>

namespace vbf {
class Runtime;
}

namespace platform::qt {

int run_application(int argc, char** argv, std::function<void(vbf::Runtime&)> start);

// Whether there is a display to show windows on: X11, Wayland or a Qt platform chosen explicitly.
bool display_available();

}  // namespace platform::qt
