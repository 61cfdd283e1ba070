// example_system_extensions.h: equipment types a copy of an example task gets for trying its air and
// electricity systems: a ventilation unit with heat recovery for forced ventilation, the fan of a
// warm-air heating, a gas microcogeneration unit as a heat source and a local gas generator, appended
// to the task's equipment file (base + "DT5") through its record layout. The bundled examples stay as
// they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "common/expected.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"

namespace example_tasks {

inline constexpr std::string_view kVentilationUnit = "Větrací jednotka s rekuperací tepla 250 m3/h";
inline constexpr std::string_view kWarmAirFan = "Ventilátor teplovzdušného vytápění";
inline constexpr std::string_view kCogenerationUnit = "Mikrokogenerační jednotka 6 kW";
inline constexpr std::string_view kGenerator = "Elektrocentrála na zemní plyn 5 kW";

// An air-handling type (AirDeviceType `type`, heat recovery [%], specific fan power [Ws/m³]) on grid
// electricity at a constant flow (control factor 1), not yet in use.
[[nodiscard]] common::records::EquipmentRecord air_device(std::string_view name, int16_t type, float recovery,
                                                          float fan_power);

// Appends the four types to the equipment file `file` (created when missing); the types already in it
// keep their places and bytes. A file that cannot be read or written is reported and left unchanged.
[[nodiscard]] common::Expected<common::Ok, common::records::RecordFileError> add_air_and_generator_types(
    const std::filesystem::path& file);

}  // namespace example_tasks
