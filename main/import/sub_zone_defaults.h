// sub_zone_defaults.h: the sub-zone record a converted sub-zone starts from: the values of a new,
// empty sub-zone in the current layout (set points 20 / 26 °C, natural ventilation 0.5, maximum
// humidity 100 %, occupancy 70 %, every day selection and public-holiday switch on). Bytes from the
// first reserved block on stay zero.
#pragma once

#include <string_view>

#include "common/records/sub_zone_record.h"

namespace import_previous {

// The schedule blocks of a sub-zone record, by the layout's block names.
inline constexpr std::string_view kSubZoneScheduleBlocks[] = {
    "HeatingSetpoint", "CoolingSetpoint", "NaturalVentilation", "ForcedVentilation",
    "PeopleGains",     "ApplianceGains",  "Lighting",           "MoistureProduction",
    "HotWater",        "MinHumidity",     "MaxHumidity",        "Occupancy",
};

[[nodiscard]] common::records::SubZoneRecord DefaultSubZoneRecord();

}  // namespace import_previous
