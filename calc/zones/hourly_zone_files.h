// hourly_zone_files.h: the task files the hourly zone routines look at every hour, looked up once per
// run where the run never changes them: whether a zone has an unheated-space (Z) file at all, and the
// records of the zone-interface file (DT3). The memo lives in the run context.
#pragma once

#include <vector>

#include "calc/model/run_context.h"

namespace calc {

// True when the zone has a Z file; the file system is asked once per zone and run (the records
// themselves change hour by hour and are read afresh by the caller).
[[nodiscard]] bool ZoneHasUnheatedSpaceFile(const RunContext& rc, int zone);

// The records of the zone-interface file, read on first use and kept for the run; none for a missing
// file. A file that cannot be read stops the run with the input-data message.
[[nodiscard]] const std::vector<common::records::ZoneLinkRecord>& RunZoneLinks(const RunContext& rc);

}  // namespace calc
