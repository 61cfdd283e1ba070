// application.cpp: QApplication, host, runtime and renderer for the lifetime of the program.
#include "platform/qt/application.h"

#include <QApplication>
#include <cstdlib>

#include "platform/forms/runtime.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/renderer.h"

namespace platform::qt {

bool display_available() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

int run_application(int argc, char** argv, std::function<void(vbf::Runtime&)> start) {
    QApplication app(argc, argv);
    (void)installCzechTranslations(app);  // without them Qt's own dialog texts stay English
    registerBundledFonts();
    QApplication::setFont(controlFont(vbf::FontSpec{}));
    QtHost host;
    vbf::Runtime runtime(host);
    FormRenderer renderer(runtime, host);
    start(runtime);
    if (runtime.forms().empty()) return 0;  // the start closed everything again
    return QApplication::exec();
}

}  // namespace platform::qt
