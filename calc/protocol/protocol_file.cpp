// protocol_file.cpp: opening, appending to and closing the calculation protocol.
#include "calc/protocol/protocol_file.h"

#include <fstream>
#include <system_error>

#include "calc/frame/fatal_error.h"
#include "calc/frame/output_deletion.h"
#include "common/rtf_protocol_head.h"
#include "platform/text/cp1250.h"

namespace calc {
namespace {

[[noreturn]] void DiskError() { throw FatalError(kProtocolDiskErrorMessage); }

void WriteLines(const std::string& path, const std::vector<std::string>& lines, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  if (!out) DiskError();
  for (const auto& line : lines) out << platform::text::cp1250_from_utf8(line) << "\r\n";
  out.flush();
  if (!out) DiskError();
}

}  // namespace

std::optional<std::string> ProtocolPathOf(const std::string& task_prefix, int variant) {
  if (variant == 1) return task_prefix + "out";
  if (variant == 2) {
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
  WriteLines(ProtocolWorkingPath(*path), ProtocolHeadLines(rc.options.GreyOutputs), std::ios::trunc);
}

void CloseProtocol(RunContext& rc, int variant) {
  const auto path = ProtocolPathOf(rc.options.TaskPrefix, variant);
  if (!path || rc.ProtocolFileName != *path) return;
  const std::string working = ProtocolWorkingPath(*path);
  if (!std::filesystem::exists(working)) DiskError();
  WriteLines(working, {"\\par }"}, std::ios::app);
  std::error_code error;
  std::filesystem::rename(working, *path, error);
  if (error) DiskError();
}

void AppendProtocolLines(const RunContext& rc, const std::vector<std::string>& lines) {
  if (rc.ProtocolFileName.empty()) return;
  const std::string working = ProtocolWorkingPath(rc.ProtocolFileName);
  if (!std::filesystem::exists(working)) return;  // closed already
  WriteLines(working, lines, std::ios::app);
}

}  // namespace calc
