// solar_protocol_output.h: the two files of a solar protocol, the RTF protocol and its result table.
// Both are written under working names and renamed over the old ones only when complete; a failed
// writer leaves neither (message 19853 when the protocol cannot be created).
#pragma once

#include <functional>
#include <string>

#include "main/protocols/input/protocol_frame.h"
#include "main/protocols/solar/solar_protocol_run.h"
#include "platform/csv/csv_table.h"

namespace solar {

class SolarProtocolOutput {
 public:
  SolarProtocolOutput(const protocols::ProtocolRun& run, std::string protocol_suffix, std::string table_suffix);
  // Deletes a protocol and table left by an earlier run (any letter case).
  void removeOld() const;
  // Writes both files through `body`; Written, or Failed with nothing left behind.
  [[nodiscard]] SolarProtocolOutcome write(
      const std::function<void(protocols::ProtocolText&, platform::csv::CsvTable&)>& body) const;
  [[nodiscard]] const std::string& protocolPath() const { return protocol_; }
  [[nodiscard]] const std::string& tablePath() const { return table_; }

 private:
  const protocols::ProtocolRun& run_;
  std::string protocol_;
  std::string table_;
};

// The Czech message naming a climate data file that cannot be loaded.
void ReportClimateNotLoaded(const protocols::ProtocolRun& run, const std::filesystem::path& file);

}  // namespace solar
