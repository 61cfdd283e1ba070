/*
 * Passes work from other threads to the thread that built the object, through one queue guarded by
 * mutex_. Synchronize queues a request and sleeps until Serve marks it done, while Post returns at
 * once. Run takes requests in order of arrival and calls Serve without holding the lock. Quit and
 * Cancel only set flags, which Run, Serve and Synchronize read under the same mutex.
 */
#include "calc/run/ui_thread.h"

#include <utility>

namespace calc {

UiThread::UiThread() : ui_thread_(std::this_thread::get_id()) {}

void UiThread::Synchronize(const std::function<void()>& work) {
  // Queuing here would deadlock: the UI thread would wait for a request that only it can serve.
  if (OnUiThread()) {
    work();
    return;
  }
  auto request = std::make_shared<Request>();
  request->work = work;
  request->synchronous = true;
  std::unique_lock lock(mutex_);
  // Checked under the lock that also covers the push, so no request can slip in after Run has
  // emptied the queue and then wait forever.
  if (cancelled_) throw RunCancelled();
  queue_.push_back(request);
  wake_ui_.notify_one();
  wake_worker_.wait(lock, [&] { return request->done; });
  if (request->failure) std::rethrow_exception(request->failure);
}

void UiThread::Post(std::function<void()> task) {
  auto request = std::make_shared<Request>();
  request->work = std::move(task);
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(request));
  wake_ui_.notify_one();
}

void UiThread::Serve(Request& request) {
  bool refuse = false;
  {
    std::lock_guard lock(mutex_);
    refuse = request.synchronous && cancelled_;
  }
  std::exception_ptr failure;
  if (refuse) {
    failure = std::make_exception_ptr(RunCancelled());
  } else {
    try {
      // Runs unlocked, because the work may itself call Post, Quit or Cancel, which take this
      // non-recursive mutex.
      request.work();
    } catch (...) {
      // Nobody waits for a posted task, so its exception leaves through Run.
      if (!request.synchronous) throw;
      failure = std::current_exception();
    }
  }
  if (!request.synchronous) return;
  std::lock_guard lock(mutex_);
  request.failure = failure;
  request.done = true;
  wake_worker_.notify_all();
}

int UiThread::Run() {
  for (;;) {
    std::shared_ptr<Request> request;
    {
      std::unique_lock lock(mutex_);
      wake_ui_.wait(lock, [&] { return quit_ || !queue_.empty(); });
      // Quitting goes before queued work: posted tasks still in the queue are dropped without
      // running.
      if (quit_) {
        // A worker still waiting must not wait forever: its calls are refused from now on.
        cancelled_ = true;
        for (auto& pending : queue_) {
          if (!pending->synchronous) continue;
          pending->failure = std::make_exception_ptr(RunCancelled());
          pending->done = true;
        }
        queue_.clear();
        wake_worker_.notify_all();
        return exit_code_;
      }
      request = queue_.front();
      queue_.pop_front();
    }
    Serve(*request);
  }
}

void UiThread::Quit(int exit_code) {
  std::lock_guard lock(mutex_);
  quit_ = true;
  exit_code_ = exit_code;
  wake_ui_.notify_all();
}

void UiThread::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  // Requests already queued are refused when the loop reaches them (Serve checks the flag).
}

bool UiThread::Cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

}  // namespace calc
