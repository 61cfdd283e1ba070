// envelope_import.h: the per-zone envelope files (O, S, J, P, Z, C) and the solar system files (K, F)
// of the previous task, converted file by file with their zone numbers. Unknown orientations (code 9,
// which the current version lacks) become east and, for an included element, raise the orientation
// notice; the openings raise the last opening id.
#pragma once

#include "common/records/collector_system_record.h"
#include "common/records/floor_record.h"
#include "common/records/old_curtain_wall_record.h"
#include "common/records/old_opening_record.h"
#include "common/records/opaque_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/task_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/unheated_space_record.h"
#include "main/import/import_run.h"

namespace import_previous {

// The current code of an old orientation: 9 (unknown) becomes 0 (east); `notice` is raised when an
// included element had it.
int16_t ConvertOrientation(int16_t old_code, bool included, bool& notice);

// The movable-shading pair that the current layouts derive from the old shading factor x.
struct MovableShadingPair {
  float has_device;  // 1 when x < 1
  float value;       // x - 0.05 with a device, else 1
};
MovableShadingPair DeriveMovableShading(float x);

// One record each; `notice` collects the orientation notice.
common::records::TransparentRecord ConvertOpeningRecord(const common::records::OldOpeningRecord& old, bool& notice);
common::records::OpaqueRecord ConvertOpaqueRecord(const common::records::OpaqueRecord& old, bool& notice);
common::records::ThermalBridgeRecord ConvertThermalBridgeRecord(const common::records::ThermalBridgeRecord& old);
common::records::FloorRecord ConvertFloorRecord(const common::records::FloorRecord& old);
common::records::UnheatedSpaceRecord ConvertUnheatedSpaceRecord(const common::records::UnheatedSpaceRecord& old,
                                                                bool& notice);
common::records::CurtainWallRecord ConvertCurtainWallRecord(const common::records::OldCurtainWallRecord& old,
                                                            bool& notice);

bool ImportOpeningFiles(ImportRun& run);
bool ImportOpaqueFiles(ImportRun& run);
bool ImportThermalBridgeFiles(ImportRun& run);
bool ImportFloorFiles(ImportRun& run);
bool ImportUnheatedSpaceFiles(ImportRun& run);
bool ImportCurtainWallFiles(ImportRun& run);

// The collector (K) and photovoltaic (F) files with the new task's locality, latitude and ground
// reflectance (from its converted DT1 record).
bool ImportCollectorFiles(ImportRun& run, const common::records::TaskRecord& task);
bool ImportPvSystemFiles(ImportRun& run, const common::records::TaskRecord& task);

}  // namespace import_previous
