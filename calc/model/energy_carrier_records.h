// energy_carrier_records.h: the energy carriers of the calculation with their delivered energy
// (Qfuel), non-renewable primary energy (NPrimE) and CO2 per use: ht heating, cl cooling, wt hot water,
// lt lighting, vt ventilation, rh humidity control, ax auxiliary energy (H, C, W, RH, F its parts) and
// gen the generator; akt_ values belong to the current hour. The carriers of every zone and the three
// export records are a part of the run context.
// The year's primary energy and CO2 are held in double: they are summed hour by hour, 8760 additions
// into one value. The delivered energy's months and year are gathered in double too (MonthlySum13, read
// as Singles): in single precision a month of equal hours drifted by hundredths of a kWh, and a carrier
// at f,pN 1,00 showed Q,fuel and E,pN a tenth apart.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/carrier_factors.h"
#include "calc/model/monthly_values.h"

namespace calc {

// Carriers of one zone (entries of Zone_EnergyCarriers::Typ) and of a building.
inline constexpr int kMaxZoneCarriers = 41;
inline constexpr int kMaxBuildingCarriers = 51;

// One energy carrier of a zone.
struct EN_standard {
  std::string Nazev;
  uint8_t KodEN{};
  float fNPE{};
  float fCO2{};
  float akt_ht_Qfuel{};
  MonthlySum13 ht_Qfuel{};
  float akt_ht_NPrimE{};
  double ht_NPrimE{};
  float akt_ht_CO2{};
  double ht_CO2{};
  MonthlySum13 cl_Qfuel{};
  float akt_cl_Qfuel{};
  double cl_NPrimE{};
  float akt_cl_NPrimE{};
  double cl_CO2{};
  float akt_cl_CO2{};
  MonthlySum13 wt_Qfuel{};
  float akt_wt_Qfuel{};
  double wt_NPrimE{};
  float akt_wt_NPrimE{};
  double wt_CO2{};
  float akt_wt_CO2{};
  MonthlySum13 lt_Qfuel{};
  float akt_lt_Qfuel{};
  double lt_NPrimE{};
  float akt_lt_NPrimE{};
  double lt_CO2{};
  float akt_lt_CO2{};
  MonthlySum13 vt_Qfuel{};
  float akt_vt_Qfuel{};
  double vt_NPrimE{};
  float akt_vt_NPrimE{};
  double vt_CO2{};
  float akt_vt_CO2{};
  MonthlySum13 rh_Qfuel{};
  float akt_rh_Qfuel{};
  double rh_NPrimE{};
  float akt_rh_NPrimE{};
  double rh_CO2{};
  float akt_rh_CO2{};
  MonthlySum13 ax_Qfuel{};
  float akt_ax_Qfuel{};
  MonthlySum13 ax_QfuelH{};
  float akt_ax_QfuelH{};
  MonthlySum13 ax_QfuelC{};
  float akt_ax_QfuelC{};
  MonthlySum13 ax_QfuelW{};
  float akt_ax_QfuelW{};
  MonthlySum13 ax_QfuelRH{};
  float akt_ax_QfuelRH{};
  MonthlySum13 ax_QfuelF{};
  float akt_ax_QfuelF{};
  double ax_NPrimE{};
  float akt_ax_NPrimE{};
  double ax_NPrimE_H{};
  float akt_ax_NPrimE_H{};
  double ax_NPrimE_C{};
  float akt_ax_NPrimE_C{};
  double ax_NPrimE_W{};
  float akt_ax_NPrimE_W{};
  double ax_NPrimE_RH{};
  float akt_ax_NPrimE_RH{};
  double ax_NPrimE_F{};
  float akt_ax_NPrimE_F{};
  double ax_CO2{};
  float akt_ax_CO2{};
  MonthlySum13 gen_Qfuel{};
  float akt_gen_Qfuel{};
  double gen_NPrimE{};
  float akt_gen_NPrimE{};
  double gen_CO2{};
  float akt_gen_CO2{};
};

// Solar or ambient energy used in a zone (the two carriers are booked the same way).
struct ProducedEnergyUse {
  std::string Nazev;
  float fNPE{};
  float fCO2{};
  float akt_ht_Qfuel{};
  MonthlySum13 ht_Qfuel{};
  double ht_NPrimE{};
  float akt_ht_NPrimE{};
  double ht_CO2{};
  float akt_ht_CO2{};
  MonthlySum13 cl_Qfuel{};
  float akt_cl_Qfuel{};
  double cl_NPrimE{};
  float akt_cl_NPrimE{};
  double cl_CO2{};
  float akt_cl_CO2{};
  MonthlySum13 wt_Qfuel{};
  float akt_wt_Qfuel{};
  double wt_NPrimE{};
  float akt_wt_NPrimE{};
  double wt_CO2{};
  float akt_wt_CO2{};
};

using EN_solar = ProducedEnergyUse;
using EN_okoli = ProducedEnergyUse;

// Photovoltaic or cogeneration electricity produced and used in a zone (booked the same way).
struct OwnElectricityUse {
  std::string Nazev;
  float fNPE{};
  float fCO2{};
  float akt_ht_Qfuel{};
  float akt_ht_QfuelRest{};
  MonthlySum13 ht_Qfuel{};
  MonthlySum13 ht_QfuelRest{};
  double ht_NPrimE{};
  double ht_CO2{};
  float akt_cl_Qfuel{};
  float akt_cl_QfuelRest{};
  MonthlySum13 cl_Qfuel{};
  MonthlySum13 cl_QfuelRest{};
  double cl_NPrimE{};
  double cl_CO2{};
  float akt_wt_Qfuel{};
  float akt_wt_QfuelRest{};
  MonthlySum13 wt_Qfuel{};
  MonthlySum13 wt_QfuelRest{};
  double wt_NPrimE{};
  double wt_CO2{};
  float akt_lt_Qfuel{};
  float akt_lt_QfuelRest{};
  MonthlySum13 lt_Qfuel{};
  MonthlySum13 lt_QfuelRest{};
  double lt_NPrimE{};
  double lt_CO2{};
  float akt_vt_Qfuel{};
  float akt_vt_QfuelRest{};
  MonthlySum13 vt_Qfuel{};
  MonthlySum13 vt_QfuelRest{};
  double vt_NPrimE{};
  double vt_CO2{};
  float akt_rh_Qfuel{};
  float akt_rh_QfuelRest{};
  MonthlySum13 rh_Qfuel{};
  MonthlySum13 rh_QfuelRest{};
  double rh_NPrimE{};
  double rh_CO2{};
  float akt_ax_Qfuel{};
  float akt_ax_QfuelC{};
  float akt_ax_QfuelF{};
  float akt_ax_QfuelH{};
  float akt_ax_QfuelRH{};
  float akt_ax_QfuelW{};
  float akt_ax_QfuelRest{};
  MonthlySum13 ax_Qfuel{};
  MonthlySum13 ax_QfuelRest{};
  MonthlySum13 ax_QfuelH{};
  MonthlySum13 ax_QfuelC{};
  MonthlySum13 ax_QfuelW{};
  MonthlySum13 ax_QfuelRH{};
  MonthlySum13 ax_QfuelF{};
  double ax_NPrimE{};
  double ax_NPrimE_H{};
  double ax_NPrimE_C{};
  double ax_NPrimE_W{};
  double ax_NPrimE_RH{};
  double ax_NPrimE_F{};
  double ax_CO2{};
  float akt_ht_NPrimE{};
  float akt_ht_CO2{};
  float akt_cl_NPrimE{};
  float akt_cl_CO2{};
  float akt_wt_NPrimE{};
  float akt_wt_CO2{};
  float akt_lt_NPrimE{};
  float akt_lt_CO2{};
  float akt_vt_NPrimE{};
  float akt_vt_CO2{};
  float akt_rh_NPrimE{};
  float akt_rh_CO2{};
  float akt_ax_NPrimE{};
  float akt_ax_NPrimE_H{};
  float akt_ax_NPrimE_C{};
  float akt_ax_NPrimE_W{};
  float akt_ax_NPrimE_RH{};
  float akt_ax_NPrimE_F{};
  float akt_ax_CO2{};
};

using EN_FV_v_zone = OwnElectricityUse;
using EN_KVET_v_zone = OwnElectricityUse;

// Exported energy.
struct EN_export {
  std::string Nazev;
  bool Aktivni{};
  float fNPE{};
  float fCO2{};
  MonthlySum13 MaxMoznyExport{};
  float akt_MaxMoznyExport{};
  MonthlySum13 SkutExport{};
  float akt_SkutExport{};
  double NPrimE{};
  double CO2{};
};

// All energy carriers of one zone.
struct Zone_EnergyCarriers {
  uint8_t Pocet{};
  std::array<EN_standard, kMaxZoneCarriers> Typ{};  // entries 0 .. Pocet - 1
  // The source or device that added each entry of the evaluated building, by entry, with the factors it
  // gave: a later one of the same carrier with other factors is told about by name. Held with the zone's
  // entries, not for the run: the zones of an hour are booked side by side (calc/energy/daily_loop.cpp).
  std::map<int, std::string> EntryUsers;
  bool aktivniSolEn{};
  EN_solar SolEn;
  bool aktivniOkolEn{};
  EN_okoli OkolEn;
  bool aktivniFV_out{};
  bool aktivniKVET_in{};
  EN_KVET_v_zone KVET_in;
  bool aktivniKVET_out{};
  bool aktivniFV_in{};
  EN_FV_v_zone FV_in;
  uint8_t KVET_Vyuziti{};
  uint8_t FV_Vyuziti{};
};

// A purposes list of own electricity: five purpose names in priority order and the grid-only switch.
struct OwnElectricityPurposes {
  std::array<std::string, 5> purposes;
  bool gridOnly = false;
};

// The lists of the zone whose production is being distributed, set by the distribution steps from its
// zone record (SharedPvPurposes/SharedPvGridOnly, SharedChpPurposes/SharedChpGridOnly).
struct SharedOwnElectricity {
  OwnElectricityPurposes pv;
  OwnElectricityPurposes chp;
};

// Building-wide values of the delivered-energy loop: the pools of one hour (cleared at the start of
// every hour) and the cogeneration run totals (cleared when the zones are loaded). Wh in an hour, kWh
// in the run totals.
struct BuildingHourPools {
  float BuildingPvSurplus = 0;
  float BuildingChpSurplus = 0;
  float CollectorPoolSurplusHeat = 0;
  float CollectorPoolStoredHeat = 0;
  float HourChpFuel = 0;
  float HourChpFuelNpe = 0;
  float HourChpFuelCo2 = 0;
  float SharedBatteryEnergy = 0;
  float ChpFuelTotal = 0;
  float ChpFuelNpeTotal = 0;
  float ChpFuelCo2Total = 0;
  float ChpHeatTotal = 0;
  float ChpFuelByThermalEff = 0;
  float ChpFuelByTotalEff = 0;
  // The slots and switches the last producing zone copied for the zones that share its electricity.
  SharedOwnElectricity shared;
  uint8_t PvProportional = 0;
  uint8_t ChpProportional = 0;

  // The pools of the hour to 0; the run totals and the battery energy stay.
  void ClearHour() {
    BuildingPvSurplus = BuildingChpSurplus = CollectorPoolSurplusHeat = CollectorPoolStoredHeat = 0;
    HourChpFuel = HourChpFuelNpe = HourChpFuelCo2 = 0;
  }
};

// Cogeneration figures of the evaluated building that the results file reports; set by the calculation
// sequence before the results are written, all 0 when the building has no cogeneration.
struct ChpResultFigures {
  float HeatShare = 0;            // mean heat share of the units: 100 x heat produced / fuel energy [%]
  float PrimaryFactorOwnUse = 0;  // primary energy factor of CHP electricity used in the building
  float CO2FactorOwnUse = 0;      // CO2 factor of that electricity [kg/kWh]
  float TotalEfficiency = 0;      // mean total efficiency of the units [%]
  float ElectricEfficiency = 0;   // mean electric efficiency: total less thermal [%]
};

// Module-wide carrier data of a run: the carriers of zones 1..99 (zone n at index n - 1) and the export
// records, named by the energy calculation when a variant starts.
struct CarrierData {
  CarrierData() = default;
  // Entries for zones 1..zones only: an entry is some 40 kB, and fresh memory is slow to come by.
  explicit CarrierData(int zones) : ZoneCarriers(static_cast<std::size_t>(zones)) {}

  std::vector<Zone_EnergyCarriers> ZoneCarriers = std::vector<Zone_EnergyCarriers>(99);  // zone n at [n - 1]
  BuildingHourPools pools;
  EN_export PvExport;              // "elektřina z FV exportovaná"
  EN_export ChpExport;             // "elektřina z KVET exportovaná"
  EN_export ChpUnusedElectricity;  // "výroba elektřiny v KVET nevyuž. v budově"
  ChpResultFigures chpResults;
};

inline constexpr const char* kPvExportName = "elektřina z FV exportovaná";
inline constexpr const char* kChpExportName = "elektřina z KVET exportovaná";
inline constexpr const char* kChpUnusedElectricityName = "výroba elektřiny v KVET nevyuž. v budově";
// Names an export record and gives it the factors of exported electricity (a credit) of the edition.
inline void NameExport(EN_export& record, const char* name, common::FactorEdition edition) {
  record.Nazev = name;
  record.fNPE = common::ExportedElectricityPrimaryFactor(edition);
  record.fCO2 = common::kExportedElectricityCo2Factor;
}

}  // namespace calc
