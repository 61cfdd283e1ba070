// terminal_progress_view.h: the progress window of the calculation module on a terminal, for runs
// without a display: a progress line per change of the overall percentage, header or info line, the
// step bar redrawn in place on an interactive terminal only, boxes and warnings as text. Nothing waits
// for a key: a box is confirmed as soon as it is written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calc/run/progress_view.h"

namespace calc {

class TerminalProgressView : public ProgressView {
 public:
  // Progress goes to `out`, boxes and warnings to `err`; `interactive` redraws the step bar in place.
  TerminalProgressView(std::ostream& out, std::ostream& err, bool interactive);

  void SetMainProgress(int percent) override;
  void SetStepProgress(int percent) override;
  void SetHeader(const std::string& text) override;
  void SetInfo(const std::string& text) override;
  void SetRemainingTime(const std::string& text) override;
  void Beep() override;
  void WarningBox(const std::string& text) override;
  void ErrorBox(const std::string& text) override;
  void ShowWarningsAndWait(const std::vector<std::string>& warnings) override;

 private:
  void WriteProgressLine();
  void EndStepLine();

  std::ostream& out_;
  std::ostream& err_;
  bool interactive_;
  bool step_line_open_ = false;
  int main_percent_ = 0;
  std::string header_ = kInitialHeader;
  std::string info_ = kInitialInfo;
};

}  // namespace calc
