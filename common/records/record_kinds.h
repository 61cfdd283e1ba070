// record_kinds.h: every fixed-record file kind of a task in one table: its record type, file suffix,
// record length and whether it is task-wide (base + "DT1".."DT9") or per zone (base + letter + NN).
// Generic code (length checks, dumps, the example task) walks this table instead of naming each type.
#pragma once

#include <array>
#include <string_view>

#include "common/records/collector_system_record.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/solar_construction_record.h"
#include "common/records/sub_zone_record.h"
#include "common/records/task_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"

namespace common::records {

struct RecordKind {
  LayoutView layout;
  std::string_view suffix;  // "DT1".."DT9", or the per-zone letter
  bool per_zone;
};

template <class L>
constexpr RecordKind kind_of() {
  return {Record<L>::layout(), L::kFileSuffix, L::kFileSuffix.size() == 1};
}

// Task-wide files in the order of their suffixes DT1..DT9.
inline constexpr std::array kTaskWideRecordKinds = {
    kind_of<TaskRecordLayout>(),          kind_of<ZoneRecordLayout>(),
    kind_of<ZoneLinkRecordLayout>(),      kind_of<UnheatedSpaceUseRecordLayout>(),
    kind_of<EquipmentRecordLayout>(),     kind_of<CompositionRecordLayout>(),
    kind_of<WindowTypeRecordLayout>(),    kind_of<CurtainWallTypeRecordLayout>(),
    kind_of<UsageProfileRecordLayout>(),
};

// Per-zone files in the order the task file family lists their letters: S O C P Z J F K D T.
inline constexpr std::array kZoneRecordKinds = {
    kind_of<OpaqueRecordLayout>(),        kind_of<TransparentRecordLayout>(),
    kind_of<CurtainWallRecordLayout>(),   kind_of<FloorRecordLayout>(),
    kind_of<UnheatedSpaceRecordLayout>(), kind_of<ThermalBridgeRecordLayout>(),
    kind_of<PvSystemRecordLayout>(),      kind_of<CollectorSystemRecordLayout>(),
    kind_of<SubZoneRecordLayout>(),       kind_of<SolarConstructionRecordLayout>(),
};

}  // namespace common::records
