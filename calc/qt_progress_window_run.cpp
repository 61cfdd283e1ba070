/*
 * Lets the module's exit code end the event loop, then joins the worker before the window it
 * reports to is destroyed.
 */
#include "calc/qt_progress_window_run.h"

#include <thread>

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include "calc/qt_progress_window.h"

namespace calc {

int RunInProgressWindow(int& argc, char** argv, WindowRunHost& host) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kalorin 2023 OXA Calculation Module"));
  QApplication::setQuitOnLastWindowClosed(false);
  QtProgressWindow window([&host] { host.RequestStorno(); });
  host.AttachWindow([&window] { window.AnswerEveryWait(); });
  window.show();

  std::thread module_thread;
  // Queued behind the show: the worker starts once the window is on screen.
  QTimer::singleShot(0, &app, [&] {
    module_thread = std::thread([&] {
      const int exit_code = host.RunModule(window);
      // Queued to run on the GUI thread; the code is copied because the worker's frame may be gone
      // by then.
      QMetaObject::invokeMethod(&app, [exit_code] { QCoreApplication::exit(exit_code); }, Qt::QueuedConnection);
    });
  });
  const int exit_code = QApplication::exec();
  // Not joinable if the loop ended before the timer fired.
  if (module_thread.joinable()) module_thread.join();
  // The attached callback refers to the local window, so detach before that goes.
  host.DetachWindow();
  return exit_code;
}

}  // namespace calc
