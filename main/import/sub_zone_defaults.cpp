/*
 * Builds the starting record by writing, field by field, just the blank texts and the values that
 * differ from zero, so everything not named here relies on a new record being zeroed.
 */
#include "main/import/sub_zone_defaults.h"

#include "main/import/record_fill.h"

namespace import_previous {

common::records::SubZoneRecord DefaultSubZoneRecord() {
  common::records::SubZoneRecord r;
  r.set_text("VersionTag", common::records::sub_zone::kVersionTag);
  // An empty text still has to be set: it fills the field's whole width with spaces, where an
  // untouched field would hold zero bytes.
  r.set_text("Name", "");
  r.set_text("Comment", "");
  r.set_text("OwnProfileName", "");
  r.set_u8("StandardProfileNonResidential", 3);
  r.set_f32("AirVolumePercent", 80.0f);
  r.set_f32("DwellingUnits", 1.0f);
  r.set_f32("DesignInternalTemperature", 20.0f);
  r.set_u8("HasDaylight", 1);
  r.set_f32("DaylightFactor", 1.0f);
  r.set_u8("IlluminanceLocked", 1);
  r.set_f32("RoomIndex", 1.0f);
  r.set_f32("DaylightDependencyFactor", 1.0f);
  r.set_f32("ConstantIlluminanceFactor", 1.0f);
  r.set_f32("LightSourceTypeFactor", 1.25f);
  r.set_f32("ControlSystemFactor", 1.0f);
  r.set_f32("MaintenanceFactor", 0.7f);
  r.set_f32("LightSourceEfficacy", 10.0f);
  r.set_u8("UserDecidesLighting", 1);
  r.set_u8("LightingType", 4);
  r.set_u8("HotWaterLocked", 1);
  r.set_f32("HotWaterReduction", 1.0f);
  r.set_u8("HotWaterDaysPerWeek", 7);
  r.set_u8("Heated", 1);
  r.set_u8("BalancedVentilation", 1);
  r.set_f32("MeanAirChangeRate", 0.5f);
  r.set_f32("NaturalAirChangeOutsideForced", 0.1f);

  // Values holds 13 singles, the year at index 0 and then the months, so one constant keeps the
  // year equal to the monthly mean.
  FillSingles(r, "HeatingSetpoint.Values", 20.0f);
  FillSingles(r, "CoolingSetpoint.Values", 26.0f);
  FillSingles(r, "NaturalVentilation.Values", 0.5f);
  FillSingles(r, "MaxHumidity.Values", 100.0f);
  FillSingles(r, "Occupancy.Values", 70.0f);
  // Blocks left without a value above still need their switches; going by member name copes with
  // their differing layouts.
  for (std::string_view block : kSubZoneScheduleBlocks) {
    FillBytes(r, Member(block, "Atypical1Days"), 1);
    FillBytes(r, Member(block, "Atypical2Days"), 1);
    FillBytes(r, Member(block, "UsePublicHolidays"), 1);
  }
  return r;
}

}  // namespace import_previous
