// zone_equipment_choices.h: the zone page's choices among the task's equipment types (DT5): the device
// that carries the air of warm-air heating (cmbTypVZT(0)) and of air cooling (cmbTypVZT(1)), and the
// local electricity generator (cmbVyrobaElektrinyZeSite(1)). A system that is part of the forced
// ventilation is offered the ventilation units (types 0..3), otherwise the fans of air heating or
// cooling (4, 5); "all devices of the zone" closes such a list of units.
#pragma once

#include <string>
#include <vector>

namespace pages::zone {

class frmFilebox2;

// The entry "všechna VZT zařízení použitá v zóně" that closes a list of units (its device row then
// takes the type code 6).
[[nodiscard]] const std::string& AllAirDevicesEntry();
// The entries of an air list: the types of kind 3 with a positive fan power and weighting factor.
[[nodiscard]] std::vector<std::string> AirDeviceEntries(const std::string& taskBase, bool partOfVentilation);
// The generators (kind 4) with an efficiency in (0, 100].
[[nodiscard]] std::vector<std::string> GeneratorEntries(const std::string& taskBase);

// Fills the three lists on the page (FillWarmAirDeviceCombo, FillColdAirDeviceCombo, FillGeneratorCombo)
// and refills an air list when its system's ventilation box is clicked.
void FillEquipmentChoices(frmFilebox2& page);
void WireEquipmentChoices(frmFilebox2& page);

}  // namespace pages::zone
