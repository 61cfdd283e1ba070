/*
 * Turns the worker's progress calls into view updates without making it wait. The bars, header and
 * info line drop a repeated value, check for cancellation, then overwrite their field in the
 * pending values; PostPending queues one update, and ShowPending later empties them on the UI
 * thread. Boxes go through Synchronize instead, and a run beside another keeps its warning boxes
 * and beeps as notices.
 */
#include "calc/run/reporting.h"

#include <utility>

#include "calc/run/error_marker.h"

namespace calc {

Reporter::Reporter(UiThread& ui, ProgressView& view, const RunTiming& timing, std::string task_prefix)
    : ui_(ui), view_(view), timing_(timing), task_prefix_(std::move(task_prefix)) {}

void Reporter::StopWhenCancelled() const {
  if (ui_.Cancelled() || (beside_stop_ != nullptr && beside_stop_->load())) throw RunCancelled();
}

void Reporter::ShowMainProgress(int percent) {
  if (percent == last_main_percent_ || !worker_running_) return;
  StopWhenCancelled();
  last_main_percent_ = percent;
  const double estimate = timing_.EstimatedTotalSeconds;
  Update([&](Pending& p) {
    p.main = percent;
    // With an estimate of 200 s, 25 percent leaves 75 * 200 / 100 = 150 s; without a positive
    // estimate the line stays as it was.
    if (estimate > 0.0) p.remaining = RemainingTimeText((100 - percent) * estimate / 100.0);
  });
}

void Reporter::ShowProgress(int percent) {
  if (percent == last_step_percent_ || !worker_running_) return;
  StopWhenCancelled();
  last_step_percent_ = percent;
  Update([&](Pending& p) { p.step = percent; });
}

void Reporter::ShowMainMessage(const std::string& text) {
  if (text == last_header_ || !worker_running_) return;
  StopWhenCancelled();
  last_header_ = text;
  Update([&](Pending& p) { p.header = text; });
}

void Reporter::ShowMessage(const std::string& text) {
  if (text == last_info_ || !worker_running_) return;
  StopWhenCancelled();
  last_info_ = text;
  Update([&](Pending& p) { p.info = text; });
}

void Reporter::ShowWarnings(const std::string& text) {
  if (!worker_running_) return;
  StopWhenCancelled();
  warnings_.push_back(text);
}

void Reporter::PostPending(bool now) {
  if (beside_stop_ != nullptr) return;  // a run beside another shows no progress of its own
  if (ui_.OnUiThread()) {
    ShowPending(*progress_, view_);
    return;
  }
  const auto time = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(progress_->mutex);
    Pending& p = progress_->pending;
    // The queued update reads the pending values when it runs, so it will show this change too.
    if (p.posted) return;
    const bool nothing = !p.main && !p.step && !p.header && !p.info && !p.remaining;
    // Values held back here stay pending until a later change comes at least 50 ms after the last
    // post, or until Flush.
    if (nothing || (!now && time - last_post_ < kRepaintInterval)) return;
    p.posted = true;
  }
  last_post_ = time;
  // Holds the shared values by shared_ptr and captures no `this`, so it can outlive the Reporter;
  // the view must still exist.
  ui_.Post([shared = progress_, view = &view_] { ShowPending(*shared, *view); });
}

void Reporter::ShowPending(SharedProgress& shared, ProgressView& view) {
  Pending shown;
  {
    // Taking the values and clearing `posted` under one lock lets the worker queue the next update
    // while the view calls run unlocked.
    std::lock_guard lock(shared.mutex);
    shown = std::move(shared.pending);
    shared.pending = Pending{};
  }
  if (shown.header) view.SetHeader(*shown.header);
  if (shown.info) view.SetInfo(*shown.info);
  if (shown.main) view.SetMainProgress(*shown.main);
  if (shown.remaining) view.SetRemainingTime(*shown.remaining);
  if (shown.step) view.SetStepProgress(*shown.step);
}

void Reporter::Flush() { PostPending(true); }

void Reporter::WarningBox(const std::string& text) {
  if (beside_stop_ != nullptr) {
    StopWhenCancelled();
    kept_notices_.emplace_back(text);
    return;
  }
  Flush();
  ui_.Synchronize([&] {
    view_.Beep();
    view_.WarningBox(text);
  });
}

void Reporter::Beep() {
  if (beside_stop_ != nullptr) {
    StopWhenCancelled();
    kept_notices_.emplace_back(std::nullopt);
    return;
  }
  ui_.Synchronize([&] { view_.Beep(); });
}

void Reporter::ShowKeptNotice(const KeptNotice& notice) {
  if (notice)
    WarningBox(*notice);
  else
    Beep();
}

void Reporter::ShowRemainingTime(const std::string& text) {
  StopWhenCancelled();
  Update([&](Pending& p) { p.remaining = text; });
}

void Reporter::ReportStop(const std::string& text) {
  Flush();
  ui_.Synchronize([&] {
    view_.Beep();
    view_.ErrorBox(text);
  });
}

bool Reporter::ReportFatalError(const std::string& text) {
  Flush();
  bool marker_written = false;
  ui_.Synchronize([&] {
    // The marker is tried before the box, so it does not wait for the user's answer; an empty text
    // leaves only the lambda, and the result is still returned.
    marker_written = CreateErrorMarker(task_prefix_);
    if (text.empty()) return;
    view_.Beep();
    view_.ErrorBox(text);
  });
  return marker_written;
}

}  // namespace calc
