// recording_progress_view.h (tests): a progress view that records every call in order.
#pragma once

#include <string>
#include <vector>

#include "calc/run/progress_view.h"

namespace calc {

// Each call except the warning list adds one line to `calls`, a word and its value:
// SetMainProgress(40) adds "main 40". The boxes return at once, as if confirmed. The vectors have
// no lock, so read them when no update can still run.
class RecordingProgressView : public ProgressView {
 public:
  void SetMainProgress(int percent) override { calls.push_back("main " + std::to_string(percent)); }
  void SetStepProgress(int percent) override { calls.push_back("step " + std::to_string(percent)); }
  void SetHeader(const std::string& text) override { calls.push_back("header " + text); }
  void SetInfo(const std::string& text) override { calls.push_back("info " + text); }
  void SetRemainingTime(const std::string& text) override { calls.push_back("time " + text); }
  void Beep() override { calls.push_back("beep"); }
  void WarningBox(const std::string& text) override { calls.push_back("warning " + text); }
  void ErrorBox(const std::string& text) override { calls.push_back("error " + text); }
  // Stays out of `calls`, so its place among them is not recorded; a second call replaces the
  // first list.
  void ShowWarningsAndWait(const std::vector<std::string>& warnings) override { shown_warnings = warnings; }

  std::vector<std::string> calls;
  std::vector<std::string> shown_warnings;
};

}  // namespace calc
