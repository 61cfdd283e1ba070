// results_carriers.cpp: EnergyCarriers, PrimaryEnergy and CO2_Emissions of the results file.
#include "calc/xml/results_carriers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/model/energy_carriers.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace calc {

namespace {

// Being a double, it lifts the Single energies to double before the division, so the conversion to
// MWh adds no rounding to Single.
constexpr double kKWhPerMWh = 1000;

// Number of carriers of the record: PocetEN + 1, kept within the record's tables.
std::size_t CarrierCount(const Building& b) {
  // PocetEN is the highest carrier index, so -1 means no carriers. The clamp has to come before
  // the cast, because a negative number would turn into a huge unsigned count.
  return static_cast<std::size_t>(std::clamp(b.PocetEN + 1, 0, kMaxBuildingCarriers));
}

// numerator / denominator as a Single; 0 when the denominator is 0.
float Ratio(double numerator, double denominator) {
  // A plain division would put an infinite or undefined number into the results file when nothing
  // was delivered or exported.
  return denominator != 0 ? static_cast<float>(numerator / denominator) : 0.0f;
}

// Carrier names match trimmed and without regard to letter case (Czech letters included).
bool SameCarrierName(std::string_view a, std::string_view b) {
  return platform::text::equal_ignoring_case(platform::text::trim_blanks(a), platform::text::trim_blanks(b));
}

// The building's primary energy P [kWh] and CO2 C [t]: the carriers' values added in carrier order as
// Singles.
struct CarrierTotals {
  float PrimaryEnergy = 0;
  float CO2 = 0;
};

CarrierTotals SumOfCarriers(const Building& b) {
  CarrierTotals totals;
  // The sum is kept in Single and in carrier order because the last digits depend on both. Adding
  // in double or in another order could change the written totals.
  for (std::size_t r = 0; r < CarrierCount(b); ++r) totals.PrimaryEnergy += b.QpnEN[r];
  totals.CO2 = CarriersCo2(b);
  return totals;
}

// A carrier's annual values of one kind by purpose, in this order.
constexpr std::array<const char*, 7> kPurposes{"Heating", "Cooling", "Ventilation", "Humidity",
                                               "HotWater", "Lighting", "Other"};
using CarrierTable = std::array<float, kMaxBuildingCarriers>;
using PurposeTables = std::array<const CarrierTable*, kPurposes.size()>;

// <prefix>Total and <prefix><purpose> of carrier r in MWh.
void WriteByPurpose(ElementWriter values, const std::string& prefix, float total, const PurposeTables& tables,
                    std::size_t r) {
  // The total is passed in rather than summed from the purposes, so it stays the carrier's own
  // value even where the purposes do not add up to it.
  values.General(prefix + "Total", total / kKWhPerMWh);
  for (std::size_t p = 0; p < kPurposes.size(); ++p)
    values.General(prefix + kPurposes[p], (*tables[p])[r] / kKWhPerMWh);
}

void WriteCarrier(ElementWriter& list, const Building& b, std::size_t r, const CarrierData& carriers,
                  common::FactorEdition edition) {
  // Carriers are indexed from 0 but numbered from 1 in the file, so r = 0 becomes EnergyCarrier1.
  ElementWriter carrier = list.Child(Numbered("EnergyCarrier", r + 1));
  carrier.Text("Name", ResultText(b.NameEN[r]));
  const CarrierFactorPair factors = ShownCarrierFactors(b, static_cast<int>(r), carriers, edition);
  carrier.Fixed("PEFactor", factors.PrimaryEnergy, 2);
  carrier.Fixed("CO2Factor", factors.CO2, 4);

  // The tables must stand in the order of kPurposes, since they are matched by position. They all
  // have the same type, so a swapped pair would compile and write energy under the wrong purpose.
  // The same holds for the primary energy below.
  const PurposeTables delivered{&b.QfEN_heating, &b.QfEN_cooling, &b.QfEN_ventil, &b.QfEN_humidity,
                                &b.QfEN_water,   &b.QfEN_lighting, &b.QfEN_other};
  WriteByPurpose(carrier.Child("EnergyUse"), "Qfuel_", b.QfEN[r][0], delivered, r);
  ElementWriter months = carrier.Child("MonthlyEnergyUse");
  // Index 0 of the carrier's delivered energy is the year, written above as the total, so the
  // months start at 1.
  for (std::size_t m = 1; m <= 12; ++m) months.General(Numbered("Month", m), b.QfEN[r][m] / kKWhPerMWh);
  const PurposeTables primary{&b.QpnEN_heating, &b.QpnEN_cooling,  &b.QpnEN_ventil, &b.QpnEN_humidity,
                              &b.QpnEN_water,   &b.QpnEN_lighting, &b.QpnEN_other};
  WriteByPurpose(carrier.Child("PrimaryEnergy"), "Qprim_", b.QpnEN[r], primary, r);
  carrier.General("CO2", b.QcEN[r]);
}

void WriteEnergyCarriers(ElementWriter& evl, const RunContext& rc) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  ElementWriter list = evl.Child("EnergyCarriers");
  // The number comes from the same limited count as the loop, so it agrees with the elements that
  // follow. Without carriers the list holds just this 0.
  list.Integer("TotNumber", static_cast<long long>(CarrierCount(b)));
  for (std::size_t r = 0; r < CarrierCount(b); ++r) WriteCarrier(list, b, r, rc.carriers, rc.task.Factors);
}

// An export counts when its annual amount is positive and it is also active. One of the two
// sources is enough.
bool ExportsElectricity(const CarrierData& carriers) {
  return (carriers.PvExport.SkutExport[0] > 0 && carriers.PvExport.Aktivni) ||
         (carriers.ChpExport.SkutExport[0] > 0 && carriers.ChpExport.Aktivni);
}

// The primary energy of exported electricity [MWh]: what the carriers hold beyond the purposes without
// their auxiliary energy and the auxiliary energy itself, shown only while electricity is exported.
double ExportPrimaryEnergy(const Building& b, float total, const CarrierData& carriers) {
  // The purposes are taken without auxiliary energy because Qpn_A brings it in once for all of
  // them. Qpn_G is taken off as well: a total of 1330 kWh with 1000 for heating and 330 in Qpn_G
  // leaves nothing for export. The cast makes the whole chain run in double.
  const double rest = static_cast<double>(total) - b.Qpn_H - b.Qpn_C - b.Qpn_V - b.Qpn_W - b.Qpn_RH - b.Qpn_L - b.Qpn_A - b.Qpn_G;
  // The limit is compared in MWh and equals 0.5 kWh, so a remainder of 0.4 kWh is written as 0 and
  // one of 0.6 kWh as 0.0006. The absolute value lets negative remainders, the usual credit for
  // export, pass with their sign.
  if (std::fabs(rest) / kKWhPerMWh <= 0.0005 || !ExportsElectricity(carriers)) return 0;
  return rest / kKWhPerMWh;
}

// The primary energy beyond the purposes with their auxiliary energy and lighting [MWh].
double OtherPrimaryEnergy(const Building& b, float total) {
  // The _tot values already contain auxiliary energy, so Qpn_A must not be subtracted again. Qpn_G
  // is not taken off here: of 1330 kWh with 1000 in Qpn_H_tot, 330 kWh remain and are written as
  // 0.33.
  const double rest = static_cast<double>(total) - b.Qpn_H_tot - b.Qpn_C_tot - b.Qpn_V_tot - b.Qpn_W_tot -
                      b.Qpn_RH_tot - b.Qpn_L;
  // Here the limit applies to kWh, before the conversion, so it is much finer than the one for
  // export. A remainder of 0.4 kWh is still written, as 0.0004.
  return std::fabs(rest) <= 0.0001 ? 0 : rest / kKWhPerMWh;
}

void WritePrimaryEnergy(ElementWriter& evl, const RunContext& rc, float total, float reference_area,
                        float floor_area) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  ElementWriter primary = evl.Child("PrimaryEnergy");
  // The specific values stay in kWh per m2 while the rest of the element is in MWh, so the total
  // is not divided by 1000 here. Without any area they are 0.
  primary.Fixed("Qprim_EnergyRelArea", reference_area > 0 ? Ratio(total, reference_area) : 0.0f, 3);
  primary.Fixed("Qprim_FloorArea", floor_area > 0 ? Ratio(total, floor_area) : 0.0f, 3);
  primary.General("Qprim_Heating", b.Qpn_H / kKWhPerMWh);
  primary.General("Qprim_Heating_InclAuxE", b.Qpn_H_tot / kKWhPerMWh);
  primary.General("Qprim_Cooling", b.Qpn_C / kKWhPerMWh);
  primary.General("Qprim_Cooling_InclAuxE", b.Qpn_C_tot / kKWhPerMWh);
  primary.General("Qprim_Ventilation", b.Qpn_V / kKWhPerMWh);
  primary.General("Qprim_Ventilation_InclAuxE", b.Qpn_V_tot / kKWhPerMWh);
  primary.General("Qprim_HotWater", b.Qpn_W / kKWhPerMWh);
  primary.General("Qprim_HotWater_InclAuxE", b.Qpn_W_tot / kKWhPerMWh);
  primary.General("Qprim_Humidity", b.Qpn_RH / kKWhPerMWh);
  primary.General("Qprim_Humidity_InclAuxE", b.Qpn_RH_tot / kKWhPerMWh);
  primary.General("Qprim_Lighting", b.Qpn_L / kKWhPerMWh);
  primary.General("Qprim_AuxEnergy", b.Qpn_A / kKWhPerMWh);
  primary.General("Qprim_Export", ExportPrimaryEnergy(b, total, rc.carriers));
  primary.General("Qprim_Other_InclAuxE", OtherPrimaryEnergy(b, total));
  primary.General("Qprim_Total", total / kKWhPerMWh);
}

void WriteEmissions(ElementWriter& evl, const Building& b, float total, float reference_area, float floor_area) {
  ElementWriter co2 = evl.Child("CO2_Emissions");
  // The total is in tonnes and the specific values in kg: 2 t over 100 m2 give 20 kg/m2.
  const double kg = static_cast<double>(total) * 1000;
  co2.General("CO2_EnergyRelArea", reference_area > 0 ? kg / reference_area : 0.0);
  co2.General("CO2_FloorArea", floor_area > 0 ? kg / floor_area : 0.0);
  co2.General("CO2_Heating", b.CO2_H);
  co2.General("CO2_Cooling", b.CO2_C);
  co2.General("CO2_Ventilation", b.CO2_V);
  co2.General("CO2_HotWater", b.CO2_W);
  co2.General("CO2_Humidity", b.CO2_RH);
  co2.General("CO2_Lighting", b.CO2_L);
  co2.General("CO2_AuxEnergy", b.CO2_A);
  // The emissions of exported electricity, a credit: kept with its sign.
  const double rest = static_cast<double>(total) - b.CO2_H - b.CO2_C - b.CO2_V - b.CO2_W - b.CO2_RH - b.CO2_L - b.CO2_A - b.CO2_G;
  // The limit is 0.0001 t, or 0.1 kg, which absorbs the rounding of the Singles. Unlike the
  // primary energy of export, this remainder does not depend on an active export.
  co2.General("CO2_Export", std::fabs(rest) <= 0.0001 ? 0.0 : rest);
  co2.General("CO2_Total", total);
}

}  // namespace

// The cases are tried in order: the carrier's own energies, the special names, then the defaults
// of the name. Delivered energy therefore decides even for a carrier that bears one of the export
// names.
CarrierFactorPair ShownCarrierFactors(const Building& b, int r, const CarrierData& carriers,
                                      common::FactorEdition edition) {
  const auto i = static_cast<std::size_t>(r);
  // The checked access throws for an index outside the table, including a negative r, which the
  // cast has made very large. The unchecked accesses after it rely on this.
  const float delivered = b.QfEN.at(i)[0];
  // For example 2000 kWh delivered with 2600 kWh of primary energy and 0.4 t of CO2 show the
  // factors 1.3 and 400 kg / 2000 kWh = 0.2.
  if (delivered > 0)
    return {Ratio(b.QpnEN[i], delivered), Ratio(static_cast<double>(b.QcEN[i]) * 1000, delivered)};
  const std::string& name = b.NameEN[i];
  if (SameCarrierName(name, kPvExportName)) return {carriers.PvExport.fNPE, carriers.PvExport.fCO2};
  if (SameCarrierName(name, kChpExportName)) return {carriers.ChpExport.fNPE, carriers.ChpExport.fCO2};
  // Both factors are 0 by definition of the empty pair, even if the carrier holds primary energy.
  if (SameCarrierName(name, kPvProducedForExportName)) return {};
  if (SameCarrierName(name, kChpUnusedElectricityName)) {
    // This carrier has no delivered energy to divide by, so the exported amount of the year takes
    // its place. With no export both factors are 0.
    const float exported = carriers.ChpExport.SkutExport[0];
    return {Ratio(b.QpnEN[i], exported), Ratio(static_cast<double>(b.QcEN[i]) * 1000, exported)};
  }
  // The edition affects just the primary energy factor. The CO2 factor is looked up by the name
  // alone.
  return {PrimaryEnergyFactorByName(name, edition), Co2FactorByName(name)};
}

bool WriteCarrierResults(platform::xml::Node evl_building, const RunContext& rc, char decimal_separator) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  const BuildingZones zones{rc.Zones, rc.options.ZoneCount};
  const float reference_area = TotalEnergyReferenceFloor(zones);
  const float floor_area = TotalNetFloorSurface(zones);
  // The totals are formed once, so the remainders, the specific values and the written totals all
  // start from the same Singles. The three calls below append in turn and thereby fix the order of
  // the elements.
  const CarrierTotals totals = SumOfCarriers(b);
  ElementWriter evl(evl_building, decimal_separator);
  WriteEnergyCarriers(evl, rc);
  WritePrimaryEnergy(evl, rc, totals.PrimaryEnergy, reference_area, floor_area);
  WriteEmissions(evl, b, totals.CO2, reference_area, floor_area);
  return evl.ok();
}

}  // namespace calc
