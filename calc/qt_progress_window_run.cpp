#include "calc/qt_progress_window_run.h"

#include <thread>

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include "calc/qt_progress_window.h"

namespace calc {

void StornoRelay::Request() {
  std::lock_guard lock(mutex_);
  if (module_ != nullptr) {
    module_->RequestStorno();
  } else {
    requested_early_ = true;
  }
}

void StornoRelay::RequestEnd() {
  Request();
  std::lock_guard lock(mutex_);
  end_requested_ = true;
  if (answer_waits_) answer_waits_();
}

void StornoRelay::AttachWindow(std::function<void()> answer_waits) {
  std::lock_guard lock(mutex_);
  answer_waits_ = std::move(answer_waits);
  if (end_requested_) answer_waits_();
}

void StornoRelay::DetachWindow() {
  std::lock_guard lock(mutex_);
  answer_waits_ = nullptr;
}

void StornoRelay::Attach(CalculationModule& module) {
  std::lock_guard lock(mutex_);
  module_ = &module;
  if (requested_early_) module.RequestStorno();
}

void StornoRelay::Detach() {
  std::lock_guard lock(mutex_);
  module_ = nullptr;
}

int RunInProgressWindow(int& argc, char** argv, const CommandLine& line, const Calculation& calculation,
                        StornoRelay& storno) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kalorin 2023 OXA Calculation Module"));
  QApplication::setQuitOnLastWindowClosed(false);
  QtProgressWindow window([&storno] { storno.Request(); });
  storno.AttachWindow([&window] { window.AnswerEveryWait(); });
  window.show();

  std::thread module_thread;
  // Queued behind the show: the worker starts once the window is on screen.
  QTimer::singleShot(0, &app, [&] {
    module_thread = std::thread([&] {
      CalculationModule module(line, window);
      storno.Attach(module);
      const int exit_code = module.Run(calculation);
      storno.Detach();
      QMetaObject::invokeMethod(&app, [exit_code] { QCoreApplication::exit(exit_code); }, Qt::QueuedConnection);
    });
  });
  const int exit_code = QApplication::exec();
  if (module_thread.joinable()) module_thread.join();
  storno.DetachWindow();
  return exit_code;
}

}  // namespace calc
