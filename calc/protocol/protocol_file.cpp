// protocol_file.cpp: opening, appending to and closing the calculation protocol.
#include "calc/protocol/protocol_file.h"

#include <fstream>
#include <system_error>

#include "calc/frame/fatal_error.h"
#include "calc/frame/output_deletion.h"
#include "platform/text/cp1250.h"

namespace calc {
namespace {

constexpr const char* kFontTable =
    "{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}";
constexpr const char* kTabStops =
    "\\pard\\tx0\\tx300\\tx600\\tx900\\tx1200\\tx1500\\tx1800\\tx2100\\tx2400\\tx2700\\tx3000\\tx3300\\tx3600"
    "\\tx3900\\tx4200\\tx4500\\tx4800\\tx5100\\tx5400\\tx5700\\tx6000\\tx6300\\tx6600\\tx6900\\tx7200\\tx7500"
    "\\tx7800\\tx8100\\tx8400\\tx8700\\tx10000";
constexpr const char* kGreyColours =
    "{\\colortbl ;\\red80\\green80\\blue80;\\red100\\green100\\blue100;\\red150\\green150\\blue150;"
    "\\red255\\green255\\blue255;\\red120\\green120\\blue120;\\red118\\green118\\blue118;}";
constexpr const char* kColours =
    "{\\colortbl ;\\red50\\green82\\blue92;\\red75\\green123\\blue138;\\red110\\green160\\blue176;"
    "\\red255\\green255\\blue255;\\red0\\green128\\blue128;\\red118\\green118\\blue118;}";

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

std::vector<std::string> ProtocolHeadLines(bool grey) {
  return {"{\\rtf1", kFontTable, kTabStops, grey ? kGreyColours : kColours};
}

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
