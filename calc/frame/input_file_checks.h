// input_file_checks.h: whether a per-zone record file holds usable data, asked before a reader of the
// calculation touches it. A missing file means no data, never an error; a file that exists but cannot
// be read (locked, damaged, not a whole number of records) stops the run with the input-data message.
// So far: opaque constructions (S) and openings (O).
#pragma once

#include <string>

namespace calc {

// True when no included S record of the zone has an area or a U-value above 0.
[[nodiscard]] bool NoOpaqueConstructionData(const std::string& task_prefix, int zone);
// True when no included O record has a width, height, U or glazing g above 0.
[[nodiscard]] bool NoWindowData(const std::string& task_prefix, int zone);
// True when some S record is included.
[[nodiscard]] bool AnyOpaqueConstructionUsed(const std::string& task_prefix, int zone);
// True when some O record is included.
[[nodiscard]] bool AnyWindowUsed(const std::string& task_prefix, int zone);
// True when some O record gives a junction linear transmittance (jambs, head or sill) other than 0.
[[nodiscard]] bool AnyWindowJunctionBridge(const std::string& task_prefix, int zone);

}  // namespace calc
