/*
 * Forwards stop requests under one mutex, held through each call, so no call into the module or
 * window is still running once its detach returns.
 */
#include "calc/driver/storno_relay.h"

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
  // Request locks the non-recursive mutex itself, so it must run before the lock below.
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
  // The flag is never cleared: a module attached later gets the request too.
  if (requested_early_) module.RequestStorno();
}

void StornoRelay::Detach() {
  std::lock_guard lock(mutex_);
  module_ = nullptr;
}

}  // namespace calc
