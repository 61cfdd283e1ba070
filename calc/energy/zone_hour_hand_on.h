// zone_hour_hand_on.h: what a zone-hour of the delivered-energy pass leaves outside its own zone when it
// is calculated beside the other zones of the hour, held for the calculation thread to hand on after the
// hour's zones in zone order, as one zone after another would have left it: the warnings for the end of
// the run and the notices for the protocol, whether it changed the sources' outputs in the equipment
// memo, and the PV purposes it copies for the zones that share PV electricity (the last zone in order
// that copies them decides). The report's list, the protocol's notices, the memo's mark and the
// building's pools are the run's, not the zone's: written from several threads at once they would
// race, and in the order the threads happen to take.
//
// On the thread of a zone-hour that holds nothing (one zone after another) each goes to the run at once.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace calc {

struct RunContext;
struct BuildingHourPools;
class EquipmentFileMemo;

struct ZoneHourHandOn {
  std::vector<std::string> warnings;
  // The notices for the protocol's list, each also among the warnings in its place.
  std::vector<std::string> notices;
  bool equipmentChanged = false;
  std::optional<std::array<std::string, 5>> pvPurposes;

  void Clear() {
    warnings.clear();
    notices.clear();
    equipmentChanged = false;
    pvPurposes.reset();
  }
};

// While it lives, what the calling thread's zone-hour leaves outside its zone is held in `held`.
class HoldZoneHourHandOn {
 public:
  explicit HoldZoneHourHandOn(ZoneHourHandOn& held);
  ~HoldZoneHourHandOn();
  HoldZoneHourHandOn(const HoldZoneHourHandOn&) = delete;
  HoldZoneHourHandOn& operator=(const HoldZoneHourHandOn&) = delete;

 private:
  ZoneHourHandOn* previous_;
};

// A warning of the zone-hour for the end of the run (Reporter::ShowWarnings).
void ShowZoneHourWarning(RunContext& rc, const std::string& text);
// A notice of the zone-hour for the protocol's list (RunContext::idleSystemNotices) and the end of the
// run, once for the run: a text the list holds already says nothing. Each text names its zone, so the
// zones of an hour never hold the same one.
void ShowZoneHourNotice(RunContext& rc, const std::string& text);
// The zone-hour changed a source's output in the memo.
void MarkEquipmentChanged(EquipmentFileMemo& memo);
// The zone-hour's PV purposes for the zones that share PV electricity.
void SetSharedPvPurposes(BuildingHourPools& pools, const std::array<std::string, 5>& purposes);

// Hands on what a zone-hour held, on the calculation thread, and clears it.
void HandOnZoneHour(RunContext& rc, ZoneHourHandOn& held);

}  // namespace calc
