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
#include "common/zone_required_systems.h"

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

// The test of an included zone whose systems lack a named source or device, and the texts that name
// what it lacks: the one the task window asks before it offers the limited calculation.
using common::MissingSystemTexts;
using common::SystemsIncomplete;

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
