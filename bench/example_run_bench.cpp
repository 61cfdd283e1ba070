// example_run_bench.cpp: the calculation module on the bundled example tasks and on the generated
// 99-zone apartment building (make_large_task). For each task (the family house, the two-zone house, the
// ten-zone apartment building, the 99-zone building) and for the evaluated building alone and with the
// reference building: copies the task to a temporary folder, prepares its hourly zone files with
// kalorin_example_prepare, runs Kalorin2023CM as the task window does and reports the wall time, the
// peak memory and the page faults of the best of three such runs, with the machine's load before each
// task; then runs it once more under strace (when it is installed) to count its file opens, closes,
// status calls, writes and futex waits (the thread hand-overs). Goals with the reference building: the
// family house under 0.1 s, the ten-zone building under 0.5 s, the 99-zone building under 6 s and
// 1.5 GB; every other run under 500 MB. A run that stops is reported with its exit code and the end of
// its error output. Exit code 0 when every run finished within its goals, else 1.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "main/taskwindow/calculation_command_line.h"
#include "platform/process/process.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr long kPeakMemoryGoalKiB = 500L * 1024;
constexpr int kRunsPerMode = 3;

struct ChildRun {
  bool started = false;
  int exit_code = -1;  // -1 when the program ended by a signal
  int signal = 0;
  double wall_seconds = 0;
  double cpu_seconds = 0;  // user + system: steadier than the wall time on a shared machine
  long peak_kib = 0;  // ru_maxrss of this child alone
  long page_faults = 0;  // minor faults: on this machine each page of fresh memory costs processor time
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
  run.page_faults = usage.ru_minflt + usage.ru_majflt;
  run.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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

struct Example {
  const char* task;
  const char* zones;
  double goal_with_reference_seconds;  // 0 = no time goal
  long peak_memory_goal_kib = kPeakMemoryGoalKiB;
  bool generated = false;  // written by make_large_task, not one of examples/
};

constexpr Example kExamples[] = {{"RodinnyDum", "01", 0.1},
                                 {"DvouzonovyDum", "02", 0.0},
                                 {"BytovyDum", "10", 0.5},
                                 {"BytovyDum99", "99", 6.0, 1536L * 1024, true}};

// The folder the source files of a task come from.
fs::path TaskSource(const Example& example, const fs::path& work) {
  return example.generated ? work / "generated" / example.task : fs::path(EXAMPLES_DIR) / example.task;
}

// Writes the generated tasks into `work`/generated; false (reported) on a failure.
bool WriteGeneratedTasks(const fs::path& work) {
  fs::create_directories(work / "generated");
  const ChildRun run = RunMeasured({KALORIN_LARGE_TASK_PATH, (work / "generated").string()},
                                   work / "generated.out.txt", work / "generated.err.txt");
  if (!Finished(run)) ReportStop("Zápis velké úlohy", run, work / "generated.err.txt");
  return Finished(run);
}

void PrintLoad() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) == 3) std::printf("(zatížení stroje %.2f %.2f %.2f)\n", load[0], load[1], load[2]);
}

// Copies the task into `folder` and prepares its hourly zone files; the task base, empty on a failure.
std::string PrepareTask(const Example& example, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(TaskSource(example, folder.parent_path())))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / (std::string(example.task) + ".")).string();
  const ChildRun prepare = RunMeasured({KALORIN_PREPARE_PATH, base}, folder / "prepare.out.txt", folder / "prepare.err.txt");
  if (!Finished(prepare)) {
    ReportStop("Příprava hodinových souborů", prepare, folder / "prepare.err.txt");
    return {};
  }
  return base;
}

// The task window's own command line (without its dialog), the reference building on or off.
std::vector<std::string> ModuleArguments(const std::string& base, const Example& example, bool reference) {
  taskwindow::CalculationOptions options;
  options.reference_building = reference ? 1 : 0;
  return taskwindow::CalculationCommandLine(KALORIN_CM_PATH, base, std::atoi(example.zones), options, false, false);
}

// The system calls of one run counted by `strace -f -c`: name -> calls; empty without strace.
std::map<std::string, long> CountSystemCalls(const std::vector<std::string>& module_arguments, const fs::path& folder) {
  if (!fs::exists("/usr/bin/strace")) return {};
  const fs::path summary = folder / "strace.txt";
  std::vector<std::string> arguments = {"/usr/bin/strace", "-f", "-c", "-o", summary.string()};
  arguments.insert(arguments.end(), module_arguments.begin(), module_arguments.end());
  if (!Finished(RunMeasured(arguments, folder / "strace.out.txt", folder / "strace.err.txt"))) return {};
  std::map<std::string, long> calls;
  std::ifstream in(summary);
  for (std::string line; std::getline(in, line);) {
    // "% time  seconds  usecs/call  calls  [errors]  syscall"
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (words.size() < 5 || !std::isdigit(static_cast<unsigned char>(words[0][0]))) continue;
    calls[words.back()] = std::atol(words[3].c_str());
  }
  return calls;
}

long Calls(const std::map<std::string, long>& calls, std::initializer_list<const char*> names) {
  long sum = 0;
  for (const char* name : names)
    if (auto it = calls.find(name); it != calls.end()) sum += it->second;
  return sum;
}

// One example in one mode; true when it finished within its goals.
bool BenchOne(const Example& example, bool reference, const fs::path& work) {
  const fs::path folder = work / (std::string(example.task) + (reference ? "-ref" : "-hod"));
  std::string base;
  ChildRun module;
  // The best of a few runs, each on a task prepared afresh: one run's wall time on this shared machine
  // varies by a third and more with what else runs; the peak memory is the largest of them.
  for (int run = 0; run < kRunsPerMode; ++run) {
    base = PrepareTask(example, folder);
    if (base.empty()) return false;
    const ChildRun one =
        RunMeasured(ModuleArguments(base, example, reference), folder / "module.out.txt", folder / "module.err.txt");
    const long peak = std::max(module.peak_kib, one.peak_kib);
    if (run == 0 || !Finished(one) || one.wall_seconds < module.wall_seconds) module = one;
    module.peak_kib = peak;
    if (!Finished(one)) break;
  }
  const auto arguments = ModuleArguments(base, example, reference);
  const char* what = reference ? "hodnocená a referenční budova" : "hodnocená budova";
  if (module.started)
    std::printf("%-14s %-30s %7.3f s (CPU %6.3f s)  %7.1f MB  %6ld výpadků stránek", example.task, what,
                module.wall_seconds, module.cpu_seconds, static_cast<double>(module.peak_kib) / 1024.0,
                module.page_faults);
  if (!Finished(module)) {
    std::printf("\n");
    ReportStop("Výpočetní modul", module, folder / "module.err.txt");
    return false;
  }
  if (PrepareTask(example, folder).empty()) return false;
  const auto calls = CountSystemCalls(arguments, folder);
  if (calls.empty())
    std::printf("  (počty volání: strace není k dispozici)\n");
  else
    std::printf("  openat %6ld  close %6ld  stat %6ld  zápisy %6ld  futex %6ld\n", Calls(calls, {"openat", "open"}),
                Calls(calls, {"close"}), Calls(calls, {"newfstatat", "fstat", "stat", "statx", "lstat"}),
                Calls(calls, {"write", "pwrite64", "writev"}), Calls(calls, {"futex"}));
  bool fast = true;
  if (reference && example.goal_with_reference_seconds > 0) fast = module.wall_seconds < example.goal_with_reference_seconds;
  const bool small = module.peak_kib < example.peak_memory_goal_kib;
  if (!fast) std::printf("  cíl pod %.1f s NESPLNĚN\n", example.goal_with_reference_seconds);
  if (!small) std::printf("  cíl pod %ld MB NESPLNĚN\n", example.peak_memory_goal_kib / 1024);
  return fast && small;
}

int Bench(const fs::path& work) {
  bool all = WriteGeneratedTasks(work);
  for (const Example& example : kExamples) {
    PrintLoad();
    for (const bool reference : {false, true}) all = BenchOne(example, reference, work) && all;
  }
  std::printf("Cíle: %s\n", all ? "splněny" : "NESPLNĚNY");
  return all ? 0 : 1;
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
