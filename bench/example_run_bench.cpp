// example_run_bench.cpp: the calculation module on the bundled example tasks and on the generated
// 99-zone apartment building (make_large_task). For each task (the family house, the two-zone house, the
// ten-zone apartment building, the 99-zone building) and for the evaluated building alone and with the
// reference building: copies the task to a temporary folder, prepares its hourly zone files with
// kalorin_example_prepare, runs Kalorin2023CM as the task window does and reports the wall time, the
// processor time (user + system, all threads), that time over the processor time of the run's
// zone-years in the node-balance bench (calc_hourly_bench, measured first), the peak memory and the
// page faults of the best of three such runs (each after a sync, on a settled disk), with the machine's
// load before each task; then runs it once more under strace (when it is installed) to count its file
// opens, closes, status calls, writes and futex waits (the thread hand-overs). Given the path of an
// earlier module as its argument, it runs that one in turn with this one, run for run, so that both
// meet the same load, and reports both.
// Goals of this module with the reference building: wall time at most 0.1 s for the family house,
// 0.4 s for the ten zones and 3 s for the 99 zones; processor time at most 3 times the physics for those
// three; peak memory at most 150 MiB for the ten zones and 500 MiB for the rest. A run that stops is
// reported with its exit code and the end of its error output. Exit code 0 when every run of this
// module finished within its goals, else 1.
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
  long peak_memory_goal_kib = kPeakMemoryGoalKiB;  // with the reference building; without it kPeakMemoryGoalKiB
  bool cpu_goal = false;  // processor time at most kCpuOverPhysicsGoal times the physics (with the reference)
  bool generated = false;  // written by make_large_task, not one of examples/
};

constexpr double kCpuOverPhysicsGoal = 3.0;

constexpr Example kExamples[] = {{"RodinnyDum", "01", 0.1, kPeakMemoryGoalKiB, true},
                                 {"DvouzonovyDum", "02", 0.0},
                                 {"BytovyDum", "10", 0.4, 150L * 1024, true},
                                 {"BytovyDum99", "99", 3.0, kPeakMemoryGoalKiB, true, true}};

// A module under test: its program and how it is named in the report.
struct Module {
  std::string path;
  const char* label;
};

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

// The task window's own command line (without its dialog) for the given module, the reference
// building on or off.
std::vector<std::string> ModuleArguments(const Module& module, const std::string& base, const Example& example,
                                         bool reference) {
  taskwindow::CalculationOptions options;
  options.reference_building = reference ? 1 : 0;
  return taskwindow::CalculationCommandLine(module.path, base, std::atoi(example.zones), options, false, false);
}

// The processor time of one zone-year of the node-balance bench (the median of its repetitions); 0 when
// the bench is not there or reports nothing.
double ZoneYearCpuSeconds(const fs::path& work) {
#ifdef KALORIN_ZONE_YEAR_BENCH_PATH
  fs::create_directories(work);
  const fs::path output = work / "zone_year.csv";
  const ChildRun run = RunMeasured({KALORIN_ZONE_YEAR_BENCH_PATH, "--benchmark_filter=BM_StructuredZoneYear",
                                    "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                                    "--benchmark_format=csv"},
                                   output, work / "zone_year.err.txt");
  if (!Finished(run)) return 0;
  // name,iterations,real_time,cpu_time,time_unit,...
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("\"BM_StructuredZoneYear_median\"", 0) != 0) continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (fields.size() < 5) return 0;
    const double scale = fields[4] == "ms" ? 1e-3 : fields[4] == "us" ? 1e-6 : fields[4] == "ns" ? 1e-9 : 1.0;
    return std::atof(fields[3].c_str()) * scale;
  }
#else
  (void)work;
#endif
  return 0;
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

// The best of a module's runs: the least wall time, the largest peak memory.
struct BestRun {
  ChildRun run;
  bool any = false;
  void add(const ChildRun& one) {
    const long peak = std::max(run.peak_kib, one.peak_kib);
    if (!any || !Finished(one) || (Finished(run) && one.wall_seconds < run.wall_seconds)) run = one;
    run.peak_kib = peak;
    any = true;
  }
};

// One example in one mode, each module in turn run for run; true when the last module (this one)
// finished within its goals.
bool BenchOne(const Example& example, bool reference, const fs::path& work, const std::vector<Module>& modules,
              double zone_year_cpu) {
  const fs::path folder = work / (std::string(example.task) + (reference ? "-ref" : "-hod"));
  std::vector<BestRun> best(modules.size());
  // The best of a few runs, each on a task prepared afresh: one run's wall time on this shared machine
  // varies by a third and more with what else runs; the peak memory is the largest of them.
  for (int run = 0; run < kRunsPerMode; ++run) {
    for (std::size_t m = 0; m < modules.size(); ++m) {
      if (best[m].any && !Finished(best[m].run)) continue;
      const std::string base = PrepareTask(example, folder);
      if (base.empty()) return false;
      // Each run meets a settled disk, as a task the user opens has long been on it: the prepared files
      // and the previous run's hourly results (half a gigabyte after the 99 zones) are written back
      // before the clock starts, not while this run waits for its own files at its end.
      ::sync();
      best[m].add(RunMeasured(ModuleArguments(modules[m], base, example, reference), folder / "module.out.txt",
                              folder / "module.err.txt"));
    }
  }
  const char* what = reference ? "hodnocená a referenční budova" : "hodnocená budova";
  const double zone_years = std::atof(example.zones) * (reference ? 2.0 : 1.0);
  const double physics = zone_year_cpu * zone_years;
  const long memory_goal = reference ? example.peak_memory_goal_kib : kPeakMemoryGoalKiB;
  const bool timed = reference && example.goal_with_reference_seconds > 0;
  bool met = true;
  for (std::size_t m = 0; m < modules.size(); ++m) {
    const ChildRun& module = best[m].run;
    const bool ours = m + 1 == modules.size();
    std::printf("%-14s %-30s %-8s", example.task, what, modules[m].label);
    if (!Finished(module)) {
      std::printf("\n");
      ReportStop("Výpočetní modul", module, folder / "module.err.txt");
      if (ours) return false;
      continue;
    }
    std::printf(" čas %6.3f s", module.wall_seconds);
    if (timed) std::printf(" (cíl ≤ %.1f s)", example.goal_with_reference_seconds);
    std::printf("  CPU %6.3f s", module.cpu_seconds);
    const double over_physics = physics > 0 ? module.cpu_seconds / physics : 0;
    if (physics > 0) std::printf(" = %5.1f× fyziky", over_physics);
    if (physics > 0 && reference && example.cpu_goal) std::printf(" (cíl ≤ %.0f×)", kCpuOverPhysicsGoal);
    std::printf("  paměť %6.1f MB (cíl ≤ %ld MB)  %6ld výpadků stránek\n",
                static_cast<double>(module.peak_kib) / 1024.0, memory_goal / 1024, module.page_faults);
    if (!ours) continue;
    if (timed && module.wall_seconds > example.goal_with_reference_seconds) {
      std::printf("  cíl ≤ %.1f s NESPLNĚN\n", example.goal_with_reference_seconds);
      met = false;
    }
    if (physics > 0 && reference && example.cpu_goal && over_physics > kCpuOverPhysicsGoal) {
      std::printf("  cíl CPU ≤ %.0f× fyziky NESPLNĚN\n", kCpuOverPhysicsGoal);
      met = false;
    }
    if (module.peak_kib > memory_goal) {
      std::printf("  cíl paměti ≤ %ld MB NESPLNĚN\n", memory_goal / 1024);
      met = false;
    }
  }
  const std::string base = PrepareTask(example, folder);
  if (base.empty()) return false;
  const auto calls = CountSystemCalls(ModuleArguments(modules.back(), base, example, reference), folder);
  if (calls.empty())
    std::printf("  (počty volání: strace není k dispozici)\n");
  else
    std::printf("  openat %6ld  close %6ld  stat %6ld  zápisy %6ld  futex %6ld\n", Calls(calls, {"openat", "open"}),
                Calls(calls, {"close"}), Calls(calls, {"newfstatat", "fstat", "stat", "statx", "lstat"}),
                Calls(calls, {"write", "pwrite64", "writev"}), Calls(calls, {"futex"}));
  return met;
}

int Bench(const fs::path& work, const std::vector<Module>& modules) {
  bool all = WriteGeneratedTasks(work);
  const double zone_year_cpu = ZoneYearCpuSeconds(work / "zone-year");
  if (zone_year_cpu > 0)
    std::printf("Fyzika: zónorok bilance uzlů %.2f ms procesorového času (calc_hourly_bench)\n", zone_year_cpu * 1e3);
  else
    std::printf("Fyzika: bench bilance uzlů není k dispozici, poměr k fyzice se neuvádí\n");
  for (const Example& example : kExamples) {
    PrintLoad();
    for (const bool reference : {false, true}) all = BenchOne(example, reference, work, modules, zone_year_cpu) && all;
  }
  std::printf("Cíle: %s\n", all ? "splněny" : "NESPLNĚNY");
  return all ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path work = platform::process::temp_folder() / ("kalorin-example-bench-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(work, ec);
  std::vector<Module> modules;
  if (argc > 1) modules.push_back({fs::absolute(argv[1]).string(), "dřívější"});
  modules.push_back({KALORIN_CM_PATH, "tento"});
  int code = 1;
  try {
    code = Bench(work, modules);
  } catch (const std::exception& e) {
    std::cout << "Vzorovou úlohu nelze připravit: " << e.what() << "\n";
  }
  fs::remove_all(work, ec);
  return code;
}
