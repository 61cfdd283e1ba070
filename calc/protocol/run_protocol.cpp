#include "calc/protocol/run_protocol.h"

#include "calc/driver/run_calculation.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/protocol/carrier_tables.h"
#include "calc/protocol/paid_energy_protocol.h"
#include "calc/protocol/protocol.h"

namespace calc {

void RunProtocol::OpenProtocol(int variant) { calc::OpenProtocol(rc_, variant); }
void RunProtocol::WriteProtocolTitle(int variant, bool full_run) { calc::WriteProtocolTitle(rc_, variant, full_run); }
void RunProtocol::WriteZoneParametersProtocol(int zone, int variant) {
  calc::WriteZoneParametersProtocol(rc_, zone, variant);
}
void RunProtocol::WriteZoneHeatTransferProtocol(int zone, int variant) {
  calc::WriteZoneHeatTransferProtocol(rc_, zone, variant);
}
void RunProtocol::WriteZoneVentilationProtocol(int zone, int variant) {
  calc::WriteZoneVentilationProtocol(rc_, zone, variant);
}
void RunProtocol::WriteZoneSolarProtocol(int zone, int variant) { calc::WriteZoneSolarProtocol(rc_, zone, variant); }
void RunProtocol::WriteZoneInterfacesProtocol(int variant) { calc::WriteZoneInterfacesProtocol(rc_, variant); }
void RunProtocol::WriteZoneResultsProtocol(int variant, int zone, bool first) {
  calc::WriteZoneResultsProtocol(rc_, variant, zone, first);
}
void RunProtocol::WriteUnheatedSpaceProtocol(int variant, int from, int to) {
  calc::WriteUnheatedSpaceProtocol(rc_, variant, from, to);
}
void RunProtocol::WriteBuildingOverviewProtocol(int variant) {
  // The building's mean transmittance of the variant: the overview shows it, the results file, the
  // assessment and the register export read it.
  const BuildingZones zones{rc_.Zones, rc_.options.ZoneCount};
  rc_.buildings.OfVariant(variant).Uem = BuildingUem(zones, variant);
  // The limited run has no pass of the reference building by the requirements of 2022, whose Uem is the
  // scale of the Uem class: it comes from that building's coefficients, computed with the others, or at
  // reference level 2 (where the full run copies the reference building into it) from the reference.
  if (variant == 2 && rc_.options.AverageTransmittanceOnly)
    rc_.buildings.ReferenceBuildingABC.Uem = rc_.task.ReferenceVariantCode == kReferenceLevel2022
                                                 ? rc_.buildings.ReferenceBuilding.Uem
                                                 : BuildingUem(zones, 3);
  if (variant == 1) CollectConstructionList(rc_, lists_);
  if (variant == 2) CollectConstructionListRef(rc_, lists_);
  calc::WriteBuildingOverviewProtocol(rc_, variant);
}
void RunProtocol::WriteBuildingProtocol(int variant) {
  // The carrier tables come first: the building section and the results file read their sums. The
  // second reference building's tables are its carrier summary's (it has no protocol).
  if (variant == 1 || variant == 2) WriteCarrierTables(rc_, variant);
  calc::WriteBuildingProtocol(rc_, variant);
}
void RunProtocol::CloseProtocol(int variant) { calc::CloseProtocol(rc_, variant); }
void RunProtocol::WritePaidEnergyProtocol() { calc::WritePaidEnergyProtocol(rc_); }

}  // namespace calc
