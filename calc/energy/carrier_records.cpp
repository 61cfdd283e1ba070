// carrier_records.cpp: monthly accumulation, hourly reset and registration of energy carriers.
#include "calc/energy/carrier_records.h"

#include <algorithm>
#include <string>

#include "calc/model/energy_carriers.h"
#include "calc/run/fatal_error.h"

namespace calc {
namespace {

// Leading and trailing blanks and control characters removed.
std::string_view TrimmedCarrierName(std::string_view s) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The fields as template arguments: one store each, where a list walked at run time cost a few
// instructions per field for every zone and hour.
template <auto... Fields, class Record>
void ZeroAll(Record& r) {
  ((r.*Fields = 0), ...);
}

void ResetStandard(EN_standard& e) {
  using E = EN_standard;
  ZeroAll<&E::akt_ht_Qfuel, &E::akt_ht_NPrimE, &E::akt_ht_CO2, &E::akt_cl_Qfuel, &E::akt_cl_NPrimE,
          &E::akt_cl_CO2, &E::akt_wt_Qfuel, &E::akt_wt_NPrimE, &E::akt_wt_CO2, &E::akt_lt_Qfuel,
          &E::akt_lt_NPrimE, &E::akt_lt_CO2, &E::akt_vt_Qfuel, &E::akt_vt_NPrimE, &E::akt_vt_CO2,
          &E::akt_rh_Qfuel, &E::akt_rh_NPrimE, &E::akt_rh_CO2, &E::akt_ax_Qfuel, &E::akt_ax_QfuelH,
          &E::akt_ax_QfuelC, &E::akt_ax_QfuelW, &E::akt_ax_QfuelRH, &E::akt_ax_QfuelF, &E::akt_ax_NPrimE,
          &E::akt_ax_NPrimE_H, &E::akt_ax_NPrimE_C, &E::akt_ax_NPrimE_W, &E::akt_ax_NPrimE_RH,
          &E::akt_ax_NPrimE_F, &E::akt_ax_CO2, &E::akt_gen_Qfuel, &E::akt_gen_NPrimE, &E::akt_gen_CO2>(e);
}

// EN_solar and EN_okoli share their field names.
template <class R>
void ResetProducedHeat(R& r) {
  ZeroAll<&R::akt_ht_Qfuel, &R::akt_ht_NPrimE, &R::akt_ht_CO2, &R::akt_cl_Qfuel, &R::akt_cl_NPrimE,
          &R::akt_cl_CO2, &R::akt_wt_Qfuel, &R::akt_wt_NPrimE, &R::akt_wt_CO2>(r);
}

// EN_FV_v_zone and EN_KVET_v_zone hold the same current-hour fields in another order.
template <class R>
void ResetProducedElectricity(R& r) {
  ZeroAll<&R::akt_ht_Qfuel, &R::akt_ht_QfuelRest, &R::akt_ht_NPrimE, &R::akt_ht_CO2,
          &R::akt_cl_Qfuel, &R::akt_cl_QfuelRest, &R::akt_cl_NPrimE, &R::akt_cl_CO2,
          &R::akt_wt_Qfuel, &R::akt_wt_QfuelRest, &R::akt_wt_NPrimE, &R::akt_wt_CO2,
          &R::akt_lt_Qfuel, &R::akt_lt_QfuelRest, &R::akt_lt_NPrimE, &R::akt_lt_CO2,
          &R::akt_vt_Qfuel, &R::akt_vt_QfuelRest, &R::akt_vt_NPrimE, &R::akt_vt_CO2,
          &R::akt_rh_Qfuel, &R::akt_rh_QfuelRest, &R::akt_rh_NPrimE, &R::akt_rh_CO2,
          &R::akt_ax_Qfuel, &R::akt_ax_QfuelH, &R::akt_ax_QfuelC, &R::akt_ax_QfuelW,
          &R::akt_ax_QfuelRH, &R::akt_ax_QfuelF, &R::akt_ax_QfuelRest, &R::akt_ax_NPrimE,
          &R::akt_ax_NPrimE_H, &R::akt_ax_NPrimE_C, &R::akt_ax_NPrimE_W, &R::akt_ax_NPrimE_RH,
          &R::akt_ax_NPrimE_F, &R::akt_ax_CO2>(r);
}

bool Matches(const EN_standard& entry, const CarrierIdentity& carrier, bool compare_names) {
  if (entry.KodEN != carrier.code) return false;
  return !(compare_names && carrier.code == 13) || TrimmedCarrierName(entry.Nazev) == TrimmedCarrierName(carrier.name);
}

// The last entry in use that matches, or -1. From the last one back: every zone-hour registers the
// carriers of its sources again, and finds them.
int LastMatching(const Zone_EnergyCarriers& carriers, const CarrierIdentity& carrier, bool compare_names) {
  for (int i = std::min<int>(carriers.Pocet, kMaxZoneCarriers) - 1; i >= 0; --i)
    if (Matches(carriers.Typ[static_cast<std::size_t>(i)], carrier, compare_names)) return i;
  return -1;
}

}  // namespace

void ResetCurrentHourValues(Zone_EnergyCarriers& carriers) {
  // Entries past Pocet are still as registration left the record (all zero): only carriers in use
  // gather hourly values, so only they need resetting, and this runs for every zone and hour.
  const auto in_use = static_cast<std::size_t>(std::min<int>(carriers.Pocet, kMaxZoneCarriers));
  for (std::size_t i = 0; i < in_use; ++i) ResetStandard(carriers.Typ[i]);
  // Likewise a produced-energy record gathers hourly values only once its flag is set (every booking
  // into it sets the flag first, and nothing clears it in a variant): most zones have none of them.
  if (carriers.aktivniSolEn) ResetProducedHeat(carriers.SolEn);
  if (carriers.aktivniOkolEn) ResetProducedHeat(carriers.OkolEn);
  if (carriers.aktivniFV_in) ResetProducedElectricity(carriers.FV_in);
  if (carriers.aktivniKVET_in) ResetProducedElectricity(carriers.KVET_in);
}

int RegisterCarrier(Zone_EnergyCarriers& carriers, int zone, const CarrierIdentity& carrier, bool compare_names) {
  if (const int found = LastMatching(carriers, carrier, compare_names); found >= 0) return found;
  if (carriers.Pocet >= kMaxZoneCarriers) {
    throw FatalError("Zóna " + std::to_string(zone) + " používá více než " + std::to_string(kMaxZoneCarriers) +
                     " energonositelů.");
  }
  EN_standard& entry = carriers.Typ[carriers.Pocet];
  entry = EN_standard{};
  entry.KodEN = carrier.code;
  entry.Nazev = std::string(TrimmedCarrierName(carrier.name));
  entry.fNPE = carrier.fNPE;
  entry.fCO2 = carrier.fCO2;
  return carriers.Pocet++;
}

int RegisterGridElectricity(Zone_EnergyCarriers& carriers, int zone, std::string_view name,
                            common::FactorEdition edition) {
  // The factors are a new entry's only: looked up when the zone has no entry of grid electricity yet.
  if (const int found = LastMatching(carriers, {kGridElectricityCode, name, 0, 0}, false); found >= 0) return found;
  return RegisterCarrier(carriers, zone,
                         {kGridElectricityCode, name, common::GridElectricityPrimaryFactor(edition),
                          common::kGridElectricityCo2Factor},
                         false);
}

}  // namespace calc
