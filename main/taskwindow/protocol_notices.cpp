#include "main/taskwindow/protocol_notices.h"

#include <fstream>

#include "common/idle_system_notice.h"
#include "platform/text/cp1250.h"

namespace taskwindow {

std::vector<std::string> ProtocolNotices(const std::filesystem::path& protocol) {
  // The module writes each notice as one text line "... \tab Upozornění: text", in code page 1250.
  const std::string marker = "\\tab " + platform::text::cp1250_from_utf8(common::kIdleSystemNoticePrefix);
  std::vector<std::string> notices;
  std::ifstream in(protocol, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto at = line.find(marker);
    if (at != std::string::npos) notices.push_back(platform::text::utf8_from_cp1250(line.substr(at + marker.size())));
  }
  return notices;
}

}  // namespace taskwindow
