// own_profile_table.h: an own usage profile of the task turned into the catalogue's profile table:
// the title row, the five day-type blocks (a year value in every hour, or the day courses), the
// constants and the calendar that the occupancy's holidays and atypical weeks give.
#pragma once

#include <string>

#include "common/records/usage_profile_record.h"
#include "platform/csv/csv_table.h"

namespace profiles {

// True when a quantity the catalogue takes is entered as twelve monthly values (such a profile
// cannot be added).
[[nodiscard]] bool HasMonthlyEntry(const common::records::UsageProfileRecord& r);

struct OwnProfileTitle {
  std::string category, name, comment, date;
};

// The numbers are written with the profile files' decimal comma.
[[nodiscard]] platform::csv::CsvTable OwnProfileTable(const common::records::UsageProfileRecord& r,
                                                      const OwnProfileTitle& title);

}  // namespace profiles
