// unheated_space_hourly.h: the hourly temperature of an unheated space or sunspace described by its
// constructions, solved as an unconditioned zone (EN ISO 52016-1 node balance without heating or
// cooling and without an air heat capacity): its elements come from the detailed records of the space
// in the Z files of all included zones; the far sides are the exterior, the ground and the zones at
// their previous-hour temperatures. The node temperatures pass from hour to hour through a working
// file per space (task base + "W" + zone in two digits + "_" + record number), and the operative
// temperature reaches the zones through the current-hour temperature of every record of the space.
//
// The hourly passes call, each hour: SolveUnheatedSpacesOfHour after the zones' previous-hour
// temperatures are set, and EndUnheatedSpaceHour after the hour's zones are solved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"
#include "common/records/unheated_space_record.h"

namespace calc {

// What one solution of a space needs of the hour.
struct UnheatedSpaceHour {
  int day = 1;                     // -20..365, days below 1 are the warm-up
  int hour = 1;                    // 1..24
  int variant = 1;                 // 1 evaluated, 2 reference, 3 reference for NZEB 2022
  float externalTemperature = 0;   // theta_e [degC]
  float globalHorizontal = 0;      // Gh [W/m2]
  float windSpeed = 0;             // v [m/s], before the terrain reduction
};

// Current-hour temperature of a record not yet solved in this hour: the mark the record layout fixes.
inline constexpr float kUnsolvedSpaceTemperature = common::records::unheated_space::kUnsolvedTemperature;

// Operative temperature of the space of `space` (record `record_number` of the Z file of `zone`) in
// the hour [degC]: theta_e for a record that is not detailed, the record's current-hour temperature
// when that is -1000 or more (already solved). Reads and rewrites the space's working file. Stops
// the run (FatalError) on a missing working file, a changed number of unknowns, a singular system or,
// from day -9 on, a node temperature above the stability limit (the outputs deleted first).
[[nodiscard]] float SolveUnheatedSpaceHour(RunContext& rc, const UnheatedSpaceHour& hour,
                                           const common::records::UnheatedSpaceRecord& space, int zone,
                                           int record_number);

// Writes theta into the current-hour temperature of every detailed record named `space_name` in the
// Z files of all included zones.
void StoreUnheatedSpaceTemperature(const RunContext& rc, std::string_view space_name, float theta);

// The hook of the hourly passes: every detailed record of every included zone whose space is not yet
// solved in this hour is solved and its temperature stored, with the climate of the hour.
void SolveUnheatedSpacesOfHour(RunContext& rc, const HourlyFiles& files, int day, int hour, int variant);
// The same with the hour's climate given.
void SolveUnheatedSpaces(RunContext& rc, const UnheatedSpaceHour& hour);

// After the hour: the current-hour temperature of every used record becomes the previous-hour one and
// the current one is marked unsolved.
void EndUnheatedSpaceHour(const RunContext& rc);

// The working file of the space whose solution is keyed by `zone` and `record_number`.
[[nodiscard]] std::filesystem::path UnheatedSpaceWorkingFile(const std::string& task_prefix, int zone,
                                                             int record_number);

// The messages that stop the solution of a space.
[[nodiscard]] std::string UnheatedSpaceInstabilityMessage(int record_number, int zone);
inline constexpr const char* kMissingWorkingFileMessage =
    "Pracovní soubor s teplotami neexistuje, ve výpočtu nelze pokračovat.";
inline constexpr const char* kUnknownCountChangedMessage =
    "Nepřípustná odchylka v počtu neznámých teplot mezi jednotlivými kroky výpočtu, ve výpočtu nelze "
    "pokračovat.\r\nKontaktujte prosím výrobce programu.";

}  // namespace calc
