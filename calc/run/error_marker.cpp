/*
 * Creates the marker at one exact path, but removes it through a helper that matches any letter
 * case.
 */
#include "calc/run/error_marker.h"

#include <fstream>

#include "common/task_files.h"

namespace calc {

std::filesystem::path ErrorMarkerPath(const std::string& task_prefix) {
  return common::TaskFilePath(task_prefix, common::TaskFile::kFailedRunMarker);
}

bool CreateErrorMarker(const std::string& task_prefix) {
  std::ofstream marker(ErrorMarkerPath(task_prefix), std::ios::binary | std::ios::trunc);
  // Closed before the test, so that a failed open and a failed close both show in fail().
  marker.close();
  return !marker.fail();
}

bool DeleteErrorMarker(const std::string& task_prefix) {
  return common::RemoveTaskFileInAnyCase(task_prefix, common::TaskFile::kFailedRunMarker);
}

}  // namespace calc
