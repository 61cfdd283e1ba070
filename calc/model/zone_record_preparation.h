// zone_record_preparation.h: a zone record as the calculation uses it. The main program leaves some
// inputs unset and writes its two-index arrays with the first index running fastest; before any
// routine of the calculation reads a zone record, PrepareZoneRecord puts in the defaults, turns the
// zone volume into the volume of air and rearranges every two-index array so that the last index runs
// fastest (element (i, j) of an m x n array at i*n + j). Apply it exactly once to each record read.
#pragma once

#include <span>
#include <string>

#include "common/records/zone_record.h"

namespace calc {

void PrepareZoneRecord(common::records::ZoneRecord& record);

// The value part of PrepareZoneRecord alone, for readers that index the two-index arrays in the order
// the main program stores them: 20 degC heating set points for a zone that is not heated, q50 of at
// least 0.01 or n50 of at least 0 by the airtightness kind, the air share limited to 1..100 % and the
// stored volume turned into the air volume; a record of the older formats gets the blank storage of
// surplus PV electricity its page shows. Apply once per record read.
void PrepareZoneRecordValues(common::records::ZoneRecord& record);

// True when some included zone record (zones 1..zone_count of base + "DT2") has, after preparation,
// the option to use the surplus heat of solar collectors. An unreadable file stops the run.
[[nodiscard]] bool AnyIncludedZoneFlagged(const std::string& task_prefix, int zone_count);

// The same test on records already read and prepared (either way above), in file order.
[[nodiscard]] bool AnyIncludedZoneFlagged(std::span<const common::records::ZoneRecord> prepared);

}  // namespace calc
