#include "calc/run/error_marker.h"

#include <fstream>

#include "common/file_paths.h"
#include "common/records/zone_file_name.h"

namespace calc {

std::filesystem::path ErrorMarkerPath(const std::string& task_prefix) {
  return common::records::task_file_path(task_prefix, "err");
}

bool CreateErrorMarker(const std::string& task_prefix) {
  std::ofstream marker(ErrorMarkerPath(task_prefix), std::ios::binary | std::ios::trunc);
  marker.close();
  return !marker.fail();
}

void DeleteErrorMarker(const std::string& task_prefix) { common::DeleteFileIfExists(ErrorMarkerPath(task_prefix)); }

}  // namespace calc
