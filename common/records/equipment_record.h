// equipment_record.h: EquipmentRecord, one technical equipment type (heat, cold or humidity source,
// air-handling unit or fan, electricity generator) of the task-wide file base + "DT5" (9,114 bytes per
// type). Zone and unheated-space-use records refer to a type by its 75-character name. A record of one
// kind also carries the groups of the other kinds.
#pragma once

#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct EquipmentRecordLayout {
  static constexpr std::string_view kName = "EquipmentRecord";
  static constexpr std::string_view kFileSuffix = "DT5";
  static constexpr std::size_t kLength = 9114;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                    // "v2022"; "2020", "2020.4", "2020.5" older
      text("Name", 10, 75),
      i16("DeviceKind", 85),                        // EquipmentKind
      i16("InUse", 87),                             // 1: a zone or unheated-space record uses the type
      i16("UsedAsExternalHeatSource", 89),          // heat source named by an absorption cold source
      // Heat source (DeviceKind 0)
      i16("HeatSourceType", 91),                    // 0 boiler, 1 heat pump, 2 cogeneration, 3 district heat
      i16("HeatSourceUse", 93),                     // 0 heating, 1 hot water, 2 both
      f32("HeatingEfficiency", 95),                 // [%]
      f32("DhwEfficiency", 99),                     // [%]
      i16("HeatPumpSource", 103),
      i16("HeatPumpOutletTemperature", 105),        // 0 35 C, 1 45 C, 2 55 C
      i16("HeatPumpDhwTemperature", 107),           // 0 40 C, 1 50 C, 2 60 C
      i16("AmbientEnergySource", 109),
      f32("HeatPumpScopHeating", 111),
      f32("HeatPumpCopDhw", 115),
      i16("ChpType", 119),                          // 0..15
      f32("ChpHeatEfficiencyHeating", 121),         // [%]
      f32("ChpHeatEfficiencyDhw", 125),             // [%]
      f32("ChpElectricEfficiency", 129),            // [%]
      i16("HeatCarrier", 133),                      // carrier code 0..13
      f32("HeatCarrierPrimaryFactor", 135),         // [kWh/kWh]
      f32("HeatCarrierCo2Factor", 139),             // [kg/kWh]
      text("HeatCarrierName", 143, 50),             // own carrier (code 13)
      i16("HeatSourceEnexCode", 193),               // ENEX database designation 0..41
      f32("RatedHeatingOutput", 195),               // [kW]
      f32("RatedDhwOutput", 199),                   // [kW]
      f32("ChpElectricOutput", 203),                // [kW]
      // Cold source (DeviceKind 1)
      i16("ColdSourceType", 207),                   // 0..12; 9 and 12 absorption, 10 adiabatic/free
      f32("SeasonalCoolingFactor", 209),
      f32("IntegratedHeatEfficiency", 213),         // absorption types [%]
      i16("ExternalHeatForAbsorption", 217),        // 1: heat from the heat source named below
      text("ExternalHeatSourceName", 219, 75),
      i16("CondenserCoolingType", 294),             // 0..11
      f32("CondenserCoolingPowerFactor", 296),      // [kW/kW]
      f32("RecoolingOperationFactor", 300),
      i16("ColdCarrier", 304),
      f32("ColdCarrierPrimaryFactor", 306),
      f32("ColdCarrierCo2Factor", 310),
      text("ColdCarrierName", 314, 50),
      i16("ColdSourceEnexCode", 364),               // 0..6
      f32("RatedCoolingOutput", 366),               // [kW]
      // Humidity source (DeviceKind 2)
      i16("HumidityPurpose", 370),                  // 0 humidification, 1 dehumidification
      f32("HumidifierEfficiency", 372),             // [%]
      f32("MoistureRecoveryEfficiency", 376),
      f32("DehumidifierEfficiency", 380),           // [%]
      i16("CondensingDehumidification", 384),       // 1 condensing, 0 adsorption
      i16("HumidityCarrier", 386),
      f32("HumidityCarrierPrimaryFactor", 388),
      f32("HumidityCarrierCo2Factor", 392),
      text("HumidityCarrierName", 396, 50),
      f32("HumidityRatedElectricInput", 446),       // [kW], certificate only
      f32("HumidityRatedHeatInput", 450),           // [kW], certificate only
      // Air-handling unit or fan (DeviceKind 3)
      i16("AirDeviceType", 454),                    // 0..5
      f32("HeatRecoveryEfficiency", 456),           // [%]
      i16("FanPowerKnown", 460),
      i16("FanSystemClass", 462),                   // 0..8
      f32("SpecificFanPower", 464),                 // [Ws/m3]
      i16("ControlFactorMethod", 468),              // 0 from the curve, 1 constant entered
      i16("FanControlSystem", 470),                 // 0..5
      f32("ControlFactorCurve", 472, 8),            // at 20, 30, ... 90 % of the rated flow
      f32("ConstantControlFactor", 504),
      i16("FanCarrier", 508),
      f32("FanCarrierPrimaryFactor", 510),
      f32("FanCarrierCo2Factor", 514),
      text("FanCarrierName", 518, 50),
      f32("MonthlyFanPowerGiven", 568),             // check box held as a Single
      f32("MonthlySpecificFanPower", 572, 12),      // January..December [Ws/m3]
      // Assessment of changed devices
      f32("RatedHeatingCop", 620),                  // 0 or less: not given
      f32("RatedCoolingFactor", 624),               // 0 or less: not given
      f32("ChangeStatus", 628),                     // list position 0..2, held as a Single
      // Electricity generator (DeviceKind 4); its carrier name lies at 1764
      f32("GeneratorEfficiency", 632),              // [%]
      f32("GeneratorCarrier", 636),                 // carrier code held as a Single
      f32("GeneratorCarrierPrimaryFactor", 640),
      f32("GeneratorCarrierCo2Factor", 644),
      // Heat-pump curves at -15, -7, -2, +2, +7, +15 °C
      f32("UsePerformanceCurves", 648),             // check box held as a Single
      f32("HeatingCopCurve", 652, 6),
      f32("HeatingOutputCurve", 676, 6),            // [kW]
      f32("DhwCopCurve", 700, 6),
      f32("DhwOutputCurve", 724, 6),                // [kW]
      f32("HasBypass", 748),                        // check box held as a Single
      // Working fields of the calculation module [W]; -1000 = not given
      f32("AvailableHeatingPower", 752),
      f32("AvailableDhwPower", 756),
      f32("AvailableCoolingPower", 760),
      bytes("Reserved1", 764, 1000),                // carried as read
      text("GeneratorCarrierName", 1764, 150),
      text("ReservedTexts", 1914, 150, 48),         // carried as read
  };
};

using EquipmentRecord = Record<EquipmentRecordLayout>;

inline constexpr std::string_view kEquipmentVersionTag = "v2022";

// `DeviceKind`.
enum class EquipmentKind : int16_t {
  HeatSource = 0,
  ColdSource = 1,
  HumiditySource = 2,
  AirHandlingUnit = 3,
  ElectricityGenerator = 4,
};

// The primary [kWh/kWh] and CO2 [kg/kWh] factors of a carrier.
struct CarrierFactorPair {
  float primary;
  float co2;
};

// The factors a new record's carriers start with: those of the factor table in force on the day the
// record is made (common/carrier_factors.h gives them), never a copy of the table here.
struct NewRecordCarrierFactors {
  CarrierFactorPair natural_gas;
  CarrierFactorPair grid_electricity;
};

// The record of a new, blank type: a boiler for heating on natural gas, the cold, humidity and fan
// groups on grid electricity, the generator on an own fuel. The page's parameter handlers may add the
// presets of the chosen list items on top when they run.
[[nodiscard]] EquipmentRecord new_equipment_record(const NewRecordCarrierFactors& factors);

// Which fields a record carries, by its trimmed `VersionTag`: records tagged "2020" or "2020.4" lack
// the rated values of changed devices; "2020", "2020.4" and "2020.5" lack the bypass flag and the
// performance curves; "2020" lacks the monthly fan powers.
[[nodiscard]] bool carries_rated_change_values(const EquipmentRecord& r);
[[nodiscard]] bool carries_bypass(const EquipmentRecord& r);
[[nodiscard]] bool carries_monthly_fan_powers(const EquipmentRecord& r);
[[nodiscard]] bool carries_performance_curves(const EquipmentRecord& r);

// Brings a record of an older version to the current layout: the tag "v2022", and in the fields its
// version lacks what showing and storing it on the page puts there (rated values 0, bypass set, every
// month the type's SpecificFanPower with the monthly flag clear, curves off and 0). The page's number
// formats are not applied; the fields the version carries keep their bytes.
void upgrade_equipment_record(EquipmentRecord& r);

}  // namespace common::records
