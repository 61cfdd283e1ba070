/*
 * Carries out the steps of WriteInputProtocol that do not depend on the record layout. The
 * building name is read first; then the type file is split into raw records, which come back with
 * their new marks to be stored before printing starts. The printed lines go through ProtocolText
 * into a working file, which finally takes the protocol's name. An empty optional means that the
 * run ends without a protocol, while a ProtocolFault is left for WriteInputProtocol to catch and
 * clean up after.
 */
#include "main/protocols/input/protocol_frame.h"


#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/number_mask.h"
#include "common/records/task_record.h"
#include "common/rtf_protocol_head.h"
#include "common/string_table.h"
#include "main/protocols/input/protocol_lines.h"
#include "platform/settings/atomic_file.h"
#include "platform/rtf/rtf_code_page.h"

namespace protocols {

using common::str;

// Backslashes and braces count as RTF here, so text typed by the user must go through escape_text
// first, as in LabelLine.
void ProtocolText::Line(std::string_view utf8) { file_.WriteLine(platform::rtf::rtf_bytes_from_utf8(utf8)); }

std::string ProtocolText::F(float value, std::string_view mask) const {
  return common::FormatNumberMask(value, mask, separator_);
}

namespace detail {
namespace {

// Drops one final dot, so that "House." and "_Konstrukce.out" join to "House_Konstrukce.out".
std::string Stem(const std::string& base) {
  return !base.empty() && base.back() == '.' ? base.substr(0, base.size() - 1) : base;
}

// RTF sizes are half-points: the highlighted tabs form a bar at 5 points here and at 1 point in
// kThinBar.
constexpr const char* kTitleBar = "\\par \\plain\\f5\\fs10\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ";
constexpr const char* kThinBar = "\\par \\plain\\f5\\fs2\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ";
constexpr const char* kTitle = "\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab\\cf1 ";
constexpr const char* kSubtitle = "\\par \\plain\\f5\\fs20\\ql\\ulnone \\tab\\cf0 ";
constexpr const char* kVersion = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";

// The value is a name the user typed (the building's, a record's).
void LabelLine(ProtocolText& text, int label, const std::string& value) {
  text.Line(std::string(rtf::kRow) + str(label) + rtf::kEmphasis + platform::rtf::escape_text(value));
}

}  // namespace

std::optional<std::string> ReadBuildingName(const ProtocolRun& run) {
  using common::records::TaskRecord;
  // A file that is there but cannot be read gets the file-error prompt, whose Retry tries again;
  // giving it up counts as a task record that cannot be opened.
  const auto path = common::FindFileIgnoringCase(run.task_base + "DT1");
  // A missing file skips OpenInputFile, so message 3065 comes without the file-error prompt before
  // it.
  std::optional<common::TextInputFile> file = path ? common::OpenInputFile(run.host, *path) : std::nullopt;
  const std::optional<std::string> bytes = file ? file->ReadAll() : std::nullopt;
  // A file shorter than one record is treated like an unreadable one; bytes after the first record
  // are ignored.
  if (!bytes || bytes->size() < TaskRecord::kLength) {
    run.host.beep();
    (void)run.host.msgBox(str(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return std::nullopt;
  }
  return TaskRecord::from_bytes(std::span<const char>(bytes->data(), TaskRecord::kLength)).text("NazevBudovy");
}

std::optional<TypeRecords> LoadTypeRecords(const ProtocolRun& run, const WriterParts& parts) {
  const auto path = common::FindFileIgnoringCase(run.task_base + std::string(parts.record_suffix));
  if (!path) return std::nullopt;
  const std::optional<std::string> bytes = common::ReadFileBytes(*path);
  if (!bytes) throw ProtocolFault("the type file could not be read");
  // Whole records only: with a record length of 1000, a file of 2100 bytes gives 2 records and a
  // tail of 100 bytes. The writer must set record_length, as its default 0 cannot divide.
  const std::size_t count = bytes->size() / parts.record_length;
  if (count < 1) return std::nullopt;
  TypeRecords file;
  // The spelling found on disk is kept, so StoreTypeRecords replaces this very file even where
  // letter case matters.
  file.path = path->string();
  for (std::size_t i = 0; i < count; ++i) {
    const char* start = bytes->data() + i * parts.record_length;
    file.records.emplace_back(start, start + parts.record_length);
  }
  file.tail = bytes->substr(count * parts.record_length);
  return file;
}

void StoreTypeRecords(const TypeRecords& file) {
  std::string content;
  // Records in their read order and then the tail: the file keeps its size as long as each record
  // keeps its length.
  for (const auto& r : file.records) content.append(r.data(), r.size());
  content += file.tail;
  if (!platform::settings::replace_file_atomically(file.path, content))
    throw ProtocolFault("the in-use marks could not be stored");
}

std::string ProtocolPath(const ProtocolRun& run, const WriterParts& parts) {
  return Stem(run.task_base) + std::string(parts.output_suffix);
}

void WriteTitleBlock(ProtocolText& text, const ProtocolRun& run, const WriterParts& parts, const std::string& building) {
  // The head opens the RTF group that WriteFooter closes with its last line, so the two must be
  // called as a pair.
  for (const std::string& line : common::RtfProtocolHeadLines(run.grey)) text.Line(line);
  text.Line(rtf::kSeparatorTabs);
  text.Line(rtf::kPar);
  text.Line(kTitleBar);
  text.Line(rtf::kPar);
  for (int id : parts.titles) text.Line(kTitle + str(id));
  text.Line(rtf::kGap5);
  text.Line(kTitleBar);
  text.Line(rtf::kPar);
  if (parts.subtitle != 0) {
    text.Line(kSubtitle + str(parts.subtitle));
    text.Line(rtf::kPar);
  }
  text.Line(kVersion + str(19854));
  text.Line(rtf::kPar);
  text.Line(rtf::kPar);
  text.Line(rtf::kLabelValueTabs);
  LabelLine(text, 27003, building);
  text.Line(parts.after_building_line);
}

void WriteRecordHead(ProtocolText& text, const WriterParts& parts, const std::string& name) {
  // The previous block may have left its own tab stops, so the bars set theirs again. The record's
  // block then starts with the label-value stops in force.
  text.Line(rtf::kSeparatorTabs);
  text.Line(rtf::kGap5);
  text.Line(kThinBar);
  text.Line("\\par \\plain\\f5\\fs2");
  text.Line(kThinBar);
  text.Line("\\par \\plain\\f5\\fs18");
  text.Line(rtf::kLabelValueTabs);
  LabelLine(text, parts.name_label, name);
}

void WriteFooter(ProtocolText& text, const WriterParts& parts) {
  for (std::string_view line : parts.before_footer) text.Line(line);
  text.Line(rtf::kHeadings + str(19388));
  text.Line(rtf::kEmptyRow9);
  for (int i = 0; i < 3; ++i) text.Line(rtf::kPar);
  text.Line("\\par }");
}

void ReportCannotCreate(const ProtocolRun& run) {
  run.host.beep();
  (void)run.host.msgBox(str(19853), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

void ReplaceProtocol(const std::string& working, const std::string& path) {
  // The old protocol goes first because a rename would replace only a file of exactly the same
  // spelling. If the rename then fails, the older protocol is already gone.
  common::DeleteFileIgnoringCase(path);
  std::error_code ec;
  std::filesystem::rename(working, path, ec);
  if (ec) throw ProtocolFault("the protocol could not be renamed");
}

void DeleteProtocol(const std::string& path) {
  common::DeleteFileIgnoringCase(path);
  // The suffix must match the working name that WriteInputProtocol builds.
  common::DeleteFileIfExists(path + ".part");
}

}  // namespace detail
}  // namespace protocols
