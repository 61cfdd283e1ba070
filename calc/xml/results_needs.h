// results_needs.h: the energy needs of the evaluated building in the results file: the heating balance
// by month with the year's losses by construction group and the utilised gains (EnergyNeedForHeating),
// the cooling balance of the year (EnergyNeedForCooling) and the monthly needs for heating, cooling,
// hot water and humidity treatment (EnergyNeed). Energies in MWh from the building record's kWh, needs
// per area in kWh/m2.
#pragma once

#include "calc/model/building_records.h"
#include "calc/xml/results_heat_transfer.h"
#include "platform/xml/xml_node.h"

namespace calc {

struct NeedAreas {
  float EnergyReference = 0;  // m2, the included zones
  float NetFloor = 0;         // m2
};

// The three sections in their order below evlBuilding.
[[nodiscard]] bool WriteEnergyNeedSections(platform::xml::Node evl_building, const Building& building,
                                           const ConstructionGroupLosses& group_losses, const NeedAreas& areas,
                                           char decimal_separator);

}  // namespace calc
