// shell_test_fixture.h: a headless main program for the shell's tests: settings and program folder
// in a temporary folder, a state, and a main window whose update check answers without the network.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace shell {

class ShellTest : public testsupport::HeadlessTest {
 protected:
  ShellTest() {
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(bin);
    state.binFolder = bin.string();
    state.userFolder = user.string();
  }
  ~ShellTest() override { std::filesystem::current_path(previousDirectory); }

  MDIKalorin& mainWindow() {
    if (!main) {
      main = std::make_unique<MDIKalorin>(rt, state);
      main->setUpdateCheck([](vbf::StatusBar&) {});
    }
    return *main;
  }
  static void Touch(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
  }
  std::string Stored(std::string_view section, std::string_view key) {
    return state.store.get(kAppKey, section, key, "<none>");
  }

  std::filesystem::path previousDirectory = std::filesystem::current_path();
  testsupport::TempDir dir;
  std::filesystem::path program = dir.path() / "program";
  std::filesystem::path bin = dir.path() / "bin";
  std::filesystem::path user = dir.path() / "user";
  ShellState state{SettingsStore(dir.path() / "config"), program.string()};
  std::unique_ptr<MDIKalorin> main;
};

}  // namespace shell
