// carrier_summary_reference.cpp: the carrier tables of the second reference building and its reduced
// total primary energy.
#include "calc/energy/carrier_summary_reference.h"

#include "calc/energy/single_sum.h"
#include "calc/energy/energy_classes.h"
#include "calc/driver/run_calculation.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/protocol/carrier_tables.h"

namespace calc {
namespace {

// Sets every included zone's class value and returns their sum weighted by the energy reference area.
float WeightedZoneClassValues(RunContext& rc) {
  float weighted = 0.0f;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    z.RedukceNPE_ABC = ZoneHeatingClassValue({z.TypRefZony, z.EnVztPlocha, z.Qh[0]});
    AddSingle(weighted, static_cast<double>(z.RedukceNPE_ABC) * z.EnVztPlocha);
  }
  return weighted;
}

// Included zones without area cannot weight anything: no reduction rather than a division by zero.
float AreaWeightedMean(const RunContext& rc, float weighted) {
  const float area = TotalEnergyReferenceFloor({rc.Zones, rc.options.ZoneCount});
  return area > 0.0f ? static_cast<float>(static_cast<double>(weighted) / area) : 0.0f;
}

}  // namespace

float ReferenceBuildingReduction(const RunContext& rc) {
  const int level = rc.task.Record.i16("Uroven");
  const bool other_building = rc.task.Record.i16("TypBudovy") != 0;
  float weighted = 0.0f;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    const float reduction = ZoneHeatingNeedLimit({z.TypRefZony, z.EnVztPlocha, z.Qh[0]}, level, other_building);
    AddSingle(weighted, static_cast<double>(reduction) * z.EnVztPlocha);
  }
  return AreaWeightedMean(rc, weighted);
}

void SummarizeEnergyCarriers(RunContext& rc) {
  WriteCarrierTables(rc, kSecondReferenceVariant);  // the tables only: this variant has no protocol
  Building& b = rc.buildings.ReferenceBuildingABC;
  if (b.PocetEN < 0) return;
  const float primary = CarrierPrimaryEnergy(b);
  const float weighted = WeightedZoneClassValues(rc);
  b.RedukceNPE = AreaWeightedMean(rc, weighted);
  b.CelkPrimEnergie = ReducedPrimaryEnergy(primary, b.RedukceNPE);
}

}  // namespace calc
