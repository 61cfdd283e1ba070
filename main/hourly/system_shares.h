// system_shares.h: columns 16 to 63 of a zone's hourly file: for every hour the share of each heating,
// hot-water and cooling system (monthly when the zone gives monthly shares), the share of each source
// within its system, and the shares of the air-handling, humidification and dehumidification devices.
#pragma once

#include <functional>

#include "common/records/zone_record.h"
#include "main/hourly/zone_hourly_task.h"

namespace main_hourly {

// The zone uses hot water: a need from its yearly volume and temperatures, or an atypical monthly need.
[[nodiscard]] bool HotWaterPresent(const common::records::ZoneRecord& r);

// Told after each of the six groups how far the zone's columns have come: 0.2, 0.4, 0.5, 0.6, 0.8, 1.
using ShareProgress = std::function<void(double part)>;

// The names of the sources and devices that the share columns read, stored back without leading blanks
// (the columns read them trimmed; a name kept with leading blanks by an older record would otherwise go
// back to the zone file as it came). Only names that begin with a blank are rewritten.
void TrimSystemShareNames(common::records::ZoneRecord& zone_record);

// The 48 columns of a loaded table from the zone record; false when a cell cannot be written.
[[nodiscard]] bool FillSystemShareColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record,
                                          platform::csv::CsvTable& table, const ShareProgress& done = {});

// Loads the zone's hourly file (made with its header first when it is missing), writes the 48 columns
// from the zone record and saves it. A file that cannot be made, does not load or cannot be saved: beep
// and text 19666; the file on disk keeps its earlier content.
void WriteSystemShareColumns(const HourlyZoneTask& task, const common::records::ZoneRecord& zone_record, int zone,
                             const ShareProgress& done = {});

}  // namespace main_hourly
