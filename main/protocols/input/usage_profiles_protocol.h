// usage_profiles_protocol.h: the protocol of the task's own usage profiles, stem + "_ProfilyUzivani.out":
// for every profile that a sub-zone of the task uses, its parameters, the average monthly parameters in
// two half-year tables with their legend, the table of input methods and the hourly schedule tables.
#pragma once

#include <vector>

#include "common/records/usage_profile_record.h"
#include "main/protocols/input/protocol_frame.h"

namespace protocols {

ProtocolOutcome WriteUsageProfilesProtocol(const ProtocolRun& run);

// Sets "Used" of every profile to 1 when a sub-zone other than residential chooses it as its own
// profile, else to 0.
void RefreshProfileUsedFlags(const ProtocolRun& run, std::vector<common::records::UsageProfileRecord>& profiles);

// The sections of a profile's block after its monthly tables.
void WriteProfileInputMethods(ProtocolText& text, const common::records::UsageProfileRecord& p);
void WriteProfileHourlyTables(ProtocolText& text, const common::records::UsageProfileRecord& p);

[[nodiscard]] Writer<common::records::UsageProfileRecordLayout> UsageProfilesWriter();

}  // namespace protocols
