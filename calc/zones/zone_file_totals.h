// zone_file_totals.h: small readers of a zone's per-zone record files: the collector (K) and
// photovoltaic (F) totals that the zone loader stores in the zone, whether the sub-zone file (D) holds
// a sub-zone the calculation counts, whether an unheated-space record (Z) uses a row of its tables, and
// the list of the unheated spaces of the included zones. A file that is missing or holds no usable data
// (by the no-data tests of input_file_checks.h) gives zero totals; a file that cannot be read stops
// the run.
#pragma once

#include <string>
#include <vector>

#include "calc/run/reporting.h"
#include "calc/model/zone_data.h"
#include "common/records/unheated_space_record.h"

namespace calc {

// Collectors of the zone: sum of count x area of one collector [m2], and sum of counts.
[[nodiscard]] float TotalCollectorSurface(const std::string& task_prefix, int zone);
[[nodiscard]] int TotalCollectorCount(const std::string& task_prefix, int zone);

// Photovoltaics of the zone: the module efficiency weighted by the module area (0 when the total area
// is not above 0), the sum of module counts and the sum of count x area of one module [m2].
[[nodiscard]] float PVSurfaceWeightedValue(const std::string& task_prefix, int zone);
[[nodiscard]] int TotalPVCount(const std::string& task_prefix, int zone);
[[nodiscard]] float TotalPVSurface(const std::string& task_prefix, int zone);

// True when the zone's D file (of the current format) holds a sub-zone in use with a positive air
// volume and both floor areas, and that sub-zone follows a standard profile or, with its own profile,
// counts the air drawn in under underpressure. An old-format file warns (the format check) and gives
// false; a missing file gives false.
[[nodiscard]] bool HasSubzoneData(Reporter& report, const std::string& task_prefix, int zone, int zone_count);

// True when a sub-zone of the zone that takes part in the calculation belongs to a residential person
// group (its persons are summed and rounded to whole persons by group for the hot water). A missing
// file, or one of an older format (the input checks have warned of it), gives false without a word.
[[nodiscard]] bool HasResidentialPersonGroup(const std::string& task_prefix, int zone);

// A row of the four construction tables (interior and exterior, opaque and glazed) of the record in use.
[[nodiscard]] bool AnyUnheatedSpaceFlag(const common::records::UnheatedSpaceRecord& record);
// A row of the two thermal-bridge tables of the record in use.
[[nodiscard]] bool AnyUnheatedSpaceFlag2(const common::records::UnheatedSpaceRecord& record);

// The names of the detailed unheated spaces in use of the included zones 1..zone_count, each once
// (names equal after trimming and folding a..z to capitals are one space); an unnamed space is called
// "Nevytápěný prostor <record> u zóny Z<zone>".
[[nodiscard]] std::vector<std::string> CollectUnheatedSpaces(const std::string& task_prefix, const ZoneArray& zones,
                                                            int zone_count);

}  // namespace calc
