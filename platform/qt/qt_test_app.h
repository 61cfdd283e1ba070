// qt_test_app.h: the one QApplication of the test binary, on Qt's offscreen platform unless the
// environment names another, so the tests need no display.
#pragma once

class QApplication;

namespace platform::qt::test {

QApplication& app();

// Processes events until pred() holds or about two seconds passed; returns pred().
template <class Pred>
bool waitUntil(Pred pred);

}  // namespace platform::qt::test

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>

// Qt lets a class of this name mark an event as the window system's own, as Qt's own tests do: the
// renderer's tests deliver moves, resizes and keys as a window manager would.
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent* e) { e->setSpontaneous(); }
};

template <class Pred>
bool platform::qt::test::waitUntil(Pred pred) {
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}
