// zone_import.h: the zones of the previous task (DT2) with their sub-zones (D files), the folded-in
// photovoltaic storage of the old U files, the collector and photovoltaic files of zones that use
// them, and finally the hourly file of every zone.
#pragma once

#include <functional>
#include <optional>

#include "common/records/old_sub_zone_record.h"
#include "common/records/old_u_file_record.h"
#include "common/records/old_zone_record.h"
#include "main/import/import_run.h"

namespace import_previous {

// The current position of an old standard-profile index; nullopt keeps the new record's default.
// `substitute` is raised for a monthly profile that has no fully adequate hourly one.
[[nodiscard]] std::optional<std::uint8_t> ResidentialProfileOf(std::uint8_t old_index);
[[nodiscard]] std::optional<std::uint8_t> NonResidentialProfileOf(std::uint8_t old_index, bool& substitute);

// `busy` shows the busy pointer while a standard profile fills the record (unset: the pointer is left alone).
[[nodiscard]] common::records::SubZoneRecord ConvertSubZoneRecord(vbf::Host& host,
                                                                 const common::records::OldSubZoneRecord& old,
                                                                 ImportFlags& flags,
                                                                 const std::function<void(bool)>& busy = {});

// `storage` is record 1 of the zone's old U file, when it could be read.
[[nodiscard]] common::records::ZoneRecord ConvertZoneRecord(const common::records::OldZoneRecord& old,
                                                           const std::optional<common::records::OldUFileRecord>& storage);

// Converts DT2 and the D files, the K and F files of zones with collectors or photovoltaics, sets the
// zone count and writes the hourly zone files. False after a reported failure.
bool ImportZoneFile(ImportRun& run);

}  // namespace import_previous
