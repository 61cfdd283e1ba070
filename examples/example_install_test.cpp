// The installed layout: `cmake --install` into a fresh prefix gives bin/ with the programs and
// share/kalorin2023/ with the shipped data. Run from there, without KALORIN_HOME, the main program
// starts (headless: it tells its questions on stderr) and the calculation module computes the bundled
// example from the shipped data; neither writes anything into the installed folders.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with the shipped data found only beside it and the user's data in `user`; its exit
// code (-1 when it did not end normally). Its output goes to `log`.
int RunInstalled(const std::vector<std::string>& argv, const fs::path& user, const fs::path& log) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    for (const char* name : {"KALORIN_HOME", "KALORIN_DATA_DIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      unsetenv(name);
    setenv("XDG_DATA_HOME", user.c_str(), 1);
    setenv("KALORIN_CONFIG_DIR", (user / "config").c_str(), 1);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(InstalledLayout, ProgramsInBinDataInShareAndNothingWrittenThere) {
  // The build tree keeps the programs together as well: each finds the others beside itself.
  EXPECT_EQ(fs::path(MAIN_PROGRAM_PATH).parent_path(), fs::path(CALCULATION_MODULE_PATH).parent_path());
  EXPECT_EQ(fs::path(MAIN_PROGRAM_PATH).parent_path().filename(), "bin");

  testsupport::TempDir dir;
  const fs::path prefix = dir.path() / "prefix";
  const std::string install = std::string("\"") + CMAKE_COMMAND + "\" --install \"" + BUILD_DIR + "\" --prefix \"" +
                              prefix.string() + "\" > \"" + (dir.path() / "install.log").string() + "\" 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << ReadFile(dir.path() / "install.log");
  const fs::path share = prefix / "share" / "kalorin2023";
  for (const fs::path& file : {prefix / "bin" / "Kalorin2023", prefix / "bin" / "Kalorin2023CM",
                               share / "strings" / "main.tsv", share / "GenClimData_Czechia.csv", share / "HPU",
                               share / "HELP32.MDB"})
    EXPECT_TRUE(fs::exists(file)) << file;
  const std::set<std::string> installed = FilesBelow(prefix);
  for (const auto& file : installed)
    EXPECT_FALSE(file.ends_with("CMakeLists.txt") || file.ends_with(".cpp") || file.ends_with(".py") ||
                 file.ends_with(".sql"))
        << file;

  // The main program's first start: the user's folders made, the missing catalogues told once.
  const fs::path user = dir.path() / "user";
  EXPECT_EQ(RunInstalled({(prefix / "bin" / "Kalorin2023").string()}, user, dir.path() / "main.log"), 1);
  const std::string told = ReadFile(dir.path() / "main.log");
  EXPECT_EQ(Count(told, "Katalog nebude možné zobrazit."), 1u) << told;
  EXPECT_NE(told.find("needs a display"), std::string::npos) << told;
  EXPECT_TRUE(fs::is_directory(user / "kalorin2023" / "DAT"));
  EXPECT_TRUE(fs::is_directory(user / "kalorin2023" / "TemporaryFiles"));

  // The example computed by the installed module from the shipped climate data.
  const fs::path task = dir.path() / "uloha";
  fs::create_directories(task);
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / "RodinnyDum"))
    fs::copy_file(entry.path(), task / entry.path().filename());
  const std::string base = (task / "RodinnyDum.").string();
  ASSERT_EQ(RunInstalled({PREPARE_PATH, base}, user, dir.path() / "prepare.log"), 0);
  EXPECT_EQ(RunInstalled({(prefix / "bin" / "Kalorin2023CM").string(), base, "01", "1", "c", "0", "0", "0", "1", "1",
                          "0", "0"},
                         user, dir.path() / "module.log"),
            0)
      << ReadFile(dir.path() / "module.log");
  EXPECT_FALSE(fs::exists(base + "err"));
  EXPECT_NE(ReadFile(base + "exm").find("<Qprim_Total>"), std::string::npos);

  EXPECT_EQ(FilesBelow(prefix), installed) << "a program wrote into its installed folders";
}

}  // namespace
