// ui_thread.h: the one channel between the calculation's worker thread and the UI thread. The worker
// hands window work over by a synchronous call and waits until the UI thread has done it; the UI
// thread serves those calls and posted tasks until it is told to quit. Nothing else is shared between
// the two threads.
//
// "Storno" parks the worker: once the run is cancelled, the worker's next synchronous call does not
// run its work but throws RunCancelled, which unwinds the worker to its top level without touching
// any file on the way.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace calc {

// Thrown out of Synchronize on the worker once the run is cancelled.
class RunCancelled : public std::runtime_error {
 public:
  RunCancelled() : std::runtime_error("calculation cancelled") {}
};

class UiThread {
 public:
  // The thread that constructs the channel is the UI thread.
  UiThread();

  // Runs `work` on the UI thread and returns when it is done; an exception of `work` is rethrown here.
  // On the UI thread itself the work runs directly. Throws RunCancelled once Cancel() was called.
  void Synchronize(const std::function<void()>& work);

  // Queues a task for the UI thread without waiting; callable from any thread.
  void Post(std::function<void()> task);

  // UI thread: serves synchronous calls and posted tasks until Quit(); returns the code passed to it.
  int Run();
  // UI thread (from a task): Run() returns `exit_code` after the current task.
  void Quit(int exit_code);
  // UI thread: refuses every later synchronous call, and those waiting now, with RunCancelled.
  void Cancel();
  [[nodiscard]] bool Cancelled() const;

  [[nodiscard]] bool OnUiThread() const { return std::this_thread::get_id() == ui_thread_; }

 private:
  struct Request {
    std::function<void()> work;
    bool synchronous = false;
    bool done = false;
    std::exception_ptr failure;
  };

  void Serve(Request& request);

  std::thread::id ui_thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_ui_;
  std::condition_variable wake_worker_;
  std::deque<std::shared_ptr<Request>> queue_;
  bool cancelled_ = false;
  bool quit_ = false;
  int exit_code_ = 0;
};

}  // namespace calc
