// usage_profile_import.h: the usage profiles (DT9), whose record grew from 15,911 to 17,955 bytes:
// every quantity block gained day selections for its atypical periods and three holiday bytes, the
// lighting block lost its schedules, and the humidity blocks are new.
#pragma once

#include "common/records/old_usage_profile_record.h"
#include "main/import/import_run.h"

namespace import_previous {

[[nodiscard]] common::records::UsageProfileRecord ConvertUsageProfileRecord(
    const common::records::OldUsageProfileRecord& old);

bool ImportUsageProfileFile(ImportRun& run);

}  // namespace import_previous
