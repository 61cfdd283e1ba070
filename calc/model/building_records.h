// building_records.h: the results of the unheated spaces and the totals of each calculated building
// variant (evaluated building, reference building, reference building for NZEB 2022). sum_ arrays are
// the zone results summed over the zones; the per-carrier arrays hold carriers 0 .. PocetEN (-1: none).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/model/energy_carrier_records.h"
#include "calc/model/monthly_values.h"

namespace calc {

// Results of an unheated space.
struct UnheatedZone {
  std::string Nazev;
  Monthly12 FiLight{};
  Monthly13 QfuelL{};
  Monthly13 QfuelF{};
  Monthly13 QfuelOther{};
  EN_standard EnNos;
};

// Totals of a building variant.
struct Building {
  float Uem{};
  Monthly13 sum_Qt_H{};
  Monthly13 sum_Qv_H{};
  Monthly13 sum_Qinf_H{};
  Monthly13 sum_QgOsoby_H{};
  Monthly13 sum_QgSpotr_H{};
  Monthly13 sum_Qgi_H{};
  Monthly13 sum_QgRozvody_H{};
  Monthly13 sum_Qg_ztu_H{};
  Monthly13 sum_Qs_steny_H{};
  Monthly13 sum_Qs_okna_H{};
  Monthly13 sum_Qs_ztu_H{};
  Monthly13 sum_Fh{};
  Monthly13 sum_UtF_H{};
  Monthly13 sum_Qh{};
  Monthly13 sum_Qt_C{};
  Monthly13 sum_Qv_C{};
  Monthly13 sum_Qinf_C{};
  Monthly13 sum_Qgi_C{};
  Monthly13 sum_QgOst_C{};
  Monthly13 sum_Qg_ztu_C{};
  Monthly13 sum_Qs_steny_C{};
  Monthly13 sum_Qs_okna_C{};
  Monthly13 sum_Qs_ztu_C{};
  Monthly13 sum_Fc{};
  Monthly13 sum_UtF_C{};
  Monthly13 sum_Qc{};
  Monthly13 sum_Qsc_tot{};
  Monthly13 sum_Qsc_TV{};
  Monthly13 sum_Qsc_H{};
  Monthly13 sum_Qsc_C{};
  Monthly13 sum_Qodpad_TV{};
  Monthly13 sum_Qodpad_H{};
  Monthly13 sum_Qel_FV{};
  Monthly13 sum_QfuelCHP{};
  Monthly13 sum_Qel_CHP{};
  Monthly13 sum_Qel_FV_UsedIn{};
  float sum_Qel_FV_Unused{};
  Monthly13 sum_Qel_CHP_UsedIn{};
  Monthly13 TotalLimit{};
  MonthlySum13 sum_QfuelL{};
  Monthly13 sum_QfuelApp{};
  Monthly13 sum_QW_need{};
  MonthlySum13 sum_QfuelW{};
  MonthlySum13 sum_QfuelH{};
  MonthlySum13 sum_QfuelC{};
  Monthly13 sum_QRH_need{};
  MonthlySum13 sum_QfuelRH{};
  MonthlySum13 sum_QfuelF{};
  Monthly13 sum_QfuelK{};
  MonthlySum13 sum_QfuelA{};
  MonthlySum13 sum_QfuelAuxH{};
  MonthlySum13 sum_QfuelAuxC{};
  MonthlySum13 sum_QfuelAuxW{};
  MonthlySum13 sum_QfuelAuxRH{};
  MonthlySum13 sum_QfuelAuxF{};
  MonthlySum13 sum_Qfuel{};
  int32_t PocetEN{};
  float Qpn_H{};
  float Qpn_H_tot{};
  float Qpn_C{};
  float Qpn_C_tot{};
  float Qpn_V{};
  float Qpn_V_tot{};
  float Qpn_W{};
  float Qpn_W_tot{};
  float Qpn_L{};
  float Qpn_RH{};
  float Qpn_RH_tot{};
  float Qpn_A{};
  float CO2_H{};
  float CO2_C{};
  float CO2_V{};
  float CO2_W{};
  float CO2_L{};
  float CO2_RH{};
  float CO2_A{};
  float Qpn_G{};
  float CO2_G{};
  std::array<std::array<float, 13>, 51> QfEN{};
  std::array<float, 51> QfEN_heating{};
  std::array<float, 51> QfEN_cooling{};
  std::array<float, 51> QfEN_ventil{};
  std::array<float, 51> QfEN_humidity{};
  std::array<float, 51> QfEN_water{};
  std::array<float, 51> QfEN_lighting{};
  std::array<float, 51> QfEN_other{};
  std::array<float, 51> QpnEN{};
  std::array<float, 51> QpnEN_heating{};
  std::array<float, 51> QpnEN_cooling{};
  std::array<float, 51> QpnEN_ventil{};
  std::array<float, 51> QpnEN_humidity{};
  std::array<float, 51> QpnEN_water{};
  std::array<float, 51> QpnEN_lighting{};
  std::array<float, 51> QpnEN_other{};
  std::array<float, 51> QcEN{};
  std::array<std::string, 51> NameEN{};
  std::array<float, 51> QfENnahrFV{};
  float CelkPrimEnergie{};
  float RedukceNPE{};
};

// The building's CO2 [t]: the values of its carriers 0 .. PocetEN added in carrier order as Singles, as
// the carrier table and the results file total them.
[[nodiscard]] inline float CarriersCo2(const Building& b) {
  float total = 0.0f;
  const int last = b.PocetEN < static_cast<int>(b.QcEN.size()) ? b.PocetEN : static_cast<int>(b.QcEN.size()) - 1;
  for (int r = 0; r <= last; ++r) total += b.QcEN[static_cast<std::size_t>(r)];
  return total;
}

// Module-wide results of a run: unheated spaces of zones 1..99 (zone n at index n - 1) and the totals of
// the three variants.
struct BuildingResults {
  std::vector<UnheatedZone> UnheatedZones = std::vector<UnheatedZone>(99);
  Building EvaluatedBuilding;     // calculation variant 1
  Building ReferenceBuilding;     // variant 2
  Building ReferenceBuildingABC;  // variant 3, the reference building for NZEB 2022

  // The record of calculation variant 1, 2 or 3; any other number is a fault of the caller.
  [[nodiscard]] Building& OfVariant(int variant) {
    switch (variant) {
      case 1: return EvaluatedBuilding;
      case 2: return ReferenceBuilding;
      case 3: return ReferenceBuildingABC;
      default: throw std::out_of_range("calculation variant outside 1..3");
    }
  }
};

}  // namespace calc
