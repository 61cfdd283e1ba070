// qt_test_app.cpp: creates the test binary's QApplication on first use.
#include "platform/qt/qt_test_app.h"

#include <QApplication>
#include <QByteArray>
#include <memory>

namespace platform::qt::test {

QApplication& app() {
    static int argc = 1;
    static char name[] = "platform_qt_test";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QApplication> instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *instance;
}

}  // namespace platform::qt::test
