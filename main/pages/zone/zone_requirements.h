// zone_requirements.h: the required and recommended U of a zone's constructions kept in step with the
// zone's design interior temperature. The envelope files of the zone (S, O, P, Z, T, C) and the zone
// interfaces of DT3 that join the zone to another one are rewritten in place, a record only when one
// of its values changed. Only the 2011 requirement codes give values.
#pragma once

#include <filesystem>
#include <functional>

namespace vbf {
class Host;
}

namespace pages::zone {

// `task_base` is the task path up to and including the dot ("…/Dum."), `zone` the zone number (1..).

// GetStoredDesignTemperature: the design interior temperature stored for zone `zone` in base + "DT2";
// -100 when the file is missing, of a wrong length (told by the format check), shorter than the zone
// number, or cannot be opened (told with text 6505).
[[nodiscard]] float GetStoredDesignTemperature(vbf::Host& host, const std::filesystem::path& task_base, int zone);

// `theta` the design temperature of the zone (nothing happens at 5 °C or below); `design_temperature_of`
// gives the stored temperature of another zone (-100 when it has none). A file that is missing, of a
// wrong length or cannot be opened is passed over.
void UpdateConstructionRequirements(vbf::Host& host, const std::filesystem::path& task_base, int zone, float theta,
                                    const std::function<float(int zone)>& design_temperature_of);

}  // namespace pages::zone
