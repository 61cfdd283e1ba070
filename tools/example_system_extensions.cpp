/*
 * Builds equipment-type records in memory and appends four of them to an equipment file in one
 * pass of reading, extending and rewriting. The builders start from a common base record, which
 * fixes the fields the types share, and then fill in those of their device kind. The carrier
 * factors are taken for the day the code runs, so the stored values depend on the clock.
 * air_device can also be called from outside, and its caller may overwrite fields afterwards.
 */
#include "tools/example_system_extensions.h"

#include <ctime>
#include <vector>

#include "common/carrier_factors.h"
#include "common/records/equipment_record.h"

namespace example_tasks {
namespace {

using common::records::EquipmentKind;
using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;

constexpr int16_t kNaturalGas = 0;

// The factors in force today, as the equipment-type page fills them.
common::records::NewRecordCarrierFactors FactorsOfToday() {
  return common::NewRecordCarrierFactorsOn(std::time(nullptr));
}

// A new type: heat from natural gas, the fans on grid electricity.
EquipmentRecord NewType(std::string_view name, EquipmentKind kind) {
  EquipmentRecord r = common::records::new_equipment_record(FactorsOfToday());
  r.set_text("Name", name);
  r.set_i16("DeviceKind", static_cast<int16_t>(kind));
  // A type starts as not in use; a caller that means it for a zone raises this afterwards, as
  // air_handling_unit does.
  r.set_i16("InUse", 0);
  // The calculation module's working fields: nothing given.
  r.set_f32("AvailableHeatingPower", -1000.0f);
  r.set_f32("AvailableDhwPower", -1000.0f);
  r.set_f32("AvailableCoolingPower", -1000.0f);
  return r;
}

// A gas engine unit of average efficiencies for heating only: 53 % heat, 30 % electricity.
EquipmentRecord CogenerationUnit() {
  EquipmentRecord r = NewType(kCogenerationUnit, EquipmentKind::HeatSource);
  r.set_i16("HeatSourceType", 2);
  r.set_i16("HeatSourceUse", 0);
  r.set_i16("ChpType", 0);
  r.set_f32("ChpHeatEfficiencyHeating", 53.0f);
  r.set_f32("ChpHeatEfficiencyDhw", 53.0f);
  r.set_f32("ChpElectricEfficiency", 30.0f);
  r.set_i16("HeatSourceEnexCode", 17);  // a gas-fired cogeneration unit
  r.set_f32("RatedHeatingOutput", 6.0f);
  r.set_f32("ChpElectricOutput", 3.4f);
  return r;
}

EquipmentRecord Generator() {
  EquipmentRecord r = NewType(kGenerator, EquipmentKind::ElectricityGenerator);
  r.set_f32("GeneratorEfficiency", 28.0f);
  // The record takes this carrier code as a float, so the int16_t constant is converted here; 0
  // stays exact.
  r.set_f32("GeneratorCarrier", kNaturalGas);
  const common::records::CarrierFactorPair gas = FactorsOfToday().natural_gas;
  r.set_f32("GeneratorCarrierPrimaryFactor", gas.primary);
  r.set_f32("GeneratorCarrierCo2Factor", gas.co2);
  r.set_text("GeneratorCarrierName", "");
  return r;
}

}  // namespace

EquipmentRecord air_device(std::string_view name, int16_t type, float recovery, float fan_power) {
  EquipmentRecord r = NewType(name, EquipmentKind::AirHandlingUnit);
  r.set_i16("AirDeviceType", type);
  r.set_f32("HeatRecoveryEfficiency", recovery);
  // The bypass follows from the recovery: 85 % gives 1, a plain fan with 0 % gives 0.
  r.set_f32("HasBypass", recovery > 0 ? 1.0f : 0.0f);
  r.set_i16("FanPowerKnown", 1);
  r.set_f32("SpecificFanPower", fan_power);  // [Ws/m3]
  r.set_i16("ControlFactorMethod", 1);
  r.set_i16("FanControlSystem", 0);
  r.set_f32("ConstantControlFactor", 1.0f);
  for (std::size_t k = 0; k < 8; ++k) r.set_f32("ControlFactorCurve", 1.0f, k);
  for (std::size_t m = 0; m < 12; ++m) r.set_f32("MonthlySpecificFanPower", fan_power, m);
  return r;
}

// A read error is handed back before any write takes place. Names are not compared with those
// already present, so a second call on the same file appends the four types again.
common::Expected<common::Ok, common::records::RecordFileError> add_air_and_generator_types(
    const std::filesystem::path& file) {
  auto types = common::records::read_records<EquipmentRecordLayout>(file);
  if (!types) return common::unexpected(types.error());
  types->push_back(air_device(kVentilationUnit, 3, 85.0f, 1250.0f));  // supply and extract, two fans
  types->push_back(air_device(kWarmAirFan, 4, 0.0f, 500.0f));         // one fan moving the warm air
  types->push_back(CogenerationUnit());
  types->push_back(Generator());
  return common::records::write_records<EquipmentRecordLayout>(file, *types);
}

}  // namespace example_tasks
