// course_editor_requests.h: what the usage-profile page hands the hourly course editor for each
// quantity: title, explanation, frame captions, the limits of the values and whether they are
// percentages, and the presence of persons as the fields' tooltips.
#pragma once

#include "main/hourly/profile_schedules.h"
#include "main/pages/servicedialogs/frm_hodin_data.h"

namespace pages::profiles {

// The page's state the editor's texts follow.
struct CourseEditorState {
  bool exhaust = false;            // forced ventilation's exhaust courses
  bool shareOfNominal = false;     // forced ventilation's flows are shares of the nominal flow in %
  bool balanced = false;           // the supply edited is the ventilation air as a whole
  bool areaUseInLighting = false;  // the lighting share covers the spatial use of the lighting
  // The occupancy's courses while the occupancy is given by hourly courses; nullptr otherwise.
  const main_hourly::DayTypeProfiles* hourlyOccupancy = nullptr;
  char separator = ',';
};

[[nodiscard]] servicedialogs::HourlyCourseRequest CourseEditorRequest(main_hourly::ProfileQuantity q,
                                                                      const CourseEditorState& page);

}  // namespace pages::profiles
