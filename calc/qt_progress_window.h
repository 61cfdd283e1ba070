// qt_progress_window.h: the calculation module's progress window on the desktop. It shows the two
// bars, the phase header, the info line and the remaining time, and offers one button: "Storno" while
// the calculation runs, "OK" once the collected warnings are shown at the end. The window has no
// close box; the program ends it. The ProgressView calls may come from any thread: they run on the
// GUI thread and return when done there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "calc/run/progress_view.h"

class QEventLoop;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace calc {

class QtProgressWindow : public QWidget, public ProgressView {
 public:
  // `on_storno` runs on the GUI thread when the user presses "Storno"; the window then hides itself.
  explicit QtProgressWindow(std::function<void()> on_storno);

  void SetMainProgress(int percent) override;
  void SetStepProgress(int percent) override;
  void SetHeader(const std::string& text) override;
  void SetInfo(const std::string& text) override;
  void SetRemainingTime(const std::string& text) override;
  void Beep() override;
  void WarningBox(const std::string& text) override;
  void ErrorBox(const std::string& text) override;
  void ShowWarningsAndWait(const std::vector<std::string>& warnings) override;

  // Answers the open box or the final wait with "OK", and every later one at once; callable from any
  // thread. The module's end on SIGTERM or SIGINT uses it so that no state waits for a user.
  void AnswerEveryWait();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void OnButton();
  void ShowWarnings(const std::vector<std::string>& warnings);
  void ShowBox(int icon, const char* caption, const std::string& text);
  // Runs `work` on the GUI thread and returns when it is done there.
  void OnGuiThread(const std::function<void()>& work);

  std::function<void()> on_storno_;
  QLabel* info_ = nullptr;
  QLabel* header_ = nullptr;
  QLabel* remaining_ = nullptr;
  QProgressBar* step_bar_ = nullptr;
  QProgressBar* main_bar_ = nullptr;
  QPushButton* button_ = nullptr;
  QPlainTextEdit* warnings_ = nullptr;
  std::vector<QWidget*> warning_parts_;  // hidden until the warnings are shown
  QEventLoop* waiting_for_ok_ = nullptr;  // set while ShowWarningsAndWait waits for "OK"
  QWidget* open_box_ = nullptr;           // the message box on screen
  bool answer_every_wait_ = false;        // set by AnswerEveryWait
};

}  // namespace calc
