// solar_protocol_output.cpp: working files, renaming and the failure cleanup of the solar protocols.
#include "main/protocols/solar/solar_protocol_output.h"

#include <fstream>

#include "common/file_name_lookup.h"
#include "common/string_table.h"
#include "platform/text/cp1250.h"

namespace solar {
namespace {

// Message of a climate data file that does not load, followed by the file's path.
constexpr int kClimateNotLoaded = 29850;

// Binary mode writes the bytes as given, with no newline translation, so the text must already be
// in its final code page. The stream is tested after the close because buffered data may fail to
// reach the disk only then.
bool SaveText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// The stem is the task base without its last character. The run is held by reference and must
// outlive this object.
SolarProtocolOutput::SolarProtocolOutput(const protocols::ProtocolRun& run, std::string protocol_suffix,
                                         std::string table_suffix)
    : run_(run) {
  const std::string stem = run.task_base.substr(0, run.task_base.size() - 1);
  protocol_ = stem + protocol_suffix;
  table_ = stem + table_suffix;
}

void SolarProtocolOutput::removeOld() const {
  protocols::detail::DeleteProtocol(protocol_);
  protocols::detail::DeleteProtocol(table_);
}

SolarProtocolOutcome SolarProtocolOutput::write(
    const std::function<void(protocols::ProtocolText&, platform::csv::CsvTable&)>& body) const {
  const std::string working = protocol_ + ".part";
  const std::string working_table = table_ + ".part";
  try {
    std::optional<common::TextOutputFile> out = common::OpenOutputFile(run_.host, working);
    if (!out) {
      protocols::detail::ReportCannotCreate(run_);
      removeOld();
      return SolarProtocolOutcome::Failed;
    }
    platform::csv::CsvTable table;
    table.set_delimiter(';');
    // Row 0 is an ordinary row: it carries the zone title of the first block.
    table.set_has_column_names(false);
    protocols::ProtocolText text(*out, run_.decimal_separator);
    if (run_.hourglass) run_.hourglass(true);
    body(text, table);
    if (run_.hourglass) run_.hourglass(false);
    // Both working files must be complete before the first is renamed, so a failed close or save
    // ends in the handler before either replacement starts.
    if (!out->Close()) throw protocols::ProtocolFault("the protocol could not be written");
    if (!SaveText(working_table, platform::text::cp1250_from_utf8(table.save_text()))) throw protocols::ProtocolFault("the table could not be written");
    protocols::detail::ReplaceProtocol(working_table, table_);
    // If this second replacement throws, the new table is already in place; the handler deletes it
    // too, so no table stays without its protocol.
    protocols::detail::ReplaceProtocol(working, protocol_);
    return SolarProtocolOutcome::Written;
  } catch (const std::exception&) {
    // The body may have thrown while the hourglass was on. After a later fault this is a second
    // switching off.
    if (run_.hourglass) run_.hourglass(false);
    protocols::detail::DeleteProtocol(protocol_);
    protocols::detail::DeleteProtocol(table_);
    // The error code overload keeps a failed removal from throwing out of the handler.
    std::error_code ignored;
    std::filesystem::remove(working_table, ignored);
    return SolarProtocolOutcome::Failed;
  }
}

void ReportClimateNotLoaded(const protocols::ProtocolRun& run, const std::filesystem::path& file) {
  run.host.beep();
  (void)run.host.msgBox(common::str(kClimateNotLoaded) + "\r\n" + file.string(), vbf::MsgButtons::OK,
                        vbf::MsgIcon::Critical, common::str(28));
}

}  // namespace solar
