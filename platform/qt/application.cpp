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

// A variable that is set but empty counts as absent.
bool display_available() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

// Each local uses those declared above it, so their order also fixes the teardown: renderer, then
// runtime, then host, with the QApplication last.
int run_application(int argc, char** argv, const std::function<void(vbf::Runtime&, ProgramObjects&)>& start) {
    QApplication app(argc, argv);
    (void)installCzechTranslations(app);  // without them Qt's own dialog texts stay English
    registerBundledFonts();
    QApplication::setFont(controlFont(vbf::FontSpec{}));
    QtHost host;
    vbf::Runtime runtime(host);
    FormRenderer renderer(runtime, host);
    ProgramObjects objects;  // declared last: destroyed first, while the renderer still listens
    start(runtime, objects);
    if (runtime.forms().empty()) return 0;  // the start closed everything again
    renderer.endEventLoopWithLastForm();
    const int code = QApplication::exec();
    // Destroys the program's objects while the runtime, the renderer and the QApplication all
    // still exist.
    objects.clear();
    return code;
}

namespace {

// /proc/self/exe links to the running program: /opt/app/bin/prog gives "/opt/app/bin", whatever
// the working directory. When the link cannot be read, "." stands in.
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
        // Lives outside the callback because WindowProgramStart holds only a reference to it, and
        // the window may use it until run_application returns.
        platform::settings::SettingsStore store = platform::settings::SettingsStore::for_user();
        // Copied before QApplication is made, which removes the options it knows from argv; the
        // window therefore sees those too.
        std::vector<std::string> args(argv + 1, argv + argc);
        return run_application(argc, argv, [&](vbf::Runtime& runtime, ProgramObjects& objects) {
            // When `make` returns null nothing is kept, and with no form loaded run_application
            // returns 0 without entering the event loop.
            if (std::unique_ptr<vbf::Form> window = make(runtime, WindowProgramStart{store, OwnFolder(), args}))
                objects.keep(std::move(window));
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

}  // namespace platform::qt
