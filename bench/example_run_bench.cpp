// example_run_bench.cpp: the calculation module on the bundled family house. Copies examples/RodinnyDum
// to a temporary folder, prepares its hourly zone files with kalorin_example_prepare, runs Kalorin2023CM
// with the evaluated and the reference building and reports the wall time and the peak memory of that
// run. Goals: under 1 s and under 500 MB. A run that stops is reported with its exit code and the end of
// its error output. Exit code 0 when the run finished within both goals, else 1.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process/process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kWallTimeGoalSeconds = 1.0;
constexpr long kPeakMemoryGoalKiB = 500L * 1024;

struct ChildRun {
  bool started = false;
  int exit_code = -1;  // -1 when the program ended by a signal
  int signal = 0;
  double wall_seconds = 0;
  long peak_kib = 0;  // ru_maxrss of this child alone
};

// Runs the program from an argument vector with its output and error output in files, without a
// display so that the module reports to the terminal, and measures it.
ChildRun RunMeasured(const std::vector<std::string>& arguments, const fs::path& output, const fs::path& errors) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_texts;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
      continue;
    env_texts.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env_texts) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ChildRun run;
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  run.started = true;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) return run;
  run.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peak_kib = usage.ru_maxrss;
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

std::string FileTail(const fs::path& path, std::size_t max_lines) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream tail;
  for (std::size_t i = lines.size() > max_lines ? lines.size() - max_lines : 0; i < lines.size(); ++i)
    tail << "    " << lines[i] << "\n";
  return tail.str();
}

bool Finished(const ChildRun& run) { return run.started && run.exit_code == 0; }

void ReportStop(const char* what, const ChildRun& run, const fs::path& errors) {
  std::cout << what << " se zastavil";
  if (!run.started)
    std::cout << ": program nelze spustit.\n";
  else if (run.signal != 0)
    std::cout << " signálem " << run.signal << ".\n";
  else
    std::cout << " s návratovým kódem " << run.exit_code << ".\n";
  const std::string tail = FileTail(errors, 20);
  if (!tail.empty()) std::cout << "  Chybový výstup (konec):\n" << tail;
}

int Bench(const fs::path& work) {
  fs::copy(fs::path(EXAMPLES_DIR) / "RodinnyDum", work, fs::copy_options::recursive);
  const std::string base = (work / "RodinnyDum.").string();

  const ChildRun prepare = RunMeasured({KALORIN_PREPARE_PATH, base}, work / "prepare.out.txt", work / "prepare.err.txt");
  if (!Finished(prepare)) {
    ReportStop("Příprava hodinových souborů", prepare, work / "prepare.err.txt");
    return 1;
  }
  // task base, zone count, protocol type, colour, then seven switches: evaluated and reference building
  const ChildRun module = RunMeasured({KALORIN_CM_PATH, base, "01", "1", "c", "0", "0", "0", "1", "1", "0", "0"},
                                      work / "module.out.txt", work / "module.err.txt");
  if (module.started)
    std::printf("Výpočet RodinnyDum (hodnocená a referenční budova): %.3f s, špička paměti %.1f MB\n",
                module.wall_seconds, static_cast<double>(module.peak_kib) / 1024.0);
  if (!Finished(module)) {
    ReportStop("Výpočetní modul", module, work / "module.err.txt");
    return 1;
  }
  const bool fast = module.wall_seconds < kWallTimeGoalSeconds;
  const bool small = module.peak_kib < kPeakMemoryGoalKiB;
  std::printf("Cíl pod %.0f s: %s; cíl pod %ld MB: %s\n", kWallTimeGoalSeconds, fast ? "splněn" : "NESPLNĚN",
              kPeakMemoryGoalKiB / 1024, small ? "splněn" : "NESPLNĚN");
  return fast && small ? 0 : 1;
}

}  // namespace

int main() {
  const fs::path work = platform::process::temp_folder() / ("kalorin-example-bench-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(work, ec);
  int code = 1;
  try {
    code = Bench(work);
  } catch (const std::exception& e) {
    std::cout << "Vzorovou úlohu nelze připravit: " << e.what() << "\n";
  }
  fs::remove_all(work, ec);
  return code;
}
