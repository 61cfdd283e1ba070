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

// Adds item n + 1 (`slot` 0) to system `system` of the kind (devices: system 1), or edits the item in
// `slot`, through the kind's dialog. A fourth item is refused; a kind without its dialog does nothing.
void EnterItem(frmFilebox2& page, EquipmentKind kind, int system, int slot);
[[nodiscard]] bool HasItemDialog(EquipmentKind kind);

// Removes the item in `slot` after the user's yes: the later ones move up, the rest keep shares that
// add up (a lone item 100, the main source 100 and the others −100), the tanks drop a source no system
// uses any more.
void RemoveItem(frmFilebox2& page, EquipmentKind kind, int system, int slot);

inline void AddHeatingSource(frmFilebox2& page, int systemIndex) { EnterItem(page, EquipmentKind::Heating, systemIndex + 1, 0); }
// `slot`: the position of the edited source in the system (the selected line of its list).
inline void EditHeatingSource(frmFilebox2& page, int systemIndex, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Heating, systemIndex + 1, slot);
}
inline void AddCoolingSource(frmFilebox2& page, int systemIndex) { EnterItem(page, EquipmentKind::Cooling, systemIndex + 1, 0); }
inline void EditCoolingSource(frmFilebox2& page, int systemIndex, int slot) {
  if (slot >= 1) EnterItem(page, EquipmentKind::Cooling, systemIndex + 1, slot);
}
inline void AddHotWaterSource(frmFilebox2& page, int systemIndex) { EnterItem(page, EquipmentKind::HotWater, systemIndex + 1, 0); }
inline void AddVentilationDevice(frmFilebox2& page) { EnterItem(page, EquipmentKind::Ventilation, 1, 0); }
inline void AddHumidifier(frmFilebox2& page) { EnterItem(page, EquipmentKind::Humidification, 1, 0); }
inline void AddDehumidifier(frmFilebox2& page) { EnterItem(page, EquipmentKind::Dehumidification, 1, 0); }

// The sources covering tank `tank` (1..5) of the kind's tanks through its dialog; the confirmed shares
// go to the tank's pairs that name a source, the "all systems" flag to column 19.
void EditTankSources(frmFilebox2& page, EquipmentKind kind, int tank);

// The add and edit commands of the source and device tabs.
void WireSourceCommands(frmFilebox2& page);

}  // namespace pages::zone
