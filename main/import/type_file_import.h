// type_file_import.h: the task-wide type files whose record length did not change (DT3 to DT8). Each
// record keeps the fields the previous version used at their own positions, gets the current version
// tag and the values of the fields the current version added; every other byte is zero.
#pragma once

#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/equipment_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "main/import/import_run.h"

namespace import_previous {

// One record each, as read from the previous version.
[[nodiscard]] common::records::CompositionRecord ConvertCompositionRecord(const common::records::CompositionRecord& old);
[[nodiscard]] common::records::WindowTypeRecord ConvertWindowTypeRecord(const common::records::WindowTypeRecord& old);
[[nodiscard]] common::records::CurtainWallTypeRecord ConvertCurtainWallTypeRecord(
    const common::records::CurtainWallTypeRecord& old);
[[nodiscard]] common::records::EquipmentRecord ConvertEquipmentRecord(const common::records::EquipmentRecord& old);
[[nodiscard]] common::records::ZoneLinkRecord ConvertZoneLinkRecord(const common::records::ZoneLinkRecord& old);
[[nodiscard]] common::records::UnheatedSpaceUseRecord ConvertUnheatedSpaceUseRecord(
    const common::records::UnheatedSpaceUseRecord& old);

// The file converters; false after a reported failure.
bool ImportCompositionFile(ImportRun& run);        // DT6
bool ImportWindowTypeFile(ImportRun& run);         // DT7
bool ImportCurtainWallTypeFile(ImportRun& run);    // DT8
bool ImportEquipmentFile(ImportRun& run);          // DT5
bool ImportZoneLinkFile(ImportRun& run);           // DT3
bool ImportUnheatedSpaceUseFile(ImportRun& run);   // DT4

}  // namespace import_previous
