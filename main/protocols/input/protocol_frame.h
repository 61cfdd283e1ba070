// protocol_frame.h: the frame that the five input-data protocols share. A writer reads the building
// name from the task record, loads its type file, lets its scan set the in-use mark of every record and
// stores the marks (only those fields change, through a temporary file and a rename), then writes one
// block per record in use between the common title block and footer. The protocol is written under its
// name + ".part" and renamed when complete, so a writer that fails leaves no protocol; a protocol with
// no record in use is not written, and one left by an earlier run is deleted.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_open.h"
#include "common/records/record.h"
#include "platform/host/host.h"

namespace protocols {

// What every writer is given.
struct ProtocolRun {
  vbf::Host& host;
  std::string task_base;                // the task path without its extension, ending with the dot
  bool grey = false;                    // the grey colour table instead of the colour one
  char decimal_separator = ',';         // the user's
  std::function<void(bool)> hourglass;  // the busy mouse pointer on and off; may be empty
};

enum class ProtocolOutcome {
  Written,    // the protocol holds at least one record
  NoneInUse,  // no type file, or no record in use: no protocol (an older one is deleted)
  Failed,     // a message was shown or a fault ended the writer: no protocol
};

// A fault that ends a writer (a file of the task that could not be read, a value that is no number).
class ProtocolFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines of an open protocol: UTF-8 in, code page 1250 with CR LF on disk.
class ProtocolText {
 public:
  ProtocolText(common::TextOutputFile& file, char decimal_separator) : file_(file), separator_(decimal_separator) {}
  void Line(std::string_view utf8);
  // A number in a mask with the user's decimal separator (common::FormatNumberMask).
  [[nodiscard]] std::string F(float value, std::string_view mask) const;

 private:
  common::TextOutputFile& file_;
  char separator_;
};

// Record n of a type file as read: its bytes, rewritten with the in-use marks before printing.
struct TypeRecords {
  std::string path;                      // the file found (any letter case)
  std::vector<std::vector<char>> records;
  std::string tail;                      // a trailing part shorter than one record, kept as read
};

// The writer's part of the frame.
struct WriterParts {
  std::string_view record_suffix;        // "dt6"
  std::size_t record_length = 0;
  std::string_view output_suffix;        // "_Konstrukce.out", after the stem
  std::vector<int> titles;               // string ids of the title lines
  int subtitle = 0;                      // string id of the subtitle line, 0 for none
  std::string_view after_building_line;  // the line after the building line
  int name_label = 0;                    // string id of the record name label
  std::vector<std::string_view> before_footer;
};

// A writer over records of layout L: its scan sets the marks, `selects` picks the records to print,
// `name` gives the printed name and `block` writes the rest of a record's block.
template <class L>
struct Writer {
  using Rec = common::records::Record<L>;
  WriterParts parts;
  std::function<void(const ProtocolRun&, std::vector<Rec>&)> mark_in_use;
  std::function<bool(const Rec&)> selects;
  std::function<std::string(const Rec&)> name;
  std::function<void(ProtocolText&, const Rec&)> block;
};

namespace detail {
// The trimmed building name of record 1 of base + "DT1"; message 3065 and nullopt when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadBuildingName(const ProtocolRun& run);
// The type file's whole records; nullopt when it is missing or holds no whole record.
[[nodiscard]] std::optional<TypeRecords> LoadTypeRecords(const ProtocolRun& run, const WriterParts& parts);
// Rewrites the type file with these records and its tail; a failure throws ProtocolFault.
void StoreTypeRecords(const TypeRecords& file);
// The protocol's path, stem + output suffix.
[[nodiscard]] std::string ProtocolPath(const ProtocolRun& run, const WriterParts& parts);
void WriteTitleBlock(ProtocolText& text, const ProtocolRun& run, const WriterParts& parts, const std::string& building);
void WriteRecordHead(ProtocolText& text, const WriterParts& parts, const std::string& name);
void WriteFooter(ProtocolText& text, const WriterParts& parts);
// Beep and message 19853: the protocol file cannot be created.
void ReportCannotCreate(const ProtocolRun& run);
// Renames the complete working file over the protocol (an older one in any letter case goes first); a
// failure throws ProtocolFault.
void ReplaceProtocol(const std::string& working, const std::string& path);
// Deletes the protocol (any letter case) and its working file.
void DeleteProtocol(const std::string& path);
}  // namespace detail

// Runs one writer on the task of `run`.
template <class L>
ProtocolOutcome WriteInputProtocol(const ProtocolRun& run, const Writer<L>& writer) {
  using Rec = common::records::Record<L>;
  const std::optional<std::string> building = detail::ReadBuildingName(run);
  if (!building) return ProtocolOutcome::Failed;
  const std::string path = detail::ProtocolPath(run, writer.parts);
  const std::string working = path + ".part";
  try {
    std::optional<TypeRecords> file = detail::LoadTypeRecords(run, writer.parts);
    if (!file) {
      detail::DeleteProtocol(path);
      return ProtocolOutcome::NoneInUse;
    }
    std::vector<Rec> records;
    for (const auto& raw : file->records) records.push_back(Rec::from_bytes(raw));
    if (run.hourglass) run.hourglass(true);
    writer.mark_in_use(run, records);
    if (run.hourglass) run.hourglass(false);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto bytes = records[i].bytes();
      file->records[i].assign(bytes.begin(), bytes.end());
    }
    detail::StoreTypeRecords(*file);

    std::optional<common::TextOutputFile> out = common::OpenOutputFile(run.host, working);
    if (!out) {
      detail::ReportCannotCreate(run);
      return ProtocolOutcome::Failed;
    }
    ProtocolText text(*out, run.decimal_separator);
    detail::WriteTitleBlock(text, run, writer.parts, *building);
    int printed = 0;
    for (const Rec& r : records) {
      if (!writer.selects(r)) continue;
      ++printed;
      detail::WriteRecordHead(text, writer.parts, writer.name(r));
      writer.block(text, r);
    }
    detail::WriteFooter(text, writer.parts);
    if (!out->Close()) throw ProtocolFault("the protocol could not be written");
    if (printed == 0) {
      detail::DeleteProtocol(path);
      return ProtocolOutcome::NoneInUse;
    }
    detail::ReplaceProtocol(working, path);
    return ProtocolOutcome::Written;
  } catch (const std::exception&) {
    if (run.hourglass) run.hourglass(false);
    detail::DeleteProtocol(path);
    return ProtocolOutcome::Failed;
  }
}

}  // namespace protocols
