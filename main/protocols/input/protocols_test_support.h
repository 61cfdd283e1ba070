// protocols_test_support.h: a task built in a temporary folder, a headless host and the protocol's
// lines read back (code page 1250 to UTF-8, one string per CR LF line), for the writers' tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/protocols/input/protocol_frame.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace protocols::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProtocolTest : public testsupport::HeadlessTest {
 protected:
  ProtocolRun Run(char separator = ',') { return {host, task.base().string(), false, separator, {}}; }
  std::filesystem::path Output(const std::string& suffix) const { return dir.path() / ("Dum" + suffix); }
  // The protocol's lines as UTF-8; empty when there is no protocol.
  std::vector<std::string> Lines(const std::string& suffix) const {
    const std::string text = platform::text::utf8_from_cp1250(ReadBytes(Output(suffix)));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool HasPart(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  testsupport::TempDir dir;
  testsupport::TaskBuilder task{dir.path(), "Dum"};
};

}  // namespace protocols::testing
