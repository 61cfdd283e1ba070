// subzone_profiles.h: what a usage profile puts into a sub-zone record, without the page: a contractual
// (standard) profile by its number, or one of the task's own profiles (base + "DT9"), and the values
// the sub-zone page derives from the record's inputs and schedules (persons, air volume, monthly
// averages, hot water, lighting power, nominal flows raised to the schedule's peaks). The page shows
// the record after each of them; the closing of the usage-profile page runs the same functions over
// every sub-zone that uses a changed own profile, so the two cannot drift apart.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/sub_zone_record.h"
#include "common/records/task_record.h"
#include "common/records/usage_profile_record.h"
#include "main/hourly/day_type.h"
#include "main/import/standard_profile_setup.h"
#include "platform/host/host.h"

namespace pages::subzones {

inline constexpr int kResidentialProfileCount = 3;  // contractual profiles 0..2 are residential
inline constexpr int kCommonAreasProfile = 2;       // the residential common areas: no humidity of their own

// True for the contractual profiles with natural ventilation (the rest are forced and combined).
[[nodiscard]] bool StandardProfileNaturalVentilation(int number);

// Puts contractual profile `number` (0..45) into the record: its constants, its schedules from the
// profile file of the program folder and the derived values. The sub-zone's kind, name, geometry,
// dwelling units and daylight stay. A missing profile file is told to the user (the record then
// takes the constants alone); false for a number outside 0..45 (record untouched). `progress` is told
// each step of the set-up, for the page's progress bar.
bool ApplyStandardProfileToSubZone(vbf::Host& host, common::records::SubZoneRecord& record, int number,
                                   const import_previous::SetupProgress& progress = {});

// Puts own profile `profile` into the record: set points, ventilation, lighting, hot water, the twelve
// schedules with their calendars and monthly values, and the derived values. With `reset_lighting`
// the lighting and hot-water inputs the profile does not give go back to their defaults. With
// `keep_entered_inputs` (a changed profile carried into a sub-zone that already uses it) the room
// index entered in the sub-zone stays, and a profile that leaves the hot water to the sub-zone only
// frees its inputs: the values entered there stay.
void ApplyOwnProfileToSubZone(common::records::SubZoneRecord& record,
                              const common::records::UsageProfileRecord& profile, bool reset_lighting,
                              int first_weekday = 1, bool keep_entered_inputs = false);

// The values derived from the record's inputs: persons (or the floor area per person), air volume,
// monthly averages of every schedule, hot water and specific lighting power. The nominal flows stay as
// entered: a flow below the schedule's peak is the user's to keep, and the page asks about it on closing. `volume_input`: the air volume is entered and its share derived;
// `first_weekday` (1 Monday .. 7 Sunday): the task's weekday of 1 January, which types the days of
// an own profile's calendar.
void RecalculateSubZone(common::records::SubZoneRecord& record, bool volume_input, int first_weekday = 1);

// A forced and combined ventilation's nominal flows raised to the largest flows of its schedule, never
// lowered (nothing for natural, exhaust-only or supply-only ventilation, nor for flows given as shares
// of the nominal flows). Applying an own profile does this; the closing check of the page offers it
// for flows entered lower.
void RaiseNominalFlowsToPeaks(common::records::SubZoneRecord& record);

// An own profile types the days of its calendar from the task's weekday of 1 January, which the task
// page may change after the sub-zone was stored: its monthly averages, its forced ventilation's means
// and its hot water's sum of draw-offs and monthly split then belong to another weekday, while the
// zone's hourly file types the days anew (and scales the hot water by that stored sum). When the
// record's calendar values differ from those `first_weekday` gives, the record takes the whole
// recalculation and true is returned; any other record keeps its bytes.
bool RetypeOwnCalendarDays(common::records::SubZoneRecord& record, bool volume_input, int first_weekday);

// A ventilation type chosen on the page: natural and forced-and-combined ventilation by a contractual
// profile are balanced (the two nominal flows paired when one of them is missing), an exhaust-only or
// supply-only system is not (a contractual profile's missing side gets no nominal flow). An own
// profile's forced and combined ventilation keeps its balance.
void ApplyVentilationType(common::records::SubZoneRecord& record);

// The blank sub-zone: the defaults of a new sub-zone with contractual profile 0 (family house) applied.
[[nodiscard]] common::records::SubZoneRecord NewSubZoneRecord(vbf::Host& host, bool volume_input);

// No own profile chosen: what a profile decides goes back to the values of a new sub-zone, with no
// persons and no hot-water units; the sub-zone's own inputs (name, kind, geometry, dwelling units,
// daylight, installed lighting power) and the occupancy stay. Without `reset_lighting` the lighting
// inputs stay as well (who decides the lighting, the way to its power, the lighting type and factors,
// the emergency lighting), as they do for a chosen own profile.
void ClearProfileValues(common::records::SubZoneRecord& record, bool volume_input, int first_weekday = 1,
                        bool reset_lighting = true);

// The highest heating set point of the five day courses (-1000 when the courses hold nothing higher).
[[nodiscard]] float HighestHeatingSetpoint(const common::records::SubZoneRecord& record);
// Every heating set point of the five day courses within 0.01 of `highest` becomes `temperature`;
// the lower set points of other periods stay.
void ReplaceHeatingSetpoints(common::records::SubZoneRecord& record, float highest, float temperature);

// True when the nominal flows of a forced ventilation do not cover the largest flows of its schedule
// (within 0.01 m3/h): with balanced ventilation both sides must be covered, otherwise one covered side
// with a year value; and always when a forced and combined ventilation is given as shares of nominal
// flows that are both missing. Never for natural ventilation.
[[nodiscard]] bool NominalFlowsShort(const common::records::SubZoneRecord& record);

// An own profile the sub-zone page offers: some value of its own given (design temperature or an annual
// mean above 0), and its persons either given by a floor area per person or needed by none of its
// methods (ventilation, people gains, moisture, hot water).
[[nodiscard]] bool IsUsableOwnProfile(const common::records::UsageProfileRecord& profile);

// The list text of an own profile: its trimmed name, or "Profil č. n" for a profile without one.
[[nodiscard]] std::string OwnProfileListText(const common::records::UsageProfileRecord& profile, int record);

// The own profiles of the task as the page lists them, with the record each item comes from.
struct OwnProfileItem {
  std::string text;
  int record = 0;  // 1-based record of base + "DT9"
};
// A file that cannot be opened shows the file-error prompt and gives no items.
[[nodiscard]] std::vector<OwnProfileItem> ReadOwnProfileItems(vbf::Host& host, const std::filesystem::path& task_base);

// FindOwnProfileIndex: the 0-based position of the last item whose trimmed text equals the trimmed
// name exactly (case-sensitive), -1 when none does.
[[nodiscard]] int FindOwnProfileIndex(const std::vector<OwnProfileItem>& items, std::string_view name);

// The task's weekday of 1 January is the hourly data's rule (main_hourly::TaskFirstWeekday).
using main_hourly::TaskFirstWeekday;

// Record n of base + "DT9"; nullopt when the file is missing, empty, of a wrong length or shorter.

[[nodiscard]] std::optional<common::records::UsageProfileRecord> ReadOwnProfile(const std::filesystem::path& task_base,
                                                                               int record);

}  // namespace pages::subzones
