// application.cpp: QApplication, host, runtime and renderer for the lifetime of the program.
#include "platform/qt/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/forms/form.h"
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

namespace {

std::string OwnFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace

int run_window_program(const char* program, int argc, char** argv,
                       const std::function<std::unique_ptr<vbf::Form>(vbf::Runtime&, WindowProgramStart)>& make) {
    if (!display_available()) {
        std::fprintf(stderr, "%s: program potřebuje grafické prostředí (proměnná DISPLAY nebo WAYLAND_DISPLAY).\n",
                     program);
        return 1;
    }
    try {
        platform::settings::SettingsStore store = platform::settings::SettingsStore::for_user();
        std::vector<std::string> args(argv + 1, argv + argc);
        std::unique_ptr<vbf::Form> window;
        const int code = run_application(argc, argv, [&](vbf::Runtime& runtime) {
            window = make(runtime, WindowProgramStart{store, OwnFolder(), args});
        });
        // The runtime the window belonged to is gone with the event loop; the process ends now.
        (void)window.release();
        return code;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

}  // namespace platform::qt
