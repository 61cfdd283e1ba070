/*
 * Judges by the failed-run marker beside a task whether its results may be used, and words the
 * refusal.
 */
#include "common/results_whole.h"

#include "common/task_files.h"

namespace common {

bool TaskResultsAreWhole(const std::string& task_base) { return !FindTaskFile(task_base, TaskFile::kFailedRunMarker); }

bool ResultsFileIsWhole(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::filesystem::path folder = file.parent_path();
  // Tries each possible task name: Dum_TZB.OUT is checked as "Dum." and as "Dum_TZB.".
  for (std::size_t end = name.find_first_of("._"); end != std::string::npos && end > 0;
       end = name.find_first_of("._", end + 1)) {
    if (!TaskResultsAreWhole((folder / name.substr(0, end)).string() + ".")) return false;
  }
  return true;
}

std::string FailedRunMessage(const std::string& what) { return std::string(kFailedRunMessage) + "\r\n" + what; }

}  // namespace common
