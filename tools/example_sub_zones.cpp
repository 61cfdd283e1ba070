// example_sub_zones.cpp: the sub-zones of the example tasks and the zone records rebuilt from them,
// through the functions the sub-zone page runs, so that the examples hold what a user entering them
// on the pages gets (see example_task_parts.h).
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "main/hourly/zone_hourly_task.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "main/pages/subzones/zone_from_subzones.h"
#include "platform/host/scripted_host.h"
#include "tools/example_task_parts.h"

namespace example_tasks {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;
namespace sz = pages::subzones;

// The host of the page functions: any message they would show (a missing profile file, a file that
// cannot be written) stops the builder instead.
vbf::Host& quiet_host() {
  static vbf::ScriptedHost host([](const std::string& message) {
    throw std::runtime_error("podzóna: " + message);
  });
  return host;
}

}  // namespace

SubZoneRecord standard_sub_zone(std::string_view name, const ZoneSize& size, const SubZoneUse& use,
                                int first_weekday) {
  // The air volume is entered as a share of the volume (the page's default).
  constexpr bool kVolumeInput = false;
  SubZoneRecord s = sz::NewSubZoneRecord(quiet_host(), kVolumeInput);
  s.set_text("Name", name);
  // The new sub-zone holds the family-house profile already; a list choice that changes nothing puts
  // nothing in (the page's list fires only on a change).
  const int shown = s.u8("SubZoneKind") == 0 ? s.u8("StandardProfileResidential") : rec::standard_profile_non_residential(s);
  if (use.kind != s.u8("SubZoneKind") || use.profile != shown) {
    s.set_u8("SubZoneKind", use.kind);
    s.set_u8("ProfileKind", rec::sub_zone::kStandardProfile);
    if (!sz::ApplyStandardProfileToSubZone(quiet_host(), s, use.profile))
      throw std::runtime_error("podzóna: neznámý smluvní profil " + std::to_string(use.profile));
  }
  s.set_f32("Volume", size.volume);
  s.set_f32("AirVolumePercent", 80.0f);
  s.set_f32("ReferenceFloorSpace", size.reference_area);
  s.set_f32("InternalFloorSpace", size.floor_area);
  s.set_f32("DwellingUnits", size.dwelling_units);
  s.set_u8("Heated", 1);
  if (use.cooled) s.set_u8("Cooled", 1);
  s.set_u8("HasDaylight", 1);
  s.set_f32("DaylightFactor", 2.0f);
  s.set_f32("RoomIndex", 1.0f);
  s.set_f32("MaintenanceFactor", 0.8f);
  // chkUzivatel cleared (the lighting is designed), then the LED factor typed into its box.
  s.set_u8("UserDecidesLighting", 0);
  s.set_f32("LightSourceTypeFactor", kLedSourceFactor);
  if (use.absence_factor >= 0.0f) {  // chkAbsence cleared, the factor typed
    s.set_u8("AbsenceFromOccupancy", 0);
    s.set_f32("AbsenceFactor", use.absence_factor);
  }
  sz::RecalculateSubZone(s, kVolumeInput, first_weekday);
  return s;
}

void rebuild_zones(testsupport::TaskBuilder& b, int zones) {
  const main_hourly::HourlyZoneTask task{quiet_host(), b.base().string(), b.task(), ','};
  for (int zone = 1; zone <= zones; ++zone) {
    if (sz::RecalculateZoneFromSubZones(task, zone, {}) != sz::ZoneRebuild::kRebuilt)
      throw std::runtime_error("zónu " + std::to_string(zone) + " nelze sestavit z podzón");
    std::error_code ec;
    fs::remove(task.hourly_file(zone), ec);
  }
}

}  // namespace example_tasks
