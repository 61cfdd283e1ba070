// subzone_format_check.h: the format check of the sub-zone files (base + "D" + zone number): a file
// whose length is not a whole number of current sub-zone records was written by an older version.
#pragma once

#include <string>

#include "calc/run/reporting.h"

namespace calc {

inline constexpr const char* kOldSubzoneFormatMessage =
    "Data popisující dílčí části zóny (Dxx) nemají formát verze 2023 a novější.";

// True when the sub-zone file of `zone` (every zone 1..zone_count for zone 0) has the current format;
// a missing file is skipped. Each bad file beeps and shows the warning box; the caller decides.
[[nodiscard]] bool CheckSubzoneFileFormat(Reporter& report, const std::string& task_prefix, int zone,
                                          int zone_count);

}  // namespace calc
