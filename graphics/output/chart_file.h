// chart_file.h: writing a chart's picture file with the user's say on a failure: the file error's
// prompt where the error has one ("Opakovat" repeats the write), else the message that the file
// cannot be written.
#pragma once

#include <functional>
#include <string>

namespace vbf {
class Host;
}  // namespace vbf

namespace graphics {

// Runs `write` (false on failure, errno telling why) until it succeeds or the user stops asking for a
// retry; true when the file was written.
bool WriteChartFile(vbf::Host& host, const std::string& path, const std::function<bool()>& write);

}  // namespace graphics
