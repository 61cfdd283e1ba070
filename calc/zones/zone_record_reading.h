// zone_record_reading.h: reading the zone records of a task (base + "DT2") for the calculation: one
// record read and prepared, the test of an included zone whose technical systems lack the source or
// device that its inputs ask for, the count of included zones, and the test the hourly ventilation
// asks of a mechanically ventilated zone without an air-handling device.
//
// The two-index arrays of the record (system x source, system x month, device x month) are read through
// SystemSlot() in the order the main program stores them; the preparation does not move bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/model/zone_record_preparation.h"
#include "common/records/zone_record.h"

namespace calc {

using common::records::ZoneRecord;

// Element index of (system or device s, source or month j), both 0-based, in a two-index array.
[[nodiscard]] constexpr std::size_t SystemSlot(int s, int j) {
  return common::records::at_system(static_cast<std::size_t>(s), static_cast<std::size_t>(j));
}

// Systems 1..(stored count + 1) of a part (heating, cooling, hot water), limited to the three the record holds.
[[nodiscard]] int SystemCount(const ZoneRecord& r, ZoneRecord::U8 stored_count_less_one);

// Trimmed text of a text field element.
[[nodiscard]] std::string TrimmedText(const ZoneRecord& r, ZoneRecord::Txt field, std::size_t i = 0);


// Record `zone` (1..) of base + "DT2", prepared. A file that cannot be opened or read stops the run
// with the input-data message.
[[nodiscard]] ZoneRecord ReadPreparedZoneRecord(const std::string& task_prefix, int zone);

// True when the zone is included and one of its systems is incomplete: heating, cooling or hot water
// on with a system that names none of its three sources; mechanical or combined ventilation, humidifying
// or dehumidifying without any named device; warm-air heating or cooling without its air device.
[[nodiscard]] bool SystemsIncomplete(const ZoneRecord& r);

// The same test, item by item: for each system or device the zone lacks, the number of the main
// program's text that names it ("není zadáno žádné zařízení pro dopravu vzduchu ve vzduchovém chladícím
// systému." for a cold-air cooling without its device), in the order of the test; empty for a complete
// or excluded zone.
[[nodiscard]] std::vector<int> MissingSystemTexts(const ZoneRecord& r);

// LoadZoneRecord: reads and prepares record `zone` and tells whether its systems are incomplete.
[[nodiscard]] bool LoadZoneRecord(const RunContext& rc, int zone);

// CountIncludedZones: IncludedZoneCount over records 1..ZoneCount; none included stops the run.
void CountIncludedZones(RunContext& rc);

// NoAirDeviceNamed: the zone is included, ventilated mechanically or in combination, and names no
// air-handling device.
[[nodiscard]] bool NoAirDeviceNamed(const RunContext& rc, int zone);

// The text every stop of an input check ends with, after two line breaks.
[[nodiscard]] std::string InputStopMessage(const std::string& text);

}  // namespace calc
