#include "tools/example_system_extensions.h"

#include <vector>

#include "common/records/equipment_record.h"

namespace example_tasks {
namespace {

using common::records::EquipmentKind;
using common::records::EquipmentRecord;
using common::records::EquipmentRecordLayout;

constexpr int16_t kNaturalGas = 0, kGridElectricity = 5;
constexpr float kGasPrimary = 1.0f, kGasCo2 = 0.2f, kGridPrimary = 2.6f, kGridCo2 = 0.86f;

EquipmentRecord NewType(std::string_view name, EquipmentKind kind) {
  EquipmentRecord r = common::records::new_equipment_record();
  r.set_text("Name", name);
  r.set_i16("DeviceKind", static_cast<int16_t>(kind));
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
  r.set_i16("HeatCarrier", kNaturalGas);
  r.set_f32("HeatCarrierPrimaryFactor", kGasPrimary);
  r.set_f32("HeatCarrierCo2Factor", kGasCo2);
  r.set_i16("HeatSourceEnexCode", 17);  // a gas-fired cogeneration unit
  r.set_f32("RatedHeatingOutput", 6.0f);
  r.set_f32("ChpElectricOutput", 3.4f);
  return r;
}

EquipmentRecord Generator() {
  EquipmentRecord r = NewType(kGenerator, EquipmentKind::ElectricityGenerator);
  r.set_f32("GeneratorEfficiency", 28.0f);
  r.set_f32("GeneratorCarrier", kNaturalGas);
  r.set_f32("GeneratorCarrierPrimaryFactor", kGasPrimary);
  r.set_f32("GeneratorCarrierCo2Factor", kGasCo2);
  r.set_text("GeneratorCarrierName", "");
  return r;
}

}  // namespace

EquipmentRecord air_device(std::string_view name, int16_t type, float recovery, float fan_power) {
  EquipmentRecord r = NewType(name, EquipmentKind::AirHandlingUnit);
  r.set_i16("AirDeviceType", type);
  r.set_f32("HeatRecoveryEfficiency", recovery);
  r.set_f32("HasBypass", recovery > 0 ? 1.0f : 0.0f);
  r.set_i16("FanPowerKnown", 1);
  r.set_f32("SpecificFanPower", fan_power);  // [Ws/m3]
  r.set_i16("ControlFactorMethod", 1);
  r.set_i16("FanControlSystem", 0);
  r.set_f32("ConstantControlFactor", 1.0f);
  for (std::size_t k = 0; k < 8; ++k) r.set_f32("ControlFactorCurve", 1.0f, k);
  for (std::size_t m = 0; m < 12; ++m) r.set_f32("MonthlySpecificFanPower", fan_power, m);
  r.set_i16("FanCarrier", kGridElectricity);
  r.set_f32("FanCarrierPrimaryFactor", kGridPrimary);
  r.set_f32("FanCarrierCo2Factor", kGridCo2);
  return r;
}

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
