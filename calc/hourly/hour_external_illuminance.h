// hour_external_illuminance.h: the external horizontal illuminance that the lighting of every zone
// compares with its required illuminance in one hour of a pass: the climate file's measured value
// (column 15) when the file has one, else the luminous efficacy model applied to the hour's
// irradiance under the sun of the task's site.
#pragma once

#include "calc/hourly/hourly_pass_zone_hour.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"

namespace calc {

[[nodiscard]] float ExternalIlluminanceOfHour(const RunContext& rc, const HourlyFiles& files, const PassHour& at);

}  // namespace calc
