// results_reference_building.cpp: refBuilding of the results file.
#include "calc/xml/results_reference_building.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <string>

#include "calc/energy/energy_classes.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_heat_transfer.h"
#include "calc/xml/results_reference_constructions.h"
#include "calc/xml/results_zones.h"

namespace calc {
namespace {

// Writes the refBuilding element of the results file from a finished run, computing only sums,
// ratios and unit conversions on the way. WriteReferenceBuildingResults creates the element and
// calls the parts in file order: heating temperature, zones, coefficients, constructions, mean
// transmittances and, unless the run is limited to the mean transmittance, the energy results.
// Where a block exists for both variants, the one with the suffix _NZEB2022 is written before its
// twin. Zones hold both variants in their own fields and are read by variant number, while energy
// results come from two separate Building objects. Elements are appended as the calls run, so call
// order is file order.
constexpr int kReferenceVariant = 2;     // the task's reference level
constexpr int kReferenceVariant2022 = 3;  // the requirements of 2022

// numerator / denominator, 0 when the denominator is not above 0.
double PerPositive(double numerator, float denominator) {
  return denominator > 0.0f ? numerator / denominator : 0.0;
}

// ---- Zones -------------------------------------------------------------------------------------------

void WriteReferenceZone(ElementWriter zone_element, const Zone& z, int reference_level, int building_type) {
  // The writer is taken by value, and w is just a shorter name for that local copy.
  ElementWriter& w = zone_element;
  w.Text("Name", ResultText(z.Nazev));
  w.Fixed("EnergyRelevantArea", z.EnVztPlocha, 2);
  w.Fixed("FloorArea", z.CistaPodlPlocha, 2);
  w.Integer("TypeForCSN", z.TypZonyProCSN);
  w.Integer("RefType", z.TypRefZony);
  w.Fixed("EnvelopeArea", z.CelkObalPlocha, 2);
  if (z.CelkObalPlocha > 0.0f) w.Fixed("Uem", ZoneUem(z), 2);
  else w.Text("Uem", "0");
  w.Fixed("Volume", ZoneGrossVolume(z), 2);
  w.Fixed("TiM", z.Tim, 2);
  w.YesNo("Heating", z.Vytapeni);
  if (z.Vytapeni) w.Fixed("Ti_Heating", z.vyt_Ti[0], 2);
  else w.Text("Ti_Heating", "-");
  // Cooling follows Chlazeni_ref, not Chlazeni: a zone cooled in the evaluated building alone is
  // written as NO with "-" as its temperature.
  w.YesNo("Cooling", z.Chlazeni_ref);
  if (z.Chlazeni_ref) w.Fixed("Ti_Cooling", z.chlaz_Ti[0], 2);
  else w.Text("Ti_Cooling", "-");
  // A zone without area is divided by 1, not set to 0 as PerPositive would do, so its whole need
  // appears: 1234.4 with area 0 is written as 1234.
  const float area = z.EnVztPlocha > 0.0f ? z.EnVztPlocha : 1.0f;
  // The quotient is formed in double and narrowed to Single before it is rounded to a whole
  // number, for example 4040 / 100 = 40.4, written as 40.
  w.Fixed("QH_need_EnergyRelArea", static_cast<float>(static_cast<double>(z.Qh[0]) / area), 0);
  w.Fixed("QH_need_EnergyRelArea_ABC", static_cast<float>(static_cast<double>(z.Qh_ABC) / area), 0);
  const ZoneHeatingNeed need{z.TypRefZony, z.EnVztPlocha, z.Qh[0]};
  // The limit is computed here from the zone type, area and annual need. The building type matters
  // just as zero or not zero: at level 1 a residential zone gets 25.0 for type 0 and 20.0 for type
  // 2.
  w.Fixed("PrimaryEnergyReduction", ZoneHeatingNeedLimit(need, reference_level, building_type != 0), 1);
  // Unlike the value above, this one was stored in the zone beforehand and is merely rounded here.
  w.Fixed("PrimaryEnergyReduction_ABC", z.RedukceNPE_ABC, 1);
}

// ---- Mean transmittance -------------------------------------------------------------------------------

void WriteMeanTransmittanceOf(ElementWriter parent, const char* name, const BuildingZones& b, int variant) {
  ElementWriter w = parent.Child(name);
  const float ht = BuildingHT(b, variant);
  const float area = TotalEnvelopeSurface(b);
  w.General("Ht", ht);
  w.General("A", area);
  w.Fixed("Uem", static_cast<float>(PerPositive(ht, area)), 2);
}

// ---- Energy results -----------------------------------------------------------------------------------

using Field = Monthly13 Building::*;
using DeliveredField = MonthlySum13 Building::*;

// A series: <annual>_Annual and <month>_Month1..12 of the sum of the fields (in double, each element the
// Single the file holds) divided by divisor.
template <class F>
void WriteSeries(ElementWriter& w, const std::string& annual, const std::string& month, const Building& b,
                 const std::vector<F>& fields, double divisor = 1000.0) {
  // Index 0 holds the annual value and 1 to 12 the months. The annual value is read from its own
  // slot, not added up from the months, so the two agree only if the calculation filled both. The
  // fields are pointers to members, which lets one function add any arrays of Building.
  auto value = [&](std::size_t i) {
    double sum = 0.0;
    for (F f : fields) sum += static_cast<double>((b.*f)[i]);
    return sum / divisor;
  };
  w.General(annual + "_Annual", value(0));
  for (std::size_t m = 1; m <= 12; ++m) w.General(Numbered(month + "_Month", m), value(m));
}

// For series whose annual and monthly names share a prefix. It also has to be a plain function:
// the template cannot deduce F from a braced list such as {&Building::sum_Qh}, whereas the fixed
// vector type here accepts it.
void WriteSeries(ElementWriter& w, const std::string& prefix, const Building& b, const std::vector<Field>& fields,
                 double divisor = 1000.0) {
  WriteSeries(w, prefix, prefix, b, fields, divisor);
}

void WriteHeatingBalance(ElementWriter parent, const char* name, const Building& b, float area) {
  ElementWriter w = parent.Child(name);
  // The value per area keeps the unit of sum_Qh, while the series below are divided by 1000: a
  // need of 12345.6 on 100 of area gives 123.456 here and about 12.3456 as Qh_Annual.
  w.Fixed("QHnd_EnergyRelArea", static_cast<float>(PerPositive(b.sum_Qh[0], area)), 3);
  ElementWriter loss = w.Child("Ql_HeatLoss");
  WriteSeries(loss, "Ql", b, {&Building::sum_Qt_H, &Building::sum_Qv_H});
  ElementWriter gain = w.Child("Qg_TotalGain");
  WriteSeries(gain, "Qg", b,
              {&Building::sum_Qgi_H, &Building::sum_QgRozvody_H, &Building::sum_Qg_ztu_H, &Building::sum_Qs_steny_H,
               &Building::sum_Qs_okna_H, &Building::sum_Qs_ztu_H});
  ElementWriter utilisation = w.Child("UtFH_UtilFactor");
  // Divisor 1 because this is a factor and not an energy; 0.5 must stay 0.5 and not become 0.0005.
  WriteSeries(utilisation, "UtFH", b, {&Building::sum_UtF_H}, 1.0);
  ElementWriter need = w.Child("Qh_EnergyNeed");
  WriteSeries(need, "Qh", b, {&Building::sum_Qh});
}

// Repeats the heating series of WriteHeatingBalance under another prefix, QHnd instead of Qh, and
// adds cooling.
void WriteNeeds(ElementWriter parent, const char* name, const Building& b) {
  ElementWriter w = parent.Child(name);
  ElementWriter heating = w.Child("Heating");
  WriteSeries(heating, "QHnd", b, {&Building::sum_Qh});
  ElementWriter cooling = w.Child("Cooling");
  WriteSeries(cooling, "QCnd", b, {&Building::sum_Qc});
}

// One container of the energy use. Annual and Month are separate because their prefixes can
// differ, and Fields lists the arrays to be added, so a total needs no stored array of its own.
struct UseSeries {
  const char* Container;
  const char* Annual;
  const char* Month;
  std::vector<DeliveredField> Fields;
};

void WriteEnergyUse(ElementWriter parent, const char* name, const Building& b, float area) {
  using B = Building;
  // The row order is the order of the containers in the file. The Total rows with two fields add
  // use and auxiliary energy here; Qfuel_Total is read from sum_Qfuel and not added up from the
  // other rows.
  const UseSeries series[] = {
      {"Heating_Use", "QuseH", "QuseH", {&B::sum_QfuelH}},
      {"Heating_AuxE", "QauxH", "QauxH", {&B::sum_QfuelAuxH}},
      {"Heating_Total", "QfuelH", "QfuelH", {&B::sum_QfuelH, &B::sum_QfuelAuxH}},
      {"Cooling_Use", "QuseC", "QuseC", {&B::sum_QfuelC}},
      // The file names the months of cooling's auxiliary energy as those of cooling's use.
      {"Cooling_AuxE", "QauxC", "QuseC", {&B::sum_QfuelAuxC}},
      {"Cooling_Total", "QfuelC", "QfuelC", {&B::sum_QfuelC, &B::sum_QfuelAuxC}},
      {"HotWater_Use", "QuseW", "QuseW", {&B::sum_QfuelW}},
      {"HotWater_AuxE", "QauxW", "QauxW", {&B::sum_QfuelAuxW}},
      {"HotWater_Total", "QfuelW", "QfuelW", {&B::sum_QfuelW, &B::sum_QfuelAuxW}},
      {"Lighting_Total", "QfuelL", "QfuelL", {&B::sum_QfuelL}},
      {"Ventilation_Use", "QuseF", "QuseF", {&B::sum_QfuelF}},
      {"Ventilation_AuxE", "QauxF", "QauxF", {&B::sum_QfuelAuxF}},
      {"Ventilation_Total", "QfuelF", "QfuelF", {&B::sum_QfuelF, &B::sum_QfuelAuxF}},
      {"Humidity_Use", "QuseRH", "QuseRH", {&B::sum_QfuelRH}},
      {"Humidity_AuxE", "QauxRH", "QauxRH", {&B::sum_QfuelAuxRH}},
      {"Humidity_Total", "QfuelRH", "QfuelRH", {&B::sum_QfuelRH, &B::sum_QfuelAuxRH}},
      {"AuxEnergy_Total", "QfuelA", "QfuelA", {&B::sum_QfuelA}},
      {"Qfuel_Total", "Qfuel", "Qfuel", {&B::sum_Qfuel}},
  };
  ElementWriter w = parent.Child(name);
  w.Fixed("Qfuel_EnergyRelArea", static_cast<float>(PerPositive(b.sum_Qfuel[0], area)), 3);
  for (const UseSeries& s : series) {
    ElementWriter container = w.Child(s.Container);
    WriteSeries(container, s.Annual, s.Month, b, s.Fields);
  }
}

// EnergyCarriers; returns the carriers' CO2 summed as a Single after each addition [t].
float WriteCarriers(ElementWriter parent, const Building& b) {
  ElementWriter w = parent.Child("EnergyCarriers");
  // PocetEN is the highest carrier index, not a count: 1 means the carriers 0 and 1, hence the + 1
  // in TotNumber. The upper limit keeps the loop inside the arrays, and a value of -1 writes no
  // carrier and returns 0.
  const int last = std::min<int>(b.PocetEN, static_cast<int>(b.QcEN.size()) - 1);
  w.Integer("TotNumber", static_cast<long long>(b.PocetEN) + 1);
  float co2_sum = 0.0f;
  for (int i = 0; i <= last; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float q = b.QfEN[k][0];
    ElementWriter c = w.Child(Numbered("EnergyCarrier", k + 1));
    c.Text("Name", ResultText(b.NameEN[k]));
    // Primary energy per delivered energy, for example 24000 / 20000 = 1.20. A carrier without
    // delivered energy gets 0.00, though its Qprim and CO2 are still written below.
    c.Fixed("PEFactor", static_cast<float>(PerPositive(b.QpnEN[k], q)), 2);
    // The factor 1000 turns tonnes into kilograms: 1000 * 4 / 20000 = 0.2000. Without delivered
    // energy the text is "0.00", with two decimals instead of four.
    if (q > 0.0f) c.Fixed("CO2Factor", static_cast<float>(1000.0 * b.QcEN[k] / q), 4);
    else c.Fixed("CO2Factor", 0.0f, 2);
    c.General("Qfuel", static_cast<double>(q) / 1000.0);
    c.General("Qprim", static_cast<double>(b.QpnEN[k]) / 1000.0);
    c.General("CO2", b.QcEN[k]);
    // The addition runs in double but is narrowed at every step, so the carrier order and this
    // rounding both belong to the result. Keeping the sum in double could change the last digits
    // of CO2_Total.
    co2_sum = static_cast<float>(static_cast<double>(co2_sum) + b.QcEN[k]);
  }
  return co2_sum;
}

void WritePrimaryEnergy2022(ElementWriter parent, const Building& b, float area) {
  ElementWriter w = parent.Child("PrimaryEnergy_NZEB2022");
  w.Fixed("Qprim_EnergyRelArea", static_cast<float>(PerPositive(b.CelkPrimEnergie, area)), 3);
  w.General("Qprim_Total", static_cast<double>(b.CelkPrimEnergie) / 1000.0);
}

// The values per purpose and the total are stored separately in Building; Qprim_Total comes from
// CelkPrimEnergie and is not the sum of the entries above it. Lighting and auxiliary energy have
// one entry, without an InclAuxE partner.
void WritePrimaryEnergy(ElementWriter parent, const Building& b, float area) {
  ElementWriter w = parent.Child("PrimaryEnergy");
  w.Fixed("Qprim_EnergyRelArea", static_cast<float>(PerPositive(b.CelkPrimEnergie, area)), 3);
  const std::pair<const char*, float> values[] = {
      {"Qprim_Heating", b.Qpn_H},      {"Qprim_Heating_InclAuxE", b.Qpn_H_tot},
      {"Qprim_Cooling", b.Qpn_C},      {"Qprim_Cooling_InclAuxE", b.Qpn_C_tot},
      {"Qprim_Ventilation", b.Qpn_V},  {"Qprim_Ventilation_InclAuxE", b.Qpn_V_tot},
      {"Qprim_HotWater", b.Qpn_W},     {"Qprim_HotWater_InclAuxE", b.Qpn_W_tot},
      {"Qprim_Humidity", b.Qpn_RH},    {"Qprim_Humidity_InclAuxE", b.Qpn_RH_tot},
      {"Qprim_Lighting", b.Qpn_L},     {"Qprim_AuxEnergy", b.Qpn_A},
      {"Qprim_Total", b.CelkPrimEnergie}};
  for (const auto& [name, value] : values) w.General(name, static_cast<double>(value) / 1000.0);
}

// The purposes come from Building, but the total is the carriers' sum passed in, so the two need
// not match: CO2_Heating can be 1 while CO2_Total is 4.5.
void WriteCo2(ElementWriter parent, const Building& b, float area, float co2_sum) {
  ElementWriter w = parent.Child("CO2_Emissions");
  // In kilograms per area: 1000 * 4.5 / 100 = 45. It is written in the general form, without fixed
  // decimals.
  w.General("CO2_EnergyRelArea", PerPositive(1000.0 * co2_sum, area));
  const std::pair<const char*, float> values[] = {
      {"CO2_Heating", b.CO2_H},  {"CO2_Cooling", b.CO2_C},   {"CO2_Ventilation", b.CO2_V},
      {"CO2_HotWater", b.CO2_W}, {"CO2_Humidity", b.CO2_RH}, {"CO2_Lighting", b.CO2_L},
      {"CO2_AuxEnergy", b.CO2_A}, {"CO2_Total", co2_sum}};
  for (const auto& [name, value] : values) w.General(name, value);
}

}  // namespace

void WriteReferenceZones(ElementWriter ref_building, const RunContext& rc) {
  const int reference_level = rc.task.Record.i16("Uroven");
  const int building_type = rc.task.Record.i16("TypBudovy");
  ElementWriter zones = ref_building.Child("Zones");
  // The count comes from the zone model, not from the loop below, so IncludedZoneCount has to
  // agree with the Zahrnout flags.
  zones.Integer("TotNumber", rc.zoneModel.IncludedZoneCount);
  std::size_t k = 0;
  for (int n = 1; n <= rc.options.ZoneCount; ++n) {
    const Zone& z = rc.Zones.At(n);
    if (!z.Zahrnout) continue;
    // k advances for included zones alone, which keeps the numbers free of gaps: with zone 2 left
    // out, zone 3 becomes Zone2.
    WriteReferenceZone(zones.Child(Numbered("Zone", ++k)), z, reference_level, building_type);
  }
}

void WriteReferenceHeatTransfer(ElementWriter ref_building, const RunContext& rc) {
  const BuildingZones b{rc.Zones, rc.options.ZoneCount};
  WriteBuildingCoefficients(ref_building, "HeatTransferCoeffs_NZEB2022", b, kReferenceVariant2022);
  WriteBuildingCoefficients(ref_building, "HeatTransferCoeffs", b, kReferenceVariant);
}

void WriteReferenceEnergyResults(ElementWriter ref_building, const RunContext& rc) {
  const BuildingZones zones{rc.Zones, rc.options.ZoneCount};
  // Both variants are divided by this one floor area, since they describe the same zones.
  const float area = TotalEnergyReferenceFloor(zones);
  const Building& ref = rc.buildings.ReferenceBuilding;
  const Building& abc = rc.buildings.ReferenceBuildingABC;
  WriteHeatingBalance(ref_building, "EnergyNeedForHeating_NZEB2022", abc, area);
  WriteHeatingBalance(ref_building, "EnergyNeedForHeating", ref, area);
  WriteNeeds(ref_building, "EnergyNeed_NZEB2022", abc);
  WriteNeeds(ref_building, "EnergyNeed", ref);
  WriteEnergyUse(ref_building, "EnergyUse_NZEB2022", abc, area);
  WriteEnergyUse(ref_building, "EnergyUse", ref, area);
  // Has to run before WriteCo2, which needs the sum of the carriers. Carriers and CO2 are written
  // for ReferenceBuilding alone.
  const float co2_sum = WriteCarriers(ref_building, ref);
  WritePrimaryEnergy2022(ref_building, abc, area);
  WritePrimaryEnergy(ref_building, ref, area);
  WriteCo2(ref_building, ref, area, co2_sum);
}

bool WriteReferenceBuildingResults(platform::xml::Node root, const RunContext& rc, const ConstructionLists& lists,
                                   char decimal_separator) {
  ElementWriter w(root, decimal_separator);
  ElementWriter ref_building = w.Child("refBuilding");
  // The order of the two tests matters: the node is used only once the element is known to exist.
  // A false result here or at the constructions leaves what was already appended in the document.
  if (!ref_building.ok() || !WriteBuildingHeatingTemperature(ref_building.node(), rc, decimal_separator))
    return false;
  WriteReferenceZones(ref_building, rc);
  WriteReferenceHeatTransfer(ref_building, rc);
  if (!WriteReferenceConstructions(ref_building.node(), lists, decimal_separator)) return false;
  const BuildingZones b{rc.Zones, rc.options.ZoneCount};
  WriteMeanTransmittanceOf(ref_building, "MeanTransmittance_NZEB2022", b, kReferenceVariant2022);
  WriteMeanTransmittanceOf(ref_building, "MeanTransmittance", b, kReferenceVariant);
  // The limited calculation ends here, with the mean transmittances as the last elements of
  // refBuilding.
  if (!rc.options.AverageTransmittanceOnly) WriteReferenceEnergyResults(ref_building, rc);
  return ref_building.ok();
}

}  // namespace calc
