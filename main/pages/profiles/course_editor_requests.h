// course_editor_requests.h: what the usage-profile page hands the hourly course editor for each
// quantity: title, frame captions, the limits of the values and whether they are percentages.
#pragma once

#include "main/hourly/profile_schedules.h"
#include "main/pages/servicedialogs/frm_hodin_data.h"

namespace pages::profiles {

// `shareOfNominal`: forced ventilation's flows are shares of the nominal flow in %; `balanced`: the
// supply edited is the ventilation air as a whole.
[[nodiscard]] servicedialogs::HourlyCourseRequest CourseEditorRequest(main_hourly::ProfileQuantity q, bool exhaust,
                                                                      bool shareOfNominal, bool balanced, char separator);

}  // namespace pages::profiles
