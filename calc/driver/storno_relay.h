// storno_relay.h: "Storno" and the end asked for from outside (SIGTERM, SIGINT) handed to a module that
// may not exist yet, and to the progress window that answers the module's waits.
#pragma once

#include <functional>
#include <mutex>

#include "calc/driver/calculation_module.h"

namespace calc {

// "Storno" from any thread (the window's button, a signal watcher), also before the module exists:
// a request made before the module is attached is passed on as soon as it is.
class StornoRelay {
 public:
  void Request();
  // The end asked for from outside (SIGTERM, SIGINT): "Storno", and "OK" to the open box, the final
  // wait and every later one, so the module ends in every state: a run as "Storno" ends it, a fatal
  // message or the final list at once.
  void RequestEnd();
  void Attach(CalculationModule& module);
  void Detach();
  // The window that answers the waits; `answer_waits` must be callable from any thread.
  void AttachWindow(std::function<void()> answer_waits);
  void DetachWindow();

 private:
  std::mutex mutex_;
  CalculationModule* module_ = nullptr;
  bool requested_early_ = false;
  bool end_requested_ = false;
  std::function<void()> answer_waits_;
};

}  // namespace calc
