// profile_used_flags.cpp: which own profiles the task's sub-zones use.
#include "common/records/sub_zone_record.h"
#include "main/protocols/input/type_usage.h"
#include "main/protocols/input/usage_profiles_protocol.h"

namespace protocols {

void RefreshProfileUsedFlags(const ProtocolRun& run, std::vector<common::records::UsageProfileRecord>& profiles) {
  using common::records::SubZoneRecord;
  UsedNames used;
  for (const auto& path : ZoneFiles(run.task_base, 'D', {}))
    ForEachRecord<common::records::SubZoneRecordLayout>(run.host, path, [&](const SubZoneRecord& s) {
      // Only a sub-zone other than residential with an own profile names one.
      if (s.u8("SubZoneKind") == 1 && s.u8("ProfileKind") == 1) used.Add(s.text("OwnProfileName"));
    });
  for (auto& p : profiles) p.set_i16("Used", used.Contains(p.text("Name")) ? 1 : 0);
}

}  // namespace protocols
