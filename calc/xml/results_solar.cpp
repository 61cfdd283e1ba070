// results_solar.cpp: the solar collector and photovoltaic sections of the results file.
#include "calc/xml/results_solar.h"

#include <cstddef>
#include <string>
#include <vector>

#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "calc/xml/results_hot_water.h"

namespace calc {
namespace {

// Totals of one kind of panel over the included zones that produce.
struct PanelTotals {
  float area = 0;
  // Divided by area at the end, this gives the weighted mean: 10 m2 at 40 % and 30 m2 at 60 % sum
  // to 2200, and 2200 / 40 = 55 %.
  float area_efficiency = 0;  // sum of area x efficiency
  long long number = 0;
  float output = 0;           // collectors: heat output
  float tank_volume = 0;
  float battery_capacity = 0; // photovoltaics
};

// Sums the panels of included zones whose Qsc[0] is above 0. A zone with collectors entered but no
// yield therefore adds neither area nor number. The test is written as a negated comparison, so an
// undefined yield is skipped too.
PanelTotals CollectorTotals(const RunContext& rc) {
  PanelTotals t;
  for (int i = 1; i <= rc.options.ZoneCount; ++i) {
    const Zone& z = rc.Zones.At(i);
    if (!z.Zahrnout || !(z.Qsc[0] > 0)) continue;
    rc.rounding.Add(t.area, z.sk_PlochaKolektoru);
    // The product is formed in double, and rc.rounding then brings the sum back to single.
    rc.rounding.Add(t.area_efficiency, static_cast<double>(z.sk_PlochaKolektoru) * z.sk_UcinnostKolektoru);
    t.number += z.sk_PocetKolektoru;
    rc.rounding.Add(t.output, z.sk_TepVykonKolektoru);
    rc.rounding.Add(t.tank_volume, z.sk_ObjemNadrze);
  }
  return t;
}

// Follows the same pattern as CollectorTotals with Qfv[0] as the condition. The field output stays
// 0 here, and tank_volume takes the storage volume belonging to the photovoltaics.
PanelTotals PhotovoltaicTotals(const RunContext& rc) {
  PanelTotals t;
  for (int i = 1; i <= rc.options.ZoneCount; ++i) {
    const Zone& z = rc.Zones.At(i);
    if (!z.Zahrnout || !(z.Qfv[0] > 0)) continue;
    rc.rounding.Add(t.area, z.fv_PlochaFV);
    rc.rounding.Add(t.area_efficiency, static_cast<double>(z.fv_PlochaFV) * z.fv_UcinnostFV);
    t.number += z.fv_PocetFV;
    rc.rounding.Add(t.tank_volume, z.fv_ObjemZasobnikuProFV);
    rc.rounding.Add(t.battery_capacity, z.fv_KapacitaBateriiFV);
  }
  return t;
}

// Area-weighted mean efficiency [%], the fallback without area.
float MeanEfficiency(const PanelTotals& t, float fallback) {
  // The fallback also prevents a division by zero when producing zones have no area entered.
  return t.area > 0 ? static_cast<float>(static_cast<double>(t.area_efficiency) / t.area) : fallback;
}

// An empty list gives an empty text, and a single part gets no comma.
std::string Joined(const std::vector<const char*>& parts) {
  std::string text;
  for (const char* part : parts) text += (text.empty() ? "" : ", ") + std::string(part);
  return text;
}

// Letters a to z as capitals, blanks around removed: the comparison of the use-order texts.
std::string CapitalsOnly(const std::string& text) {
  // Only the letters a to z change. The bytes of accented letters lie outside that range and stay
  // as they are, so two texts match only if their accented letters agree in case.
  std::string result = ResultText(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// Compares whole entries, so a use named inside a longer entry does not count.
bool UseOrderNames(const RunContext& rc, const char* use) {
  for (const std::string& entry : rc.supply.PvUseOrder)
    if (CapitalsOnly(entry) == CapitalsOnly(use)) return true;
  return false;
}

bool AnyZoneExports(const RunContext& rc) {
  for (int i = 1; i <= rc.options.ZoneCount; ++i) {
    if (!rc.Zones.At(i).Zahrnout) continue;
    // Zones count from 1 and ZoneCarriers from 0. The checked access throws if the table is
    // shorter than the zone count.
    const uint8_t mode = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(i - 1)).FV_Vyuziti;
    if (mode == 1 || mode == 2 || mode == 4) return true;
  }
  return false;
}

// The order of kUses decides the order of the text, not the order of PvUseOrder: entries for
// heating and then lighting give "osvětlení, vytápění". Export comes last and depends on the
// zones' FV_Vyuziti, not on the use order.
std::string PhotovoltaicUsage(const RunContext& rc) {
  // The use-order text that names a use, and the text the section writes for it.
  static constexpr const char* kUses[][2] = {{"osvětlení", "osvětlení"},
                                             {"pomocné energie a větrání", "pom.energie a větrání"},
                                             {"vytápění", "vytápění"},
                                             {"přípravu teplé vody", "příprava TV"},
                                             {"chlazení a úpravu vlhkosti", "chlazení"}};
  std::vector<const char*> parts;
  for (const auto& use : kUses)
    if (UseOrderNames(rc, use[0])) parts.push_back(use[1]);
  if (AnyZoneExports(rc)) parts.push_back("export");
  return Joined(parts);
}

// Names a use only if the building's sum for it is above 0, so collectors that serve hot water and
// heating give "příprava TV, vytápění".
std::string CollectorUsage(const Building& b) {
  std::vector<const char*> parts;
  if (b.sum_Qsc_TV[0] > 0) parts.push_back("příprava TV");
  if (b.sum_Qsc_H[0] > 0) parts.push_back("vytápění");
  if (b.sum_Qsc_C[0] > 0) parts.push_back("chlazení");
  return Joined(parts);
}

}  // namespace

// The SolarCollectors element is written in either case; without production it holds just
// NumberOfSystems with 0. The single writes are not checked one by one, and ok() reports on them
// at the end.
bool WriteSolarCollectorSection(platform::xml::Node hvac, const RunContext& rc, char decimal_separator) {
  ElementWriter out = ElementWriter(hvac, decimal_separator).Child("SolarCollectors");
  const Building& b = rc.buildings.EvaluatedBuilding;
  if (!(b.sum_Qsc_tot[0] > 0)) {
    out.Integer("NumberOfSystems", 0);
    return out.ok();
  }
  const PanelTotals t = CollectorTotals(rc);
  // The three uses are added in double and rounded to single once, when the value is written.
  const double used = static_cast<double>(b.sum_Qsc_TV[0]) + b.sum_Qsc_H[0] + b.sum_Qsc_C[0];
  // The collectors of all producing zones are reported as one system, hence the fixed number and
  // identifier.
  out.Integer("NumberOfSystems", 1);
  out.Text("SC_Name", kSolarThermalSystemName);
  out.Text("ID", "SK1");
  out.Text("SC_Usage", CollectorUsage(b));
  out.Fixed("SC_TotalArea", t.area, 2);
  out.Integer("SC_TotalNumber", t.number);
  // The mean reads 50 when the producing zones have no collector area.
  out.Fixed("SC_MeanEfficiency", MeanEfficiency(t, 50.0f), 2);
  out.General("SC_TotalOutput", t.output);
  out.General("SC_TotalTankVolume", t.tank_volume);
  out.General("SC_HeatProduction", b.sum_Qsc_tot[0]);
  out.General("SC_HeatUsage", rc.rounding.ToSingle(used));
  return out.ok();
}

// Built like the collector section, with Qel_FV as the condition for production and 15 as the
// fallback efficiency.
bool WritePhotovoltaicSection(platform::xml::Node hvac, const RunContext& rc, char decimal_separator) {
  ElementWriter out = ElementWriter(hvac, decimal_separator).Child("PhotovoltaicPanels");
  const Building& b = rc.buildings.EvaluatedBuilding;
  if (!(b.sum_Qel_FV[0] > 0)) {
    out.Integer("NumberOfSystems", 0);
    return out.ok();
  }
  const PanelTotals t = PhotovoltaicTotals(rc);
  // Usage covers the electricity used in the building plus the export, so exported energy is not
  // left out of the figure.
  const double used = static_cast<double>(b.sum_Qel_FV_UsedIn[0]) + rc.carriers.PvExport.SkutExport[0];
  out.Integer("NumberOfSystems", 1);
  out.Text("PV_Name", "Fotovoltaický systém");
  out.Text("ID", "FV1");
  out.Text("PV_Usage", PhotovoltaicUsage(rc));
  out.Fixed("PV_TotalArea", t.area, 2);
  out.Integer("PV_TotalNumber", t.number);
  out.Fixed("PV_MeanEfficiency", MeanEfficiency(t, 15.0f), 2);
  out.General("PV_TotalCapacityOfBatteries", t.battery_capacity);
  out.Fixed("PV_TotalTankVolume", t.tank_volume, 2);
  out.General("PV_ElectricityProduction", b.sum_Qel_FV[0]);
  out.General("PV_ElectricityUsage", rc.rounding.ToSingle(used));
  return out.ok();
}

}  // namespace calc
