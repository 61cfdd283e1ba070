// equipment_fixture.h: equipment types for tests of the zone's source dialogs and the zone page: a heat
// source of a type and use, and the task's equipment file written from a few of them.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/equipment_record.h"

namespace zonedialogs::testing {

using common::records::EquipmentRecord;

// A heat source (kind 0) with its heating efficiency or factor, nominal output and a gas carrier.
inline EquipmentRecord HeatSource(std::string_view name, int16_t type, int16_t use, float efficiency, float output = 10) {
  EquipmentRecord r;
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 0);
  r.set_i16("HeatSourceType", type);
  r.set_i16("HeatSourceUse", use);
  r.set_f32("HeatingEfficiency", efficiency);
  r.set_f32("DhwEfficiency", efficiency);
  r.set_f32("HeatPumpScopHeating", efficiency / 30);
  r.set_f32("HeatPumpCopDhw", efficiency / 35);
  r.set_f32("RatedHeatingOutput", output);
  r.set_i16("HeatCarrier", 0);
  r.set_f32("HeatCarrierPrimaryFactor", 1.0f);
  r.set_f32("HeatCarrierCo2Factor", 0.2f);
  return r;
}

// A cooling source (kind 1) of a type with its cooling factor, absorption heat efficiency and output.
inline EquipmentRecord ColdSource(std::string_view name, int16_t type, float eer, float heatEfficiency = 0, float output = 12) {
  EquipmentRecord r;
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 1);
  r.set_i16("ColdSourceType", type);
  r.set_f32("SeasonalCoolingFactor", eer);
  r.set_f32("IntegratedHeatEfficiency", heatEfficiency);
  r.set_f32("RatedCoolingOutput", output);
  r.set_i16("ColdCarrier", 5);
  r.set_f32("ColdCarrierPrimaryFactor", 2.6f);
  return r;
}

// A humidity-treatment device (kind 2) of a purpose (0 humidification, 1 dehumidification).
inline EquipmentRecord HumidityDevice(std::string_view name, int16_t purpose, float efficiency) {
  EquipmentRecord r;
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 2);
  r.set_i16("HumidityPurpose", purpose);
  if (purpose == 0) r.set_f32("HumidifierEfficiency", efficiency);
  else r.set_f32("DehumidifierEfficiency", efficiency);
  r.set_i16("CondensingDehumidification", 1);
  r.set_i16("HumidityCarrier", 5);
  return r;
}

// A ventilation unit (kind 3) of a type with its fan power and weighting factor.
inline EquipmentRecord VentilationUnit(std::string_view name, int16_t type, float fanPower, float recovery = 75) {
  EquipmentRecord r;
  r.set_text("Name", name);
  r.set_i16("DeviceKind", 3);
  r.set_i16("AirDeviceType", type);
  r.set_f32("SpecificFanPower", fanPower);
  r.set_f32("ConstantControlFactor", 0.6f);
  r.set_f32("HeatRecoveryEfficiency", recovery);
  r.set_i16("FanControlSystem", 1);
  r.set_i16("FanCarrier", 5);
  return r;
}

inline void WriteEquipmentFile(const std::string& path, const std::vector<EquipmentRecord>& types) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& t : types) out.write(t.bytes().data(), static_cast<std::streamsize>(t.bytes().size()));
}

}  // namespace zonedialogs::testing
