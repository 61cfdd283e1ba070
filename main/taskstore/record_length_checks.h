// record_length_checks.h: whether a fixed-record task file may be read with the current layouts. A file
// written by an older layout has a length that is no whole multiple of the current record length; the
// check then warns once per file (beep, the file kind's text, title 28) and gives false. A missing file
// passes. IsCurrentResultFile tells, silently, whether the XML results carry the current data version.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/host.h"

namespace taskstore {

// Task-wide files, by full path.
bool CheckDT1Format(vbf::Host& host, const std::string& path);
bool CheckDT2Format(vbf::Host& host, const std::string& path);
bool CheckDT3Format(vbf::Host& host, const std::string& path);
bool CheckDT4Format(vbf::Host& host, const std::string& path);
bool CheckDT5Format(vbf::Host& host, const std::string& path);
bool CheckDT6Format(vbf::Host& host, const std::string& path);
bool CheckDT7Format(vbf::Host& host, const std::string& path);
bool CheckDT8Format(vbf::Host& host, const std::string& path);
bool CheckDT9Format(vbf::Host& host, const std::string& path);

// Per-zone files base + letter + NN; zone 0 checks zones 1..zone_count, each bad file warned of.
bool CheckCxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckDxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckFxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckJxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckKxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckOxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckPxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckSxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckTxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);
bool CheckZxxFormat(vbf::Host& host, const std::string& task_base, int16_t zone, int16_t zone_count);

// True when the results file (base + "exm") exists, loads and its //Building/DataVersion trimmed is
// "2023.0". Shows nothing on any failure.
bool IsCurrentResultFile(vbf::Host& host, const std::string& path);

}  // namespace taskstore
