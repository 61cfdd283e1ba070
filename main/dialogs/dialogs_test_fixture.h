// dialogs_test_fixture.h: the headless fixture of the dialog tests: a scripted host, the program's
// shell state over settings in a temporary folder, fake task windows and helpers to make folders and
// to open a folder in a chooser.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "main/shell/shell_state.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace dialogs::testing {

class DialogTest : public testsupport::HeadlessTest {
 protected:
  // A folder under the temporary folder, created.
  std::string folder(const std::string& relative) {
    const auto path = tmp.path() / relative;
    std::filesystem::create_directories(path);
    return path.string();
  }
  static void touch(const std::string& path) { std::ofstream(path) << "x"; }
  // Every file and folder under the temporary folder but the settings, for "nothing else changed".
  std::set<std::string> tree() const {
    std::set<std::string> all;
    const auto settings = (tmp.path() / "settings").string();
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.path())) {
      if (e.path().string().rfind(settings, 0) != 0) all.insert(e.path().string());
    }
    return all;
  }
  std::string setting(std::string_view section, std::string_view key) const {
    return state.store.get(shell::kAppKey, section, key, "<none>");
  }

  // Opens the sub-folder `name` of the list's folder as a user does (a double click).
  static void openSubfolder(vbf::DirList& folders, const std::string& name) {
    for (int i = 0; i < folders.listCount(); ++i) {
      if (std::filesystem::path(folders.list(i)).filename() == name) {
        vbf::ui::openFolder(folders, i);
        return;
      }
    }
    ADD_FAILURE() << "no sub-folder " << name << " in " << folders.path();
  }

  testsupport::TempDir tmp;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  taskstore::testing::FakeTaskWindows windows;
};

}  // namespace dialogs::testing
