// reporting.h: every user-visible output of a calculation: the two progress bars, the phase header and
// info line, the remaining-time estimate, the warnings collected for the end of the run, immediate
// warning boxes, and the fatal stop with its error marker. The worker calls these routines. The progress
// (bars, header, info line, remaining time) is handed to the UI thread without waiting: the worker keeps
// the latest values, and one posted update at a time, at most about twenty a second, shows them. The
// worker waits only where the user must answer (the warning box, the fatal error); before such a wait
// and at the end of the run the latest values are shown. Once the run is cancelled ("Storno") every
// routine throws RunCancelled on the worker.
//
// A fatal error is not a call here: the routine that cannot go on throws FatalError (ErrorHalt,
// MakeErrFile below), and the worker's top level hands it to ReportFatalError.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/progress_view.h"
#include "calc/run/run_timing.h"
#include "calc/run/ui_thread.h"

namespace calc {

// Stops the run with a message: the error marker is written, the message shown, the process ended.
[[noreturn]] inline void ErrorHalt(const std::string& text) { throw FatalError(text); }
// Stops the run with the error marker and without a message.
[[noreturn]] inline void MakeErrFile() { throw FatalError(""); }

class Reporter {
 public:
  // `timing` supplies the estimate of the whole run for the remaining time.
  Reporter(UiThread& ui, ProgressView& view, const RunTiming& timing, std::string task_prefix);

  // VypThread: set while the worker runs the calculation; the display routines do nothing otherwise.
  void SetWorkerRunning(bool running) { worker_running_ = running; }
  [[nodiscard]] bool WorkerRunning() const { return worker_running_; }

  void ShowMainProgress(int percent);
  void ShowProgress(int percent);
  void ShowMainMessage(const std::string& text);
  void ShowMessage(const std::string& text);
  // Appends a line to the warnings shown at the end of the run; equal lines are kept. The worker keeps
  // the list and hands it over when the run ends.
  void ShowWarnings(const std::string& text);
  // Beep and a modal warning box; returns when the user confirms.
  void WarningBox(const std::string& text);
  void Beep();
  // Sets the remaining-time line (the estimate made on the first day).
  void ShowRemainingTime(const std::string& text);

  // The fatal stop on the UI thread: creates the error marker, beeps and shows `text` in the error box
  // (an empty text: marker only, as MakeErrFile). Returns false when the marker could not be written.
  [[nodiscard]] bool ReportFatalError(const std::string& text);
  // A stop whose results are whole: beep and the error box, no marker.
  void ReportStop(const std::string& text);

  // Shows the latest progress values now (posted to the UI thread); the worker calls it at the end of
  // a run.
  void Flush();

  [[nodiscard]] const std::vector<std::string>& Warnings() const { return warnings_; }
  [[nodiscard]] const std::string& TaskPrefix() const { return task_prefix_; }
  [[nodiscard]] UiThread& Ui() const { return ui_; }

  // A run calculated beside another one, for the other to take over: it shows nothing and waits for no
  // answer. Its warning boxes and beeps are kept in their order for the other run to show where the
  // runs one after another would have shown them; it stops (RunCancelled) once the run is cancelled or
  // `stop` is set.
  void RunBeside(const std::atomic<bool>& stop) { beside_stop_ = &stop; }
  // A kept box: its text, or none for a beep alone.
  using KeptNotice = std::optional<std::string>;
  [[nodiscard]] const std::vector<KeptNotice>& KeptNotices() const { return kept_notices_; }
  // Shows a notice another run kept, as that run would have shown it.
  void ShowKeptNotice(const KeptNotice& notice);

 private:
  static constexpr int kNoValue = -123456;  // a percentage no caller passes
  static constexpr std::chrono::milliseconds kRepaintInterval{50};

  // Progress values not yet shown, shared with the UI thread under the mutex; a queued update holds
  // them too, so it may run after the run's context is gone.
  struct Pending {
    std::optional<int> main, step;
    std::optional<std::string> header, info, remaining;
    bool posted = false;  // an update is queued for the UI thread
  };
  struct SharedProgress {
    std::mutex mutex;
    Pending pending;
  };

  // Worker: throws RunCancelled once the run is cancelled.
  void StopWhenCancelled() const;
  // Worker: queues an update when none is queued and the last one is old enough (or `now`).
  void PostPending(bool now);
  // UI thread: shows the pending values.
  static void ShowPending(SharedProgress& shared, ProgressView& view);
  // Worker: changes the pending values under the mutex.
  template <class Change>
  void Update(Change change) {
    {
      std::lock_guard lock(progress_->mutex);
      change(progress_->pending);
    }
    PostPending(false);
  }

  UiThread& ui_;
  ProgressView& view_;
  const RunTiming& timing_;
  std::string task_prefix_;
  bool worker_running_ = false;
  int last_main_percent_ = kNoValue;
  int last_step_percent_ = kNoValue;
  std::string last_header_;
  std::string last_info_;
  std::vector<std::string> warnings_;
  const std::atomic<bool>* beside_stop_ = nullptr;  // set for a run beside another
  std::vector<KeptNotice> kept_notices_;
  std::shared_ptr<SharedProgress> progress_ = std::make_shared<SharedProgress>();
  std::chrono::steady_clock::time_point last_post_{};
};

}  // namespace calc
