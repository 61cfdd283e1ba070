// solar_plane_hour.h: the hour as the solar systems of a zone see it (date, hour, site latitude and
// ground albedo, the climate of the hour), shared by the photovoltaic and the collector calculation,
// and the reading of a zone's solar-system records, which must exist when the zone says it has them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/model/calc_record_files.h"
#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"
#include "calc/run/input_data_message.h"
#include "common/solar/solar_plane.h"

namespace calc {

// Date, site and climate of one hour for the planes of solar systems.
struct SolarSystemHour {
  int month = 1;            // 1..12
  int day = 1;              // day of month
  int hour = 1;             // 1..24, the hour ending at that clock time
  float latitude = 50;      // [deg], the task's latitude
  float albedo = 0.2f;      // [-], the task's ground reflectance
  float outdoor = 0;        // θe [°C]
  float diffuse = 0;        // Dh [W/m²], climate column 9
  float beam = 0;           // Bh [W/m²], beam on the horizontal, climate column 10
  float wind = 0;           // [m/s], climate column 11

  [[nodiscard]] common::solar::SolarSystemInstant Instant() const { return {month, day, hour, latitude}; }
  [[nodiscard]] common::solar::SolarSystemSky Sky() const { return {diffuse, beam, albedo}; }
};

// The hour from the climate file (day 1..365 of the year, hour 1..24).
[[nodiscard]] inline SolarSystemHour SolarSystemHourOf(const ClimateHour& climate, int month, int day_of_month,
                                                       int hour, float latitude, float albedo) {
  return {month, day_of_month, hour, latitude, albedo, climate.Te, climate.DiffuseHoriz, climate.Direct,
          climate.WindSpeed};
}

// Every record of a zone's solar-system file of layout L; a missing or unreadable file stops the run
// with the input-data message.
template <class L>
[[nodiscard]] std::vector<common::records::Record<L>> ReadSolarSystemRecords(const std::string& task_prefix,
                                                                            int zone) {
  const std::filesystem::path path = ZoneFileOf<L>(task_prefix, zone);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw FatalError(kInputDataMessage);
  return ReadCalcRecords<L>(path);
}

// A zone's solar-system records held for a pass: read the first time an hour asks for them (a missing
// file stops the run at that hour, as reading it for every hour did), then taken as read, since the
// file does not change while the pass runs.
template <class L>
class HeldSolarSystems {
 public:
  [[nodiscard]] const std::vector<common::records::Record<L>>& Of(const std::string& task_prefix, int zone) {
    if (!records_) records_ = ReadSolarSystemRecords<L>(task_prefix, zone);
    return *records_;
  }

 private:
  std::optional<std::vector<common::records::Record<L>>> records_;
};

// The held records of `zone` (index zone - 1), nullptr when none are kept for it.
template <class L>
[[nodiscard]] HeldSolarSystems<L>* HeldSystemsOfZone(std::vector<HeldSolarSystems<L>>& held, int zone) {
  const auto index = static_cast<std::size_t>(zone - 1);
  return zone >= 1 && index < held.size() ? &held[index] : nullptr;
}

}  // namespace calc
