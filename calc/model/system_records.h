// system_records.h: the technical systems of a zone as the calculation holds them: heating, hot-water
// and cooling sources (with the heat source of a cooling source), air-handling, humidification and
// dehumidification devices and the electricity generator. akt_ fields hold the value of the hour being
// calculated; Monthly13 arrays the year in element 0 and months 1..12. COP_VK and Vykon_VK are curves
// of six values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/model/monthly_values.h"

namespace calc {

// Heat source of a cooling source.
struct ZdrojTeplaProChlazeni {
  std::string Nazev;
  std::string ID;
  uint8_t TypZdroje{};
  float Ucinnost{};
  float COP{};
  bool PouzitVykonKrivku{};
  std::array<float, 6> COP_VK{};
  float Ucinnost_EE{};
  uint8_t Energonositel{};
  std::string VlastniEN;
  float fNPE{};
  float fCO2{};
  float TepVykon{};
  float ElektrVykon{};
  float akt_Q_heat{};
  float akt_Q_fuel{};
  float akt_Qel{};
  Monthly13 Q_heat{};
  Monthly13 Q_fuel{};
  Monthly13 Qel{};
};

// What heating and hot-water sources share: name and identifier, type and efficiencies, energy carrier
// and factors, distribution and location, outputs, and the figures of the hour and the year that are
// not those of the use.
struct HeatSourceCommon {
  std::string Nazev;
  std::string ID;
  uint8_t TypZdroje{};
  float Podil{};
  float Ucinnost{};
  float Ucinnost_ref{};
  float COP{};
  bool PouzitVykonKrivku{};
  std::array<float, 6> COP_VK{};
  std::array<float, 6> Vykon_VK{};
  float Ucinnost_EE{};
  uint8_t Energonositel{};
  uint8_t Energonositel_ref{};
  std::string VlastniEN;
  float fNPE{};
  float fCO2{};
  float fNPE_ref{};
  float fCO2_ref{};
  float UcinnostDistribuce_IntRozvody{};
  float UcinnostDistribuce{};
  uint8_t Umisteni{};
  float DistribuceVne{};
  float DistribuceVne_ref{};
  float TepVykon{};
  float ElektrVykon{};
  std::string TypEnex;
  uint8_t MenenyZdroj{};
  // Every slot that names the source is an auxiliary one of main-and-auxiliary sharing: it covers only
  // what the main source cannot, and a year it is not needed leaves it idle by design.
  bool PomocnyZdroj{};
  float akt_Podil{};
  float akt_UcinnostDistribuce_IntRozvody{};
  float akt_UcinnostDistribuce{};
  float akt_Qel{};
  float akt_ZtratyVne{};
  float ZtratyVne{};
  Monthly13 Qel{};
  bool NedostatecnyVykon{};
  int16_t ProvozZaRok{};
};

// Heating source.
struct ZdrojVytapeni : HeatSourceCommon {
  float UcinnostSdileni{};
  float akt_UcinnostSdileni{};
  float akt_Qh_nd{};
  float akt_Qh_distr{};
  float akt_Qh_distr_NoLimit{};
  float akt_Qh_fuel{};
  Monthly13 QH_nd{};
  Monthly13 QH_distr{};
  Monthly13 QH_fuel{};
};

// Hot-water source.
struct ZdrojTV : HeatSourceCommon {
  float akt_Qw_nd{};
  float akt_Qw_distr{};
  float akt_Qw_distr_NoLimit{};
  float akt_Qw_fuel{};
  Monthly13 QW_nd{};
  Monthly13 QW_distr{};
  Monthly13 QW_fuel{};
};

// Cooling source.
struct ZdrojChlazeni {
  std::string Nazev;
  std::string ID;
  uint8_t TypZdroje{};
  float Podil{};
  float EER{};
  float EEE_ref{};
  float UcinnostVyrTepla{};
  uint8_t ExterniZdrojTepla{};
  ZdrojTeplaProChlazeni ZdrojTepla;
  float SpecSoucPrikonu{};
  float StrSoucProvozuZC{};
  uint8_t Energonositel{};
  uint8_t Energonositel_ref{};
  std::string VlastniEN;
  float fNPE{};
  float fCO2{};
  float fNPE_ref{};
  float fCO2_ref{};
  float UcinnostSdileni{};
  float UcinnostDistribuce_IntRozvody{};
  float UcinnostDistribuce{};
  uint8_t Umisteni{};
  float DistribuceVne{};
  float DistribuceVne_ref{};
  float ChladVykon{};
  std::string TypEnex;
  uint8_t MenenyZdroj{};
  bool PomocnyZdroj{};  // as in HeatSourceCommon
  float akt_Podil{};
  float akt_UcinnostSdileni{};
  float akt_UcinnostDistribuce_IntRozvody{};
  float akt_UcinnostDistribuce{};
  float akt_Qc_nd{};
  float akt_Qc_distr{};
  float akt_Qc_fuel{};
  float akt_ZtratyVne{};
  Monthly13 QC_nd{};
  Monthly13 QC_distr{};
  Monthly13 QC_fuel{};
  float ZtratyVne{};
  bool NedostatecnyVykon{};
  int16_t ProvozZaRok{};
};

// Air-handling device.
struct ZarizeniVZT {
  std::string Nazev;
  std::string ID;
  float Podil_IN{};
  float Podil_OUT{};
  uint8_t Typ{};
  float ZZT{};
  float ZZT_ref{};
  float MernyPrikon{};
  float MernyPrikon_ref{};
  uint8_t Energonositel{};
  uint8_t Energonositel_ref{};
  std::string VlastniEN;
  float fNPE{};
  float fNPE_ref{};
  float fCO2{};
  float fCO2_ref{};
  uint8_t MeneneZarizeni{};
  float VetranyObjem{};
  float JmenTok_IN{};
  float JmenTok_OUT{};
  float PrumTok_IN{};
  float PrumTok_OUT{};
  float CasPodil{};
  uint8_t TypVypoctuVC{};
  uint8_t TypSystProVC{};
  std::array<float, 8> PodilSPF{};
  float VahCinitel{};
  float VahCinitel_ref{};
  float akt_QF_fuel{};
  float akt_QC_fuel{};
  float akt_QH_fuel{};
  Monthly13 QF_fuel{};
  Monthly13 QH_fuel{};
  Monthly13 QC_fuel{};
};

// What humidification and dehumidification devices share: name and identifier, share, efficiencies,
// energy carrier and factors, electric and heat input.
struct HumidityDeviceCommon {
  std::string Nazev;
  std::string ID;
  float Podil{};
  float Ucinnost{};
  float Ucinnost_ref{};
  uint8_t Energonositel{};
  uint8_t Energonositel_ref{};
  std::string VlastniEN;
  float fNPE{};
  float fCO2{};
  float fNPE_ref{};
  float fCO2_ref{};
  float ElPrikon{};
  float TepPrikon{};
};

// Humidification device.
struct ZarizeniHum : HumidityDeviceCommon {
  float ZZV{};
  float ZZV_ref{};
  float akt_QH_nd{};
  float akt_QH_distr{};
  float akt_QH_fuel{};
  Monthly13 QH_nd{};
  Monthly13 QH_distr{};
  Monthly13 QH_fuel{};
};

// Dehumidification device.
struct ZarizeniDeHum : HumidityDeviceCommon {
  uint8_t KondOdvlhc{};
  float akt_QDH_nd{};
  float akt_QDH_distr{};
  float akt_QDH_fuel{};
  Monthly13 QDH_nd{};
  Monthly13 QDH_distr{};
  Monthly13 QDH_fuel{};
};

// Electricity generator of a zone.
struct GeneratorElektriny {
  std::string Nazev;
  std::string ID;
  float Ucinnost{};
  uint8_t Energonositel{};
  std::string VlastniEN;
  float fNPE{};
  float fCO2{};
};

}  // namespace calc
