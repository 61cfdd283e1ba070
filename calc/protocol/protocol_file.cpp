// protocol_file.cpp: opening, appending to and closing the calculation protocol.
#include "calc/protocol/protocol_file.h"

#include <fstream>
#include <system_error>

#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"
#include "common/rtf_protocol_head.h"
#include "platform/rtf/rtf_code_page.h"

namespace calc {
namespace {

// Line text comes in as UTF-8 and is converted here, so callers pass unconverted text. Stream
// errors are sticky, so the one test after the flush also catches a failure in an earlier line;
// protocol serves only to name the file in the error.
void WriteLines(std::ofstream& out, const std::vector<std::string>& lines, const std::string& protocol) {
  for (const auto& line : lines) out << platform::rtf::rtf_bytes_from_utf8(line) << "\r\n";
  out.flush();  // the working file holds every section once it is appended
  if (!out) DiskError(protocol);
}

}  // namespace

std::optional<std::string> ProtocolPathOf(const std::string& task_prefix, int variant) {
  if (variant == 1) return task_prefix + "out";
  if (variant == 2) {
    // With the prefix "house." variant 1 gives "house.out" and variant 2 "house_REFERENCE.out".
    // The last character is dropped whatever it is, so a non-empty prefix must end in its dot.
    const std::string stem = task_prefix.empty() ? task_prefix : task_prefix.substr(0, task_prefix.size() - 1);
    return stem + "_REFERENCE.out";
  }
  return std::nullopt;
}

std::string ProtocolWorkingPath(const std::string& protocol_path) { return protocol_path + kWorkingFileSuffix; }

std::vector<std::string> ProtocolHeadLines(bool grey) { return common::RtfProtocolHeadLines(grey); }

void OpenProtocol(RunContext& rc, int variant) {
  const auto path = ProtocolPathOf(rc.options.TaskPrefix, variant);
  if (!path) return;
  rc.ProtocolFileName = *path;
  // The working file stays open for the sections' appends until CloseProtocol.
  rc.protocolOut.close();
  // close() sets the fail bit when no file was open, as on a first run; it is dropped here so that
  // the test below speaks for this open alone.
  rc.protocolOut.clear();
  // Binary mode keeps the CR LF pairs as written, where Windows text mode would add a second CR.
  // Truncation discards what a broken-off run left behind.
  rc.protocolOut.open(ProtocolWorkingPath(*path), std::ios::binary | std::ios::trunc);
  if (!rc.protocolOut) DiskError(*path);
  WriteLines(rc.protocolOut, ProtocolHeadLines(rc.options.GreyOutputs), *path);
}

void CloseProtocol(RunContext& rc, int variant) {
  const auto path = ProtocolPathOf(rc.options.TaskPrefix, variant);
  // The name is not reset after closing, so a second close of the same variant passes this test
  // and ends in the disk error below, its stream being closed.
  if (!path || rc.ProtocolFileName != *path) return;
  const std::string working = ProtocolWorkingPath(*path);
  if (!rc.protocolOut.is_open() || !std::filesystem::exists(working)) DiskError(*path);
  WriteLines(rc.protocolOut, {"\\par }"}, *path);
  // The file is closed before the rename because Windows may refuse to rename an open file, and
  // because closing can still report a failed write.
  rc.protocolOut.close();
  if (!rc.protocolOut) DiskError(*path);
  std::error_code error;
  std::filesystem::rename(working, *path, error);
  if (error) DiskError(*path);
}

void AppendProtocolLines(const RunContext& rc, const std::vector<std::string>& lines) {
  if (rc.ProtocolFileName.empty() || !rc.protocolOut.is_open()) return;  // none open, or closed already
  WriteLines(rc.protocolOut, lines, rc.ProtocolFileName);
}

}  // namespace calc
