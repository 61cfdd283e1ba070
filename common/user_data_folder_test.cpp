/*
 * Checks the order in which the environment variables decide the folder, with all three given for
 * each case so that the tester's own HOME does not matter.
 */
#include "common/user_data_folder.h"

#include <gtest/gtest.h>

#include "testsupport/scoped_env.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using testsupport::ScopedEnv;

TEST(UserDataFolder, OwnSettingThenXdgThenHome) {
  struct Case { const char* own; const char* xdg; const char* home; const char* expected; };
  // The second row's empty string must count as unset.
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
