// scoped_env.h: sets (or, with nullptr, clears) one environment variable for the life of the object, and
// takes the display away from the test process and every program it starts.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// No display for the life of the object, as WithoutDisplay() gives a child started by the test itself
// (process_run.h): a program that the code under test starts (the calculation module launched by the
// task window) inherits it and reports on the terminal, so no window of its own waits for a user.
class ScopedWithoutDisplay {
 private:
  ScopedEnv display_{"DISPLAY", nullptr};
  ScopedEnv wayland_{"WAYLAND_DISPLAY", nullptr};
  ScopedEnv platform_{"QT_QPA_PLATFORM", nullptr};
};

}  // namespace testsupport
