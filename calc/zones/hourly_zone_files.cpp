// hourly_zone_files.cpp: the run's memo of a zone's Z file and of the zone-interface records.
#include "calc/zones/hourly_zone_files.h"

#include <filesystem>
#include <system_error>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

bool ZoneHasUnheatedSpaceFile(const RunContext& rc, int zone) {
  if (zone < 1 || zone > kMaxZones) return true;  // not remembered: the caller reads as it always did
  auto& known = rc.hourlyFileMemo.zoneHasUnheatedSpaceFile[static_cast<std::size_t>(zone)];
  if (const signed char held = known.load(std::memory_order_relaxed); held != 0) return held == 2;
  std::error_code error;
  const auto status = std::filesystem::status(common::records::zone_file_path(rc.options.TaskPrefix, 'Z', zone), error);
  // Only a file known to be missing is skipped; anything else is read and judged by the reader.
  const bool exists = status.type() != std::filesystem::file_type::not_found;
  // Two threads asking at once both find the same answer: whichever stores it last stores the same.
  known.store(exists ? 2 : 1, std::memory_order_relaxed);
  return exists;
}

const std::vector<common::records::ZoneLinkRecord>& RunZoneLinks(const RunContext& rc) {
  HourlyFileMemo& memo = rc.hourlyFileMemo;
  if (memo.zoneLinksRead.load(std::memory_order_acquire)) return *memo.zoneLinks;
  std::lock_guard lock(memo.zoneLinksFill);
  auto& links = memo.zoneLinks;
  if (!links) {
    using common::records::ZoneLinkRecordLayout;
    auto read = common::records::read_records<ZoneLinkRecordLayout>(
        common::records::task_file_path(rc.options.TaskPrefix, ZoneLinkRecordLayout::kFileSuffix));
    if (!read) {
      if (read.error().kind != common::records::RecordFileError::Kind::NotFound) throw FatalError(kInputDataMessage);
      links.emplace();
    } else {
      links = std::move(*read);
    }
    memo.zoneLinksRead.store(true, std::memory_order_release);
  }
  return *links;
}

}  // namespace calc
