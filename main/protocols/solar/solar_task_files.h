// solar_task_files.h: reading the task files the solar protocols list: the task record (message 3065
// when it cannot be read), the active zones of base + "DT2" and the system records of a zone's file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/records/task_record.h"
#include "common/records/zone_record.h"
#include "platform/host/host.h"

namespace solar {

[[nodiscard]] std::optional<common::records::TaskRecord> ReadSolarTaskRecord(vbf::Host& host,
                                                                            const std::string& task_base);

struct ActiveZone {
  int number;
  common::records::ZoneRecord record;
};
// The zones included in the calculation, in file order; none when the file is missing or fails its
// length check (which warns).
[[nodiscard]] std::vector<ActiveZone> ReadActiveZones(vbf::Host& host, const std::string& task_base);

// The number of zone records of base + "DT2" (0 when it cannot be read).
[[nodiscard]] int TaskZoneCount(const std::string& task_base);

// Records of base + suffix + zone number in two digits; none when the file is missing or unreadable.
template <class L>
[[nodiscard]] std::vector<common::records::Record<L>> ReadZoneSystems(const std::string& task_base, int zone);

// The file name base + suffix + "NN".
[[nodiscard]] std::string ZoneSystemsFile(const std::string& task_base, std::string_view suffix, int zone);

}  // namespace solar

#include "common/file_name_lookup.h"
#include "common/records/record_file.h"

namespace solar {

template <class L>
std::vector<common::records::Record<L>> ReadZoneSystems(const std::string& task_base, int zone) {
  const auto path = common::FindFileIgnoringCase(ZoneSystemsFile(task_base, L::kFileSuffix, zone));
  if (!path) return {};
  auto records = common::records::read_records<L>(*path);
  if (!records) return {};
  return std::move(*records);
}

}  // namespace solar
