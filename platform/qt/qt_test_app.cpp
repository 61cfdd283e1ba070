// qt_test_app.cpp: creates the test binary's QApplication on first use.
#include "platform/qt/qt_test_app.h"

#include <QApplication>
#include <QByteArray>

namespace platform::qt::test {

QApplication& app() {
    static int argc = 1;
    static char name[] = "platform_qt_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    static QApplication* const instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

}  // namespace platform::qt::test
