// hourly_regeneration.h: before a calculation every zone of the task gets a complete hourly file: a
// missing one is created and filled, one shorter than 900,000 bytes is filled again, and one with an
// empty cell in the underpressure column (66) gets that column recomputed. Whether the zone takes
// part in the calculation does not matter. Failures are shown by the steps; nothing is reported back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "common/hourly_zone_columns.h"
#include "main/hourly/zone_hourly_task.h"

namespace taskwindow {

using common::kShortHourlyFileBytes;

// The three passes over the zones of base + "DT2" (missing, short, damaged files). `after_each_zone`,
// when given, runs after each zone of each pass: a large task's check reads every zone's file and takes
// a while, and the launch lets its windows repaint meanwhile. `before_writing`, when given, runs before
// a zone's file is written (created, filled again or given its underpressure column) with the zone and
// the zone count, for the launch's word of its progress. True when a rebuilt zone's required maximum
// humidity was raised to the minimum, for the caller to tell once.
bool CheckZoneHourlyFiles(const main_hourly::HourlyZoneTask& task, const std::function<void()>& after_each_zone = {},
                          const std::function<void(int zone, int zones)>& before_writing = {});

// True when the file loads and a data row 0..8,759 has a blank or missing cell in the column.
[[nodiscard]] bool HourlyColumnHasEmptyCell(const main_hourly::HourlyZoneTask& task, const std::filesystem::path& path,
                                            int column);

}  // namespace taskwindow
