#include "common/user_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }
private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataFolder, OwnSettingThenXdgThenHome) {
  struct Case { const char* own; const char* xdg; const char* home; const char* expected; };
  const Case cases[] = {
      {"/tmp/own", "/tmp/xdg", "/home/u", "/tmp/own"},
      {"", "/tmp/xdg", "/home/u", "/tmp/xdg/kalorin2023"},
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/kalorin2023"},
  };
  for (const Case& c : cases) {
    ScopedEnv own("KALORIN_DATA_DIR", c.own), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(common::user_data_folder(), std::filesystem::path(c.expected));
  }
}

}  // namespace
