// subzone_schedules.h: the columns of a zone's hourly file that come from the usage schedules of its
// sub-zones: set points (1, 2), ventilation (3, 4, 5, 64, 66), lighting (6), absence (65), gains (7, 8),
// hot water (9), humidity limits (15, 14) and water vapour (10). Set points and humidity limits are
// volume-weighted means, lighting, absence, gains and vapour floor-area-weighted means, air flows and
// hot water sums over the zone's qualifying sub-zones.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "common/records/sub_zone_record.h"
#include "main/hourly/subzone_totals.h"
#include "main/hourly/zone_hourly_task.h"
#include "platform/csv/csv_table.h"

namespace main_hourly {

// What a build of the sub-zone columns did. A cooling set point below the heating set point of the
// same hour is raised to it, and so is a required maximum humidity below the minimum while the zone is
// both humidified and dehumidified. The zone page tells the user of both; the other rebuilds tell of a
// raised maximum humidity once at their end (ShowRaisedLimits), a raised cooling set point silently.
struct SubZoneColumnsOutcome {
  bool written = false;  // the file was saved with the new columns
  bool cooling_raised = false;
  bool humidity_raised = false;
  // The cooling set points and the maximum humidities as evaluated, before any raise, by column: the
  // zone's monthly summaries of these two are the means of what the schedules ask for.
  std::map<int, std::vector<float>> unraised;
};

// The passes over the year in their order; the lighting block makes two (illuminance, absence).
enum class SubZonePass {
  Heating, Cooling, Ventilation, Lighting, Absence, Persons, Appliances, HotWater, HumidityMinimum,
  HumidityMaximum, Vapour
};

// What a builder that shows its work (the zone page) follows on the way: each evaluated day of a pass
// (before the day is evaluated) and each column's evaluated hourly values, before any raise. A
// switched-off block makes no pass and reports no values. All are optional.
struct SubZoneColumnsWatch {
  std::function<void(SubZonePass pass, int day)> day;
  std::function<void(int column, std::span<const float> values)> series;
  // A humidity block whose service is off: its column is filled with the off value without a pass, but
  // the progress still moves to the block's start (the caption of the block before stays).
  std::function<void(SubZonePass pass)> skipped;
  // Called once by a build that raised a required maximum humidity to the minimum of its hour.
  std::function<void()> humidity_raised;
};

// Beep and, titled "Nepřípustné zadání", the words of a raised cooling set point (text 19769), of a
// raised maximum humidity (text 19770) or both; nothing when neither was raised.
void ShowRaisedLimits(vbf::Host& host, bool cooling, bool humidity);

// Writes the columns above into a loaded table from the zone's records and their totals; the effective
// hot-water volumes of the records are scaled in memory on the way. False when a column could not be
// written. For builders that load and save the table themselves (the zone page with its progress).
[[nodiscard]] bool WriteSubZoneColumns(const HourlyZoneTask& task, std::vector<common::records::SubZoneRecord>& records,
                                       const SubZoneTotals& totals, platform::csv::CsvTable& table,
                                       SubZoneColumnsOutcome& outcome, const SubZoneColumnsWatch* watch = nullptr);

// The zone's sub-zone records when there is something to build from: the file passes its length
// check, exists, opens and holds records. A wrong length ("Data nelze otevřít.") and a file that cannot
// be opened (text 3065) are reported by the task's failure policy; a missing or empty file is silent.
[[nodiscard]] std::optional<std::vector<common::records::SubZoneRecord>> SubZonesToBuild(const HourlyZoneTask& task,
                                                                                        int zone);

// The sub-zones' totals when they give a zone to build from (positive volume, air volume and floor area).
[[nodiscard]] std::optional<SubZoneTotals> QualifyingTotals(const HourlyZoneTask& task,
                                                            const std::vector<common::records::SubZoneRecord>& records);

// Loads the zone's hourly file, writes the columns above and saves it once. A zone without a sub-zone
// file, or without a qualifying sub-zone, leaves the file untouched and silent. A sub-zone file of the
// wrong length: "Data nelze otevřít."; one that cannot be opened: text 3065; an hourly file that does
// not load or cannot be saved: text 19666, and the file on disk stays as it was. The messages follow
// the task's failure policy. The sub-zone file is only read. `watch` follows the passes (optional).
SubZoneColumnsOutcome WriteSubZoneScheduleColumns(const HourlyZoneTask& task, int zone,
                                                  const SubZoneColumnsWatch* watch = nullptr);

// What a progress display shows of a pass: its caption (string-table text) and, for the day of the
// pass, the progress over all passes (0 .. kSubZoneProgressTotal); the two lighting passes advance
// half a unit a day.
struct SubZonePassProgress {
  int caption;
  int overall;
};
inline constexpr int kSubZoneProgressTotal = 4015;
[[nodiscard]] SubZonePassProgress ProgressOfPass(SubZonePass pass, int day);

// True when some hour of the year asks the one sub-zone for light while it is in use (a required
// illuminance above 0 and an absence factor below 1), by the same evaluators that build the zone's
// lighting columns. A sub-zone the calculation does not count has no such hour.
[[nodiscard]] bool AnyOccupiedLitHour(const common::records::SubZoneRecord& record, int16_t first_weekday);

// Column 66 alone, the underpressure inflow summed over the zone's sub-zones; the other columns stay.
void WriteUnderpressureColumn(const HourlyZoneTask& task, int zone);

}  // namespace main_hourly
