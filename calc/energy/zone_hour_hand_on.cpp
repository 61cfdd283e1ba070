// zone_hour_hand_on.cpp: what a zone-hour leaves outside its zone, held or handed on (see the header).
#include "calc/energy/zone_hour_hand_on.h"

#include <algorithm>
#include <utility>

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

void ShowZoneHourNotice(RunContext& rc, const std::string& text) {
  // The run's list is only read while the zones of an hour run side by side: it grows on the
  // calculation thread, when their hour is handed on.
  const auto listed = [&text](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
  };
  if (listed(rc.idleSystemNotices)) return;
  if (held_here != nullptr) {
    if (listed(held_here->notices)) return;
    held_here->notices.push_back(text);
    held_here->warnings.push_back(text);
    return;
  }
  rc.idleSystemNotices.push_back(text);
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
  for (std::string& text : held.notices) rc.idleSystemNotices.push_back(std::move(text));
  for (const std::string& text : held.warnings) rc.report.ShowWarnings(text);
  held.Clear();
}

}  // namespace calc
