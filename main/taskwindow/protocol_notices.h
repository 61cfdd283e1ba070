// protocol_notices.h: the notices of included systems that contribute nothing, as the calculation
// protocol lists them (common/idle_system_notice.h), for the box the task window shows after a run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace taskwindow {

// Each notice of the protocol (UTF-8, without its prefix), in order; none for a missing file.
[[nodiscard]] std::vector<std::string> ProtocolNotices(const std::filesystem::path& protocol);

}  // namespace taskwindow
