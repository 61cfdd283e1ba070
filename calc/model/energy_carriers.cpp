/*
 * Finds entries in a zone's carrier list, looks up factors and group names, and resets the carrier
 * and export records. The searches give an index into Typ, counted from 0, or -1 when nothing
 * fits, so a caller must test the result before indexing. Factor lookups go through one table
 * search that compares names trimmed and in ASCII upper case, and an unknown name ends as factor
 * 0. Nothing here keeps state between calls.
 */
#include "calc/model/energy_carriers.h"

#include "common/carrier_factors.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

// Null when no row has the name; both factor lookups below turn that into 0.
const common::CarrierFactors* FactorsByName(std::string_view name, common::FactorEdition edition) {
  const std::string key = UpperAsciiTrimmed(name);
  const common::CarrierFactors* found = nullptr;
  for (const auto& row : common::StandardCarrierFactors(edition))
    if (UpperAsciiTrimmed(row.name) == key) found = &row;  // a later row overrides
  return found;
}

}  // namespace

// Changes only a to z, so accented letters keep their bytes: "Zemní plyn" becomes "ZEMNí PLYN".
// Names that differ in the case of an accented letter therefore do not match.
std::string UpperAsciiTrimmed(std::string_view text) {
  std::string out(platform::text::trim_blanks(text));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Gives the same answer as comparing two UpperAsciiTrimmed results, but builds no strings. The
// lengths must be compared first, because the loop indexes b by the length of a.
bool SameUpperAsciiTrimmed(std::string_view a, std::string_view b) {
  a = platform::text::trim_blanks(a);
  b = platform::text::trim_blanks(b);
  if (a.size() != b.size()) return false;
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// The two use settings are carried over the reset; everything else, with Pocet and EntryUsers,
// returns to its default.
void ClearZoneEnergyCarriers(Zone_EnergyCarriers& carriers) {
  const uint8_t chp_use = carriers.KVET_Vyuziti;
  const uint8_t pv_use = carriers.FV_Vyuziti;
  carriers = Zone_EnergyCarriers{};
  carriers.KVET_Vyuziti = chp_use;
  carriers.FV_Vyuziti = pv_use;
}

// Names and factors are cleared too, so NameExport has to fill them again. The pools and
// chpResults stay as they are.
void ResetExportRecords(CarrierData& data) {
  data.PvExport = EN_export{};
  data.ChpExport = EN_export{};
  data.ChpUnusedElectricity = EN_export{};
}

int FindGridElectricityCarrier(const Zone_EnergyCarriers& carriers) {
  int found = -1;
  // Pocet is a byte and can hold up to 255, so the second bound keeps the index inside Typ. With
  // several matching entries the last one wins.
  for (int i = 0; i < carriers.Pocet && i < kMaxZoneCarriers; ++i)
    if (carriers.Typ[static_cast<std::size_t>(i)].KodEN == kGridElectricityCode) found = i;
  return found;
}

int LargestCarrier(const Zone_EnergyCarriers& carriers, float EN_standard::*use) {
  float best = 0.0f;
  int result = -1;
  for (int i = 0; i < carriers.Pocet && i < kMaxZoneCarriers; ++i) {
    const float value = carriers.Typ[static_cast<std::size_t>(i)].*use;
    // Strictly greater, starting from 0: of equal values the first entry wins, and a list with no
    // positive use gives -1. Uses 0, 3, 3 give index 1.
    if (value > best) {
      best = value;
      result = i;
    }
  }
  return result;
}

// These wrappers compare the current hour's akt_ values, not the monthly sums.
int LargestCarrierLighting(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_lt_Qfuel); }
int LargestCarrierAuxiliary(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_ax_Qfuel); }
int LargestCarrierVentilation(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_vt_Qfuel); }
int LargestCarrierHeating(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_ht_Qfuel); }
int LargestCarrierHotWater(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_wt_Qfuel); }
int LargestCarrierCooling(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_cl_Qfuel); }
int LargestCarrierHumidity(const Zone_EnergyCarriers& c) { return LargestCarrier(c, &EN_standard::akt_rh_Qfuel); }

float PrimaryEnergyFactorByName(std::string_view name, common::FactorEdition edition) {
  const auto* row = FactorsByName(name, edition);
  return row ? row->primary : 0.0f;
}

float Co2FactorByName(std::string_view name) {
  const auto* row = FactorsByName(name, common::FactorEdition::kDecree2020);  // the same in every edition
  return row ? row->co2 : 0.0f;
}

std::string CarrierGroupName(uint8_t code) {
  switch (code) {
    case 0: return "Zemní plyn";
    case 1:
    case 2: return "Tuhá fosilní paliva";
    case 3: return "Propan-butan/LPG";
    case 4: return "Topný olej";
    case 5: return "Elektřina";
    case 6: return "Dřevěné peletky";
    case 7: return "Kusové dřevo, dřevní štěpka";
    case 8: return "Účinná soustava zásobování energií s vyšším než 80% podílem obnovitelných zdrojů energie";
    case 9: return "Účinná soustava zásobování energií s 80% a nižším podílem obnovitelných zdrojů energie";
    case 10: return "Ostatní soustavy zásobování tepelnou energií";
    case 11: return "Ostatní neuvedené energonositele";
    case 12: return "Odpadní teplo z technologie";
    case 13: return "Jiná paliva nebo jiný typ zásobování, uveďte:";
    default: return "Energie okolního prostředí (elektřina a teplo)";
  }
}

// The cast makes the whole sum run in double. ax_QfuelH and the other auxiliary parts are left out
// because ax_Qfuel already covers them.
double ElectricityUsedInZone(const OwnElectricityUse& e, std::size_t m) {
  return static_cast<double>(e.ax_Qfuel[m]) + e.cl_Qfuel[m] + e.ht_Qfuel[m] + e.lt_Qfuel[m] + e.rh_Qfuel[m] +
         e.vt_Qfuel[m] + e.wt_Qfuel[m];
}

}  // namespace calc
