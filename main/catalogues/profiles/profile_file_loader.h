// profile_file_loader.h: a catalogue profile taken into a usage profile of the task: its constants,
// and for every quantity the day courses of the five day types in the units the task keeps (detailed
// hourly entry), and the file's calendar projected onto holidays and the weeks and weekdays of the two
// atypical day types.
#pragma once

#include "common/records/usage_profile_record.h"
#include "main/catalogues/profiles/usage_profile_file.h"

namespace profiles {

struct ProfileTaken {
  // The calendar has extraordinary operation, or holiday operation outside the public holidays: the
  // user is asked to check where it falls.
  bool extraordinaryOperation = false;
};

// Writes the profile into `r`; the name, the in-use flag and the reserved bytes stay.
// The largest hourly relative hot-water use of the five day types ("-" counts as 0); 0 for a blank
// path or a file that does not load.
[[nodiscard]] float MaxRelativeHotWaterUse(const std::filesystem::path& path);
[[nodiscard]] float MaxRelativeHotWaterUse(const UsageProfileFile& file);

ProfileTaken ApplyProfileFile(const UsageProfileFile& file, common::records::UsageProfileRecord& r);

}  // namespace profiles
