// error_marker.h: the error marker of a calculation, the empty file TaskPrefix + "err" beside the task
// files. Its existence after the module has ended tells the main program that the calculation failed.
#pragma once

#include <filesystem>
#include <string>

namespace calc {

[[nodiscard]] std::filesystem::path ErrorMarkerPath(const std::string& task_prefix);

// Creates (or truncates) the marker; false when it cannot be written.
[[nodiscard]] bool CreateErrorMarker(const std::string& task_prefix);

// Removes a marker left by an earlier run under every spelling that stands (the readers count it in
// any letter case, so one left in other letters would refuse every later good run); a missing marker
// is fine. False when one stays.
bool DeleteErrorMarker(const std::string& task_prefix);

}  // namespace calc
