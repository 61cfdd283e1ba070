/*
 * Fills the energy-use record of a blank unheated space and answers what the calculation may take
 * from such a record. Forced ventilation hangs on one condition, a time share above 0, which the
 * energy-use, contribution and fault checks share. Inclusion in the calculation is tested by
 * has_energy_use_data but not by the two ventilation functions, so these answer for excluded
 * records too.
 */
#include "common/records/unheated_space_use_record.h"

#include <cmath>

namespace common::records {
namespace {

unsigned device_kind(const UnheatedSpaceUseRecord& r) { return r.u8("DeviceKind"); }

bool force_ventilated(const UnheatedSpaceUseRecord& r) { return r.f32("VentilationTimeShare") > 0.0f; }

bool flows_fit_device(const UnheatedSpaceUseRecord& r) {
  // Given needs both flows of a pair, whereas one positive flow is enough to count as any. An
  // exhaust fan with supply 10/0 and exhaust 100/80 therefore fails on the lone nominal supply.
  const bool supply_given = r.f32("NominalSupplyFlow") != 0.0f && r.f32("AverageSupplyFlow") != 0.0f;
  const bool exhaust_given = r.f32("NominalExhaustFlow") != 0.0f && r.f32("AverageExhaustFlow") != 0.0f;
  const bool any_supply = r.f32("NominalSupplyFlow") > 0.0f || r.f32("AverageSupplyFlow") > 0.0f;
  const bool any_exhaust = r.f32("NominalExhaustFlow") > 0.0f || r.f32("AverageExhaustFlow") > 0.0f;
  switch (device_kind(r)) {
    case 0:  // exhaust fan
    case 2:  // exhaust unit
      return exhaust_given && !any_supply;
    case 1:  // supply unit
      return supply_given && !any_exhaust;
    default:  // kind 3 has no condition; other codes are not written by the page and get none either
      return true;
  }
}

}  // namespace

UnheatedSpaceUseRecord new_unheated_space_use_record() {
  UnheatedSpaceUseRecord r;  // other numbers and the device copies 0, reserved blocks zero bytes
  r.set_text("VersionTag", kUnheatedSpaceUseVersionTag);
  // Writing an empty text pads the field with blanks; without it the field would keep zero bytes.
  r.set_text("SpaceName", "");
  r.set_text("DeviceTypeName", "");
  r.set_text("OwnCarrierName", "");
  r.set_i16("Reserved168", 9);
  r.set_i16("LightingPowerKnown", 1);
  r.set_f32("DaylightFactor", 1.0f);
  r.set_f32("ControlFactor", 1.0f);
  r.set_i16("ConsumptionDistribution", 2);
  r.set_f32("IncludeInCalculation", 1.0f);
  return r;
}

bool is_included_in_calculation(const UnheatedSpaceUseRecord& r) {
  return std::nearbyint(r.f32("IncludeInCalculation")) == 1.0f;
}

bool has_older_layout(const UnheatedSpaceUseRecord& r) { return r.text("VersionTag") == "2020"; }

bool has_energy_use_data(const UnheatedSpaceUseRecord& r) {
  if (!is_included_in_calculation(r)) return false;
  return force_ventilated(r) || r.f32("OtherElectricity") != 0.0f || r.f32("SpecificLightingElectricity") > 0.0f ||
         r.f32("FloorSurface") > 0.0f || r.f32("FloorSurfaceOverall") > 0.0f || r.f32("LightingPower") > 0.0f;
}

bool contributes_ventilation(const UnheatedSpaceUseRecord& r) {
  if (!force_ventilated(r) || r.text("DeviceTypeName").empty()) return false;
  // Both flows must belong to the same direction: nominal supply 100 with average exhaust 80 gives
  // nothing.
  const bool supply = r.f32("NominalSupplyFlow") > 0.0f && r.f32("AverageSupplyFlow") > 0.0f;
  const bool exhaust = r.f32("NominalExhaustFlow") > 0.0f && r.f32("AverageExhaustFlow") > 0.0f;
  return supply || exhaust;
}

VentilationFault check_ventilation(const UnheatedSpaceUseRecord& r) {
  if (!force_ventilated(r)) return VentilationFault::None;
  if (r.text("DeviceTypeName").empty()) return VentilationFault::NoDevice;
  // Equal flows pass. The comparison precedes the device check, so a record that breaks both rules
  // reports AverageAboveNominal.
  if (r.f32("NominalSupplyFlow") < r.f32("AverageSupplyFlow") ||
      r.f32("NominalExhaustFlow") < r.f32("AverageExhaustFlow"))
    return VentilationFault::AverageAboveNominal;
  if (!flows_fit_device(r)) return VentilationFault::FlowsDoNotFitDevice;
  return VentilationFault::None;
}

}  // namespace common::records
