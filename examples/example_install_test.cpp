// The installed layout: `cmake --install` into a fresh prefix gives bin/ with the programs,
// lib/kalorin2023/ with the calculation module's progress window, share/kalorin2023/ with the shipped
// data, and nothing of the tests (the desktop check stays in the build tree). Run from there, without KALORIN_HOME, the main program refuses to start without a
// display and the calculation module computes the bundled example from the shipped data; neither writes
// anything into the installed folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "main/taskwindow/calculation_command_line.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with the shipped data found only beside it and the user's data in `user`; its exit
// code (-1 when it did not end normally). Its output goes to `log`.
int RunInstalled(const std::vector<std::string>& argv, const fs::path& user, const fs::path& log) {
  testsupport::Environment environment = testsupport::WithoutDisplay();
  environment["KALORIN_HOME"] = std::nullopt;
  environment["KALORIN_DATA_DIR"] = std::nullopt;
  environment["XDG_DATA_HOME"] = user.string();
  environment["KALORIN_CONFIG_DIR"] = (user / "config").string();
  const auto result = testsupport::RunProcess(argv, log.parent_path(), environment);
  std::ofstream(log, std::ios::binary) << result.out << result.err;
  return result.exit_code;
}

std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

TEST(InstalledLayout, ProgramsInBinDataInShareAndNothingWrittenThere) {
  // The build tree keeps the programs together as well: each finds the others beside itself.
  EXPECT_EQ(fs::path(MAIN_PROGRAM_PATH).parent_path(), fs::path(CALCULATION_MODULE_PATH).parent_path());
  EXPECT_EQ(fs::path(MAIN_PROGRAM_PATH).parent_path().filename(), "bin");
  EXPECT_FALSE(fs::exists(fs::path(MAIN_PROGRAM_PATH).parent_path() / "kalorin2023_desktop_check"));

  testsupport::TempDir dir;
  const fs::path prefix = dir.path() / "prefix";
  const std::string install = std::string("\"") + CMAKE_COMMAND + "\" --install \"" + BUILD_DIR + "\" --prefix \"" +
                              prefix.string() + "\" > \"" + (dir.path() / "install.log").string() + "\" 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << testsupport::ReadWholeFile(dir.path() / "install.log");
  const fs::path share = prefix / "share" / "kalorin2023";
  // The calculation module's progress window, which it loads from beside its folder when it has a display.
  const fs::path window_library = prefix / "lib" / "kalorin2023" / "kalorin2023cm_progress_window.so";
  for (const fs::path& file : {prefix / "bin" / "Kalorin2023", prefix / "bin" / "Kalorin2023CM", window_library,
                               share / "strings" / "main.tsv", share / "GenClimData_Czechia.csv", share / "HPU",
                               share / "HELP32.MDB"})
    EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_FALSE(fs::exists(prefix / "bin" / "kalorin2023_desktop_check"));
  const std::set<std::string> installed = FilesBelow(prefix);
  for (const auto& file : installed)
    EXPECT_FALSE(file.ends_with("CMakeLists.txt") || file.ends_with(".cpp") || file.ends_with(".py") ||
                 file.ends_with(".sql"))
        << file;

  // The main program without a display says at once, in Czech, that it needs one, and starts nothing:
  // not even the user's folders are made.
  const fs::path user = dir.path() / "user";
  EXPECT_EQ(RunInstalled({(prefix / "bin" / "Kalorin2023").string()}, user, dir.path() / "main.log"), 1);
  const std::string told = testsupport::ReadWholeFile(dir.path() / "main.log");
  EXPECT_EQ(told, "Kalorin2023: program potřebuje grafické prostředí (proměnná DISPLAY nebo WAYLAND_DISPLAY).\n");
  EXPECT_FALSE(fs::exists(user / "kalorin2023"));

  // The example computed by the installed module from the shipped climate data.
  const fs::path task = dir.path() / "uloha";
  fs::create_directories(task);
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / "RodinnyDum"))
    fs::copy_file(entry.path(), task / entry.path().filename());
  const std::string base = (task / "RodinnyDum.").string();
  ASSERT_EQ(RunInstalled({PREPARE_PATH, base}, user, dir.path() / "prepare.log"), 0);
  EXPECT_EQ(RunInstalled(taskwindow::CalculationCommandLine((prefix / "bin" / "Kalorin2023CM").string(), base, 1, {},
                                                            false, false),
                         user, dir.path() / "module.log"),
            0)
      << testsupport::ReadWholeFile(dir.path() / "module.log");
  EXPECT_FALSE(fs::exists(base + "err"));
  EXPECT_NE(testsupport::ReadWholeFile(base + "exm").find("<Qprim_Total>"), std::string::npos);

  EXPECT_EQ(FilesBelow(prefix), installed) << "a program wrote into its installed folders";
}

}  // namespace
