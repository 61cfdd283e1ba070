// results_energy_use.cpp: EnergyUse, EnergyProduction and WasteHeatUsage of the results file.
#include "calc/xml/results_energy_use.h"

#include <cstddef>
#include <string>

#include "calc/protocol/building_coefficients.h"
#include "calc/xml/results_elements.h"

namespace calc {

namespace {

// Writes what the evaluated building uses, produces and recovers, as three sibling sections below
// evlBuilding. Almost every element goes through Series, which opens a container and writes an
// annual value and twelve months, converted from kWh to MWh on the way. The figures are read from
// the building's sums and the carrier records and nothing is written back, so the sections depend
// on those being final but not on each other. Totals of use and auxiliary energy are added here
// from the stored series.
constexpr double kKWhPerMWh = 1000;

// A container with <prefix>_Annual and <prefix>_Month1..12 in MWh.
void Series(ElementWriter& parent, const char* container, const char* prefix, const Series13& kwh) {
  // The container's writer is a temporary, but it shares its status with `parent`, so a refused
  // element is still seen at the end.
  parent.Child(container).AnnualAndMonths(prefix, kwh, kKWhPerMWh);
}
// Lets stored series be passed like the double sums from SumOf, so both kinds take the same path
// and the same division.
void Series(ElementWriter& parent, const char* container, const char* prefix, const Monthly13& kwh) {
  Series(parent, container, prefix, Widened(kwh));
}

// value / area in fixed(3); 0.000 without area.
void PerArea(ElementWriter& w, const char* name, float value, float area) {
  // The value is not converted to MWh, unlike the series: 15000 kWh over 120 gives 125.000. The
  // area test also keeps a building without floor area from dividing by zero.
  w.Fixed(name, area > 0 ? static_cast<float>(static_cast<double>(value) / area) : 0.0f, 3);
}

void WriteEnergyUse(ElementWriter& evl, const RunContext& rc) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  const BuildingZones zones{rc.Zones, rc.options.ZoneCount};
  ElementWriter use = evl.Child("EnergyUse");
  // The same annual fuel energy is related to two areas, here the energy reference floor and on
  // the next line the net floor surface.
  PerArea(use, "Qfuel_EnergyRelArea", b.sum_Qfuel[0], TotalEnergyReferenceFloor(zones));
  PerArea(use, "Qfuel_FloorArea", b.sum_Qfuel[0], TotalNetFloorSurface(zones));
  Series(use, "Heating_Use", "QuseH", b.sum_QfuelH);
  Series(use, "Heating_AuxE", "QauxH", b.sum_QfuelAuxH);
  // Use and auxiliary energy are added in kWh before the conversion, not from the printed values:
  // 5000 and 250 give 5.25.
  Series(use, "Heating_Total", "QfuelH", SumOf({&b.sum_QfuelH, &b.sum_QfuelAuxH}));
  Series(use, "Cooling_Use", "QuseC", b.sum_QfuelC);
  // The readers expect the months of the cooling auxiliary energy under the names of the cooling use;
  // only its annual element has a name of its own.
  ElementWriter cooling_aux = use.Child("Cooling_AuxE");
  cooling_aux.General("QauxC_Annual", b.sum_QfuelAuxC[0] / kKWhPerMWh);
  // Starts at 1 because index 0 holds the annual value, already written above. The division is
  // done by hand here, since these elements do not go through AnnualAndMonths.
  for (std::size_t m = 1; m <= 12; ++m)
    cooling_aux.General(Numbered("QuseC_Month", m), b.sum_QfuelAuxC[m] / kKWhPerMWh);
  Series(use, "Cooling_Total", "QfuelC", SumOf({&b.sum_QfuelC, &b.sum_QfuelAuxC}));
  Series(use, "HotWater_Use", "QuseW", b.sum_QfuelW);
  Series(use, "HotWater_AuxE", "QauxW", b.sum_QfuelAuxW);
  Series(use, "HotWater_Total", "QfuelW", SumOf({&b.sum_QfuelW, &b.sum_QfuelAuxW}));
  Series(use, "Lighting_Total", "QfuelL", b.sum_QfuelL);
  Series(use, "Ventilation_Use", "QuseF", b.sum_QfuelF);
  Series(use, "Ventilation_AuxE", "QauxF", b.sum_QfuelAuxF);
  Series(use, "Ventilation_Total", "QfuelF", SumOf({&b.sum_QfuelF, &b.sum_QfuelAuxF}));
  Series(use, "Humidity_Use", "QuseRH", b.sum_QfuelRH);
  Series(use, "Humidity_AuxE", "QauxRH", b.sum_QfuelAuxRH);
  Series(use, "Humidity_Total", "QfuelRH", SumOf({&b.sum_QfuelRH, &b.sum_QfuelAuxRH}));
  Series(use, "AuxEnergy_Total", "QfuelA", b.sum_QfuelA);
  Series(use, "ExportElectr_Total", "QfuelK", b.sum_QfuelK);
  // The overall total is the building's own stored sum, not an addition of the series written
  // above.
  Series(use, "Qfuel_Total", "Qfuel", b.sum_Qfuel);
}

// The fuel energy of the cogeneration units times their heat share [%], as Singles.
Monthly13 ChpHeat(const Monthly13& chp_fuel, float heat_share) {
  // The share is a percentage, hence the factor 0.01: 20000 kWh of fuel at 55 % gives 11000 kWh of
  // heat. Index 0 is scaled like the months, so the annual value keeps its relation to them.
  Monthly13 heat{};
  for (std::size_t i = 0; i < heat.size(); ++i)
    heat[i] = static_cast<float>(static_cast<double>(chp_fuel[i]) * heat_share * 0.01);
  return heat;
}

// Exported electricity of photovoltaics and cogeneration together, already in MWh.
Monthly13 TotalExportMWh(const EN_export& pv, const EN_export& chp) {
  // The conversion to MWh happens here: 3000 kWh of one and 1500 kWh of the other give 4.5. The
  // result must not go through Series, which would divide by 1000 again.
  Monthly13 total{};
  for (std::size_t i = 0; i < total.size(); ++i)
    total[i] = static_cast<float>((static_cast<double>(pv.SkutExport[i]) + chp.SkutExport[i]) / kKWhPerMWh);
  return total;
}

void WriteEnergyProduction(ElementWriter& evl, const RunContext& rc) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  const EN_export& pv = rc.carriers.PvExport;
  const EN_export& chp = rc.carriers.ChpExport;
  const ChpResultFigures& figures = rc.carriers.chpResults;
  ElementWriter production = evl.Child("EnergyProduction");

  ElementWriter chp_factors = production.Child("CHP_Factors");
  // The factors come from two records: those for electricity used in the building from the
  // cogeneration results, those for exported electricity from the export record.
  chp_factors.General("CHP_PEFactor_ElUse", figures.PrimaryFactorOwnUse);
  chp_factors.General("CHP_CO2Factor_ElUse", figures.CO2FactorOwnUse);
  chp_factors.General("CHP_PEFactor_ElExp", chp.fNPE);
  chp_factors.General("CHP_CO2Factor_ElExp", chp.fCO2);
  // The heat is not stored as such but derived from the units' fuel energy and heat share, still
  // in kWh, and Series converts it.
  Series(production, "CHP_HeatProduction", "CHP_Heat", ChpHeat(b.sum_QfuelCHP, figures.HeatShare));
  Series(production, "CHP_ElectrProduction", "CHP_ElProd", b.sum_Qel_CHP);
  Series(production, "CHP_ElectrExport", "CHP_ElExp", chp.SkutExport);
  Series(production, "CHP_ElectrUsedIn", "CHP_ElUse", b.sum_Qel_CHP_UsedIn);

  // Photovoltaic electricity used in the building carries no primary energy or CO2.
  ElementWriter pv_factors = production.Child("PV_Factors");
  pv_factors.General("PV_PEFactor_ElUse", 0.0);
  pv_factors.General("PV_CO2Factor_ElUse", 0.0);
  pv_factors.General("PV_PEFactor_ElExp", pv.fNPE);
  pv_factors.General("PV_CO2Factor_ElExp", pv.fCO2);
  Series(production, "PV_Production", "PV_Prod", b.sum_Qel_FV);
  Series(production, "PV_Export", "PV_Exp", pv.SkutExport);
  Series(production, "PV_UsedIn", "PV_Use", b.sum_Qel_FV_UsedIn);
  // Divisor 1 because the values are already in MWh.
  production.Child("TotalElectrExport").AnnualAndMonths("ElExp", Widened(TotalExportMWh(pv, chp)), 1);

  ElementWriter sc_factors = production.Child("SC_Factors");
  // Solar heat is given zero factors as fixed values; they are not read from the input.
  sc_factors.General("SC_PEFactor", 0.0);
  sc_factors.General("SC_CO2Factor", 0.0);
  Series(production, "SC_Production", "SC_Prod", b.sum_Qsc_tot);
  Series(production, "SC_HotWater", "SC_W", b.sum_Qsc_TV);
  Series(production, "SC_Heating", "SC_H", b.sum_Qsc_H);
  Series(production, "SC_Cooling", "SC_C", b.sum_Qsc_C);
}

void WriteWasteHeatUsage(ElementWriter& evl, const RunContext& rc) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  ElementWriter waste = evl.Child("WasteHeatUsage");
  Series(waste, "AvailableWasteHeat", "AWH", b.sum_Qc);  // the heat removed by cooling
  Series(waste, "WasteHeatUsed_HotWater", "WasteHeat_HotWater", b.sum_Qodpad_TV);
  Series(waste, "WasteHeatUsed_Heating", "WasteHeat_Heating", b.sum_Qodpad_H);
  // The total is formed from the two series written just above, heating and hot water, so a
  // further use of waste heat would have to be added here as well.
  Series(waste, "WasteHeatUsed_Total", "WasteHeat_Total", SumOf({&b.sum_Qodpad_H, &b.sum_Qodpad_TV}));
}

}  // namespace

// All three sections hang on one writer and share its status, so the single check at the end
// covers them. A refused element does not end the work early: the remaining sections are still
// attempted, and the caller learns of it from the result.
bool WriteEnergyUseResults(platform::xml::Node evl_building, const RunContext& rc, char decimal_separator) {
  ElementWriter evl(evl_building, decimal_separator);
  WriteEnergyUse(evl, rc);
  WriteEnergyProduction(evl, rc);
  WriteWasteHeatUsage(evl, rc);
  return evl.ok();
}

}  // namespace calc
