// protocol_file.h: the calculation protocol as a file. OpenProtocol creates the protocol of the evaluated
// building (task base + "out") or of the reference building (the base without its dot +
// "_REFERENCE.out") and writes the RTF head shared by the system's protocols; the section writers append
// lines; CloseProtocol ends the RTF group. The lines go to a working file beside the protocol, which
// CloseProtocol renames over the protocol, so a run that breaks off never leaves a half protocol under
// the protocol's name. The reference building for NZEB 2022 (variant 3) writes no protocol.
// The file is in code page 1250 with CR LF line ends, as every protocol of the system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/run_context.h"

namespace calc {

// A protocol that cannot be written: the module's disk error, naming the protocol.
[[noreturn]] inline void DiskError(const std::filesystem::path& protocol) {
  throw FatalError(DiskErrorMessage(protocol));
}

// The protocol of a calculation variant: 1 base + "out", 2 the base without its last character +
// "_REFERENCE.out"; nothing for other variants.
[[nodiscard]] std::optional<std::string> ProtocolPathOf(const std::string& task_prefix, int variant);
// The working file that the sections write to until CloseProtocol renames it.
[[nodiscard]] std::string ProtocolWorkingPath(const std::string& protocol_path);

// The head lines: "{\rtf1", the font table, the tab stops and the colour table (grey tones when grey).
[[nodiscard]] std::vector<std::string> ProtocolHeadLines(bool grey);

// Creates the variant's working file with the head and sets rc.ProtocolFileName; variant 3 does
// nothing. A file that cannot be written throws FatalError with the disk error naming the protocol.
void OpenProtocol(RunContext& rc, int variant);
// Appends "\par }" and renames the working file over the protocol; nothing for variant 3. A write or
// rename failure throws FatalError with the disk error naming the protocol.
void CloseProtocol(RunContext& rc, int variant);

// Appends lines (UTF-8 text, written in code page 1250, each ended by CR LF) to the open protocol.
// Without an open protocol nothing is written. A write failure throws FatalError.
void AppendProtocolLines(const RunContext& rc, const std::vector<std::string>& lines);

}  // namespace calc
