// zone_hour_hand_on.cpp: what a zone-hour leaves outside its zone, held or handed on (see the header).
#include "calc/energy/zone_hour_hand_on.h"

#include "calc/model/equipment_file_memo.h"
#include "calc/model/run_context.h"

namespace calc {
namespace {

thread_local ZoneHourHandOn* held_here = nullptr;

}  // namespace

HoldZoneHourHandOn::HoldZoneHourHandOn(ZoneHourHandOn& held) : previous_(held_here) { held_here = &held; }

HoldZoneHourHandOn::~HoldZoneHourHandOn() { held_here = previous_; }

void ShowZoneHourWarning(RunContext& rc, const std::string& text) {
  if (held_here != nullptr)
    held_here->warnings.push_back(text);
  else
    rc.report.ShowWarnings(text);
}

void MarkEquipmentChanged(EquipmentFileMemo& memo) {
  if (held_here != nullptr)
    held_here->equipmentChanged = true;
  else
    memo.MarkChanged();
}

void SetSharedPvPurposes(BuildingHourPools& pools, const std::array<std::string, 5>& purposes) {
  if (held_here != nullptr)
    held_here->pvPurposes = purposes;
  else
    pools.shared.pv.purposes = purposes;
}

void HandOnZoneHour(RunContext& rc, ZoneHourHandOn& held) {
  if (held.equipmentChanged) rc.equipmentFile.MarkChanged();
  if (held.pvPurposes) rc.carriers.pools.shared.pv.purposes = std::move(*held.pvPurposes);
  for (const std::string& text : held.warnings) rc.report.ShowWarnings(text);
  held.Clear();
}

}  // namespace calc
