// rtf_protocol_head.h: the head every protocol of the system starts with: "{\rtf1", the font table
// (Times New Roman CE and Arial CE, central-European character set), the initial tab stops every 300
// twips up to 8700 and then 10000, and the colour table in colour or grey tones. Each is one line.
#pragma once

#include <string>
#include <vector>

namespace common {

[[nodiscard]] std::vector<std::string> RtfProtocolHeadLines(bool grey);

}  // namespace common
