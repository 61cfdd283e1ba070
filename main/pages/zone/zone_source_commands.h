// zone_source_commands.h: the zone page's commands over its sources and devices: a source is added to
// or edited in a system through its dialog, which gets an explicit request built from the equipment
// grid; after the dialog the page shows the stored zone again, and a confirmed choice rewrites the
// other sources' shares and has the item's row written from its equipment type.
#pragma once

#include <string>

#include "main/pages/zone/equipment_grid.h"

namespace vbf {
class Host;
}

namespace pages::zone {

class frmFilebox2;

// The row of `v` from the task's equipment type of that name; a blank name clears the row, a type
// that cannot be read is reported and clears it. A source joins its kind's tank rows.
void LoadItemRow(frmFilebox2& page, EquipmentKind kind, const ItemValues& v);
inline void LoadHeatingSourceRow(frmFilebox2& page, const ItemValues& v) { LoadItemRow(page, EquipmentKind::Heating, v); }
inline void LoadVentilationDeviceRow(frmFilebox2& page, const ItemValues& v) { LoadItemRow(page, EquipmentKind::Ventilation, v); }
inline void LoadHumidificationDeviceRow(frmFilebox2& page, const ItemValues& v) { LoadItemRow(page, EquipmentKind::Humidification, v); }
inline void LoadDehumidificationDeviceRow(frmFilebox2& page, const ItemValues& v) { LoadItemRow(page, EquipmentKind::Dehumidification, v); }
inline void LoadHotWaterSourceRow(frmFilebox2& page, const ItemValues& v) { LoadItemRow(page, EquipmentKind::HotWater, v); }
inline void LoadCoolingSourceRow(frmFilebox2& page, const ItemValues& v) { LoadItemRow(page, EquipmentKind::Cooling, v); }

// Adds item n + 1 (`slot` 0) to system `system` of the kind (devices: system 1), or edits the item in
// `slot`, through the kind's dialog. A fourth item is refused; a kind without its dialog does nothing.
void EnterItem(frmFilebox2& page, EquipmentKind kind, int system, int slot);
[[nodiscard]] bool HasItemDialog(EquipmentKind kind);

// Removes the item in `slot` after the user's yes: the later ones move up, the rest keep shares that
// add up (a lone item 100, the main source 100 and the others −100), the tanks drop a source no system
// uses any more.
void RemoveItem(frmFilebox2& page, EquipmentKind kind, int system, int slot);

// The commands under the names the page's handlers know them by. `systemIndex` is 0-based, `slot` the
// position of the item in its system (the selected line of its list, 1-based).
inline void AddHeatingSource(frmFilebox2& page, int systemIndex) { EnterItem(page, EquipmentKind::Heating, systemIndex + 1, 0); }
inline void EditHeatingSource(frmFilebox2& page, int systemIndex, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Heating, systemIndex + 1, slot);
}
inline void RemoveHeatingSource(frmFilebox2& page, int systemIndex, int slot) {
  RemoveItem(page, EquipmentKind::Heating, systemIndex + 1, slot);
}
inline void AddCoolingSource(frmFilebox2& page, int systemIndex) { EnterItem(page, EquipmentKind::Cooling, systemIndex + 1, 0); }
inline void EditCoolingSource(frmFilebox2& page, int systemIndex, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Cooling, systemIndex + 1, slot);
}
inline void RemoveCoolingSource(frmFilebox2& page, int systemIndex, int slot) {
  RemoveItem(page, EquipmentKind::Cooling, systemIndex + 1, slot);
}
inline void AddHotWaterSource(frmFilebox2& page, int systemIndex) { EnterItem(page, EquipmentKind::HotWater, systemIndex + 1, 0); }
inline void EditHotWaterSource(frmFilebox2& page, int systemIndex, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::HotWater, systemIndex + 1, slot);
}
inline void RemoveHotWaterSource(frmFilebox2& page, int systemIndex, int slot) {
  RemoveItem(page, EquipmentKind::HotWater, systemIndex + 1, slot);
}
inline void AddVentilationDevice(frmFilebox2& page) { EnterItem(page, EquipmentKind::Ventilation, 1, 0); }
inline void EditVentilationDevice(frmFilebox2& page, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Ventilation, 1, slot);
}
inline void RemoveVentilationDevice(frmFilebox2& page, int slot) { RemoveItem(page, EquipmentKind::Ventilation, 1, slot); }
inline void AddHumidificationDevice(frmFilebox2& page) { EnterItem(page, EquipmentKind::Humidification, 1, 0); }
inline void EditHumidificationDevice(frmFilebox2& page, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Humidification, 1, slot);
}
inline void RemoveHumidificationDevice(frmFilebox2& page, int slot) { RemoveItem(page, EquipmentKind::Humidification, 1, slot); }
inline void AddDehumidificationDevice(frmFilebox2& page) { EnterItem(page, EquipmentKind::Dehumidification, 1, 0); }
inline void EditDehumidificationDevice(frmFilebox2& page, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Dehumidification, 1, slot);
}
inline void RemoveDehumidificationDevice(frmFilebox2& page, int slot) {
  RemoveItem(page, EquipmentKind::Dehumidification, 1, slot);
}

// The sources covering tank `tank` (1..5) of the kind's tanks through its dialog; the confirmed shares
// go to the tank's pairs that name a source, the "all systems" flag to column 19.
void EditTankSources(frmFilebox2& page, EquipmentKind kind, int tank);
inline void EditHeatingTankSources(frmFilebox2& page, int tank) { EditTankSources(page, EquipmentKind::Heating, tank); }
inline void EditHotWaterTankSources(frmFilebox2& page, int tank) { EditTankSources(page, EquipmentKind::HotWater, tank); }
inline void EditColdStorageTankSources(frmFilebox2& page, int tank) { EditTankSources(page, EquipmentKind::Cooling, tank); }

// The add and edit commands of the source and device tabs.
void WireSourceCommands(frmFilebox2& page);

}  // namespace pages::zone
