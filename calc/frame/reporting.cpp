/*
 * Carries the worker's progress, messages and errors to the view through the UI thread's
 * Synchronize. Progress and message updates are dropped when they repeat the last value or the
 * worker is not running; boxes, beeps and the remaining time pass unconditionally. The closures
 * capture locals by reference, so they must have run by the time Synchronize returns.
 */
#include "calc/frame/reporting.h"

#include <utility>

#include "calc/frame/error_marker.h"

namespace calc {

Reporter::Reporter(UiThread& ui, ProgressView& view, const RunTiming& timing, std::string task_prefix)
    : ui_(ui), view_(view), timing_(timing), task_prefix_(std::move(task_prefix)) {}

void Reporter::ShowMainProgress(int percent) {
  // The value is remembered only after this test, so one refused while the worker is not running
  // does not count as shown.
  if (percent == last_main_percent_ || !worker_running_) return;
  last_main_percent_ = percent;
  const double estimate = timing_.EstimatedTotalSeconds;
  ui_.Synchronize([&] {
    view_.SetMainProgress(percent);
    // At 40 percent of an estimated 200 seconds, 60 * 200 / 100 = 120 seconds remain. Without a
    // positive estimate the displayed time stays untouched.
    if (estimate > 0.0) view_.SetRemainingTime(RemainingTimeText((100 - percent) * estimate / 100.0));
  });
}

void Reporter::ShowProgress(int percent) {
  if (percent == last_step_percent_ || !worker_running_) return;
  last_step_percent_ = percent;
  ui_.Synchronize([&] { view_.SetStepProgress(percent); });
}

void Reporter::ShowMainMessage(const std::string& text) {
  if (text == last_header_ || !worker_running_) return;
  last_header_ = text;
  ui_.Synchronize([&] { view_.SetHeader(text); });
}

void Reporter::ShowMessage(const std::string& text) {
  if (text == last_info_ || !worker_running_) return;
  last_info_ = text;
  ui_.Synchronize([&] { view_.SetInfo(text); });
}

// Unlike messages, equal warnings are not merged: the same text twice makes two entries.
void Reporter::ShowWarnings(const std::string& text) {
  if (!worker_running_) return;
  // The list belongs to the window; the worker's call hands the line over like every other update.
  ui_.Synchronize([&] { warnings_.push_back(text); });
}

void Reporter::WarningBox(const std::string& text) {
  ui_.Synchronize([&] {
    view_.Beep();
    view_.WarningBox(text);
  });
}

void Reporter::Beep() {
  ui_.Synchronize([&] { view_.Beep(); });
}

void Reporter::ShowRemainingTime(const std::string& text) {
  ui_.Synchronize([&] { view_.SetRemainingTime(text); });
}

bool Reporter::ReportFatalError(const std::string& text) {
  bool marker_written = false;
  ui_.Synchronize([&] {
    // The marker comes before the box, so it is attempted even for an empty text and does not wait
    // for the user.
    marker_written = CreateErrorMarker(task_prefix_);
    if (text.empty()) return;
    view_.Beep();
    view_.ErrorBox(text);
  });
  return marker_written;
}

}  // namespace calc
