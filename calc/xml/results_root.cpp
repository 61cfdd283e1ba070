// results_root.cpp: the task-wide elements below the root of the results file.
#include "calc/xml/results_root.h"

#include <cmath>
#include <vector>

#include "calc/energy/energy_classes.h"
#include "calc/model/protocol_texts.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "calc/zones/reference_envelope.h"

namespace calc {
namespace {

using platform::xml::Node;

// Gathers the task-wide values of a run and writes them as the elements directly below the root of
// the results file. GatherResultsRootValues reads the run into a plain ResultsRootValues, and
// WriteResultsRootElements formats that structure without access to the run. A few values are
// still derived while writing: the window replacement, UemN20 and the heating need at 3422 degree
// days. The evaluated building must be calculated first, because its heating shares and annual
// need are read here.
void WriteWindowReplacement(ElementWriter& csn, const ResultsRootValues& v) {
  const float excess = ExcessFacadeOpenings(v.FacadeArea, v.FacadeOpeningArea);
  // Without excess the six elements are still written, as plain "0", the two U-values included.
  if (excess == 0.0f) {
    for (const char* name : {"Area_WindowsToBeReplaced", "Ht_WindowsToBeReplaced", "UN20_WindowsToBeReplaced",
                             "Area_ReplacingWalls", "Ht_ReplacingWalls", "UN20_ReplacingWalls"})
      csn.Text(name, "0");
    return;
  }
  // The replaced windows count as negative and the walls that take their place as positive, so the
  // area is unchanged in total. An excess of 10 gives -10 and -15 for the windows, then 10 and 3
  // for the walls.
  const double e = excess;
  csn.General("Area_WindowsToBeReplaced", -e);
  csn.General("Ht_WindowsToBeReplaced", -e * 1.5);
  csn.General("UN20_WindowsToBeReplaced", 1.5);
  csn.General("Area_ReplacingWalls", e);
  csn.General("Ht_ReplacingWalls", e * 0.3);
  csn.General("UN20_ReplacingWalls", 0.3);
}

bool NoReferenceCoolingInResidentialZones(const RunContext& rc) {
  std::vector<ZoneReferenceCooling> zones;
  for (int n = 1; n <= rc.options.ZoneCount; ++n) {
    const Zone& z = rc.Zones.At(n);
    // Zones that are not included are passed on too, with their flag, so the choice is left to the
    // rule itself.
    zones.push_back({z.Zahrnout, z.TypRefZony, z.Chlazeni_ref});
  }
  return NoRefCoolingInType1Zones2(zones);
}

// The sum is narrowed to Single after each zone, so the zone order can affect the last digits.
float IncludedSumAUN20b(const RunContext& rc) {
  float sum = 0.0f;
  for (int n = 1; n <= rc.options.ZoneCount; ++n)
    if (rc.Zones.At(n).Zahrnout) sum = static_cast<float>(static_cast<double>(sum) + rc.Zones.At(n).SumaA_UN_b);
  return sum;
}

// Twelve values with the first month at index 0, unlike Monthly13, where index 0 is the annual
// value.
Monthly12 MonthlyExternalTemperatures(const RunContext& rc) {
  Monthly12 te{};
  for (std::size_t m = 0; m < te.size(); ++m) te[m] = rc.task.Record.f32("Te", m);
  return te;
}

}  // namespace

ResultsRootValues GatherResultsRootValues(const RunContext& rc) {
  const BuildingZones b{rc.Zones, rc.options.ZoneCount};
  const auto& record = rc.task.Record;
  // The same heating shares go into the season's length, both of its mean temperatures and the
  // degree days, which keeps these values consistent with each other.
  const Monthly13& heating_shares = rc.buildings.EvaluatedBuilding.sum_Fh;
  const Monthly12 te = MonthlyExternalTemperatures(rc);
  ResultsRootValues v;
  v.TaskName = record.text("NazevBudovy");
  v.ReferenceBuildingSwitch = rc.options.ReferenceBuilding;
  v.SystemsIncomplete = rc.zoneModel.SystemsIncomplete;
  v.MeanUOnlySwitch = rc.options.AverageTransmittanceOnly;
  v.ReferenceLevel = record.i16("Uroven");
  v.Requirement = record.i16("Pozadavek");
  v.BuildingType = record.i16("TypBudovy");
  v.IncludedZoneCount = rc.zoneModel.IncludedZoneCount;
  // Despite the field's name, this is the result of the reference cooling rule applied to the
  // zones.
  v.OnlyResidentialZones = NoReferenceCoolingInResidentialZones(rc);
  v.Volume = TotalEnclosedVolume(b);
  v.EnergyRelevantArea = TotalEnergyReferenceFloor(b);
  v.FloorArea = TotalNetFloorSurface(b);
  v.EnvelopeArea = TotalEnvelopeSurface(b);
  v.FacadeArea = rc.zoneModel.BuildingFacadeArea;
  v.FacadeOpeningArea = rc.zoneModel.BuildingWindowArea;
  v.RoofArea = TotalRoofSurface(b);
  v.TeDesign = DesignExternalTemperature(rc);
  v.TeMeanAnnual = AnnualMeanExternalTemperature(te);
  v.TiMeanWeighted = BuildingMeanInternalTemperature(b, true);
  v.TiLargestZone = LargestZoneTemperature(rc.Zones, rc.options.ZoneCount);
  // Uses the facade and opening areas already stored in v, so it has to stay below their
  // assignments.
  v.SumAUN20b = CorrectedSumAUN20b(IncludedSumAUN20b(rc), v.FacadeArea, v.FacadeOpeningArea);
  v.HeatingSeasonDays = HeatingSeasonDays(heating_shares);
  v.TeMeanHeatingSeason = HeatingSeasonMeanExternal(heating_shares, te);
  v.TiMeanHeatingSeason = HeatingSeasonMeanInternal(b, heating_shares, true);
  v.DegreeDays = HeatingDegreeDays(b, heating_shares, te);
  v.HeatingNeed = rc.buildings.EvaluatedBuilding.sum_Qh[0];
  return v;
}

// Keeps the unit of heating_need. At 3422.8 degree days the need is returned unchanged, at 3424 it
// is scaled. If degree_days is NaN the comparison is false and the need stays unscaled.
float HeatingNeedAt3422(float heating_need, float degree_days) {
  // Scaled only when the task's degree days differ from the reference ones by more than one.
  const float stored = std::fabs(static_cast<double>(degree_days) - 3422.0) > 1.0
                           ? NormalizeTo3422(degree_days, heating_need)
                           : heating_need;
  // NaN needs its own test because NaN < 0 is false. Both NaN and negative results become 0.
  return (std::isnan(stored) || stored < 0.0f) ? 0.0f : stored;
}

// Returns Tim of the included zone with the largest V. Of equal zones the first one wins, as the
// comparison is strict. If no included zone has a V above 0, the result is 20.
float LargestZoneTemperature(const ZoneArray& zones, int zone_count) {
  float value = 20.0f;
  float largest = 0.0f;
  for (int n = 1; n <= zone_count; ++n) {
    const Zone& z = zones.At(n);
    if (z.Zahrnout && z.V > largest) {
      largest = z.V;
      value = z.Tim;
    }
  }
  return value;
}

bool WriteResultsRootElements(Node root, const ResultsRootValues& v, char separator) {
  ElementWriter w(root, separator);
  w.Text("DataVersion", "2023.0");
  w.Text("Name", ResultText(v.TaskName));
  w.Text("CalculationType", "VYHLASKA CZ");
  // YES needs both the switch and complete systems; a run with incomplete systems is written as NO
  // even when the switch is on.
  w.YesNo("ReferenceBuildingCalculation", v.ReferenceBuildingSwitch && !v.SystemsIncomplete);
  w.YesNo("UemCalculationOnly", v.MeanUOnlySwitch);
  w.Integer("ReferenceLevel", v.ReferenceLevel);
  w.Integer("Requirement", v.Requirement);
  w.Integer("BuildingType", v.BuildingType);
  w.Integer("NumberOfZones", v.IncludedZoneCount);
  // Written as 1 or 0, unlike the YES and NO elements above.
  w.Integer("OnlyResidentialZones", v.OnlyResidentialZones ? 1 : 0);
  w.Fixed("Volume", v.Volume, 1);
  w.Fixed("EnergyRelevantArea", v.EnergyRelevantArea, 1);
  w.Fixed("FloorArea", v.FloorArea, 1);
  ElementWriter envelope = w.Child("EnvelopeArea");
  envelope.Fixed("A", v.EnvelopeArea, 1);
  envelope.Fixed("Af", v.FacadeArea, 1);
  envelope.Fixed("Aw", v.FacadeOpeningArea, 1);
  envelope.Fixed("Ar", v.RoofArea, 1);
  ElementWriter temperatures = w.Child("Temperatures");
  temperatures.Fixed("Te_design", v.TeDesign, 1);
  temperatures.Fixed("Te_mean_annual", v.TeMeanAnnual, 1);
  temperatures.Fixed("TiM_mean", v.TiMeanWeighted, 1);
  temperatures.Fixed("TiM_LargestZone", v.TiLargestZone, 1);
  ElementWriter csn = w.Child("CSN_730540");
  csn.General("Sum_A_UN20_b", static_cast<double>(v.SumAUN20b));
  csn.Fixed("EnvelopeArea", v.EnvelopeArea, 1);
  csn.Fixed("Volume", v.Volume, 1);
  // The surcharge of 0.02 applies only where there is an envelope: 150 / 500 + 0.02 = 0.32, but
  // without area the result is 0 and not 0.02.
  const double uem_n20 = v.EnvelopeArea > 0.0f ? static_cast<double>(v.SumAUN20b) / v.EnvelopeArea + 0.02 : 0.0;
  csn.Fixed("UemN20", static_cast<float>(uem_n20), 2);
  WriteWindowReplacement(csn, v);
  ElementWriter stn = w.Child("STN_730540");
  stn.Fixed("HeatingPeriod", v.HeatingSeasonDays, 1);
  stn.Fixed("Te_mean_HP", v.TeMeanHeatingSeason, 2);
  stn.Fixed("Ti_mean_HP", v.TiMeanHeatingSeason, 1);
  stn.Fixed("DayGrades", v.DegreeDays, 0);
  // The need is normalised first and divided by 1000 afterwards, so the limit of one degree day
  // and the cut at 0 apply to the unscaled unit.
  stn.General("EnergyNeed_H_3422", static_cast<double>(HeatingNeedAt3422(v.HeatingNeed, v.DegreeDays)) / 1000.0);
  // The root writer and the four child writers are all checked, so a failure recorded by one of
  // them makes the result false.
  return w.ok() && envelope.ok() && temperatures.ok() && csn.ok() && stn.ok();
}

}  // namespace calc
